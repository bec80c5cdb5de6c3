#include "cli/cli_input.h"
#include "commands/triangulate.h"
#include "results/clustering.h"

namespace {

void AddClusterCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    CLI::App* cmd = app.add_subcommand("cluster", "DoClustering: the short triangles of the sweep-line triangulation");
    AddInputOptions(cmd, *options, true);
    cmd->callback([options, &exitStatus] {
        PointSet points;
        if (!LoadInput(*options, points, exitStatus)) return;
        SweepTriangulation sweep;
        MeshView mesh = RunSweep(sweep, points);
        Picture picture(*options);
        if (DeviceContext* dc = picture.Clear())
            DrawMesh(*dc, mesh, ClusterStyle(ClusterThreshold(points.minX, points.maxX)),
                     {points.minX, points.minY, points.maxX, points.maxY}, picture.Width(), picture.Height());
        picture.Save(exitStatus);
    });
}

const CommandRegistration registration(60, AddClusterCommand);

}  // namespace
