#pragma once
// Each subcommand lives in its own command_*.cpp and registers itself with a
// static CommandRegistration. Its callback sets the process exit status:
// 0 success, 1 the work failed (one line on stderr naming the file and what
// is wrong); usage errors exit 2 before any callback runs.

#include <CLI/CLI.hpp>
#include <new>
#include <string>
#include <utility>

namespace delmesh {

using AddCommand = void (*)(CLI::App& app, int& exitStatus);

struct CommandRegistration {
    // order: the place of the subcommand in the help listing.
    CommandRegistration(int order, AddCommand add);
};

void AddAllCommands(CLI::App& app, int& exitStatus);

// Prints "delmesh: <message>" on stderr and sets the status to 1.
void ReportFailure(int& exitStatus, const std::string& message);

// Memory ran out for something the command can name ("a 16384x16384
// image"): reported as any exhausted allocation is, "delmesh: COMMAND: not
// enough memory for WHAT", exit 1, before any file is written.
class NotEnoughMemory : public std::bad_alloc {
public:
    explicit NotEnoughMemory(std::string forWhat) : forWhat(std::move(forWhat)) {}
    const std::string& For() const { return forWhat; }

private:
    std::string forWhat;
};

}  // namespace delmesh
