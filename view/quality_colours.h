#pragma once
// Triangles coloured by one measure of their quality on the density
// picture's perceptual map: the measure of every triangle, worked out once
// per result and kept, and the scale it is shown on. Minimum angles run
// from 0 to 60 degrees (the most a smallest angle can be); the radius-edge
// ratio from its least possible value, area and longest edge from the
// mesh's least to its greatest, on a logarithmic scale, since a mesh of
// clusters spans decades of them.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/mesh/mesh_statistics.h>
#include <delmesh/view/scene_index.h>
#include <delmesh/view/density_picture.h>

namespace delmesh {

struct QualityColours {
    TriangleQuality quality = TriangleQuality::MinimumAngle;
    std::vector<float> values;  // by triangle of the mesh
    double low = 0.0, high = 1.0;
    bool logarithmic = false;

    // Where a value sits on the map, 0 to 1; NaN for a value the scale has no
    // place for (none).
    double Share(double value) const;
};

QualityColours ColourQuality(const CompactMesh& mesh, TriangleQuality quality);

// The mean measure of the triangles whose centroid falls in each pixel of
// the view of width x height pixels, coloured; pixels without one keep the
// background. False when stop said so before the end.
bool PaintQualityDensity(DeviceContext& dc, const SceneIndex& index, const CompactMesh& mesh,
                         const QualityColours& colours, const WorldBox& visible, int width, int height,
                         const std::function<bool()>& stop = {});

// The triangles named, each filled with the colour of its measure and
// outlined in the pen given, else in its own colour.
void DrawQualityTriangles(DeviceContext& dc, const CompactMesh& mesh, const QualityColours& colours,
                          const std::vector<int32_t>& triangles, const std::optional<Pen>& outline,
                          const WorldBox& visible, int width, int height);

// Keeps the measures of the scene's last result for the measure asked for,
// worked out again only when either changes.
class QualityCache {
public:
    // Null when no measure is asked for or there is no mesh.
    const QualityColours* For(const CompactMesh& mesh, bool isMesh, uint64_t generation,
                              const TriangleQuality* quality);
    void Clear();

private:
    QualityColours colours;
    uint64_t generation = 0;
    bool built = false;
};

}  // namespace delmesh
