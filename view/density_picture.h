#pragma once
// A picture of more items than a view can show one by one: the items counted
// per pixel, and each pixel coloured by its count on a perceptual colour map
// (dark violet for one item, through blue and green, to yellow for the most
// crowded pixel), on a logarithmic scale so that sparse and crowded parts
// both show. Pixels with no item keep the background.

#include <cstdint>
#include <functional>
#include <optional>

#include <delmesh/platform/device_context.h>
#include <delmesh/work/large_array.h>
#include <delmesh/view/drawing.h>
#include <delmesh/view/scene_index.h>

namespace delmesh {

// A full view's counts are some megabytes, drawn afresh at every overview:
// on huge pages their first touch is a few faults rather than thousands.
struct DensityCounts {
    int width = 0, height = 0;
    LargeVector<uint32_t> counts;  // row 0 at the top
    uint32_t most = 0;
};

// The points, or the triangles (by their centroids), counted per pixel of
// the view of counts.width x counts.height pixels; with a threshold only the triangles whose edges are all shorter
// than it. False when stop said so before the end.
bool CountPoints(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& visible, DensityCounts& counts,
                 const std::function<bool()>& stop = {});
bool CountTriangles(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& visible,
                    const std::optional<double>& clusterThreshold, DensityCounts& counts,
                    const std::function<bool()>& stop = {});

// The colour map at t in [0, 1].
Colour DensityColour(double t);
// Where a count sits on the map whose top is most; a single item, even
// when it is the most, at the dark end.
double DensityShare(uint32_t count, uint32_t most);

void PaintDensity(DeviceContext& dc, const DensityCounts& counts);

}  // namespace delmesh
