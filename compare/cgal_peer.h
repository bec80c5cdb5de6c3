#pragma once
// CGAL's Delaunay triangulation, the reference the comparison holds both
// algorithms against and the benchmarks' peer: its bulk insertion (the
// points sorted along a space-filling curve first), or insertion one point
// at a time in random order through its Delaunay hierarchy, the fair peer of
// a triangulation that shuffles on purpose. The project's one use of CGAL's
// triangulation: no other part sees its types.
//
// The first phase hands the points over in CGAL's form (and draws the
// random order from the seed), the second inserts them. Exact copies become
// one vertex, which keeps the first copy's index. The mesh is our records
// over the points in input order: each finite face turned clockwise, its
// neighbour fields naming faces, -1 towards the outside; it reads the set's
// coordinates, and is built when first asked for, outside the measured run.

#include <cstdint>
#include <memory>

#include "compare/triangulation_run.h"

enum class CgalInsertion { Bulk, RandomOrder };

std::unique_ptr<TriangulationRun> MakeCgalRun(CgalInsertion how, uint32_t seed);
