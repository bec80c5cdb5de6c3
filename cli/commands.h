#pragma once
// Each subcommand lives in its own command_*.cpp and registers itself with a
// static CommandRegistration. Its callback sets the process exit status:
// 0 success, 1 the work failed (one line on stderr naming the file and what
// is wrong); usage errors exit 2 before any callback runs.

#include <CLI/CLI.hpp>

using AddCommand = void (*)(CLI::App& app, int& exitStatus);

struct CommandRegistration {
    // order: the place of the subcommand in the help listing.
    CommandRegistration(int order, AddCommand add);
};

void AddAllCommands(CLI::App& app, int& exitStatus);

// Prints "delmesh: <message>" on stderr and sets the status to 1.
void ReportFailure(int& exitStatus, const std::string& message);
