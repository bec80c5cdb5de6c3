#pragma once
// The core's one-line messages raised as the Python exceptions they amount
// to, with the very text the command line prints after "delmesh: ": a file
// that cannot be opened, read or written is an OSError (FileNotFoundError,
// PermissionError or IsADirectoryError where the reason says so), a
// malformed one a ValueError, memory that runs out a MemoryError. Messages
// hold file names, which are bytes on Linux and need not be UTF-8: they are
// decoded as Python decodes file names.

#include <string>

namespace delmesh {

// What a reader said of path.
[[noreturn]] void RaiseReadError(const std::string& path, const std::string& message);

// What a writer said.
[[noreturn]] void RaiseWriteError(const std::string& message);

[[noreturn]] void RaiseValueError(const std::string& message);

}  // namespace delmesh
