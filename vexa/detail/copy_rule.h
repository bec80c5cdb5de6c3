#pragma once
// When a point repeats one inserted before it: only when both coordinates
// are exactly equal, for every point, however its nearest earlier point was
// found. Every decision of the run is exact, so two distinct doubles are
// always two vertices; a tolerance would let the data's spread decide what
// is a copy (1e-12 of the box once merged points a thousand times the
// file's precision apart beside a far cluster). The location needs no
// tolerance of its own either: it decides on exact signs.
//
// The grid search already has the squared distance of every point it looks
// at: a copy's is 0, so it compares coordinates only there (a distance's
// square may also round to 0 for distinct points, which the coordinates
// then tell apart).

namespace delmesh {

inline bool IsCopy(double x1, double y1, double x2, double y2) { return x1 == x2 && y1 == y2; }

}  // namespace delmesh
