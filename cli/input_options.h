#pragma once
// What the commands on a point file share: the input and its format, the
// options that name them, and the way a failure reaches the user.

#include <string>
#include <vector>

#include <delmesh/cli/commands.h>
#include <delmesh/commands/command_error.h>
#include <delmesh/io/point_file.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

struct InputOptions {
    std::string input;
    std::string image;  // empty: no picture written
    std::string size = "1024x768";
    std::string format;  // a name PointFormatNamed knows, or empty (by extension)
};

// The values --format takes, and the format INPUT is read in.
extern const std::vector<std::string> POINT_FORMAT_NAMES;
PointFormat InputFormat(const std::string& input, const std::string& format);

// "WxH" with each side 1 to 16384; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height);

// The help of INPUT.
constexpr const char* INPUT_HELP = "point file (.pnt, .dat, .xyz, .txt, .csv or .node), - for standard input";

// --input-format, and --format as its other name when formatToo.
void AddInputFormatOption(CLI::App* command, std::string& format, bool formatToo);

// INPUT, --input-format (or --format) and, when drawn, --image and --size.
void AddInputOptions(CLI::App* command, InputOptions& options, bool draws);

// Loads INPUT; false once it failed (reported, status 1).
bool LoadInput(const InputOptions& options, PointSet& points, int& exitStatus);

// True when the command succeeded; otherwise its error is reported as the
// command line reports every failure (one line on stderr, "Points are not
// loaded" among them) and exitStatus is set.
bool Succeeded(const CommandError& error, const InputOptions& options, int& exitStatus);

}  // namespace delmesh
