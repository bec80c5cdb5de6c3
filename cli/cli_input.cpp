/*
 * Carries a command from its arguments to a loaded PointSet and, when asked, on to a PNG.
 * AddInputOptions binds the arguments; LoadInput picks the format and passes the loader's outcome
 * to Report, which turns an error into a message and an exit status. A Picture is built, cleared,
 * drawn on and saved in that order. Without an image path it holds no window, so Clear gives null
 * and Save succeeds without writing.
 */
#include "cli/cli_input.h"

#include <cctype>
#include <charconv>
#include <cstdio>

#include "app/resources.h"
#include "commands/load_points.h"
#include "commands/triangulate.h"
#include "geometry/point_file.h"

namespace {

// Digits only on both sides: "%u" would take a sign and wrap a number too
// large for 32 bits round to a small one.
bool ParseSize(const std::string& text, int& width, int& height)
{
    // The outputs are written only on success, so a caller's defaults survive a text that does not
    // parse. The split is at the first x: "800x600x2" leaves "600x2" as the height, where
    // from_chars stops at the second x, short of the end, and the text is refused.
    size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    unsigned long long w = 0, h = 0;
    auto whole = [](const char* first, const char* last, unsigned long long& value) {
        if (first == last || !std::isdigit(static_cast<unsigned char>(*first))) return false;
        auto r = std::from_chars(first, last, value);
        return r.ec == std::errc() && r.ptr == last;
    };
    const char* begin = text.data();
    if (!whole(begin, begin + x, w) || !whole(begin + x + 1, begin + text.size(), h)) return false;
    // Tested before the casts, while the values are still wide, so narrowing to int cannot change
    // them.
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

// Each name must be one PointFormatNamed knows: another would pass the --format check, and
// InputFormat would then silently go by the extension.
const std::vector<std::string> POINT_FORMAT_NAMES = {"pnt", "dat", "xyz", "txt", "csv", "node"};

PointFormat InputFormat(const std::string& input, const std::string& format)
{
    PointFormat named = PointFormat::Pnt;
    if (!format.empty() && PointFormatNamed(format, named)) return named;
    return PointFormatForPath(input);
}

void AddInputOptions(CLI::App* command, InputOptions& options, bool draws)
{
    command->add_option("INPUT", options.input, "point file (.pnt, .dat, .xyz, .txt, .csv or .node)")->required();
    command->add_option("--format", options.format, "read INPUT in this format, whatever its extension")
        ->check(CLI::IsMember(POINT_FORMAT_NAMES));
    if (!draws) return;
    command->add_option("--image", options.image, "write the drawing as a PNG file");
    command->add_option("--size", options.size, "drawing area in pixels, WxH")
        ->capture_default_str()
        ->check([](const std::string& text) {
            int w, h;
            return ParseSize(text, w, h) ? std::string() : std::string("size must be WxH, each 1 to 16384");
        });
}

bool LoadInput(const InputOptions& options, PointSet& points, int& exitStatus)
{
    return Report(LoadPoints(points, options.input, InputFormat(options.input, options.format)), options, exitStatus);
}

bool Report(const CommandError& error, const InputOptions& options, int& exitStatus)
{
    switch (error.problem) {
    case CommandProblem::None:
        return true;
    case CommandProblem::NoPoints:
        ReportFailure(exitStatus, options.input + ": " + POINTS_NOT_LOADED + ": the file holds no points");
        return false;
    case CommandProblem::Failed:
    case CommandProblem::Stopped:  // nothing stops a command-line run
        ReportFailure(exitStatus, error.message);
        return false;
    }
    return false;
}

Picture::Picture(const InputOptions& options) : path(options.image)
{
    // The result can be ignored: a given --size has passed this same parser, and the default text
    // parses too.
    ParseSize(options.size, width, height);
    if (path.empty()) return;
    window = std::make_unique<HeadlessWindow>(width, height);
    // A QImage that cannot get its pixels is null, and every stroke on it
    // would only warn; nothing is drawn or written then.
    if (window->Image().isNull())
        throw NotEnoughMemory("a " + std::to_string(width) + "x" + std::to_string(height) + " image");
}

DeviceContext* Picture::Clear()
{
    if (!window) return nullptr;
    dc = window->GetDC();
    dc->FillRect(window->GetParentClientRect(), Brush{dc->GetBkColor()});
    return dc.get();
}

bool Picture::Save(int& exitStatus)
{
    if (!window) return true;
    // The device context goes back to the window before the image is written, so the pointer Clear
    // returned must not be used from here on.
    if (dc) window->ReleaseDC(std::move(dc));
    std::string error;
    if (!window->SavePng(path, &error)) {
        ReportFailure(exitStatus, error);
        return false;
    }
    std::printf("wrote %s\n", path.c_str());
    return true;
}

void DrawSweepResult(const InputOptions& options, int& exitStatus, MeshStyle (*styleFor)(const PointSet& points))
{
    PointSet points;
    if (!LoadInput(options, points, exitStatus)) return;
    SweepTriangulation sweep;
    MeshView mesh = RunSweep(sweep, points);
    Picture picture(options);
    if (DeviceContext* dc = picture.Clear())
        DrawMesh(*dc, mesh, styleFor(points), {points.minX, points.minY, points.maxX, points.maxY}, picture.Width(),
                 picture.Height());
    picture.Save(exitStatus);
}
