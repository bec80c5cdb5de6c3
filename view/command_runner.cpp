/*
 * Turns an exception from the work into an argument for the completion.
 */
#include <delmesh/view/command_runner.h>

namespace delmesh {

void RunInPlace(CommandWork work, CommandCompletion completion)
{
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    // Outside the try, so what the completion throws reaches the caller.
    completion(failure);
}

}  // namespace delmesh
