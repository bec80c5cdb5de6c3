// The peer in a process of its own, on a point file, timed by the same
// stopwatch as the timing commands: CGAL's bulk insertion (spatially sorted)
// or its insertion one point at a time in random order through a Delaunay
// hierarchy, the fair peer of a triangulation that shuffles on purpose.
//
//   delmesh_cgal_oneshot bulk|hierarchy FILE.pnt
//
// prints "SECONDS TRIANGLES".

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Triangulation_hierarchy_2.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "io/point_file.h"
#include "measure/stopwatch.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vertex = CGAL::Triangulation_hierarchy_vertex_base_2<CGAL::Triangulation_vertex_base_2<Kernel>>;
using Data = CGAL::Triangulation_data_structure_2<Vertex>;
using Hierarchy = CGAL::Triangulation_hierarchy_2<CGAL::Delaunay_triangulation_2<Kernel, Data>>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel>;

}  // namespace

int main(int argc, char** argv)
{
    bool bulk = argc == 3 && std::strcmp(argv[1], "bulk") == 0;
    if (argc != 3 || (!bulk && std::strcmp(argv[1], "hierarchy") != 0)) {
        std::fprintf(stderr, "usage: %s bulk|hierarchy FILE.pnt\n", argv[0]);
        return 2;
    }
    PointSet points;
    ResetBox(points);
    std::string error;
    if (!ReadPointFile(points, argv[2], PointFormatForPath(argv[2]), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::vector<Kernel::Point_2> input;
    input.reserve(static_cast<size_t>(points.count));
    for (int32_t i = 0; i < points.count; ++i) input.emplace_back(points.xs[i], points.ys[i]);

    ElapsedStopwatch clock;
    size_t triangles = 0;
    if (bulk) {
        clock.Start();
        Delaunay triangulation;
        triangulation.insert(input.begin(), input.end());
        clock.Stop();
        triangles = triangulation.number_of_faces();
    } else {
        // The order is drawn before the clock starts; inserting in it is what
        // is measured.
        std::shuffle(input.begin(), input.end(), std::mt19937_64(20261215));
        clock.Start();
        Hierarchy triangulation;
        for (const Kernel::Point_2& p : input) triangulation.insert(p);
        clock.Stop();
        triangles = triangulation.number_of_faces();
    }
    std::printf("%.3f %zu\n", clock.GetSeconds(), triangles);
    return 0;
}
