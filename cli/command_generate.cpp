#include <cstdio>
#include <string>

#include "cli/commands.h"
#include "cli/progress.h"
#include "geometry/point_file.h"
#include "geometry/random_points.h"

namespace {

void AddGenerateCommand(CLI::App& app, int& exitStatus)
{
    struct Options {
        std::string output = "input.pnt";
        int32_t count = GENERATED_POINT_COUNT;
        int64_t seed = -1;
    };
    auto options = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand("generate", "Generate Points: random lattice points in -100..100, saved as a .pnt file");
    cmd->add_option("--output", options->output, "file to write")->capture_default_str();
    cmd->add_option("--count", options->count, "number of points")->capture_default_str()->check(CLI::Range(0, INT32_MAX - 1));
    cmd->add_option("--seed", options->seed, "seed of the generator (default: the clock)")->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->callback([options, &exitStatus] {
        Random15& random = SharedRandom();
        random.Seed(options->seed >= 0 ? static_cast<uint32_t>(options->seed) : ClockSeed());
        PointSet points;
        {
            Progress progress("generating", options->count);
            GenerateLatticePoints(points, options->count, random, [&](int32_t done) { progress.Update(done); });
        }
        std::string error;
        if (!WritePointFile(options->output, points.count, points.xs.data(), points.ys.data(), &error)) {
            ReportFailure(exitStatus, error);
            return;
        }
        std::printf("wrote %d points to %s\n", points.count, options->output.c_str());
    });
}

const CommandRegistration registration(70, AddGenerateCommand);

}  // namespace
