#pragma once
// CGAL's Delaunay triangulation, the reference the comparison holds both
// algorithms against: its bulk insertion (the points sorted along a
// space-filling curve first), or insertion one point at a time in random
// order through its Delaunay hierarchy, the fair peer of a triangulation
// that shuffles on purpose. CGAL stays behind this file: no other part of
// the comparison sees its types.

#include <cstdint>
#include <memory>
#include <vector>

#include "commands/triangulate.h"
#include "points/point_set.h"
#include "mesh/mesh_view.h"
#include "mesh/triangle_record.h"

enum class CgalInsertion { Bulk, RandomOrder };

class CgalTriangulation {
public:
    CgalTriangulation();
    ~CgalTriangulation();
    CgalTriangulation(const CgalTriangulation&) = delete;
    CgalTriangulation& operator=(const CgalTriangulation&) = delete;

    // The first phase hands the points over in CGAL's form (and draws the
    // random order from seed), the second inserts them. Exact copies become
    // one vertex.
    void Run(const PointSet& points, CgalInsertion how, uint64_t seed, PhaseTimes* times = nullptr);

    // The result as our records over the points in input order: each finite
    // face turned clockwise, its neighbour fields naming faces, -1 towards
    // the outside. The view reads the set's coordinates: keep the set where
    // the view is read; it is valid until the next Run or Release.
    MeshView Mesh();
    void Release();

private:
    struct Triangulations;
    std::unique_ptr<Triangulations> state;
    const PointSet* input = nullptr;
    std::vector<TriangleRecord> records;
};
