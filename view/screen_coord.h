#pragma once

namespace delmesh {

// World-to-pixel mapping of one coordinate. The caller passes range = max - min
// of the axis and flips y itself.

int ScreenCoord(double v, double min, double range, int pixels);

// Same mapping with the product rounded through single precision, as the point
// crosses are placed.
int ScreenCoordSingle(double v, double min, double range, int pixels);

}  // namespace delmesh
