#pragma once
// What has already been drawn in one pen, so that a repeat is skipped. An
// opaque pen drawing a segment or a cross a second time changes no pixel, and
// at a million points most of what a picture draws is such a repeat: the
// short edges between the points that share a pixel, and their crosses. Only
// marks on the drawing are remembered; anything else is always drawn.

#include <cstdint>
#include <vector>

#include <delmesh/platform/device_context.h>

namespace delmesh {

class DrawnMarks {
public:
    DrawnMarks(int width, int height);

    // True the first time a segment from a to b is offered. Segments whose
    // ends lie more than a pixel apart, or off the drawing, are always new.
    bool NewSegment(PixelPoint a, PixelPoint b);
    // True the first time a cross at p is offered.
    bool NewCross(PixelPoint p);

private:
    bool Mark(std::vector<uint64_t>& bits, uint64_t n);
    bool OnDrawing(PixelPoint p) const { return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height; }

    int width, height;
    std::vector<uint64_t> segments;  // nine directions from each pixel, lazily sized
    std::vector<uint64_t> crosses;
};

}  // namespace delmesh
