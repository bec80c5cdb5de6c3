#include <delmesh/view/screen_coord.h>

#include <cfloat>
#include <cmath>

namespace delmesh {

namespace {

// A quotient that cannot be placed (range 0, NaN, or beyond any screen) still
// yields a defined int, far enough off the drawing that a caller's flip
// (height - result) cannot overflow either.
constexpr double PIXEL_LIMIT = 1 << 30;

int TruncateToPixel(double q)
{
    if (std::isnan(q)) return -static_cast<int>(PIXEL_LIMIT);
    if (q >= PIXEL_LIMIT) return static_cast<int>(PIXEL_LIMIT);
    if (q <= -PIXEL_LIMIT) return -static_cast<int>(PIXEL_LIMIT);
    return static_cast<int>(q);
}

}  // namespace

int ScreenCoord(double v, double min, double range, int pixels)
{
    double product = (v - min) * static_cast<double>(pixels);
    return TruncateToPixel(product / range);
}

int ScreenCoordSingle(double v, double min, double range, int pixels)
{
    double product = (v - min) * static_cast<double>(pixels);
    // Beyond the float range the conversion itself would be undefined; such a
    // product is off any screen anyway.
    double rounded = std::fabs(product) <= FLT_MAX ? static_cast<double>(static_cast<float>(product)) : product;
    return TruncateToPixel(rounded / range);
}

}  // namespace delmesh
