#include <cstdio>
#include <string>

#include "app/resources.h"
#include "cli/command_view_session.h"
#include "cli/progress.h"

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
        Progress progress("generating", options->count);
        ViewSettings settings;
        settings.generateCount = options->count;
        if (options->seed >= 0) settings.seed = static_cast<uint32_t>(options->seed);
        settings.generateProgress = [&](int32_t done) { progress.Update(done); };
        ViewSession session(ViewOptions{}, std::move(settings));
        // The save dialog of "Generate Points" picks the output file.
        session.Dialogs().AnswerFileDialog(options->output);
        if (!session.Run(ID_GENERATE_POINTS, exitStatus)) return;
        std::printf("wrote %d points to %s\n", session.View().points.count, options->output.c_str());
    });
}

const CommandRegistration registration(70, AddGenerateCommand);

}  // namespace
