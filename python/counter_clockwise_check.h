#pragma once
// The exact validator on triangles as the module gives them: counter-
// clockwise, where the checker expects the records' clockwise turn. A
// triangle that turns the wrong way is named in the caller's terms; the
// rest is the checker's verdict on the triangles turned round, whose
// directed edges therefore run against the caller's.

#include <cstdint>

#include <delmesh/check/triangulation_check.h>

namespace delmesh {

// simplices: 3 per triangle, indices into xs and ys.
CheckReport CheckCounterClockwise(int32_t pointCount, const double* xs, const double* ys, int32_t triangleCount,
                                  const int32_t* simplices, double tolerance);

}  // namespace delmesh
