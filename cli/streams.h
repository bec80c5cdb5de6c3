#pragma once
// "-" on the command line: standard input where a file is read, standard
// output where one is written. The readers and writers take paths, and
// through the descriptor paths they reach the streams as the shell opened
// them (a pipe, a terminal, a file appended to). Whatever reports on the
// work (what was written, where, what was merged) goes to stderr, so that
// stdout carries a command's data or result and nothing else.

#include <string>

namespace delmesh {

bool IsStandardStream(const std::string& path);

// The path to read: "/dev/stdin" for "-".
std::string ReadablePath(const std::string& path);

// The path to write: "/dev/stdout" for "-".
std::string WritablePath(const std::string& path);

// One status line on stderr ("wrote 3 points to -").
void Status(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace delmesh
