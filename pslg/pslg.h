#pragma once
// A planar straight-line graph as it was read: the vertices (with the heights
// and markers the file gave), the segments between them, the hole points and
// the regions. Nothing is resolved here: crossing, repeated or overlapping
// segments and holes outside the domain are the insertion's to decide, and
// the regions' attributes and area bounds wait for refinement.

#include <cstdint>
#include <vector>

namespace delmesh {

// A segment between two vertices, by their index from 0 in the record.
struct PslgSegment {
    int32_t a = 0;
    int32_t b = 0;
    int32_t marker = 0;  // the boundary marker, 0 when the file gave none
};

struct PslgPoint {
    double x = 0;
    double y = 0;
};

// A point of a region with its attribute and its largest triangle area;
// maxArea < 0 bounds nothing (Triangle writes -1 for a region without one).
struct PslgRegion {
    double x = 0;
    double y = 0;
    double attribute = 0;
    double maxArea = -1;
};

struct Pslg {
    std::vector<double> xs, ys;
    std::vector<double> zs;              // one per vertex, or empty when the file gave no heights
    std::vector<int32_t> vertexMarkers;  // one per vertex, or empty when the file gave none
    std::vector<PslgSegment> segments;
    std::vector<PslgPoint> holes;
    std::vector<PslgRegion> regions;

    int32_t VertexCount() const { return static_cast<int32_t>(xs.size()); }
    bool HasHeights() const { return !zs.empty(); }
};

}  // namespace delmesh
