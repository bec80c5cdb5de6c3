/*
 * Turns what the command line says about a point file into a loaded PointSet or one reported
 * failure. The Add functions bind options to caller-owned strings, which must outlive the parse.
 * LoadInput then resolves path and format, loads the points and hands the outcome to Succeeded,
 * which maps a CommandError to a bool and an exit status.
 */
#include <delmesh/cli/input_options.h>

#include <cctype>
#include <charconv>

#include <delmesh/cli/progress_line.h>
#include <delmesh/cli/streams.h>
#include <delmesh/view/resources.h>
#include <delmesh/commands/load_points.h>
#include <delmesh/io/point_file.h>

namespace delmesh {

// Digits only on both sides: "%u" would take a sign and wrap a number too
// large for 32 bits round to a small one.
bool ParseSize(const std::string& text, int& width, int& height)
{
    // Only the first x splits the text. In "10x20x30" the second stays in the height part, where
    // the number stops short of the end, so the text is refused.
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    unsigned long long w = 0, h = 0;
    auto whole = [](const char* first, const char* last, unsigned long long& value) {
        if (first == last || !std::isdigit(static_cast<unsigned char>(*first))) return false;
        auto r = std::from_chars(first, last, value);
        // from_chars stops at the first non-digit, so "768p" parses as 768 but fails the end test.
        // A number too large for 64 bits comes back as an error, not wrapped.
        return r.ec == std::errc() && r.ptr == last;
    };
    const char* begin = text.data();
    if (!whole(begin, begin + x, w) || !whole(begin + x + 1, begin + text.size(), h)) return false;
    // The range is tested at 64 bits, before the casts: 4294967297 is refused here instead of
    // becoming 1. Both outputs are written only after this, so a refused text leaves the caller's
    // values alone.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

const std::vector<std::string> POINT_FORMAT_NAMES = {"pnt", "dat", "xyz", "txt", "csv", "node"};

PointFormat InputFormat(const std::string& input, const std::string& format)
{
    PointFormat named = PointFormat::Pnt;
    // A name PointFormatNamed does not know falls through to the path's own format.
    if (!format.empty() && PointFormatNamed(format, named)) return named;
    return PointFormatForPath(input);
}

void AddInputFormatOption(CLI::App* command, std::string& format, bool formatToo)
{
    // --format was the input's format before --input-format named it in
    // every command; it stays where it meant that.
    command
        ->add_option(formatToo ? "--input-format,--format" : "--input-format", format,
                     "read the input in this format, whatever its extension (standard input: pnt)")
        ->check(CLI::IsMember(POINT_FORMAT_NAMES));
}

void AddInputOptions(CLI::App* command, InputOptions& options, bool draws)
{
    command->add_option("INPUT", options.input, INPUT_HELP)->required();
    AddInputFormatOption(command, options.format, true);
    if (!draws) return;
    command->add_option("--image", options.image, "write the drawing as a PNG file, - for standard output");
    command->add_option("--size", options.size, "drawing area in pixels, WxH")
        ->capture_default_str()
        ->check([](const std::string& text) {
            // The numbers are dropped: options.size keeps the text, and Picture parses it again.
            // To CLI11 an empty string means the value is accepted.
            int w, h;
            return ParseSize(text, w, h) ? std::string() : std::string("size must be WxH, each 1 to 16384");
        });
}

bool LoadInput(const InputOptions& options, PointSet& points, int& exitStatus)
{
    return Succeeded(
        LoadPoints(points, ReadablePath(options.input), InputFormat(options.input, options.format), CommandProgress()),
        options, exitStatus);
}

bool Succeeded(const CommandError& error, const InputOptions& options, int& exitStatus)
{
    switch (error.problem) {
    case CommandProblem::None:
        return true;
    case CommandProblem::NoPoints:
        // NoPoints carries no message of its own, so the text is built here around the input as
        // typed.
        ReportFailure(exitStatus, options.input + ": " + POINTS_NOT_LOADED + ": the file holds no points");
        return false;
    case CommandProblem::Failed:
    case CommandProblem::Stopped:  // nothing stops a command-line run
        ReportFailure(exitStatus, error.message);
        return false;
    }
    return false;
}

}  // namespace delmesh
