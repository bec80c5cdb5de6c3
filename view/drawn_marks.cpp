/*
 * Remembers marks as single bits, in arrays allocated when the first mark on the drawing is
 * offered. Asking whether a mark is new also records it, so a second identical question answers
 * false.
 */
#include <delmesh/view/drawn_marks.h>

#include <algorithm>
#include <cstdlib>

namespace delmesh {

DrawnMarks::DrawnMarks(int width, int height) : width(std::max(width, 0)), height(std::max(height, 0)) {}

bool DrawnMarks::Mark(std::vector<uint64_t>& bits, uint64_t n)
{
    uint64_t& word = bits[n / 64];
    uint64_t bit = uint64_t{1} << (n % 64);
    if (word & bit) return false;
    word |= bit;
    return true;
}

bool DrawnMarks::NewSegment(PixelPoint a, PixelPoint b)
{
    int dx = b.x - a.x, dy = b.y - a.y;
    // Only a must be on the drawing; b may lie one pixel outside, as it is stored as a direction
    // from a.
    if (std::abs(dx) > 1 || std::abs(dy) > 1 || !OnDrawing(a)) return true;
    // The pixels a line lights can depend on its direction, so a to b and b
    // to a are different marks.
    uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    if (segments.empty()) segments.assign((pixels * 9 + 63) / 64, 0);
    uint64_t pixel = static_cast<uint64_t>(a.y) * static_cast<uint64_t>(width) + static_cast<uint64_t>(a.x);
    // Directions number 0 to 8: one pixel right is 5, one left 3, no movement 4.
    return Mark(segments, pixel * 9 + static_cast<uint64_t>((dy + 1) * 3 + (dx + 1)));
}

bool DrawnMarks::NewCross(PixelPoint p)
{
    if (!OnDrawing(p)) return true;
    uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    if (crosses.empty()) crosses.assign((pixels + 63) / 64, 0);
    return Mark(crosses, static_cast<uint64_t>(p.y) * static_cast<uint64_t>(width) + static_cast<uint64_t>(p.x));
}

}  // namespace delmesh
