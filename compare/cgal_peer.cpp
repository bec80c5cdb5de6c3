#include <delmesh/compare/cgal_peer.h>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_hierarchy_2.h>
#include <CGAL/Unique_hash_map.h>
#include <CGAL/spatial_sort.h>

#include <algorithm>
#include <optional>
#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include <delmesh/measure/stopwatch.h>
#include <delmesh/mesh/triangle_record.h>

namespace delmesh {

namespace {

// The types a user of CGAL would pick, nothing of ours riding along, so that
// the run costs what it costs them.
using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel>;
using HierarchyVertex = CGAL::Triangulation_hierarchy_vertex_base_2<CGAL::Triangulation_vertex_base_2<Kernel>>;
using Hierarchy = CGAL::Triangulation_hierarchy_2<
    CGAL::Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<HierarchyVertex>>>;
using Point = Kernel::Point_2;

// The input points sorted by coordinates, copies by input index: a vertex's
// point finds the first input point at its place.
class PointIndex {
public:
    explicit PointIndex(const PointSet& points) : points(points), order(static_cast<size_t>(points.count))
    {
        for (int32_t i = 0; i < points.count; ++i) order[i] = i;
        std::sort(order.begin(), order.end(), [&](int32_t a, int32_t b) {
            return std::make_tuple(points.xs[a], points.ys[a], a) < std::make_tuple(points.xs[b], points.ys[b], b);
        });
    }
    int32_t Of(const Point& p) const
    {
        auto at = std::lower_bound(order.begin(), order.end(), p, [&](int32_t i, const Point& q) {
            return std::make_pair(points.xs[i], points.ys[i]) < std::make_pair(q.x(), q.y());
        });
        return at == order.end() ? -1 : *at;
    }

private:
    const PointSet& points;
    std::vector<int32_t> order;
};

// CGAL's faces turn counter-clockwise and name neighbour n across from
// vertex n; our records turn clockwise and name each neighbour by its edge.
// Corners are named by input index (the first of exact copies).
template <class Triangulation>
void ToRecords(Triangulation& t, const PointSet& points, std::vector<TriangleRecord>& records)
{
    PointIndex index(points);
    CGAL::Unique_hash_map<typename Triangulation::Vertex_handle, int32_t> corner(-1, t.number_of_vertices());
    for (auto v = t.finite_vertices_begin(); v != t.finite_vertices_end(); ++v) corner[v] = index.Of(v->point());
    CGAL::Unique_hash_map<typename Triangulation::Face_handle, int32_t> number(-1, t.number_of_faces());
    int32_t count = 0;
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) number[f] = count++;
    records.clear();
    records.reserve(static_cast<size_t>(count));
    auto across = [&](auto f, int n) { return t.is_infinite(f->neighbor(n)) ? -1 : number[f->neighbor(n)]; };
    for (auto f = t.finite_faces_begin(); f != t.finite_faces_end(); ++f) {
        TriangleRecord r{};
        r.i = corner[f->vertex(0)];
        r.j = corner[f->vertex(2)];
        r.k = corner[f->vertex(1)];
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
    std::vector<Point> given;
    given.reserve(static_cast<size_t>(points.count));
    for (int32_t i = 0; i < points.count; ++i) given.emplace_back(points.xs[i], points.ys[i]);
    if (how == CgalInsertion::RandomOrder) std::shuffle(given.begin(), given.end(), std::mt19937_64(seed));
    first.Stop();
    second.Start();
    // Both insert point by point, so that a stop asked meanwhile ends the
    // run within a few thousand points rather than after all of them.
    const int64_t n = static_cast<int64_t>(given.size());
    if (how == CgalInsertion::Bulk) {
        // What CGAL's insert of a range does, step for step (a copy sorted
        // along its space-filling curve, then each point inserted from the
        // face of the last), with the checks between the points: the same
        // triangulation at the same cost.
        Delaunay& t = bulk.emplace();
        BeginWorkPhase(progress, WorkPhase::Sorting, n);
        std::vector<Point> sorted(given.begin(), given.end());
        CGAL::spatial_sort(sorted.begin(), sorted.end(), t.geom_traits());
        BeginWorkPhase(progress, WorkPhase::Inserting, n);
        Delaunay::Face_handle face;
        for (int64_t i = 0; i < n; ++i) {
            if (WorkCheckDue(i)) ReportWork(progress, i);
            face = t.insert(sorted[i], face)->face();
        }
    } else {
        Hierarchy& h = hierarchy.emplace();
        BeginWorkPhase(progress, WorkPhase::Inserting, n);
        for (int64_t i = 0; i < n; ++i) {
            if (WorkCheckDue(i)) ReportWork(progress, i);
            h.insert(given[i]);
        }
    }
    ReportWork(progress, n);
    second.Stop();
    return {first.Seconds(), second.Seconds(), first.CpuSeconds(), second.CpuSeconds()};
}

MeshView CgalContender::Mesh()
{
    MeshView mesh;
    if (!input || (!bulk && !hierarchy)) return mesh;
    if (records.empty()) {
        if (bulk)
            ToRecords(*bulk, *input, records);
        else
            ToRecords(*hierarchy, *input, records);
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

}  // namespace delmesh
