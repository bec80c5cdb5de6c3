// delmesh: every command of the workbench, without a window.

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "cli/commands.h"

namespace {
std::vector<std::pair<int, AddCommand>>& Registry()
{
    static std::vector<std::pair<int, AddCommand>> commands;
    return commands;
}
}  // namespace

CommandRegistration::CommandRegistration(int order, AddCommand add) { Registry().emplace_back(order, add); }

void AddAllCommands(CLI::App& app, int& exitStatus)
{
    auto commands = Registry();
    std::stable_sort(commands.begin(), commands.end(), [](auto& a, auto& b) { return a.first < b.first; });
    for (auto& c : commands) c.second(app, exitStatus);
}

void ReportFailure(int& exitStatus, const std::string& message)
{
    std::fprintf(stderr, "delmesh: %s\n", message.c_str());
    exitStatus = 1;
}

int main(int argc, char** argv)
{
    CLI::App app{"Delmesh: Delaunay triangulations of planar point sets, two algorithms compared", "delmesh"};
    app.require_subcommand(1);
    int exitStatus = 0;
    AddAllCommands(app, exitStatus);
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
