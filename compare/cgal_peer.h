#pragma once
// CGAL's Delaunay triangulation, the reference the comparison holds both
// algorithms against and the benchmarks' peer: its bulk insertion (the
// points sorted along a space-filling curve first), or insertion one point
// at a time in random order through its Delaunay hierarchy, the fair peer of
// a triangulation that shuffles on purpose. The project's one use of CGAL's
// triangulation: no other part sees its types.
//
// The first phase hands the points over as CGAL's points (and draws the
// random order from the seed), the second inserts them into CGAL's own
// types, as a user of CGAL would: nothing of ours rides along in the
// measured run. Exact copies become one vertex. The mesh is our records over
// the points in input order, built when first asked for, outside the
// measured run: each finite face turned clockwise, its corners the input
// index of its point (the first of exact copies), its neighbour fields
// naming faces, -1 towards the outside. It reads the set's coordinates.

#include <cstdint>
#include <memory>

#include <delmesh/compare/triangulation_run.h>

namespace delmesh {

enum class CgalInsertion { Bulk, RandomOrder };

std::unique_ptr<TriangulationRun> MakeCgalRun(CgalInsertion how, uint32_t seed);

}  // namespace delmesh
