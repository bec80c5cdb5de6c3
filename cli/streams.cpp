#include <delmesh/cli/streams.h>

#include <cstdarg>
#include <cstdio>

#include <delmesh/cli/progress_line.h>

namespace delmesh {

bool IsStandardStream(const std::string& path) { return path == "-"; }

std::string ReadablePath(const std::string& path) { return IsStandardStream(path) ? "/dev/stdin" : path; }

std::string WritablePath(const std::string& path) { return IsStandardStream(path) ? "/dev/stdout" : path; }

void Status(const char* format, ...)
{
    // The data written to stdout so far goes out first, so that a terminal
    // showing both shows them in the order they came.
    std::fflush(stdout);
    EndProgressLine();
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
}

}  // namespace delmesh
