#include <delmesh/check/convex_hull.h>

#include <delmesh/geometry/full_range_signs.h>

namespace delmesh {

// Andrew's monotone chain: the lower chain left to right, then the upper
// one back, each keeping only strict left turns.
std::vector<int32_t> ConvexHullCorners(const std::vector<int32_t>& byXY, const double* xs, const double* ys)
{
    std::vector<int32_t> places;  // one point per place; copies lie next to each other
    places.reserve(byXY.size());
    for (int32_t p : byXY) {
        if (places.empty() || xs[p] != xs[places.back()] || ys[p] != ys[places.back()]) places.push_back(p);
    }
    if (places.size() < 2) return places;

    auto turnsLeft = [&](int32_t a, int32_t b, int32_t c) {
        return FullRangeOrientationSign(xs[a], ys[a], xs[b], ys[b], xs[c], ys[c]) > 0;
    };
    std::vector<int32_t> hull;
    for (int32_t p : places) {
        while (hull.size() >= 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), p)) hull.pop_back();
        hull.push_back(p);
    }
    const size_t lower = hull.size();  // ends at the greatest point, where the upper chain starts
    for (size_t i = places.size() - 1; i-- > 0;) {
        while (hull.size() > lower && !turnsLeft(hull[hull.size() - 2], hull.back(), places[i])) hull.pop_back();
        hull.push_back(places[i]);
    }
    hull.pop_back();  // the first point, closing the cycle
    return hull;
}

}  // namespace delmesh
