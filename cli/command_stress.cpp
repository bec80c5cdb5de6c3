/*
 * Triangulates random point sets one after another, up to an optional number of passes and with an
 * optional check of each, then prints how many were done. The option values sit in a shared struct
 * local to AddStressCommand, and the callback turns them into the arguments of RunStressPasses.
 */
#include <charconv>
#include <cstdio>
#include <vector>

#include <delmesh/cli/commands.h>
#include <delmesh/commands/stress_passes.h>
#include <delmesh/points/random15.h>

namespace delmesh {

namespace {

void AddStressCommand(CLI::App& app, int& exitStatus)
{
    struct Options {
        // -1 stands for no limit; 0 is a limit of its own and asks for no passes.
        int64_t passes = -1;
        bool check = false;
        int64_t seed = -1;
    };
    auto options = std::make_shared<Options>();
    CLI::App* cmd = app.add_subcommand(
        "stress",
        "the stress run: random sets of 50 points triangulated one after another, each first recorded in "
        "hangUp.txt and 0.pnt; unbounded unless --passes");
    cmd->add_option("--passes", options->passes, "stop after this many passes")->check([](const std::string& text) {
        // A count beyond 64 bits would saturate and run for ever.
        int64_t value = 0;
        auto r = std::from_chars(text.data(), text.data() + text.size(), value);
        // All three tests are needed: 9223372036854775808 fails with an out-of-range code, 12x
        // stops at the x short of the end, and -5 parses whole but is negative.
        return r.ec == std::errc() && r.ptr == text.data() + text.size() && value >= 0
                   ? std::string()
                   : std::string("passes must be a whole number from 0 to 9223372036854775807");
    });
    cmd->add_flag("--check", options->check, "validate every pass exactly; stop at the first failing set");
    cmd->add_option("-s,--seed", options->seed, "seed of the generator (default: the clock)")
        ->check(CLI::Range(int64_t{0}, int64_t{UINT32_MAX}));
    cmd->callback([options, &exitStatus] {
        std::optional<int64_t> passes;
        if (options->passes >= 0) passes = options->passes;
        uint32_t seed = options->seed >= 0 ? static_cast<uint32_t>(options->seed) : ClockSeed();
        PointSet points;
        // Without --check a default-constructed StressCheck takes the place of CheckStressPass.
        StressOutcome outcome = RunStressPasses(points, seed, passes, options->check ? CheckStressPass : StressCheck());
        if (outcome.error) return ReportFailure(exitStatus, outcome.error.message);
        // The words about validity are added only under --check, and the return above keeps them
        // from following an error.
        std::printf("%lld passes%s\n", static_cast<long long>(outcome.passesDone),
                    options->check ? ", every triangulation valid" : "");
    });
}

const CommandRegistration registration(80, AddStressCommand);

}  // namespace

}  // namespace delmesh
