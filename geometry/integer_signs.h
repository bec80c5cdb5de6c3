#pragma once

namespace delmesh {

// The orientation and in-circle signs computed on integers, for points so
// close together (or so small) that a product of their differences falls
// below the smallest double, where the expansion arithmetic of
// exact_orientation.h and exact_in_circle.h loses the digits that decide.
// Slow, and asked only when those have seen such a product.

// Same convention as ExactOrientationSign.
int IntegerOrientationSign(double x1, double y1, double x2, double y2, double x3, double y3);

// Same convention as ExactInCircleSign.
int IntegerInCircleSign(double xa, double ya, double xb, double yb, double xc, double yc, double xd, double yd);

}  // namespace delmesh
