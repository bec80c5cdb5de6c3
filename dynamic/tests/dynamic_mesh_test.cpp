#include <delmesh/dynamic/dynamic_mesh.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/check/mesh_check.h>
#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>

namespace delmesh {
namespace {

struct Points {
    std::vector<double> xs, ys;
    PointArrays Arrays() const { return {xs.data(), ys.data(), nullptr, static_cast<int32_t>(xs.size())}; }
    void Add(double x, double y)
    {
        xs.push_back(x);
        ys.push_back(y);
    }
};

VexaResult Vexa(const Points& points, uint32_t seed)
{
    VexaOptions options;
    options.seed = seed;
    return TriangulateVexa(points.Arrays(), options);
}

// A triangle as the point numbers of its corners, clockwise from the least.
using Corners = std::array<int32_t, 3>;

Corners Canonical(int32_t a, int32_t b, int32_t c)
{
    if (b < a && b < c) return {b, c, a};
    if (c < a && c < b) return {c, a, b};
    return {a, b, c};
}

// The triangles of a result, by the points' numbers in the input.
std::set<Corners> TrianglesOf(const MeshView& mesh)
{
    std::set<Corners> out;
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        out.insert(Canonical(mesh.InputIndex(r.i), mesh.InputIndex(r.j), mesh.InputIndex(r.k)));
    });
    return out;
}

// The triangles of a dynamic mesh, by point number.
std::set<Corners> TrianglesOf(const DynamicMesh& mesh)
{
    const CompactMesh compact = mesh.Compact();
    const std::vector<int32_t> rows = mesh.Rows();
    std::set<Corners> out;
    for (const TriangleRecord& r : compact.triangles) out.insert(Canonical(rows[r.i], rows[r.j], rows[r.k]));
    return out;
}

// The live points of a dynamic mesh, in number order.
Points LivePoints(const DynamicMesh& mesh)
{
    Points out;
    for (int32_t p : mesh.Rows()) out.Add(mesh.X(p), mesh.Y(p));
    return out;
}

// The exact verdict of the project's checker on the compacted mesh, and the
// mesh's own links.
::testing::AssertionResult IsDelaunay(const DynamicMesh& mesh)
{
    const std::string links = mesh.Consistency();
    if (!links.empty()) return ::testing::AssertionFailure() << links;
    const CompactMesh compact = mesh.Compact();
    const CheckReport report = CheckMesh(ViewOf(compact));
    if (!report.ok) return ::testing::AssertionFailure() << report.failure;
    if (compact.TriangleCount() != mesh.TriangleCount())
        return ::testing::AssertionFailure() << "the triangle count is off";
    return ::testing::AssertionSuccess();
}

Points Uniform(int32_t n, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> u(0.0, 1000.0);
    Points points;
    for (int32_t p = 0; p < n; ++p) points.Add(u(random), u(random));
    return points;
}

// A lattice with every tenth point repeated exactly and every seventh again
// a rounding unit away (within the copy tolerance).
Points LatticeWithCopies(int32_t side)
{
    Points points;
    for (int32_t r = 0; r < side; ++r)
        for (int32_t c = 0; c < side; ++c) {
            const double x = 0.1 * c, y = 0.1 * r;
            points.Add(x, y);
            const int32_t n = r * side + c;
            if (n % 10 == 0) points.Add(x, y);
            if (n % 7 == 0) points.Add(std::nextafter(x, 1.0), y);
        }
    return points;
}

// Points on three concentric circles (drawn with cos and sin, so cocircular
// only to within rounding) and their centre.
Points Cocircular(int32_t perCircle)
{
    Points points;
    points.Add(0.0, 0.0);
    for (int32_t ring = 1; ring <= 3; ++ring)
        for (int32_t k = 0; k < perCircle; ++k) {
            const double angle = 2.0 * M_PI * k / perCircle;
            points.Add(ring * std::cos(angle), ring * std::sin(angle));
        }
    return points;
}

