#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "geometry/point_file.h"
#include "results/sweep_output.h"
#include "sweep/sweep_triangulation.h"

namespace {

struct StoreOptions {
    std::string input, output = "Output.trn", format;
};

// "ExecuteAndStore": load the points as the load commands do, run the
// sweep, write its result.
void RunStore(const StoreOptions& options, int& exitStatus)
{
    PointSet points;
    ResetBox(points);
    std::string error;
    PointFormat format = options.format.empty() ? PointFormatForPath(options.input)
                         : options.format == "dat" ? PointFormat::Dat
                                                   : PointFormat::Pnt;
    if (!ReadPointFile(points, options.input, format, &error)) return ReportFailure(exitStatus, error);

    SweepTriangulation sweep;
    sweep.TriangulateSweep(sweep.InitialiseSweep(points.count, points.xs.data(), points.ys.data()));
    if (!WriteTriangulation(sweep, options.output, &error)) return ReportFailure(exitStatus, error);
    std::printf("wrote %d points and %d triangles to %s\n", sweep.sweepPointCount, sweep.GetTriangleCount(),
                options.output.c_str());
    sweep.ReleaseSweep();
}

void AddStoreCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<StoreOptions>();
    CLI::App* cmd = app.add_subcommand("store", "ExecuteAndStore: the sweep-line triangulation written as Output.trn");
    cmd->add_option("INPUT", options->input, "the point file (.pnt or .dat)")->required();
    cmd->add_option("--output", options->output, "file to write")->capture_default_str();
    cmd->add_option("--format", options->format, "point file format, overriding the extension")
        ->check(CLI::IsMember({"pnt", "dat"}));
    cmd->callback([options, &exitStatus] { RunStore(*options, exitStatus); });
}

const CommandRegistration registration(10, AddStoreCommand);

}  // namespace
