#pragma once
// What a command hands back when it could not do its work. Each front end
// turns it into its own form: a message box in the workbench, one line on
// stderr and exit status 1 on the command line.

#include <string>

namespace delmesh {

enum class CommandProblem {
    None,
    NoPoints,  // the command needs points and none are loaded
    Failed,    // message names the file and what is wrong
    Stopped,   // the user stopped the work; nothing it would have changed has changed
};

struct CommandError {
    CommandProblem problem = CommandProblem::None;
    std::string message;

    explicit operator bool() const { return problem != CommandProblem::None; }
    static CommandError NoPoints() { return {CommandProblem::NoPoints, {}}; }
    static CommandError Failed(std::string message) { return {CommandProblem::Failed, std::move(message)}; }
    static CommandError Stopped() { return {CommandProblem::Stopped, {}}; }
};

}  // namespace delmesh
