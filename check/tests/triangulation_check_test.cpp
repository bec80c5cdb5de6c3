#include <map>
#include <random>
#include <vector>

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <gtest/gtest.h>

#include <delmesh/check/triangulation_check.h>
#include <delmesh/work/work_threads.h>

namespace delmesh {

namespace {

struct Fixture {
    std::vector<double> xs, ys;
    std::vector<int32_t> corners;
    std::vector<int32_t> neighbours;
};

// A square around its centre, four clockwise triangles fanned around the
// centre (point 4):
//
//   1 ------ 2
//   | \ T1 / |
//   |T0  4 T2|
//   | / T3 \ |
//   0 ------ 3
Fixture SquareFan()
{
    return {{0, 0, 2, 2, 1},
            {0, 2, 2, 0, 1},
            {4, 0, 1, 4, 1, 2, 4, 2, 3, 4, 3, 0},
            {3, -1, 1, 0, -1, 2, 1, -1, 3, 2, -1, 0}};
}

CheckReport Check(const Fixture& f, bool withNeighbours = false)
{
    return CheckTriangulation(static_cast<int32_t>(f.xs.size()), f.xs.data(), f.ys.data(),
                              static_cast<int32_t>(f.corners.size() / 3), f.corners.data(),
                              withNeighbours ? f.neighbours.data() : nullptr);
}

TEST(TriangulationCheck, AcceptsAValidTriangulationWithItsCounts)
{
    CheckReport r = Check(SquareFan(), true);
    EXPECT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.vertices, 5);
    EXPECT_EQ(r.boundaryEdges, 4);
    EXPECT_EQ(r.interiorEdges, 4);
    EXPECT_NE(r.Summary().find("valid Delaunay triangulation: 5 points"), std::string::npos) << r.Summary();
}

// A stop asked through the progress record ends the check (the comparison
// asks while it checks its results); unasked, the record changes nothing.
TEST(TriangulationCheck, AStopEndsTheCheck)
{
    const Fixture f = SquareFan();
    WorkProgress work;
    auto check = [&] {
        return CheckTriangulation(static_cast<int32_t>(f.xs.size()), f.xs.data(), f.ys.data(),
                                  static_cast<int32_t>(f.corners.size() / 3), f.corners.data(), f.neighbours.data(),
                                  EPS, {}, &work);
    };
    EXPECT_TRUE(check().ok);
    work.cancelRequested = true;
    EXPECT_THROW(check(), WorkCancelled);
}

TEST(TriangulationCheck, RefusesEachKindOfFault)
{
    struct Case {
        const char* name;
        Fixture fixture;
        const char* says;
    };
    std::vector<Case> cases;
    auto add = [&](const char* name, auto change, const char* says) {
        Fixture f = SquareFan();
        change(f);
        cases.push_back({name, f, says});
    };
    add(
        "counter-clockwise triangle", [](Fixture& f) { std::swap(f.corners[1], f.corners[2]); },
        "not strictly clockwise");
    add(
        "vertex out of range", [](Fixture& f) { f.corners[0] = 9; }, "which is not a point");
    add(
        "triangle twice",
        [](Fixture& f) {
            f.corners.insert(f.corners.end(), {4, 0, 1});
        },
        "same direction");
    add(
        "missing triangle leaves a notch",
        [](Fixture& f) {
            f.corners.resize(9);
            f.neighbours.resize(9);
            f.neighbours[0] = f.neighbours[8] = -1;
        },
        "turns inward");
    add(
        "point left out",
        [](Fixture& f) {
            f.xs.push_back(1.5);
            f.ys.push_back(0.5);
        },
        "neither a vertex");
    add(
        "wrong neighbour", [](Fixture& f) { f.neighbours[0] = 2; }, "across edge ij");
    add(
        "collinear point beside the hull",
        [](Fixture& f) {
            f.xs.push_back(1);
            f.ys.push_back(-1);
        },
        "neither a vertex");
    for (const Case& c : cases) {
        CheckReport r = Check(c.fixture, true);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_NE(r.failure.find(c.says), std::string::npos) << c.name << ": " << r.failure;
        EXPECT_EQ(r.Summary().rfind("INVALID: ", 0), 0u);
    }
}

TEST(TriangulationCheck, DelaunayAcrossEachInteriorEdgeExactly)
{
    // A(0,0) B(2,-1) C(4,0) D(2,1): the long diagonal A-C has B inside the
    // circle through A, D, C; the short one B-D is Delaunay.
    Fixture longDiagonal{{0, 2, 4, 2}, {0, -1, 0, 1}, {0, 3, 2, 0, 2, 1}, {}};
    CheckReport r = Check(longDiagonal);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.failure.find("not Delaunay"), std::string::npos) << r.failure;

