// Writes one of the benchmark inputs as a ".pnt" file, the way the program's
// own writer and its users write them (six decimals, so many y repeat).
//
//   delmesh_write_input KIND COUNT FILE     (KIND: uniform, lattice, clusters, grid)

#include <cstdio>
#include <cstdlib>
#include <string>

#include <delmesh/points/point_kinds.h>
#include <delmesh/io/point_file.h>

using namespace delmesh;

int main(int argc, char** argv)
{
    InputKind kind;
    if (argc != 4 || !ParseInputKind(argv[1], kind) || std::atoi(argv[2]) <= 0) {
        std::fprintf(stderr, "usage: %s uniform|lattice|clusters|grid COUNT FILE\n", argv[0]);
        return 2;
    }
    PointSet points = MakeInput(kind, std::atoi(argv[2]));
    std::string error;
    if (!WritePointFile(argv[3], points.count, points.xs.data(), points.ys.data(), &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
