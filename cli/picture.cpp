#include "cli/picture.h"

#include <cstdio>

#include "commands/triangulate.h"

Picture::Picture(const InputOptions& options) : path(options.image)
{
    ParseSize(options.size, width, height);
    if (path.empty()) return;
    window = std::make_unique<ImageWindow>(width, height);
    // A QImage that cannot get its pixels is null, and every stroke on it
    // would only warn; nothing is drawn or written then.
    if (window->Image().isNull())
        throw NotEnoughMemory("a " + std::to_string(width) + "x" + std::to_string(height) + " image");
}

DeviceContext* Picture::Clear()
{
    if (!window) return nullptr;
    dc = window->GetDC();
    dc->FillRect(window->GetParentClientRect(), Brush{dc->GetBkColor()});
    return dc.get();
}

bool Picture::Save(int& exitStatus)
{
    if (!window) return true;
    if (dc) window->ReleaseDC(std::move(dc));
    std::string error;
    if (!window->SavePng(path, &error)) {
        ReportFailure(exitStatus, error);
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

void DrawSweepResult(const InputOptions& options, int& exitStatus, MeshStyle (*styleFor)(const PointSet& points))
{
    PointSet points;
    if (!LoadInput(options, points, exitStatus)) return;
    SweepTriangulation sweep;
    MeshView mesh = RunSweep(sweep, points);
    Picture picture(options);
    if (DeviceContext* dc = picture.Clear())
        DrawMesh(*dc, mesh, styleFor(points), {points.minX, points.minY, points.maxX, points.maxY}, picture.Width(),
                 picture.Height());
    picture.Save(exitStatus);
}