// Where the edits of a kind of input put points: anywhere in its box, on
// its lattice, on its circles.
class Placer {
public:
    virtual ~Placer() = default;
    virtual void Next(std::mt19937& random, double& x, double& y) = 0;
};

class UniformPlacer : public Placer {
public:
    void Next(std::mt19937& random, double& x, double& y) override
    {
        std::uniform_real_distribution<double> u(-50.0, 1050.0);
        x = u(random);
        y = u(random);
    }
};

class LatticePlacer : public Placer {
public:
    explicit LatticePlacer(int32_t side) : side(side) {}
    void Next(std::mt19937& random, double& x, double& y) override
    {
        std::uniform_int_distribution<int32_t> u(-1, side);
        x = 0.1 * u(random);
        y = 0.1 * u(random);
        if (random() % 5 == 0) x = std::nextafter(x, 10.0);
    }

private:
    int32_t side;
};

class CirclePlacer : public Placer {
public:
    explicit CirclePlacer(int32_t perCircle) : perCircle(perCircle) {}
    void Next(std::mt19937& random, double& x, double& y) override
    {
        std::uniform_int_distribution<int32_t> k(0, 2 * perCircle - 1), ring(1, 4);
        const double angle = M_PI * k(random) / perCircle;
        const int r = ring(random);
        x = r * std::cos(angle);
        y = r * std::sin(angle);
    }

private:
    int32_t perCircle;
};

// A live point chosen at random, -1 when there is none.
int32_t AnyLivePoint(const DynamicMesh& mesh, std::mt19937& random)
{
    if (mesh.LiveCount() == 0) return -1;
    std::uniform_int_distribution<int32_t> u(0, mesh.PointNumbers() - 1);
    for (;;) {
        const int32_t p = u(random);
        if (mesh.IsLive(p)) return p;
    }
}

// Inserts, removes, small and far moves in random order, each checked
// exactly once made, and the mesh's size kept near where it started.
void RunMixedEdits(DynamicMesh& mesh, Placer& placer, int32_t edits, uint32_t seed, bool checkEach)
{
    std::mt19937 random(seed);
    const int32_t target = std::max<int32_t>(mesh.LiveCount(), 8);
    for (int32_t e = 0; e < edits; ++e) {
        const uint32_t roll = random() % 100;
        const bool grow = mesh.LiveCount() < target / 2;
        const bool shrink = mesh.LiveCount() > 2 * target;
        std::string what;
        if ((roll < 40 || grow) && !shrink) {
            double x, y;
            placer.Next(random, x, y);
            mesh.Insert(x, y, roll % 2 ? HINT_LAST_EDIT : HINT_NONE);
            what = "insert";
        } else if (roll < 70) {
            mesh.Remove(AnyLivePoint(mesh, random));
            what = "remove";
        } else {
            const int32_t p = AnyLivePoint(mesh, random);
            double x, y;
            placer.Next(random, x, y);
            if (roll < 85) {
                // A small step towards a place of the input's kind.
                x = mesh.X(p) + (x - mesh.X(p)) * 0.01;
                y = mesh.Y(p) + (y - mesh.Y(p)) * 0.01;
            }
            mesh.Move(p, x, y);
            what = "move";
        }
        if (checkEach || e + 1 == edits) {
            ASSERT_TRUE(IsDelaunay(mesh)) << "after edit " << e << " (" << what << ")";
        }
    }
}

TEST(DynamicMesh, TakesOverEitherAlgorithmsTriangles)
{
    const Points points = Uniform(2000, 1);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    const VexaResult vexa = Vexa(points, 7);
    for (const MeshView& result : {sweep.Mesh(), vexa.Mesh()}) {
        const DynamicMesh mesh(result);
        EXPECT_TRUE(IsDelaunay(mesh));
        EXPECT_EQ(TrianglesOf(mesh), TrianglesOf(result));
    }
}

