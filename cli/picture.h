#pragma once
// The picture a command draws (--image, --size): the view's drawing area in
// memory, written as PNG.

#include <memory>
#include <string>

#include <delmesh/cli/input_options.h>
#include <delmesh/platform/image/image_window.h>
#include <delmesh/view/drawing.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

// Loads INPUT, runs the sweep-line triangulation and draws it as the view
// does, in the style the points call for (the clusters' threshold depends on
// their box); writes the picture when --image asks for one.
void DrawSweepResult(const InputOptions& options, int& exitStatus, MeshStyle (*styleFor)(const PointSet& points));

// The drawing area of the view, in memory, when --image asks for a picture.
class Picture {
public:
    // Throws NotEnoughMemory when the image cannot be had.
    explicit Picture(const InputOptions& options);
    // The result as the view shows it when its command ends: the scene of
    // the mesh in the style, mapped through the points' box, drawn on the
    // cleared area at the fit view. Nothing without --image.
    void Show(const MeshView& mesh, const MeshStyle& style, const PointSet& points);
    // Writes the PNG (when wanted); false once that failed (reported).
    bool Save(int& exitStatus);

private:
    std::string path;
    int width = 1024, height = 768;
    std::unique_ptr<ImageWindow> window;
};

}  // namespace delmesh
