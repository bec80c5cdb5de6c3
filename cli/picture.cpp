/*
 * Draws a mesh into an image in memory and writes it as PNG. The window exists only when an image
 * path was given, and Show and Save do nothing without it, so callers take the same steps either
 * way: construct, Show, Save.
 */
#include <delmesh/cli/picture.h>

#include <cstdio>

#include <delmesh/cli/progress_line.h>
#include <delmesh/cli/streams.h>
#include <delmesh/view/scene.h>
#include <delmesh/commands/triangulate.h>

namespace delmesh {

Picture::Picture(const InputOptions& options) : path(options.image)
{
    // A refused text leaves both members at their defaults, 1024 and 768, so the result is not
    // needed.
    ParseSize(options.size, width, height);
    if (path.empty()) return;
    window = std::make_unique<ImageWindow>(width, height);
    // A QImage that cannot get its pixels is null, and every stroke on it
    // would only warn; nothing is drawn or written then.
    if (window->Image().isNull())
        throw NotEnoughMemory("a " + std::to_string(width) + "x" + std::to_string(height) + " image");
}

void Picture::Show(const MeshView& mesh, const MeshStyle& style, const PointSet& points)
{
    if (!window) return;
    Scene scene;
    ShowMesh(scene, Compact(mesh), style, {points.minX, points.minY, points.maxX, points.maxY});
    std::unique_ptr<DeviceContext> dc = window->GetDC();
    // The fill covers the whole area, so it has to come before the scene.
    dc->FillRect(window->GetParentClientRect(), Brush{dc->GetBkColor()});
    DrawScene(*dc, scene, scene.box, width, height);
    window->ReleaseDC(std::move(dc));
}

bool Picture::Save(int& exitStatus)
{
    if (!window) return true;
    std::string error;
    if (!window->SavePng(WritablePath(path), &error)) {
        ReportFailure(exitStatus, error);
        return false;
    }
    // Reports the path as given, so "-" is not shown as /dev/stdout.
    Status("wrote %s\n", path.c_str());
    return true;
}

void DrawSweepResult(const InputOptions& options, int& exitStatus, MeshStyle (*styleFor)(const PointSet& points))
{
    PointSet points;
    if (!LoadInput(options, points, exitStatus)) return;
    SweepOptions run;
    run.progress = CommandProgress();
    const SweepResult result = RunSweep(points, run);
    Picture picture(options);
    picture.Show(result.Mesh(), styleFor(points), points);
    // The result can be dropped: a failed Save has already set exitStatus.
    picture.Save(exitStatus);
}

}  // namespace delmesh
