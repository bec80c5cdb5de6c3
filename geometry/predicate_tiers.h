#pragma once

namespace delmesh {

// The three tiers of geometric test, and which decisions take which.
//
// Rounded, with a tolerance (tolerance.h, predicates.h): IsEqual, IsEqualTol,
//   IsSamePoint against EPS = 1e-15 (or the caller's tolerance), and the
//   rounded Orientation and VertexDot compared with 0. Their verdicts are
//   part of what the algorithms are documented to produce: which points are
//   copies, which bottom points start the sweep, which notch or basin is
//   filled, when the first points count as one slanted line. They are asked
//   only where such a result depends on them; a decision that also asks an
//   exact test says so beside the rounded one.
// Certain sign (orientation_sign.h, CertainInCircleSign in
//   exact_in_circle.h): the sign of the rounded determinant when its forward
//   error bound, a multiple of UNIT_ROUNDOFF, vouches for it, and 0 ("not
//   certain") otherwise. A cheap filter, and on its own a safe "no" for
//   walks that may simply go on elsewhere.
// Exact (exact_orientation.h, ExactInCircleSign): the true sign, from the
//   certain sign when it answers and from a sum without loss otherwise.
//   Every decision that builds, splits or flips a triangle ends here, so no
//   triangle is ever flat or turned over. When a product of that sum falls
//   below the normal doubles (coordinates or differences of about 1e-150 in
//   a turn, 1e-75 in a circle test) its error is no longer a double, and the
//   sign comes from whole numbers instead (integer_signs.h).

// 2^-53, the unit roundoff of double arithmetic: the largest relative error
// of one rounded operation.
constexpr double UNIT_ROUNDOFF = 0x1p-53;

// The least magnitude of a product that is a normal double with its rounding
// error a double too (both factors' last digits stay above the smallest
// subnormal). Below it the sum without loss is not without loss.
constexpr double EXACT_PRODUCT_FLOOR = 0x1p-968;

// An absolute allowance a filter adds to its relative bound for products
// that fell below the normal range: a few times the smallest subnormal, the
// most each such product can be off by.
constexpr double SUBNORMAL_SLACK = 0x1p-1070;

}  // namespace delmesh
