#include <utility>

#include "sweep/sweep_triangulation.h"

// A quicksort on y alone whose exchanges fix the order of equal y: readers
// and stored files depend on that order, so the partition steps are exactly
// these. The two parts of a partition are disjoint and sorted independently,
// so recursing into the smaller one and looping on the larger gives the same
// result as any other order while keeping the stack depth logarithmic.
void SweepTriangulation::SortPointsByY(int32_t lo, int32_t hi)
{
    SweepPoint* p = sweepPoints.get();
    while (lo < hi) {
        double pivot = p[lo + (hi - lo) / 2].y;
        int32_t a = lo, b = hi;
        do {
            while (p[a].y < pivot) ++a;
            while (p[b].y > pivot) --b;
            if (a <= b) {
                std::swap(p[a], p[b]);
                ++a;
                --b;
            }
        } while (a <= b);
        if (b - lo < hi - a) {
            if (lo < b) SortPointsByY(lo, b);
            lo = a;
        } else {
            if (a < hi) SortPointsByY(a, hi);
            hi = b;
        }
    }
}
