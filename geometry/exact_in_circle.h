#pragma once
// The exact sign of the in-circle determinant. The rounded determinant can
// come out with either sign for four points that are cocircular only to
// within rounding (points drawn with cos and sin): two triangles then each
// see the other's far vertex inside their circle, an edge is flipped back
// and forth, or a flip is made across a quadrilateral that is not convex.

#include <cmath>
#include <algorithm>
#include <cstddef>

#include <delmesh/geometry/in_circle.h>
#include <delmesh/geometry/integer_signs.h>
#include <delmesh/geometry/predicate_tiers.h>

namespace delmesh {

namespace exact_in_circle_detail {

// Sums of doubles held without loss: a list of components of increasing
// magnitude that do not overlap, whose exact sum is the value and whose last
// component carries its sign. Zero components are dropped. Held on the stack:
// cocircular sets (regular grids) take the exact path at every flip test,
// where a heap allocation per partial sum cost more than the arithmetic.
class Expansion {
public:
    // The determinant's largest expansion: three products of two sixteen-
    // component sums, each partial product split in two.
    static constexpr size_t CAPACITY = 3 * 16 * 16 * 2;

    Expansion() = default;
    Expansion(const Expansion& other) : n(other.n) { std::copy(other.c, other.c + other.n, c); }
    Expansion& operator=(const Expansion& other)
    {
        n = other.n;
        std::copy(other.c, other.c + other.n, c);
        return *this;
    }

