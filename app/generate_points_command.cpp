#include "app/delmesh_view.h"
#include "app/resources.h"
#include "geometry/point_file.h"
#include "geometry/random_points.h"

void CDelmeshView::OnGeneratePoints()
{
    Random15& random = SharedRandom();
    random.Seed(settings.seed ? *settings.seed : ClockSeed());

    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.defaultExtension = "pnt";
    request.fileName = "input";
    request.filter = "2D Points (*.pnt)|*.pnt";
    request.flags = FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT;
    std::string path;
    // Asked before the old points are given up: a cancelled generation leaves
    // the point set as it was, never a set of coordinates nobody has set.
    if (!dialogs.RunFileDialog(request, path)) return;

    GenerateLatticePoints(points, settings.generateCount, random, settings.generateProgress);
    std::string error;
    // The points are made, kept and drawn even when they cannot be saved; the
    // user learns that the file is missing.
    if (!WritePointFile(path, points.count, points.xs.data(), points.ys.data(), &error)) ShowProblem(error);

    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    DrawPointCrosses(*dc);
    window.ReleaseDC(std::move(dc));
}