TEST(DynamicMesh, KeepsTheCopiesOfTheResultAsCopies)
{
    const Points points = LatticeWithCopies(10);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    EXPECT_EQ(mesh.LiveCount(), static_cast<int32_t>(points.xs.size()));
    EXPECT_TRUE(IsDelaunay(mesh));
    // A copy inserted again is reported, not inserted.
    const EditOutcome again = mesh.Insert(points.xs[5], points.ys[5]);
    EXPECT_EQ(again.status, EditStatus::Copy);
    EXPECT_TRUE(mesh.IsVertex(again.copyOf));
    // Removing a vertex with copies leaves a copy in its place.
    const EditOutcome removed = mesh.Remove(0);
    EXPECT_EQ(removed.status, EditStatus::Done);
    EXPECT_TRUE(IsDelaunay(mesh));
    EXPECT_TRUE(mesh.IsVertex(1));
}

struct EditCase {
    const char* name;
    Points (*start)();
    Placer* (*placer)();
};

const EditCase EDIT_CASES[] = {
    {"uniform", [] { return Uniform(150, 3); }, []() -> Placer* { return new UniformPlacer; }},
    {"lattice_with_copies", [] { return LatticeWithCopies(12); }, []() -> Placer* { return new LatticePlacer(12); }},
    {"cocircular", [] { return Cocircular(24); }, []() -> Placer* { return new CirclePlacer(24); }},
};

class MixedEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(MixedEdits, EveryStepIsDelaunay)
{
    const Points points = GetParam().start();
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    ASSERT_TRUE(IsDelaunay(mesh));
    std::unique_ptr<Placer> placer(GetParam().placer());
    RunMixedEdits(mesh, *placer, 3000, 11, true);
}