    size_t size() const { return n; }
    bool empty() const { return n == 0; }
    double& operator[](size_t i) { return c[i]; }
    double back() const { return c[n - 1]; }
    void push_back(double v) { c[n++] = v; }
    void resize(size_t m) { n = m; }
    const double* begin() const { return c; }
    const double* end() const { return c + n; }

private:
    size_t n = 0;
    double c[CAPACITY];
};

// Adds b to e exactly.
inline void Grow(Expansion& e, double b)
{
    double q = b;
    size_t m = 0;
    for (size_t i = 0; i < e.size(); ++i) {
        double s = q + e[i];
        double bv = s - q;
        double av = s - bv;
        double err = (q - av) + (e[i] - bv);
        q = s;
        if (err != 0.0) e[m++] = err;
    }
    e.resize(m);
    if (q != 0.0) e.push_back(q);
}

// The exact difference a - b.
inline Expansion Difference(double a, double b)
{
    Expansion e;
    Grow(e, a);
    Grow(e, -b);
    return e;
}

// The exact product of two expansions, each partial product split into its
// rounded value and its exact error. Sets belowFloor when a partial product
// is too small for that split to be exact.
inline Expansion Product(const Expansion& f, const Expansion& g, bool& belowFloor)
{
    Expansion e;
    for (double x : f)
        for (double y : g) {
            double p = x * y;
            if (std::fabs(p) < EXACT_PRODUCT_FLOOR) belowFloor = true;
            Grow(e, std::fma(x, y, -p));
            Grow(e, p);
        }
    return e;
}

inline Expansion Sum(Expansion e, const Expansion& f, double sign)
{
    for (double x : f) Grow(e, sign * x);
    return e;
}

inline bool AllFinite(const Expansion& e)
{
    for (double x : e)
        if (!std::isfinite(x)) return false;
    return true;
}

}  // namespace exact_in_circle_detail

// The sign of InCircleDeterminant's determinant when the rounded value can
// vouch for it (same convention as ExactInCircleSign), 0 when it cannot. The
// determinant is expanded along the squared lengths, with the forward-error
// bound of that arrangement (a little more than the classic 10 rounding
// units, for slack). That relative bound holds while every product is a
// normal double; a product below them is off by up to half the smallest
// subnormal instead, and that error is carried into the determinant by at
// most a squared length (the 2 x 2 products) or a 2 x 2 cofactor (the
// squares). The absolute term covers them 16 times over, and at ordinary
// magnitudes sits far below the relative bound's last digit, so it leaves
// every answer there as it was. An overflow leaves the bound infinite or not
// a number, and with it no sign.
inline int CertainInCircleSign(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    const double ax = xa - xd, ay = ya - yd;
    const double bx = xb - xd, by = yb - yd;
    const double cx = xc - xd, cy = yc - yd;
    const double aa = ax * ax + ay * ay;
    const double bb = bx * bx + by * by;
    const double cc = cx * cx + cy * cy;
    const double bxcy = bx * cy, cxby = cx * by;
    const double cxay = cx * ay, axcy = ax * cy;
    const double axby = ax * by, bxay = bx * ay;
    const double det = aa * (bxcy - cxby) + bb * (cxay - axcy) + cc * (axby - bxay);
    const double bc = std::fabs(bxcy) + std::fabs(cxby);
    const double ca = std::fabs(cxay) + std::fabs(axcy);
    const double ab = std::fabs(axby) + std::fabs(bxay);
    const double permanent = bc * aa + ca * bb + ab * cc;
    // |det| beyond the relative bound by more than the absolute term, with
    // both sides of that comparison scaled by 2^60: the term's products are
    // subnormal unscaled, and arithmetic on subnormals takes the processor
    // a hundred times longer than on normal doubles.
    const double margin = std::fabs(det) - 16.0 * UNIT_ROUNDOFF * permanent;
    const double lengths = (aa + bb + cc) + (bc + ca + ab) + 1.0;
    if (!(margin * 0x1p60 > SUBNORMAL_SLACK * 0x1p60 * lengths)) return 0;
    return det > 0 ? 1 : -1;
}

namespace exact_in_circle_detail {

// The sign when the filter could not vouch for it. Kept out of line: the
// filter answers almost every call, and its callers' loops should not carry
// this path's expansions in their frames.
[[gnu::noinline]] inline int UncertainInCircleSign(double xa, double ya, double xb, double yb, double xc, double yc,
                                                   double xd, double yd)
{
    bool belowFloor = false;
    const Expansion ax = Difference(xa, xd), ay = Difference(ya, yd);
    const Expansion bx = Difference(xb, xd), by = Difference(yb, yd);
    const Expansion cx = Difference(xc, xd), cy = Difference(yc, yd);
    const Expansion aa = Sum(Product(ax, ax, belowFloor), Product(ay, ay, belowFloor), 1.0);
    const Expansion bb = Sum(Product(bx, bx, belowFloor), Product(by, by, belowFloor), 1.0);
    const Expansion cc = Sum(Product(cx, cx, belowFloor), Product(cy, cy, belowFloor), 1.0);
    const Expansion bc = Sum(Product(bx, cy, belowFloor), Product(cx, by, belowFloor), -1.0);
    const Expansion ca = Sum(Product(cx, ay, belowFloor), Product(ax, cy, belowFloor), -1.0);
    const Expansion ab = Sum(Product(ax, by, belowFloor), Product(bx, ay, belowFloor), -1.0);
    const Expansion det =
        Sum(Sum(Product(aa, bc, belowFloor), Product(bb, ca, belowFloor), 1.0), Product(cc, ab, belowFloor), 1.0);
    if (!AllFinite(det) || !AllFinite(aa) || !AllFinite(bb) || !AllFinite(cc)) {
        double rounded = InCircleDeterminant(xa, ya, xb, yb, xc, yc, xd, yd);
        return (rounded > 0) - (rounded < 0);
    }
    if (belowFloor) return IntegerInCircleSign(xa, ya, xb, yb, xc, yc, xd, yd);
    if (det.empty()) return 0;
    return det.back() > 0 ? 1 : -1;
}

}  // namespace exact_in_circle_detail

// The sign of InCircleDeterminant's determinant, exactly: for a clockwise
// triangle A B C (y up), -1 when D lies strictly inside its circumcircle,
// 0 on it, +1 outside. Exact for every finite input whose products do not
// overflow; beyond that the rounded determinant's sign (0 for not a number).
// The exact sum is formed only when the certain sign is 0, and whole numbers
// only when a product of that sum falls below the normal doubles.
inline int ExactInCircleSign(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd)
{
    const int certain = CertainInCircleSign(xa, ya, xb, yb, xc, yc, xd, yd);
    if (certain != 0) return certain;
    return exact_in_circle_detail::UncertainInCircleSign(xa, ya, xb, yb, xc, yc, xd, yd);
}

}  // namespace delmesh