    Fixture shortDiagonal{{0, 2, 4, 2}, {0, -1, 0, 1}, {3, 2, 1, 3, 1, 0}, {}};
    EXPECT_TRUE(Check(shortDiagonal).ok) << Check(shortDiagonal).failure;

    // Four cocircular points: either diagonal is Delaunay.
    Fixture square{{0, 0, 1, 1}, {0, 1, 1, 0}, {0, 1, 2, 0, 2, 3}, {}};
    EXPECT_TRUE(Check(square).ok) << Check(square).failure;
    Fixture other{{0, 0, 1, 1}, {0, 1, 1, 0}, {1, 2, 3, 1, 3, 0}, {}};
    EXPECT_TRUE(Check(other).ok) << Check(other).failure;
}

TEST(TriangulationCheck, CoincidentPointsAndDegenerateSets)
{
    Fixture twin = SquareFan();
    twin.xs.push_back(1);
    twin.ys.push_back(1);
    CheckReport r = Check(twin);
    EXPECT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.coincident, 1);

    // A copy left out may stick out of the hull of the vertices by up to the
    // tolerance: the triangulation covers the vertices' hull.
    Fixture corner = SquareFan();
    corner.xs.push_back(-1e-15);
    corner.ys.push_back(-1e-15);
    r = Check(corner);
    EXPECT_TRUE(r.ok) << r.failure;
    EXPECT_EQ(r.coincident, 1);
    corner.xs.back() = -3e-15;
    EXPECT_FALSE(Check(corner).ok) << "beyond the tolerance it is a point left out";

    Fixture line{{0, 1, 2, 3, 1}, {0, 1, 2, 3, 1}, {}, {}};
    EXPECT_TRUE(Check(line).ok) << "points on one line have no triangles";
    Fixture notLine{{0, 1, 2, 3, 1}, {0, 1, 2, 3, 0}, {}, {}};
    EXPECT_FALSE(Check(notLine).ok);
    // Off the line only by copies within the tolerance, even when the first
    // point is the copy: nothing to triangulate.
    Fixture lineWithCopies{{1e-15, 0, 2e-15, 5, 4}, {1e-15, 0, 0, 0, 0}, {}, {}};
    EXPECT_TRUE(Check(lineWithCopies).ok);
    Fixture allCopies{{0, 1e-15, 0, 1e-15}, {0, 0, 1e-15, 1e-15}, {}, {}};
    EXPECT_TRUE(Check(allCopies).ok);
    // Which copy stands for the others is open: here the line x = -1e-15
    // holds a copy of every point, the line x = -2e-15 does not.
    Fixture eitherCopy{{-2e-15, -1e-15, -1e-15, -2e-15, -1e-15}, {2, 2, -1e-15, 11, 11}, {}, {}};
    EXPECT_TRUE(Check(eitherCopy).ok);
    // The highest point is a copy above the line's left end.
    Fixture copyOnTop{{-2e-15, 2e-15, -1e-15}, {2, 2, 2 + 8.9e-16}, {}, {}};
    EXPECT_TRUE(Check(copyOnTop).ok);
    lineWithCopies.ys.back() = 3e-15;
    EXPECT_FALSE(Check(lineWithCopies).ok) << "a point off the line beyond the tolerance";
    Fixture nothing{{}, {}, {}, {}};
    EXPECT_TRUE(Check(nothing).ok);
}

// Without triangles the points that repeat one standing for them count as
// coincident, exact copies as much as copies within the tolerance, as copies
// of a vertex count where there are triangles.
TEST(TriangulationCheck, CountsExactCopiesAsCoincident)
{
    struct Case {
        const char* name;
        Fixture fixture;
        int32_t coincident;
    };
    const Case cases[] = {
        {"one point", {{3}, {4}, {}, {}}, 0},
        {"five exact copies", {{3, 3, 3, 3, 3}, {4, 4, 4, 4, 4}, {}, {}}, 4},
        {"exact and near copies", {{3, 3, 3 + 1e-15, 3}, {4, 4, 4, 4 - 1e-15}, {}, {}}, 3},
        {"two distinct points", {{0, 1}, {0, 1}, {}, {}}, 0},
        {"a line repeating a point", {{0, 1, 2, 1, 1}, {0, 1, 2, 1, 1}, {}, {}}, 2},
        {"a line with a near copy off it", {{0, 1, 2, 1}, {0, 1, 2, 1 + 0x1p-51}, {}, {}}, 1},
        {"a triangle with an exact copy of a vertex", {{0, 0, 1, 0}, {0, 1, 0, 0}, {0, 1, 2}, {}}, 1},
    };
    for (const Case& c : cases) {
        CheckReport r = Check(c.fixture);
        EXPECT_TRUE(r.ok) << c.name << ": " << r.failure;
        EXPECT_EQ(r.coincident, c.coincident) << c.name;
    }
    std::vector<double> xs(1000000, 0.25), ys(1000000, -7);
    CheckReport many = CheckTriangulation(1000000, xs.data(), ys.data(), 0, nullptr);
    EXPECT_TRUE(many.ok) << many.failure;
    EXPECT_EQ(many.coincident, 999999);
}

