/*
 * Makes a set of points of the chosen kind and writes it to a file or to standard output. Parsing
 * only fills the shared options; the callback then checks the memory needed, settles the seed and
 * kind, and hands the making and writing to GeneratePointsOfKind. The closing status line appears
 * only on success.
 */
#include <cstdio>
#include <new>
#include <string>
#include <unistd.h>

#include <delmesh/cli/commands.h>
#include <delmesh/commands/generate_points.h>
#include <delmesh/points/random15.h>
#include <delmesh/points/random_points.h>
#include <delmesh/cli/progress.h>
#include <delmesh/cli/streams.h>
#include <delmesh/points/point_kinds.h>

namespace delmesh {

namespace {

void AddGenerateCommand(CLI::App& app, int& exitStatus)
{
    struct Options {
        std::string output = "input.pnt";
        int32_t count = GENERATED_POINT_COUNT;
        // Wider than the seed itself, so that -1 can mean "not given" while 0 to UINT32_MAX all
        // remain usable seeds.
        int64_t seed = -1;
        std::string kind = "lattice";
    };
    auto options = std::make_shared<Options>();
    CLI::App* cmd =
        app.add_subcommand("generate", "Generate Points: random lattice points in -100..100, saved as a .pnt file");
    cmd->add_option("-o,--output", options->output, "file to write, - for standard output")->capture_default_str();
    // The upper bound leaves room for count + 1, the length of the arrays, in an int32_t.
    cmd->add_option("--count", options->count, "number of points")
        ->capture_default_str()
        ->check(CLI::Range(0, INT32_MAX - 1));
    cmd->add_option("-s,--seed", options->seed, "seed of the generator (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->add_option("--kind", options->kind,
                    "lattice: the Generate Points lattice; uniform, clusters, grid: the comparison's kinds")
        ->capture_default_str()
        ->check(CLI::IsMember({"uniform", "lattice", "clusters", "grid"}));
    cmd->callback([options, &exitStatus] {
        // Two arrays of count + 1 doubles. More than the machine holds is
        // refused before anything starts: the system would grant the
        // allocation and then kill the process halfway through filling it.
        const std::string noMemory =
            options->output + ": not enough memory for " + std::to_string(options->count) + " points";
        // Worked out in double so that no integer can overflow: 1,000,000 points need 16,000,016
        // bytes, and the largest count about 34 GB.
        const double bytes = 16.0 * (static_cast<double>(options->count) + 1.0);
        const double physical =
            static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
        // A product of zero or less gives no size to compare with, and the test is skipped.
        if (physical > 0 && bytes > physical) return ReportFailure(exitStatus, noMemory);
        uint32_t seed = options->seed >= 0 ? static_cast<uint32_t>(options->seed) : ClockSeed();
        InputKind kind = InputKind::LATTICE;
        ParseInputKind(options->kind, kind);
        PointSet points;
        try {
            // The progress line is gone before anything else is said.
            Progress progress("generating", options->count);
            CommandError error = GeneratePointsOfKind(points, WritablePath(options->output), kind, options->count, seed,
                                                      [&](int32_t done) { progress.Update(done); });
            if (error) return ReportFailure(exitStatus, error.message);
        } catch (const std::bad_alloc&) {
            // An allocation can still fail below the physical size, and gets the same message.
            return ReportFailure(exitStatus, noMemory);
        }
        Status("wrote %d points to %s\n", points.count, options->output.c_str());
    });
}

const CommandRegistration registration(70, AddGenerateCommand);

}  // namespace

}  // namespace delmesh
