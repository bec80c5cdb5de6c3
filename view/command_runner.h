#pragma once
// How the view gets a command's long part done. A command splits into its
// work (reading, generating, triangulating, writing: no dialog, no drawing,
// nothing the window reads while it runs) and its completion (what the work
// produced applied to the points and the picture, then the result dialogs
// and messages). The runner decides where the work runs; the completion
// always runs where the command was started, after the work, told what the
// work threw, if anything.

#include <exception>
#include <functional>

namespace delmesh {

using CommandWork = std::function<void()>;
using CommandCompletion = std::function<void(std::exception_ptr failure)>;
using CommandRunner = std::function<void(CommandWork work, CommandCompletion completion)>;

// Both at once, on the calling thread: what the command line, the tests and
// any view without a window that stays alive meanwhile want.
void RunInPlace(CommandWork work, CommandCompletion completion);

}  // namespace delmesh