// A caller that read the triangles from a file has every verdict about one
// say where it stands; without it the verdicts read as before.
TEST(TriangulationCheck, VerdictsSayWhereTheTriangleStands)
{
    auto onLine = [](int32_t t) { return " on line " + std::to_string(10 + 2 * t); };
    auto check = [&](const Fixture& f, bool placed) {
        return CheckTriangulation(static_cast<int32_t>(f.xs.size()), f.xs.data(), f.ys.data(),
                                  static_cast<int32_t>(f.corners.size() / 3), f.corners.data(), nullptr, EPS,
                                  placed ? TrianglePlace(onLine) : TrianglePlace())
            .failure;
    };
    Fixture ccw = SquareFan();
    std::swap(ccw.corners[4], ccw.corners[5]);
    EXPECT_EQ(check(ccw, true), "triangle 1 on line 12 (4, 2, 1) is not strictly clockwise");
    EXPECT_EQ(check(ccw, false), "triangle 1 (4, 2, 1) is not strictly clockwise");
    Fixture twice = SquareFan();
    twice.corners.insert(twice.corners.end(), {4, 0, 1});
    EXPECT_EQ(check(twice, true), "edge 0-1 is used in the same direction by triangles 0 on line 10 and 4 on line 18");
    EXPECT_EQ(check(twice, false), "edge 0-1 is used in the same direction by triangles 0 and 4");
    Fixture longDiagonal{{0, 2, 4, 2}, {0, -1, 0, 1}, {0, 3, 2, 0, 2, 1}, {}};
    EXPECT_NE(check(longDiagonal, true).find("lies inside the circumcircle of triangle 1 on line 12"),
              std::string::npos)
        << check(longDiagonal, true);
}

// CGAL's own Delaunay triangulation of random sets, written clockwise, must
// pass; flipping one interior edge of a set in general position must not.
TEST(TriangulationCheck, AgreesWithAReferenceTriangulation)
{
    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    using DT = CGAL::Delaunay_triangulation_2<K>;
    std::mt19937 random(12345);
    for (int round = 0; round < 40; ++round) {
        std::uniform_int_distribution<int> size(3, 200);
        bool lattice = round % 2 == 1;
        std::uniform_real_distribution<double> coordinate(-1, 1);
        std::uniform_int_distribution<int> cell(-5, 5);
        int n = size(random);
        Fixture f;
        std::map<std::pair<double, double>, int32_t> index;
        DT dt;
        for (int p = 0; p < n; ++p) {
            double x = lattice ? cell(random) : coordinate(random), y = lattice ? cell(random) : coordinate(random);
            f.xs.push_back(x);
            f.ys.push_back(y);
            index.emplace(std::make_pair(x, y), p);
            dt.insert(K::Point_2(x, y));
        }
        for (auto face = dt.finite_faces_begin(); face != dt.finite_faces_end(); ++face) {
            for (int c : {0, 2, 1}) {  // CGAL's faces run counter-clockwise
                const K::Point_2& q = face->vertex(c)->point();
                f.corners.push_back(index.at({q.x(), q.y()}));
            }
        }
        CheckReport r = Check(f);
        ASSERT_TRUE(r.ok) << "round " << round << ": " << r.failure;
        if (!lattice && dt.number_of_faces() >= 2) {
            // Flip the first interior edge whose quadrilateral is convex.
            for (auto edge = dt.finite_edges_begin(); edge != dt.finite_edges_end(); ++edge) {
                auto face = edge->first;
                auto twin = face->neighbor(edge->second);
                if (dt.is_infinite(face) || dt.is_infinite(twin)) continue;
                auto a = face->vertex(edge->second)->point();
                auto b = face->vertex(DT::cw(edge->second))->point();
                auto c = twin->vertex(twin->index(face))->point();
                auto d = face->vertex(DT::ccw(edge->second))->point();
                if (CGAL::orientation(a, b, c) != CGAL::LEFT_TURN || CGAL::orientation(c, d, a) != CGAL::LEFT_TURN)
                    continue;
                Fixture flipped = f;
                flipped.corners.clear();
                for (auto other = dt.finite_faces_begin(); other != dt.finite_faces_end(); ++other) {
                    DT::Face_handle handle = other;
                    if (handle == face || handle == twin) continue;
                    for (int k : {0, 2, 1})
                        flipped.corners.push_back(
                            index.at({other->vertex(k)->point().x(), other->vertex(k)->point().y()}));
                }
                for (auto q : {a, c, b, c, a, d}) flipped.corners.push_back(index.at({q.x(), q.y()}));
                CheckReport bad = Check(flipped);
                EXPECT_FALSE(bad.ok) << "round " << round;
                EXPECT_NE(bad.failure.find("not Delaunay"), std::string::npos) << bad.failure;
                break;
            }
        }
    }
}

}  // namespace

