// Arbitrary bytes become a small point set full of what breaks triangulations
// (coincident points, collinear runs, shared coordinates, cocircular groups,
// differences at the tolerance), and both triangulations run on it. Every
// result with triangles must pass the exact checker; a result without
// triangles is only right when the distinct points are all on one line.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include <delmesh/check/mesh_check.h>
#include <delmesh/points/point_set.h>
#include <delmesh/geometry/tolerance.h>
#include <delmesh/vexa/vexa.h>
#include <delmesh/sweep/sweep.h>

namespace delmesh {

namespace {

constexpr int32_t MAX_POINTS = 200;

[[noreturn]] void Fault(const char* algorithm, const std::string& what, const std::vector<double>& xs,
                        const std::vector<double>& ys)
{
    std::fprintf(stderr, "%s: %s\npoints (.pnt):\n%zu\n", algorithm, what.c_str(), xs.size());
    for (size_t i = 0; i < xs.size(); ++i) std::fprintf(stderr, "%.17g, %.17g\n", xs[i], ys[i]);
    std::abort();
}

class ByteSource {
public:
    ByteSource(const uint8_t* data, size_t size) : p(data), left(size) {}
    bool More() const { return left > 0; }
    uint8_t Next()
    {
        if (left == 0) return 0;
        --left;
        return *p++;
    }

private:
    const uint8_t* p;
    size_t left;
};

// The points on a lattice first; the scale decides how they become doubles.
struct LatticePoint {
    int32_t x, y;
    int8_t jitterX, jitterY;  // in units of EPS, for points at the tolerance
    bool onCircle;            // made by the circle step: at distance 5 from (centreX, centreY)
    int32_t centreX, centreY;
};

// The scales from TINY on bring the magnitudes where the products of the
// exact tests fall below the normal doubles. Scale bytes from
// TINY_SCALE_BYTE up choose them, so that the bytes below keep the scales
// they always had.
enum Scale {
    INTEGERS,
    FAR_FROM_ORIGIN,
    THOUSANDTHS,
    JITTERED,
    ROUNDED_CIRCLES,
    FEW_EPS_ACROSS,
    SCALES,
    TINY = SCALES,
    TINY_X,
    TINY_BESIDE_INTEGERS,
    ALL_SCALES
};
constexpr uint8_t TINY_SCALE_BYTE = 240;

std::vector<LatticePoint> Decode(ByteSource& in, Scale& scale, uint32_t& seed)
{
    // One read per statement: the order of two reads in one expression is
    // the compiler's choice, and the replay must decode as the fuzzer did.
    seed = in.Next();
    seed |= static_cast<uint32_t>(in.Next()) << 8;
    uint8_t scaleByte = in.Next();
    scale =
        static_cast<Scale>(scaleByte >= TINY_SCALE_BYTE ? SCALES + (scaleByte - TINY_SCALE_BYTE) % (ALL_SCALES - SCALES)
                                                        : scaleByte % SCALES);
    // Few values per axis, so points share coordinates and rows and columns.
    int32_t paletteX[16], paletteY[16];
    for (int i = 0; i < 16; ++i) paletteX[i] = static_cast<int8_t>(in.Next()) / 4;
    for (int i = 0; i < 16; ++i) paletteY[i] = static_cast<int8_t>(in.Next()) / 4;

    // The twelve lattice points at distance 5 from a centre.
    static const int32_t circle[12][2] = {{5, 0},  {4, 3},   {3, 4},   {0, 5},  {-3, 4}, {-4, 3},
                                          {-5, 0}, {-4, -3}, {-3, -4}, {0, -5}, {3, -4}, {4, -3}};
    std::vector<LatticePoint> points;
    auto add = [&](int32_t x, int32_t y, int8_t jx = 0, int8_t jy = 0) {
        if (static_cast<int32_t>(points.size()) < MAX_POINTS) points.push_back({x, y, jx, jy, false, 0, 0});
    };
    while (in.More() && static_cast<int32_t>(points.size()) < MAX_POINTS) {
        uint8_t op = in.Next();
        uint8_t arg = in.Next();
        LatticePoint last = points.empty() ? LatticePoint{0, 0, 0, 0, false, 0, 0} : points.back();
        switch (op >> 6) {
        case 0:  // a point from the palette, perhaps a few EPS off
            add(paletteX[arg >> 4], paletteY[arg & 15], static_cast<int8_t>((op & 7) % 5 - 2),
                static_cast<int8_t>(((op >> 3) & 7) % 5 - 2));
            break;
        case 1:  // copies of an earlier point
            if (!points.empty()) {
                LatticePoint twin = points[points.size() - 1 - arg % points.size()];
                for (int c = 0; c <= (op & 3) && static_cast<int32_t>(points.size()) < MAX_POINTS; ++c) {
                    points.push_back(twin);
                }
            }
            break;
        case 2: {  // a collinear run from the last point
            int32_t dx = static_cast<int32_t>(arg >> 4) - 8, dy = static_cast<int32_t>(arg & 15) - 8;
            for (int k = 1; k <= 2 + (op & 15); ++k) add(last.x + k * dx, last.y + k * dy);
            break;
        }
        default:  // part of a circle around the last point
            for (int c = 0; c < 12; ++c) {
                if (((op & 63) << 8 | arg) >> c & 1 && static_cast<int32_t>(points.size()) < MAX_POINTS) {
                    points.push_back({last.x + circle[c][0], last.y + circle[c][1], 0, 0, true, last.x, last.y});
                }
            }
            break;
        }
    }
    return points;
}

void ToDoubles(const std::vector<LatticePoint>& lattice, Scale scale, std::vector<double>& xs, std::vector<double>& ys)
{
    xs.clear();
    ys.clear();
    for (const LatticePoint& q : lattice) {
        double x = q.x, y = q.y;
        switch (scale) {
        case INTEGERS:
            break;
        case FAR_FROM_ORIGIN:  // integers still, where a double has few bits to spare below 1
            x = 1e7 + x;
            y = -3e6 + y;
            break;
        case THOUSANDTHS:  // fractions that no double holds exactly
            x *= 1e-3;
            y *= 1e-3;
            break;
        case JITTERED:
            x += q.jitterX * EPS;
            y += q.jitterY * EPS;
            break;
        case FEW_EPS_ACROSS:  // the tolerance calls such points neither apart nor the same
            x = (q.x + q.jitterX * 0.25) * EPS;
            y = (q.y + q.jitterY * 0.25) * EPS;
            break;
        case ROUNDED_CIRCLES: {
            // Circles through trigonometry: cocircular only to within
            // rounding, where an in-circle test can say "inside" both
            // ways round a quadrilateral.
            const double unit = 7.3;
            x *= unit;
            y *= unit;
            if (q.onCircle) {
                double angle = std::atan2(q.y - q.centreY, q.x - q.centreX);
                x = q.centreX * unit + 5 * unit * std::cos(angle);
                y = q.centreY * unit + 5 * unit * std::sin(angle);
            }
            break;
        }
        default:
            break;
        }
        // Powers of two scale exactly, so the lattice's lines and circles stay
        // lines and circles however small.
        switch (scale) {
        case TINY:
            x *= 0x1p-560;
            y *= 0x1p-560;
            break;
        case TINY_X:
            x *= 0x1p-560;
            break;
        case TINY_BESIDE_INTEGERS:
            if (q.jitterX != 0) x *= 1e-168;
            if (q.jitterY != 0) y *= 1e-168;
            break;
        default:
            break;
        }
        xs.push_back(x);
        ys.push_back(y);
    }
}

// Exact on the lattice: whether every point lies on one line.
bool AllOnOneLine(const std::vector<LatticePoint>& lattice)
{
    for (size_t a = 0; a < lattice.size(); ++a) {
        for (size_t b = a + 1; b < lattice.size(); ++b) {
            if (lattice[a].x == lattice[b].x && lattice[a].y == lattice[b].y) continue;
            for (const LatticePoint& c : lattice) {
                int64_t cross = int64_t{lattice[b].x - lattice[a].x} * (c.y - lattice[a].y) -
                                int64_t{lattice[b].y - lattice[a].y} * (c.x - lattice[a].x);
                if (cross != 0) return false;
            }
            return true;
        }
    }
    return true;
}

// Both algorithms decide by exact signs, so the result must be right in
// every respect whatever the scale; only points within the tolerance of a
// vertex may be left out, and no triangles are right only for points on one
// line, such copies aside.
void Judge(const char* algorithm, const MeshView& mesh, const std::vector<double>& xs, const std::vector<double>& ys,
           bool mayBeEmpty)
{
    if (mesh.triangleCount == 0 && !mayBeEmpty)
        Fault(algorithm, "no triangles, though the points are not all on one line", xs, ys);
    CheckReport report = CheckMesh(mesh);
    if (!report.ok) Fault(algorithm, report.failure, xs, ys);
}

void RunSweep(const std::vector<double>& xs, const std::vector<double>& ys, bool mayBeEmpty)
{
    SweepOptions options;
    // The sweep's own check of its front and chain after every point.
    options.checkInvariants = true;
    const SweepResult result =
        TriangulateSweep({xs.data(), ys.data(), nullptr, static_cast<int32_t>(xs.size())}, options);
    if (!result.InvariantFailure().empty()) Fault("sweep", "invariant: " + result.InvariantFailure(), xs, ys);
    Judge("sweep", result.Mesh(), xs, ys, mayBeEmpty);
}

void RunVexa(const std::vector<double>& xs, const std::vector<double>& ys, uint32_t seed, bool mayBeEmpty)
{
    // The grid over the box with its margin, as the view holds it.
    VexaOptions options;
    options.seed = seed;
    const VexaResult result =
        TriangulateVexa({xs.data(), ys.data(), nullptr, static_cast<int32_t>(xs.size())}, options);
    Judge("vexa", result.Mesh(), xs, ys, mayBeEmpty);
}

}  // namespace

}  // namespace delmesh

using namespace delmesh;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ByteSource in(data, size);
    Scale scale = INTEGERS;
    uint32_t seed = 0;
    std::vector<LatticePoint> lattice = Decode(in, scale, seed);
    std::vector<double> xs, ys;
    ToDoubles(lattice, scale, xs, ys);
    // The lattice tells whether the doubles lie on one line only where they
    // hold it exactly; elsewhere copies within the tolerance may stand off
    // the line, and no triangles can be right.
    bool latticeExact = scale == INTEGERS || scale == FAR_FROM_ORIGIN;
    bool mayBeEmpty = !latticeExact || AllOnOneLine(lattice);
    // A hang prints nothing of its own; this shows the set that hangs.
    static const bool print = std::getenv("DELMESH_FUZZ_PRINT") != nullptr;
    if (print) {
        std::fprintf(stderr, "%zu\n", xs.size());
        for (size_t i = 0; i < xs.size(); ++i) std::fprintf(stderr, "%.17g, %.17g\n", xs[i], ys[i]);
    }
    RunSweep(xs, ys, mayBeEmpty);
    RunVexa(xs, ys, seed, mayBeEmpty);
    return 0;
}
