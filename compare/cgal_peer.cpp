#include "compare/cgal_peer.h"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_face_base_with_info_2.h>
#include <CGAL/Triangulation_hierarchy_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>

#include <algorithm>
#include <optional>
#include <random>
#include <utility>

#include "measure/stopwatch.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
// Vertices carry their input index, faces the number of their record.
using IndexedVertex = CGAL::Triangulation_vertex_base_with_info_2<int32_t, Kernel>;
using NumberedFace = CGAL::Triangulation_face_base_with_info_2<int32_t, Kernel>;
using Delaunay =
    CGAL::Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<IndexedVertex, NumberedFace>>;
using HierarchyVertex = CGAL::Triangulation_hierarchy_vertex_base_2<IndexedVertex>;
using Hierarchy = CGAL::Triangulation_hierarchy_2<
    CGAL::Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<HierarchyVertex, NumberedFace>>>;
using IndexedPoint = std::pair<Kernel::Point_2, int32_t>;

// CGAL's faces turn counter-clockwise and name neighbour n across from
// vertex n; our records turn clockwise and name each neighbour by its edge.
template <class Triangulation> void ToRecords(Triangulation& t, std::vector<TriangleRecord>& records)
{
    records.clear();
    records.reserve(t.number_of_faces());
    int32_t number = 0;
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) f->info() = number++;
    auto across = [&](auto f, int n) { return t.is_infinite(f->neighbor(n)) ? -1 : f->neighbor(n)->info(); };
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
        TriangleRecord r{};
        r.i = f->vertex(0)->info();
        r.j = f->vertex(2)->info();
        r.k = f->vertex(1)->info();
        r.ij = across(f, 1);
        r.jk = across(f, 0);
        r.ki = across(f, 2);
        r.BTF = r.ij < 0 || r.jk < 0 || r.ki < 0;
        records.push_back(r);
    }
}

}  // namespace

struct CgalTriangulation::Triangulations {
    std::optional<Delaunay> bulk;
    std::optional<Hierarchy> hierarchy;
};

CgalTriangulation::CgalTriangulation() : state(std::make_unique<Triangulations>()) {}
CgalTriangulation::~CgalTriangulation() = default;

void CgalTriangulation::Run(const PointSet& points, CgalInsertion how, uint64_t seed, PhaseTimes* times)
{
    Release();
    input = &points;
    PhaseStopwatch first, second;
    first.Start();
    std::vector<IndexedPoint> indexed;
    indexed.reserve(static_cast<size_t>(points.count));
    for (int32_t i = 0; i < points.count; ++i) indexed.emplace_back(Kernel::Point_2(points.xs[i], points.ys[i]), i);
    if (how == CgalInsertion::RandomOrder) std::shuffle(indexed.begin(), indexed.end(), std::mt19937_64(seed));
    first.Stop();
    second.Start();
    if (how == CgalInsertion::Bulk) {
        state->bulk.emplace();
        state->bulk->insert(indexed.begin(), indexed.end());
    } else {
        Hierarchy& h = state->hierarchy.emplace();
        for (const IndexedPoint& p : indexed) {
            auto before = h.number_of_vertices();
            auto v = h.insert(p.first);
            // A copy finds the vertex of the point it copies, which keeps its
            // first index.
            if (h.number_of_vertices() != before) v->info() = p.second;
        }
    }
    second.Stop();
    if (times) *times = {first.Seconds(), second.Seconds(), first.CpuSeconds(), second.CpuSeconds()};
}

MeshView CgalTriangulation::Mesh()
{
    MeshView mesh;
    if (!input || (!state->bulk && !state->hierarchy)) return mesh;
    if (records.empty()) {
        if (state->bulk)
            ToRecords(*state->bulk, records);
        else
            ToRecords(*state->hierarchy, records);
    }
    mesh.pointCount = input->count;
    if (input->count == 0) return mesh;
    mesh.x = FieldArray<double>(input->xs.data(), sizeof(double));
    mesh.y = FieldArray<double>(input->ys.data(), sizeof(double));
    mesh.records = records.data();
    mesh.recordCount = static_cast<int32_t>(records.size());
    mesh.triangleCount = mesh.recordCount;
    // Only exact copies share a vertex.
    mesh.copyTolerance = 0.0;
    return mesh;
}

void CgalTriangulation::Release()
{
    state->bulk.reset();
    state->hierarchy.reset();
    std::vector<TriangleRecord>().swap(records);
    input = nullptr;
}