namespace {

// A square grid of side n, each cell cut by its rising diagonal (cocircular
// corners: Delaunay either way), with its neighbours.
Fixture Grid(int32_t n)
{
    Fixture f;
    for (int32_t j = 0; j < n; ++j)
        for (int32_t i = 0; i < n; ++i) f.xs.push_back(i), f.ys.push_back(j);
    auto at = [n](int32_t i, int32_t j) { return j * n + i; };
    for (int32_t j = 0; j + 1 < n; ++j)
        for (int32_t i = 0; i + 1 < n; ++i)
            f.corners.insert(f.corners.end(),
                             {at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i + 1, j)});
    std::map<std::pair<int32_t, int32_t>, int32_t> owner;
    const int32_t triangles = static_cast<int32_t>(f.corners.size() / 3);
    for (int32_t t = 0; t < triangles; ++t)
        for (int e = 0; e < 3; ++e) owner[{f.corners[3 * t + e], f.corners[3 * t + (e + 1) % 3]}] = t;
    for (int32_t t = 0; t < triangles; ++t) {
        for (int e = 0; e < 3; ++e) {
            auto across = owner.find({f.corners[3 * t + (e + 1) % 3], f.corners[3 * t + e]});
            f.neighbours.push_back(across == owner.end() ? -1 : across->second);
        }
    }
    return f;
}

}  // namespace

// Checked in ranges on several threads, every verdict is the one walk
// through all triangles gives: the same first fault wherever it lies, and
// the same counts up to it.
TEST(TriangulationCheck, SameVerdictAndCountsOnEveryThreadCount)
{
    const int32_t n = 150;
    const int32_t triangles = 2 * (n - 1) * (n - 1);
    struct Case {
        std::string name;
        Fixture fixture;
        bool neighbours;
    };
    std::vector<Case> cases{{"valid", Grid(n), true}};
    for (int32_t t : {7, triangles / 2, triangles - 3}) {
        const std::string where = " at triangle " + std::to_string(t);
        Fixture turned = Grid(n);
        std::swap(turned.corners[3 * t + 1], turned.corners[3 * t + 2]);
        cases.push_back({"turned" + where, turned, false});
        Fixture named = Grid(n);
        named.neighbours[3 * t + 1] = 0;
        cases.push_back({"neighbour" + where, named, true});
        // A corner pulled into the cell: it lies inside the circle of the
        // cell's other triangle.
        Fixture pulled = Grid(n);
        const int32_t corner = pulled.corners[3 * (t & ~1) + 1];
        pulled.xs[corner] += 0.1, pulled.ys[corner] -= 0.1;
        cases.push_back({"not Delaunay" + where, pulled, true});
        // Two triangles gone that meet at one vertex only: it starts two
        // boundary edges, and the boundary edges before are counted.
        Fixture holed = Grid(n);
        const int32_t cell = t & ~1, beyond = cell + 2 * (n - 1) + 2;
        for (int32_t gone : {beyond, cell})
            if (gone < triangles)
                holed.corners.erase(holed.corners.begin() + 3 * gone, holed.corners.begin() + 3 * gone + 3);
        cases.push_back({"holes" + where, holed, false});
    }
    for (const Case& c : cases) {
        SetWorkThreads(1);
        const CheckReport one = Check(c.fixture, c.neighbours);
        SetWorkThreads(3);
        const CheckReport many = Check(c.fixture, c.neighbours);
        EXPECT_EQ(one.ok, c.name == "valid") << c.name << ": " << one.Summary();
        EXPECT_EQ(one.Summary(), many.Summary()) << c.name;
    }
    SetWorkThreads(0);
}

}  // namespace delmesh
