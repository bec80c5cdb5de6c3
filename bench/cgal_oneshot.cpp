// The peer in a process of its own, on a point file, timed as the
// comparison times it (compare/triangulation_run.h) by the timing commands'
// stopwatch: CGAL's bulk insertion (spatially sorted) or its insertion one
// point at a time in random order through a Delaunay hierarchy, the fair peer
// of a triangulation that shuffles on purpose. Both phases count: handing the
// points over in CGAL's form (and drawing the order), then the insertion.
//
//   delmesh_cgal_oneshot cgal|cgal-random FILE.pnt
//
// prints "SECONDS TRIANGLES", SECONDS being elapsed time. Any other name of
// compare/algorithm.h runs that algorithm the same way.

#include <cstdio>
#include <memory>
#include <string>

#include <delmesh/compare/triangulation_run.h>
#include <delmesh/io/point_file.h>

using namespace delmesh;

int main(int argc, char** argv)
{
    CompareAlgorithm algorithm = CompareAlgorithm::Cgal;
    if (argc != 3 || !ParseCompareAlgorithm(argv[1], algorithm)) {
        std::fprintf(stderr, "usage: %s cgal|cgal-random FILE.pnt\n", argv[0]);
        return 2;
    }
    PointSet points;
    ResetBox(points);
    std::string error;
    if (!ReadPointFile(points, argv[2], PointFormatForPath(argv[2]), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::unique_ptr<TriangulationRun> run = MakeTriangulationRun(algorithm, DEFAULT_COMPARE_SEED);
    run->Prepare(points);
    PhaseTimes times = run->Run();
    std::printf("%.3f %d\n", times.first + times.second, run->TriangleCount());
    return 0;
}
