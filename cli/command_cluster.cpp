/*
 * Draws the sweep-line triangulation in a style whose cluster threshold comes from the points'
 * extent in x, leaving loading, drawing and the picture to DrawSweepResult.
 */
#include <delmesh/cli/input_options.h>
#include <delmesh/cli/picture.h>
#include <delmesh/mesh/clustering.h>

namespace delmesh {

namespace {

void AddClusterCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<InputOptions>();
    CLI::App* cmd = app.add_subcommand("cluster", "DoClustering: the short triangles of the sweep-line triangulation");
    AddInputOptions(cmd, *options, true);
    cmd->callback([options, &exitStatus] {
        // Must capture nothing, since DrawSweepResult takes a plain function pointer.
        DrawSweepResult(*options, exitStatus, [](const PointSet& points) {
            return ClusterStyle(ClusterThreshold(points.minX, points.maxX));
        });
    });
}

const CommandRegistration registration(60, AddClusterCommand);

}  // namespace

}  // namespace delmesh
