#pragma once
// The picture a command draws (--image, --size): the view's drawing area in
// memory, written as PNG.

#include <memory>
#include <string>

#include "cli/input_options.h"
#include "platform/image/image_window.h"
#include "view/drawing.h"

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
    std::unique_ptr<ImageWindow> window;
    std::unique_ptr<DeviceContext> dc;
};
