/*
 * Builds a named kind of point set from a seed, in the same order of draws on each run. MakeInput
 * picks the generator; each one sizes the arrays through Allocate or GenerateLatticePoints, fills
 * them and leaves a box in the set. The uniform, clustered and grid sets take their box from the
 * finished coordinates, so BoxAsLoaded has to come last there. Adding, dropping or reordering a
 * draw changes every point after it.
 */
#include <delmesh/points/point_kinds.h>

#include <cmath>

#include <delmesh/points/random15.h>
#include <delmesh/points/random_points.h>

namespace delmesh {

namespace {

// splitmix64: a tiny generator of our own, so the inputs do not depend on how
// a standard library implements its distributions.
class BenchRandom {
public:
    explicit BenchRandom(uint64_t seed) : state(seed) {}
    uint64_t Next()
    {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1) with 53 random bits.
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    // Standard normal (Box-Muller; the second value is dropped for simplicity).
    double Normal()
    {
        // Unit can return 0 but not 1, so the subtraction turns the range around and keeps 0 away
        // from the logarithm.
        double u = 1.0 - Unit();  // (0, 1]: the logarithm stays finite
        double v = Unit();
        return std::sqrt(-2.0 * std::log(u)) * std::cos(6.283185307179586 * v);
    }

private:
    uint64_t state;
};

constexpr uint64_t INPUT_SEED = 20261215;
constexpr uint32_t LATTICE_SEED = 12345;
constexpr double SIDE = 1000.0;
constexpr int32_t CLUSTER_COUNT = 25;

void Allocate(PointSet& points, int32_t count)
{
    points.count = count;
    // One element more than count, as PointSet requires of arrays that are present; the extra one
    // stays 0 and is outside the box.
    points.xs.assign(static_cast<size_t>(count) + 1, 0.0);
    points.ys.assign(static_cast<size_t>(count) + 1, 0.0);
}

void Uniform(PointSet& points, int32_t count, uint64_t seed)
{
    BenchRandom random(seed);
    Allocate(points, count);
    for (int32_t i = 0; i < count; ++i) {
        points.xs[i] = SIDE * random.Unit();
        points.ys[i] = SIDE * random.Unit();
    }
    BoxAsLoaded(points);
}

void Clusters(PointSet& points, int32_t count, uint64_t seed)
{
    // The shift by one keeps the clusters from replaying the stream that Uniform draws from the
    // same seed.
    BenchRandom random(seed + 1);
    double cx[CLUSTER_COUNT], cy[CLUSTER_COUNT], spread[CLUSTER_COUNT];
    for (int32_t c = 0; c < CLUSTER_COUNT; ++c) {
        cx[c] = SIDE * random.Unit();
        cy[c] = SIDE * random.Unit();
        // Standard deviations run from 2 up to just under 40, so tight and loose clusters mix.
        // Points may fall outside the 0 to 1000 square.
        spread[c] = 2.0 + 38.0 * random.Unit();
    }
    Allocate(points, count);
    for (int32_t i = 0; i < count; ++i) {
        int32_t c = static_cast<int32_t>(random.Next() % CLUSTER_COUNT);
        points.xs[i] = cx[c] + spread[c] * random.Normal();
        points.ys[i] = cy[c] + spread[c] * random.Normal();
    }
    BoxAsLoaded(points);
}

void RegularGrid(PointSet& points, int32_t count)
{
    // The root is computed in double and then corrected in 64-bit integers, where (side + 1)
    // squared cannot overflow. A count of 10 gives side 3 and so 9 points; points.count holds 9,
    // not the 10 asked for.
    int32_t side = static_cast<int32_t>(std::sqrt(static_cast<double>(count)));
    while (static_cast<int64_t>(side + 1) * (side + 1) <= count) ++side;
    while (static_cast<int64_t>(side) * side > count) --side;
    Allocate(points, side * side);
    int32_t p = 0;
    for (int32_t row = 0; row < side; ++row) {
        for (int32_t column = 0; column < side; ++column, ++p) {
            points.xs[p] = column;
            points.ys[p] = row;
        }
    }
    BoxAsLoaded(points);
}

}  // namespace

const char* InputKindName(InputKind kind)
{
    switch (kind) {
    case InputKind::UNIFORM:
        return "uniform";
    case InputKind::LATTICE:
        return "lattice";
    case InputKind::CLUSTERS:
        return "clusters";
    case InputKind::REGULAR_GRID:
        return "grid";
    }
    return "?";
}

bool ParseInputKind(const std::string& name, InputKind& kind)
{
    // Names are compared through InputKindName, so the spelling lives in one place, but a new kind
    // must be added to this list as well. On failure kind keeps its old value.
    for (InputKind k : {InputKind::UNIFORM, InputKind::LATTICE, InputKind::CLUSTERS, InputKind::REGULAR_GRID}) {
        if (name == InputKindName(k)) {
            kind = k;
            return true;
        }
    }
    return false;
}

PointSet MakeInput(InputKind kind, int32_t count, std::optional<uint64_t> seed)
{
    PointSet points;
    switch (kind) {
    case InputKind::UNIFORM:
        Uniform(points, count, seed.value_or(INPUT_SEED));
        break;
    case InputKind::CLUSTERS:
        Clusters(points, count, seed.value_or(INPUT_SEED));
        break;
    case InputKind::REGULAR_GRID:
        RegularGrid(points, count);
        break;
    case InputKind::LATTICE: {
        Random15 random;
        // Only the low 32 bits of a given seed count here: 4294967301 and 5 make the same lattice.
        random.Seed(seed ? static_cast<uint32_t>(*seed) : LATTICE_SEED);
        GenerateLatticePoints(points, count, random);
        break;
    }
    }
    return points;
}

}  // namespace delmesh
