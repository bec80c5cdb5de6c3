#include <delmesh/mesh/copy_sites.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace delmesh {

namespace {

int32_t Root(std::vector<int32_t>& parent, int32_t a)
{
    while (parent[a] != a) a = parent[a] = parent[parent[a]];
    return a;
}

void Join(std::vector<int32_t>& parent, int32_t a, int32_t b)
{
    a = Root(parent, a);
    b = Root(parent, b);
    if (a != b) parent[std::max(a, b)] = std::min(a, b);
}

}  // namespace

std::vector<int32_t> CopySites(const double* xs, const double* ys, int32_t count, double tolerance)
{
    const int32_t n = count;
    std::vector<int32_t> parent(static_cast<size_t>(n));
    std::iota(parent.begin(), parent.end(), 0);
    std::vector<int32_t> order(parent);
    std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
        return xs[a] != xs[b] ? xs[a] < xs[b] : ys[a] != ys[b] ? ys[a] < ys[b] : a < b;
    });
    // Points of one x lie in a run ordered by y; a window of x within the
    // tolerance holds few runs, and in each only the points near in y are
    // looked at, so a long vertical line costs no more than a scatter.
    auto runEnd = [&](size_t from) {
        double x = xs[order[from]];
        return static_cast<size_t>(std::upper_bound(order.begin() + static_cast<std::ptrdiff_t>(from), order.end(), x,
                                                    [&](double v, int32_t p) { return v < xs[p]; }) -
                                   order.begin());
    };
    for (size_t a = 0; a < order.size(); ++a) {
        const int32_t p = order[a];
        size_t run = a + 1;
        // The rest of p's own run, while near in y.
        while (run < order.size() && xs[order[run]] == xs[p] && ys[order[run]] - ys[p] <= tolerance)
            Join(parent, p, order[run++]);
        if (run < order.size() && xs[order[run]] == xs[p]) run = runEnd(run);
        // The runs of larger x within the tolerance.
        while (run < order.size() && xs[order[run]] - xs[p] <= tolerance) {
            size_t end = runEnd(run);
            auto first = std::lower_bound(order.begin() + static_cast<std::ptrdiff_t>(run),
                                          order.begin() + static_cast<std::ptrdiff_t>(end), ys[p] - tolerance,
                                          [&](int32_t q, double y) { return ys[q] < y; });
            for (; first != order.begin() + static_cast<std::ptrdiff_t>(end) && ys[*first] <= ys[p] + tolerance;
                 ++first)
                Join(parent, p, *first);
            run = end;
        }
    }
    for (int32_t p = 0; p < n; ++p) parent[p] = Root(parent, p);
    return parent;
}

}  // namespace delmesh
