// delmesh: every command of the workbench, without a window.

#include <cstdio>

#include "cli/commands.h"

int main(int argc, char** argv)
{
    CLI::App app{"Delmesh: Delaunay triangulations of planar point sets, two algorithms compared", "delmesh"};
    app.require_subcommand(1);
    int exitStatus = 0;
    AddGenerateCommand(app, exitStatus);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return 2;
    }
    return exitStatus;
}