TEST_P(MixedEdits, UndoingEveryEditGivesBackThePoints)
{
    const Points points = GetParam().start();
    const VexaResult vexa = Vexa(points, 5);
    DynamicMesh mesh(vexa.Mesh());
    const Points before = LivePoints(mesh);
    std::unique_ptr<Placer> placer(GetParam().placer());
    std::mt19937 random(17);
    std::vector<Edit> undo;
    for (int e = 0; e < 500; ++e) {
        double x, y;
        placer->Next(random, x, y);
        EditOutcome outcome;
        switch (random() % 3) {
        case 0:
            outcome = mesh.Insert(x, y);
            break;
        case 1:
            outcome = mesh.Remove(AnyLivePoint(mesh, random));
            break;
        default:
            outcome = mesh.Move(AnyLivePoint(mesh, random), x, y);
            break;
        }
        if (outcome.undo.kind != EditKind::None) undo.push_back(outcome.undo);
    }
    while (!undo.empty()) {
        ASSERT_NE(mesh.Undo(undo.back()).status, EditStatus::NoSuchPoint);
        undo.pop_back();
    }
    ASSERT_TRUE(IsDelaunay(mesh));
    const Points after = LivePoints(mesh);
    EXPECT_EQ(after.xs, before.xs);
    EXPECT_EQ(after.ys, before.ys);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MixedEdits, ::testing::ValuesIn(EDIT_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// In general position the Delaunay triangulation is unique: after any
// edits it is what either algorithm makes of the edited points afresh.
TEST(DynamicMesh, EditedMeshEqualsAFreshRunInGeneralPosition)
{
    const Points points = Uniform(3000, 21);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    UniformPlacer placer;
    RunMixedEdits(mesh, placer, 4000, 23, false);
    const Points edited = LivePoints(mesh);
    const std::vector<int32_t> rows = mesh.Rows();
    std::set<Corners> mine;
    for (const Corners& t : TrianglesOf(mesh)) {
        const auto row = [&](int32_t p) {
            return static_cast<int32_t>(std::lower_bound(rows.begin(), rows.end(), p) - rows.begin());
        };
        mine.insert(Canonical(row(t[0]), row(t[1]), row(t[2])));
    }
    EXPECT_EQ(mine, TrianglesOf(TriangulateSweep(edited.Arrays()).Mesh()));
    EXPECT_EQ(mine, TrianglesOf(Vexa(edited, 3).Mesh()));
}

TEST(DynamicMesh, InsertsThenRemovingThemGivesBackTheStartingTriangles)
{
    const Points points = Uniform(2000, 31);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    const std::set<Corners> start = TrianglesOf(mesh);
    std::mt19937 random(37);
    // Inside the box and around it, so that the hull changes too.
    std::uniform_real_distribution<double> u(-100.0, 1100.0);
    std::vector<int32_t> added;
    for (int i = 0; i < 10000; ++i) {
        const EditOutcome outcome = mesh.Insert(u(random), u(random), i % 2 ? HINT_NONE : HINT_LAST_EDIT);
        ASSERT_EQ(outcome.status, EditStatus::Done);
        added.push_back(outcome.point);
    }
    ASSERT_TRUE(IsDelaunay(mesh));
    std::shuffle(added.begin(), added.end(), random);
    for (int32_t p : added) ASSERT_EQ(mesh.Remove(p).status, EditStatus::Done);
    ASSERT_TRUE(IsDelaunay(mesh));
    EXPECT_EQ(TrianglesOf(mesh), start);
}

TEST(DynamicMesh, ConstrainedEdgeIsNeverFlipped)
{
    // A square split along one diagonal, then the point that makes the
    // other diagonal Delaunay inserted: the constrained one stays.
    Points points;
    points.Add(0, 0);
    points.Add(10, 0);
    points.Add(10, 10);
    points.Add(0, 10);
    points.Add(5, -20);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    int32_t a = 0, b = 2;
    if (!mesh.SetConstrained(a, b, true)) a = 1, b = 3;
    ASSERT_TRUE(mesh.SetConstrained(a, b, true));
    UniformPlacer placer;
    std::mt19937 random(41);
    for (int i = 0; i < 200; ++i) {
        const double x = 0.5 + (random() % 900) / 100.0, y = 0.5 + (random() % 900) / 100.0;
        mesh.Insert(x, y);
    }
    EXPECT_EQ(mesh.Consistency(), "");
    // Split into pieces along it, but never crossed.
    std::set<Corners> triangles = TrianglesOf(mesh);
    EXPECT_EQ(mesh.Remove(a).status, EditStatus::Constrained);
    EXPECT_EQ(mesh.Move(b, 3.0, 3.0).status, EditStatus::Constrained);
    EXPECT_EQ(TrianglesOf(mesh), triangles);
}

// Removing down to points on one line leaves no triangle; the next point
// off that line brings them all back.
TEST(DynamicMesh, LosesAndRegainsItsLastTriangle)
{
    Points points;
    points.Add(0, 0);
    points.Add(1, 0);
    points.Add(2, 0);
    points.Add(1, 1);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    ASSERT_TRUE(IsDelaunay(mesh));
    ASSERT_EQ(mesh.Remove(3).status, EditStatus::Done);
    EXPECT_EQ(mesh.TriangleCount(), 0);
    EXPECT_EQ(mesh.LiveCount(), 3);
    const EditOutcome back = mesh.Insert(1, -1);
    ASSERT_EQ(back.status, EditStatus::Done);
    EXPECT_EQ(mesh.TriangleCount(), 2);
    EXPECT_TRUE(IsDelaunay(mesh));
    ASSERT_EQ(mesh.Undo(back.undo).status, EditStatus::Done);
    EXPECT_EQ(mesh.TriangleCount(), 0);
    EXPECT_EQ(mesh.Move(0, 5, 5).status, EditStatus::Done);
    EXPECT_EQ(mesh.TriangleCount(), 1);
    EXPECT_TRUE(IsDelaunay(mesh));
}

TEST(DynamicMesh, RefusesWhatItCannotDo)
{
    const Points points = Uniform(50, 43);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    EXPECT_EQ(mesh.Insert(NAN, 1).status, EditStatus::NotFinite);
    EXPECT_EQ(mesh.Move(3, 1, INFINITY).status, EditStatus::NotFinite);
    EXPECT_EQ(mesh.Remove(50).status, EditStatus::NoSuchPoint);
    EXPECT_EQ(mesh.Remove(-1).status, EditStatus::NoSuchPoint);
    ASSERT_EQ(mesh.Remove(7).status, EditStatus::Done);
    EXPECT_EQ(mesh.Remove(7).status, EditStatus::NoSuchPoint);
    EXPECT_EQ(mesh.Move(2, points.xs[4], points.ys[4]).status, EditStatus::Copy);
    EXPECT_TRUE(IsDelaunay(mesh));
}

TEST(DynamicMesh, LocatesInsideOnAnEdgeOnAVertexAndOutside)
{
    Points points;
    points.Add(0, 0);
    points.Add(4, 0);
    points.Add(0, 4);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    EXPECT_EQ(mesh.Locate(1, 1).where, Location::Inside);
    EXPECT_EQ(mesh.Locate(2, 0).where, Location::OnEdge);
    EXPECT_EQ(mesh.Locate(2, 2, HINT_NONE).where, Location::OnEdge);
    EXPECT_EQ(mesh.Locate(4, 0).where, Location::OnVertex);
    EXPECT_EQ(mesh.Locate(3, 3).where, Location::Outside);
    EXPECT_EQ(mesh.Locate(-1, 9).where, Location::Outside);
}

// A place names the vertex there, then its copies on it in turn; a place
// between points names none.
TEST(DynamicMesh, FindsThePointsAtAPlaceVertexFirstThenItsCopies)
{
    Points points;
    points.Add(0, 0);
    points.Add(4, 0);
    points.Add(0, 4);
    const SweepResult sweep = TriangulateSweep(points.Arrays());
    DynamicMesh mesh(sweep.Mesh());
    const int32_t copy = mesh.Insert(4, 0, HINT_NONE, true).point;
    EXPECT_EQ(mesh.PointAt(4, 0), 1);
    EXPECT_EQ(mesh.PointAt(4, 0, 1), copy);
    EXPECT_EQ(mesh.PointAt(4, 0, 2), -1);
    EXPECT_EQ(mesh.PointAt(1, 1), -1);
    EXPECT_EQ(mesh.PointAt(9, 9), -1);
    mesh.Remove(1);
    EXPECT_EQ(mesh.PointAt(4, 0), copy) << "the copy left behind is the vertex there";
}

// The long run: 100,000 edits, every one checked exactly, on smaller meshes
// than the cases above so that it stays a few tens of seconds under the
// sanitizers.
const EditCase SOAK_CASES[] = {
    {"uniform", [] { return Uniform(60, 5); }, []() -> Placer* { return new UniformPlacer; }},
    {"lattice_with_copies", [] { return LatticeWithCopies(7); }, []() -> Placer* { return new LatticePlacer(7); }},
    {"cocircular", [] { return Cocircular(12); }, []() -> Placer* { return new CirclePlacer(12); }},
};

TEST(DynamicMeshSoak, HundredThousandMixedEditsEachChecked)
{
    for (const EditCase& c : SOAK_CASES) {
        SCOPED_TRACE(c.name);
        const Points points = c.start();
        const SweepResult sweep = TriangulateSweep(points.Arrays());
        DynamicMesh mesh(sweep.Mesh());
        std::unique_ptr<Placer> placer(c.placer());
        RunMixedEdits(mesh, *placer, 100000 / 3 + 1, 97, true);
    }
}

}  // namespace
}  // namespace delmesh
