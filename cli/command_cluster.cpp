/*
 * Adds the cluster command, which has DrawSweepResult draw the sweep-line triangulation in a style
 * whose threshold comes from the points' extent in x.
 */
#include "cli/input_options.h"
#include "cli/picture.h"
#include "mesh/clustering.h"

namespace {

void AddClusterCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    CLI::App* cmd = app.add_subcommand("cluster", "DoClustering: the short triangles of the sweep-line triangulation");
    AddInputOptions(cmd, *options, true);
    cmd->callback([options, &exitStatus] {
        // Must stay without captures to convert to the plain function pointer.
        DrawSweepResult(*options, exitStatus, [](const PointSet& points) {
            return ClusterStyle(ClusterThreshold(points.minX, points.maxX));
        });
    });
}

const CommandRegistration registration(60, AddClusterCommand);

}  // namespace
