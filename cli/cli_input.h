#pragma once
// What the commands on a point file share: the input and its format, the
// picture (--image, --size), and the way a failure reaches the user.

#include <memory>
#include <string>
#include <vector>

#include "app/drawing.h"
#include "cli/commands.h"
#include "commands/command_error.h"
#include "geometry/point_file.h"
#include "geometry/point_set.h"
#include "platform/headless/headless_window.h"

struct InputOptions {
    std::string input;
    std::string image;  // empty: no picture written
    std::string size = "1024x768";
    std::string format;  // a name PointFormatNamed knows, or empty (by extension)
};

// The values --format takes, and the format INPUT is read in.
extern const std::vector<std::string> POINT_FORMAT_NAMES;
PointFormat InputFormat(const std::string& input, const std::string& format);

// INPUT, --format and, when drawn, --image and --size.
void AddInputOptions(CLI::App* command, InputOptions& options, bool draws);

// Loads INPUT; false once it failed (reported, status 1).
bool LoadInput(const InputOptions& options, PointSet& points, int& exitStatus);

// A command's error as the command line reports it; false when there was one.
// "Points are not loaded" is said once, on stderr, as every failure is.
bool Report(const CommandError& error, const InputOptions& options, int& exitStatus);

// Loads INPUT, runs the sweep-line triangulation and draws it as the view
// does, in the style the points call for (the clusters' threshold depends on
// their box); writes the picture when --image asks for one.
void DrawSweepResult(const InputOptions& options, int& exitStatus, MeshStyle (*styleFor)(const PointSet& points));

// The drawing area of the view, in memory, when --image asks for a picture.
class Picture {
public:
    // Throws NotEnoughMemory when the image cannot be had.
    explicit Picture(const InputOptions& options);
    bool Wanted() const { return window != nullptr; }
    int Width() const { return width; }
    int Height() const { return height; }
    // The area filled with the background, as every command clears it
    // before drawing; null without --image.
    DeviceContext* Clear();
    // Writes the PNG (when wanted); false once that failed (reported).
    bool Save(int& exitStatus);

private:
    std::string path;
    int width = 1024, height = 768;
    std::unique_ptr<HeadlessWindow> window;
    std::unique_ptr<DeviceContext> dc;
};
