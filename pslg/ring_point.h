#pragma once
// Points and closed rings of vertices, decided exactly: where a point lies
// with respect to a ring, and a point inside a ring that is in no ring
// nested inside it, the hole point of an inner ring.

#include <cstddef>
#include <cstdint>
#include <vector>

#include <delmesh/pslg/pslg.h>

namespace delmesh {

// A closed ring: vertex indices in order, the first not repeated at the end.
using Ring = std::vector<int32_t>;

// +1 when (x, y) lies strictly inside the ring (its winding number is not
// 0), 0 on one of its edges, -1 outside; exact on the coordinates as given.
int RingSide(const double* xs, const double* ys, const Ring& ring, double x, double y);

// A point strictly inside rings[which] and on none of the rings or segments, lying in no
// other ring except those that hold rings[which] itself (a ring holds
// another when a vertex of the other lies strictly inside it; for rings that
// do not cross, the same as enclosing it). Candidates come from floating
// point, each is then judged by RingSide. False when none is found, as for
// rings that cross each other or a ring of no area.
bool PointInsideRing(const double* xs, const double* ys, const std::vector<Ring>& rings, size_t which,
                     const std::vector<PslgSegment>& segments, PslgPoint& point);

}  // namespace delmesh
