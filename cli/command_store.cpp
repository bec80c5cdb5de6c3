#include <cstdio>
#include <string>

#include "app/resources.h"
#include "cli/command_view_session.h"

namespace {

struct StoreOptions {
    ViewOptions view;
    std::string output = "Output.trn";
};

void AddStoreCommand(CLI::App& app, int& exitStatus)
{
    auto options = std::make_shared<StoreOptions>();
    CLI::App* cmd = app.add_subcommand("store", "ExecuteAndStore: the sweep-line triangulation written as Output.trn");
    AddViewOptions(cmd, options->view, false);
    cmd->add_option("--output", options->output, "file to write")->capture_default_str();
    cmd->callback([options, &exitStatus] {
        ViewSettings settings;
        settings.storeFile = options->output;
        settings.storeReader = [&](const PointSet&, const SweepTriangulation& sweep) {
            std::printf("wrote %d points and %d triangles to %s\n", sweep.sweepPointCount, sweep.GetTriangleCount(),
                        options->output.c_str());
        };
        ViewSession session(options->view, std::move(settings));
        if (session.Load(exitStatus)) session.Run(ID_EXECUTE_AND_STORE, exitStatus);
    });
}

const CommandRegistration registration(10, AddStoreCommand);

}  // namespace
