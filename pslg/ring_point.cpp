/*
 * Decides where a point lies relative to a ring, and searches for a point inside one ring that
 * keeps clear of the others and of the segments. PointInsideRing proposes candidates in rounded
 * arithmetic along horizontal scan lines, then lets RingSide and OnSegment accept or refuse them
 * by orientation signs. Rounding can therefore cost a candidate but not let a wrong one through.
 * The boxes only save work by ruling out rings early.
 */
#include <delmesh/pslg/ring_point.h>

#include <algorithm>
#include <cmath>

#include <delmesh/geometry/full_range_signs.h>

namespace delmesh {

namespace {

struct Box {
    // Starts inverted, so the first vertex sets all four bounds and the box of an empty ring holds
    // no point.
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    bool Holds(double x, double y) const { return minX <= x && x <= maxX && minY <= y && y <= maxY; }
};

Box RingBox(const double* xs, const double* ys, const Ring& ring)
{
    Box box;
    for (int32_t v : ring) {
        box.minX = std::min(box.minX, xs[v]);
        box.maxX = std::max(box.maxX, xs[v]);
        box.minY = std::min(box.minY, ys[v]);
        box.maxY = std::max(box.maxY, ys[v]);
    }
    return box;
}

// Whether ring outer holds ring inner: a vertex of inner strictly inside.
bool Holds(const double* xs, const double* ys, const Ring& outer, const Ring& inner)
{
    // Vertices of inner on the edge of outer decide nothing and are passed over; the first one off
    // the edge settles it. If all lie on the edge, the answer is false.
    for (int32_t v : inner) {
        const int side = RingSide(xs, ys, outer, xs[v], ys[v]);
        if (side != 0) return side > 0;
    }
    return false;
}

bool OnSegment(const double* xs, const double* ys, const PslgSegment& s, double x, double y)
{
    const double xa = xs[s.a], ya = ys[s.a], xb = xs[s.b], yb = ys[s.b];
    // The orientation is zero along the whole infinite line, so the box limits the match to the
    // segment, ends included.
    if (x < std::min(xa, xb) || x > std::max(xa, xb) || y < std::min(ya, yb) || y > std::max(ya, yb)) return false;
    return FullRangeOrientationSign(xa, ya, xb, yb, x, y) == 0;
}

struct Crossing {
    double x;
    size_t ring;
    bool operator<(const Crossing& o) const { return x < o.x; }
};

}  // namespace

int RingSide(const double* xs, const double* ys, const Ring& ring, double x, double y)
{
    // The winding number by upward and downward crossings of the ray to the
    // right; comparisons of y are exact, the side of an edge is the exact
    // orientation.
    int winding = 0;
    const size_t n = ring.size();
    for (size_t i = 0; i < n; ++i) {
        const int32_t a = ring[i], b = ring[(i + 1) % n];
        const double xa = xs[a], ya = ys[a], xb = xs[b], yb = ys[b];
        const int turn = FullRangeOrientationSign(xa, ya, xb, yb, x, y);
        if (turn == 0 && std::min(xa, xb) <= x && x <= std::max(xa, xb) && std::min(ya, yb) <= y &&
            y <= std::max(ya, yb))
            return 0;
        // An upward edge counts for ya <= y < yb and a downward one for yb <= y < ya, so a vertex
        // level with the point is not counted twice and level edges drop out. For the unit square
        // and (0.5, 0.5), only the right-hand edge counts, giving winding 1. A clockwise ring
        // gives -1, which is inside too.
        if (ya <= y) {
            if (yb > y && turn > 0) ++winding;
        } else if (yb <= y && turn < 0) {
            --winding;
        }
    }
    return winding != 0 ? 1 : -1;
}

bool PointInsideRing(const double* xs, const double* ys, const std::vector<Ring>& rings, size_t which,
                     const std::vector<PslgSegment>& segments, PslgPoint& point)
{
    const Ring& ring = rings[which];
    if (ring.size() < 3) return false;
    std::vector<Box> boxes(rings.size());
    for (size_t r = 0; r < rings.size(); ++r) boxes[r] = RingBox(xs, ys, rings[r]);
    const Box& box = boxes[which];

    // Scan lines between the ring's vertex heights, halfway first and then
    // at other fractions (a line may run along a segment), the widest gaps
    // first: on each, the stretch just inside a crossing of this ring, up to
    // the next crossing of any ring, lies inside it and in none of the rings
    // it holds.
    std::vector<double> heights;
    for (int32_t v : ring) heights.push_back(ys[v]);
    std::sort(heights.begin(), heights.end());
    // Repeated heights would give gaps of no height; a ring whose vertices share one height is
    // left with no gap and yields false.
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    std::vector<size_t> gaps;
    for (size_t i = 0; i + 1 < heights.size(); ++i) gaps.push_back(i);
    // The stable sort keeps gaps of equal height in ascending order, so the same input gives the
    // same point.
    std::stable_sort(gaps.begin(), gaps.end(),
                     [&](size_t i, size_t j) { return heights[i + 1] - heights[i] > heights[j + 1] - heights[j]; });
    std::vector<Crossing> crossings;
    const double fractions[] = {0.5, 1.0 / 3, 2.0 / 3, 0.2, 0.8};
    for (double fraction : fractions)
        for (size_t gap : gaps) {
            const double y = heights[gap] + (heights[gap + 1] - heights[gap]) * fraction;
            // Between two neighbouring doubles the computed y rounds onto an end, which would put
            // the line through a vertex of this ring.
            if (!(heights[gap] < y && y < heights[gap + 1])) continue;
            crossings.clear();
            for (size_t r = 0; r < rings.size(); ++r) {
                const Box& other = boxes[r];
                if (other.maxY < y || other.minY > y || other.maxX < box.minX || other.minX > box.maxX) continue;
                const Ring& k = rings[r];
                for (size_t i = 0; i < k.size(); ++i) {
                    const int32_t a = k[i], b = k[(i + 1) % k.size()];
                    // Skips edges that do not pass the line, level ones among them, so the
                    // division below never has a zero divisor.
                    if ((ys[a] <= y) == (ys[b] <= y)) continue;
                    const double t = (y - ys[a]) / (ys[b] - ys[a]);
                    crossings.push_back({xs[a] + t * (xs[b] - xs[a]), r});
                }
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); ++i) {
                // A stretch bounded by other rings on both sides is left out; at least one end has
                // to be a crossing of this ring.
                if (crossings[i].ring != which && crossings[i + 1].ring != which) continue;
                const double x = crossings[i].x + (crossings[i + 1].x - crossings[i].x) / 2;
                // Drops stretches of no width and those too narrow for a double between their
                // ends.
                if (!(crossings[i].x < x && x < crossings[i + 1].x)) continue;
                if (RingSide(xs, ys, ring, x, y) <= 0) continue;
                bool apart = true;
                for (size_t r = 0; r < rings.size() && apart; ++r) {
                    if (r == which || !boxes[r].Holds(x, y)) continue;
                    const int side = RingSide(xs, ys, rings[r], x, y);
                    // Being on another ring's edge (side 0) rules the point out, and being inside
                    // one is accepted only if that ring also holds this one.
                    apart = side < 0 || (side > 0 && Holds(xs, ys, rings[r], ring));
                }
                // Segments are tested apart from the rings, since the scan line collects no
                // crossings with them and may run along one.
                for (size_t s = 0; s < segments.size() && apart; ++s) apart = !OnSegment(xs, ys, segments[s], x, y);
                if (apart) {
                    point = PslgPoint{x, y};
                    return true;
                }
            }
        }
    return false;
}

}  // namespace delmesh
