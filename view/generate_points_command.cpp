#include "view/delmesh_view.h"
#include "view/resources.h"
#include "view/scene.h"
#include "commands/generate_points.h"
#include "points/random15.h"

void CDelmeshView::OnGeneratePoints()
{
    uint32_t seed = settings.seed ? *settings.seed : ClockSeed();

    FileDialogRequest request;
    request.kind = FileDialogKind::Save;
    request.defaultExtension = "pnt";
    request.fileName = "input";
    request.filter = "2D Points (*.pnt)|*.pnt";
    request.flags = FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT;
    std::string path;
    // Asked before the old points are given up: a cancelled generation leaves
    // the point set as it was, never a set of coordinates nobody has set.
    if (!dialogs.RunFileDialog(request, path)) {
        commandDeclined = true;
        return;
    }

    // The points are made, kept and drawn even when they cannot be saved; the
    // user learns that the file is missing. They are made apart and replace
    // the old ones at the end: a stopped generation leaves both the points
    // and the file as they were.
    PointSet made;
    CommandError error;
    Run([&] { error = GeneratePoints(made, path, settings.generateCount, seed, settings.generateProgress, &progress); },
        [&] {
            points = std::move(made);
            ShowError(error);
            ShowCrosses(scene, points);
            DrawNewScene();
            // The points are the file's now, as if it had been loaded.
            if (!error && settings.pointsLoaded) settings.pointsLoaded(path);
        });
}
