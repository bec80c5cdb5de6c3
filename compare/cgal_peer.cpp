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
#include <vector>

#include "measure/stopwatch.h"
#include "mesh/triangle_record.h"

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

class CgalContender : public TriangulationRun {
public:
    CgalContender(CgalInsertion how, uint32_t seed) : how(how), seed(seed) {}
    void Prepare(const PointSet& points) override
    {
        Release();
        input = &points;
    }
    PhaseTimes Run() override;
    int32_t TriangleCount() const override
    {
        if (bulk) return static_cast<int32_t>(bulk->number_of_faces());
        if (hierarchy) return static_cast<int32_t>(hierarchy->number_of_faces());
        return 0;
    }
    MeshView Mesh() override;
    void Release() override
    {
        bulk.reset();
        hierarchy.reset();
        std::vector<TriangleRecord>().swap(records);
        input = nullptr;
    }

private:
    CgalInsertion how;
    uint32_t seed;
    const PointSet* input = nullptr;
    std::optional<Delaunay> bulk;
    std::optional<Hierarchy> hierarchy;
    std::vector<TriangleRecord> records;
};

PhaseTimes CgalContender::Run()
{
    const PointSet& points = *input;
    PhaseStopwatch first, second;
    first.Start();
    std::vector<IndexedPoint> indexed;
    indexed.reserve(static_cast<size_t>(points.count));
    for (int32_t i = 0; i < points.count; ++i) indexed.emplace_back(Kernel::Point_2(points.xs[i], points.ys[i]), i);
    if (how == CgalInsertion::RandomOrder) std::shuffle(indexed.begin(), indexed.end(), std::mt19937_64(seed));
    first.Stop();
    second.Start();
    if (how == CgalInsertion::Bulk) {
        bulk.emplace();
        bulk->insert(indexed.begin(), indexed.end());
    } else {
        Hierarchy& h = hierarchy.emplace();
        for (const IndexedPoint& p : indexed) {
            auto before = h.number_of_vertices();
            auto v = h.insert(p.first);
            // A copy finds the vertex of the point it copies, which keeps its
            // first index.
            if (h.number_of_vertices() != before) v->info() = p.second;
        }
    }
    second.Stop();
    return {first.Seconds(), second.Seconds(), first.CpuSeconds(), second.CpuSeconds()};
}

MeshView CgalContender::Mesh()
{
    MeshView mesh;
    if (!input || (!bulk && !hierarchy)) return mesh;
    if (records.empty()) {
        if (bulk)
            ToRecords(*bulk, records);
        else
            ToRecords(*hierarchy, records);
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

}  // namespace

std::unique_ptr<TriangulationRun> MakeCgalRun(CgalInsertion how, uint32_t seed)
{
    return std::make_unique<CgalContender>(how, seed);
}
