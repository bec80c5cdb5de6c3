#include "cli/cli_input.h"
#include "commands/triangulate.h"

namespace {

void AddSweepCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    CLI::App* cmd = app.add_subcommand("sweep", "Execute_Sweep: the sweep-line triangulation, drawn as in the view");
    AddInputOptions(cmd, *options, true);
    cmd->callback([options, &exitStatus] {
        PointSet points;
        if (!LoadInput(*options, points, exitStatus)) return;
        SweepTriangulation sweep;
        MeshView mesh = RunSweep(sweep, points);
        Picture picture(*options);
        if (DeviceContext* dc = picture.Clear())
            DrawMesh(*dc, mesh, OUTLINED_MESH, {points.minX, points.minY, points.maxX, points.maxY}, picture.Width(),
                     picture.Height());
        picture.Save(exitStatus);
    });
}

const CommandRegistration registration(20, AddSweepCommand);

}  // namespace
