#include <cstdio>
#include <new>
#include <string>
#include <unistd.h>

#include <delmesh/cli/commands.h>
#include <delmesh/commands/generate_points.h>
#include <delmesh/points/random15.h>
#include <delmesh/points/random_points.h>
#include <delmesh/cli/progress.h>

namespace delmesh {

namespace {

void AddGenerateCommand(CLI::App& app, int& exitStatus)
{
    struct Options {
        std::string output = "input.pnt";
        int32_t count = GENERATED_POINT_COUNT;
        int64_t seed = -1;
    };
    auto options = std::make_shared<Options>();
    CLI::App* cmd =
        app.add_subcommand("generate", "Generate Points: random lattice points in -100..100, saved as a .pnt file");
    cmd->add_option("--output", options->output, "file to write")->capture_default_str();
    cmd->add_option("--count", options->count, "number of points")
        ->capture_default_str()
        ->check(CLI::Range(0, INT32_MAX - 1));
    cmd->add_option("--seed", options->seed, "seed of the generator (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->callback([options, &exitStatus] {
        // Two arrays of count + 1 doubles. More than the machine holds is
        // refused before anything starts: the system would grant the
        // allocation and then kill the process halfway through filling it.
        const std::string noMemory =
            options->output + ": not enough memory for " + std::to_string(options->count) + " points";
        const double bytes = 16.0 * (static_cast<double>(options->count) + 1.0);
        const double physical =
            static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
        if (physical > 0 && bytes > physical) return ReportFailure(exitStatus, noMemory);
        Progress progress("generating", options->count);
        uint32_t seed = options->seed >= 0 ? static_cast<uint32_t>(options->seed) : ClockSeed();
        PointSet points;
        try {
            CommandError error = GeneratePoints(points, options->output, options->count, seed,
                                                [&](int32_t done) { progress.Update(done); });
            if (error) return ReportFailure(exitStatus, error.message);
        } catch (const std::bad_alloc&) {
            return ReportFailure(exitStatus, noMemory);
        }
        std::printf("wrote %d points to %s\n", points.count, options->output.c_str());
    });
}

const CommandRegistration registration(70, AddGenerateCommand);

}  // namespace

}  // namespace delmesh
