// The constrained triangulation of a ".poly" in a process of its own, beside
// CGAL's Constrained_Delaunay_triangulation_2 (Exact_predicates_tag, its
// crossing constraints split at computed points) on the same file.
//
//   delmesh_constrained_oneshot sweep|vexa|cgal|points FILE.poly
//
// (points: the sweep's unconstrained triangulation of the same vertices)
//
// prints "TOTAL CONSTRAINTS CPU TRIANGLES SEGMENTS [INSERTION]": elapsed
// seconds from the points in memory to the constrained mesh (reading the
// file is not counted), elapsed seconds of the constraints (ours: the
// insertion, the domain and the meshes out; "-" for CGAL, whose one call
// takes points and constraints together), the process's CPU seconds over
// the total, the triangles of the hull, the constrained edges, and (ours)
// the elapsed seconds of the segments' insertion alone. Both keep the whole
// hull: CGAL's triangulation has no domain.

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <delmesh/constrain/constrained_triangulation.h>
#include <delmesh/io/pslg_file.h>
#include <delmesh/sweep/sweep.h>

using namespace delmesh;

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Cdt = CGAL::Constrained_Delaunay_triangulation_2<Kernel, CGAL::Default, CGAL::Exact_predicates_tag>;

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
double Cpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv)
{
    const std::string algorithm = argc == 3 ? argv[1] : "";
    if (algorithm != "sweep" && algorithm != "vexa" && algorithm != "cgal" && algorithm != "points") {
        std::fprintf(stderr, "usage: %s sweep|vexa|cgal|points FILE.poly\n", argv[0]);
        return 2;
    }
    Pslg pslg;
    std::string error;
    if (!ReadPolyFile(pslg, argv[2], &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const double cpu0 = Cpu(), start = Now();
    double constraints = 0, insertion = 0;
    long long triangles = 0, pieces = 0;
    if (algorithm == "points") {
        // The unconstrained run on the same vertices: the sweep's Delaunay
        // triangulation and its compact mesh, as delmesh mesh makes it.
        const CompactMesh mesh =
            Compact(TriangulateSweep({pslg.xs.data(), pslg.ys.data(), nullptr, pslg.VertexCount()}).Mesh());
        triangles = mesh.TriangleCount();
    } else if (algorithm == "cgal") {
        // Its one call for points and constraints together: the points
        // inserted spatially sorted, then the constraints between them.
        std::vector<Cdt::Point> points;
        points.reserve(pslg.xs.size());
        for (int32_t v = 0; v < pslg.VertexCount(); ++v) points.emplace_back(pslg.xs[v], pslg.ys[v]);
        std::vector<std::pair<std::size_t, std::size_t>> ends;
        ends.reserve(pslg.segments.size());
        for (const PslgSegment& s : pslg.segments)
            ends.emplace_back(static_cast<std::size_t>(s.a), static_cast<std::size_t>(s.b));
        Cdt cdt;
        cdt.insert_constraints(points.begin(), points.end(), ends.begin(), ends.end());
        constraints = -1;  // not apart from the points
        triangles = static_cast<long long>(cdt.number_of_faces());
        for (auto e = cdt.finite_edges_begin(); e != cdt.finite_edges_end(); ++e) pieces += cdt.is_constrained(*e);
    } else {
        ConstrainedOptions options;
        options.algorithm = algorithm == "vexa" ? DelaunayAlgorithm::Vexa : DelaunayAlgorithm::Sweep;
        options.domain = MeshDomain::Hull;
        const ConstrainedResult result = TriangulateConstrained(pslg, options);
        if (!result.error.empty()) {
            std::fprintf(stderr, "%s: %s\n", argv[2], result.error.c_str());
            return 1;
        }
        constraints = result.constraintSeconds;
        insertion = result.insertionSeconds;
        triangles = result.mesh.TriangleCount();
        pieces = static_cast<long long>(result.segments.size() / 2);
    }
    const double total = Now() - start, cpu = Cpu() - cpu0;
    if (constraints < 0)
        std::printf("%.3f - %.3f %lld %lld\n", total, cpu, triangles, pieces);
    else
        std::printf("%.3f %.3f %.3f %lld %lld %.3f\n", total, constraints, cpu, triangles, pieces, insertion);
    return 0;
}
