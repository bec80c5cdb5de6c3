#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <random>
#include <vector>

#include <delmesh/commands/triangulate.h>
#include <delmesh/platform/image/image_device_context.h>
#include <delmesh/view/render_requests.h>
#include <delmesh/view/scene_index.h>
#include <delmesh/view/scene_render.h>

namespace delmesh {

namespace {

// Whole-number points, so that the plain arithmetic of the brute force below
// is exact; a few far ones make triangles wider than a cell of the grid.
PointSet LatticeFixture(int count, uint32_t seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(0, 200);
    PointSet points;
    points.count = count;
    // One entry more than there are points, as elsewhere for point sets. The count must be at
    // least 2, since points 0 and 1 are moved far out below.
    points.xs.resize(static_cast<size_t>(count) + 1);
    points.ys.resize(static_cast<size_t>(count) + 1);
    for (int i = 0; i < count; ++i) {
        points.xs[static_cast<size_t>(i)] = coordinate(random);
        points.ys[static_cast<size_t>(i)] = coordinate(random);
    }
    points.xs[0] = -900;
    points.ys[1] = 1500;
    // Comes after the two moves, so that the box takes in the far points.
    BoxAsLoaded(points);
    return points;
}

CompactMesh SweepMesh(const PointSet& points) { return Compact(RunSweep(points).Mesh()); }

// Twice the signed area of the triangle abc: positive when it turns counter-clockwise with y
// upwards, 0 when the three lie on a line. (0,0), (4,0), (0,3) gives 12. With whole and half
// coordinates of this size the result is exact, so comparing it with 0 is meaningful.
double Cross(double ax, double ay, double bx, double by, double cx, double cy)
{
    return (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
}

bool SegmentsMeet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy)
{
    const double d1 = Cross(cx, cy, dx, dy, ax, ay), d2 = Cross(cx, cy, dx, dy, bx, by);
    const double d3 = Cross(ax, ay, bx, by, cx, cy), d4 = Cross(ax, ay, bx, by, dx, dy);
    // A true crossing: each segment has its ends strictly on opposite sides of the other. Touching
    // ends, overlaps along one line and segments of no length fall through to the checks below,
    // where an end on the other's line must also lie within its extent.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    auto onSegment = [](double px, double py, double qx, double qy, double rx, double ry) {
        return std::min(px, qx) <= rx && rx <= std::max(px, qx) && std::min(py, qy) <= ry && ry <= std::max(py, qy);
    };
    return (d1 == 0 && onSegment(cx, cy, dx, dy, ax, ay)) || (d2 == 0 && onSegment(cx, cy, dx, dy, bx, by)) ||
           (d3 == 0 && onSegment(ax, ay, bx, by, cx, cy)) || (d4 == 0 && onSegment(ax, ay, bx, by, dx, dy));
}

// Meets when a corner of one lies in the other, or two sides cross.
bool BruteTriangleMeetsBox(const double* x, const double* y, const WorldBox& r)
{
    for (int c = 0; c < 3; ++c)
        if (x[c] >= r.minX && x[c] <= r.maxX && y[c] >= r.minY && y[c] <= r.maxY) return true;
    const double rx[4] = {r.minX, r.maxX, r.maxX, r.minX}, ry[4] = {r.minY, r.minY, r.maxY, r.maxY};
    // A box corner is in the triangle when it lies on the same side of all three edges. Both signs
    // are accepted, so the winding does not matter, and a corner on an edge counts as inside.
    for (int c = 0; c < 4; ++c) {
        const double s0 = Cross(x[0], y[0], x[1], y[1], rx[c], ry[c]);
        const double s1 = Cross(x[1], y[1], x[2], y[2], rx[c], ry[c]);
        const double s2 = Cross(x[2], y[2], x[0], y[0], rx[c], ry[c]);
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
    }
    // Needed when neither shape has a corner in the other. The strip from x = 100 to 100.5 and y =
    // -5 to 300 cuts through the triangle (0,0), (200,0), (0,200) that way.
    for (int e = 0; e < 3; ++e)
        for (int s = 0; s < 4; ++s)
            if (SegmentsMeet(x[e], y[e], x[(e + 1) % 3], y[(e + 1) % 3], rx[s], ry[s], rx[(s + 1) % 4],
                             ry[(s + 1) % 4]))
                return true;
    return false;
}

TEST(SceneIndex, FindsExactlyTheTrianglesAndPointsThatMeetARectangle)
{
    const PointSet points = LatticeFixture(400, 5);
    const CompactMesh mesh = SweepMesh(points);
    ASSERT_GT(mesh.TriangleCount(), 500);
    const SceneIndex index = BuildSceneIndex(mesh);
    ASSERT_FALSE(index.CoarseLevels().empty());

    std::vector<WorldBox> rects = {
        {-1000, -1000, 3000, 3000},                  // everything
        {50, 50, 50, 50},                            // a single point of the plane, on a lattice point or not
        {50.5, 60.5, 50.5, 60.5},   {0, 0, 200, 0},  // a segment along the bottom row
        {100, -5, 100.5, 300},                       // a thin strip across
        {-900, -10, -850, 10},                       // around the far point, among wide triangles only
        {5000, 5000, 6000, 6000},                    // beside everything
    };
    std::mt19937 random(11);
    std::uniform_int_distribution<int> corner(-50, 250);
    for (int n = 0; n < 40; ++n) {
        const double a = corner(random) / 2.0, b = corner(random) / 2.0, c = corner(random), d = corner(random);
        rects.push_back({std::min(a, c), std::min(b, d), std::max(a, c), std::max(b, d)});
    }
    for (const WorldBox& rect : rects) {
        SCOPED_TRACE(testing::Message() << rect.minX << " " << rect.minY << " " << rect.maxX << " " << rect.maxY);
        std::vector<int32_t> triangles, crosses;
        for (int32_t t = 0; t < mesh.TriangleCount(); ++t) {
            const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
            const double x[3] = {mesh.xs[r.i], mesh.xs[r.j], mesh.xs[r.k]};
            const double y[3] = {mesh.ys[r.i], mesh.ys[r.j], mesh.ys[r.k]};
            if (BruteTriangleMeetsBox(x, y, rect)) triangles.push_back(t);
        }
        for (int32_t p = 0; p < mesh.PointCount(); ++p)
            if (mesh.xs[p] >= rect.minX && mesh.xs[p] <= rect.maxX && mesh.ys[p] >= rect.minY &&
                mesh.ys[p] <= rect.maxY)
                crosses.push_back(p);
        EXPECT_EQ(TrianglesIn(index, mesh, rect), triangles);
        EXPECT_EQ(PointsIn(index, mesh, rect), crosses);
    }
}

TEST(SceneIndex, IndexesEmptyAndSinglePointSets)
{
    CompactMesh mesh;
    EXPECT_TRUE(TrianglesIn(BuildSceneIndex(mesh), mesh, {0, 0, 1, 1}).empty());
    mesh.xs = {3.0};
    mesh.ys = {4.0};
    // A single point has an extent of zero both ways, so the grid has to cope with a box of no
    // size. The query rectangle is the point itself, found because the borders belong to the
    // rectangle.
    const SceneIndex index = BuildSceneIndex(mesh);
    EXPECT_EQ(PointsIn(index, mesh, {3, 4, 3, 4}), std::vector<int32_t>{0});
    EXPECT_TRUE(PointsIn(index, mesh, {3.5, 4, 5, 5}).empty());
}

// A scene of the fixture's mesh, drawn through its index.
struct IndexedScene {
    explicit IndexedScene(const MeshStyle& style, int count = 400)
    {
        const PointSet points = LatticeFixture(count, 9);
        CompactMesh mesh = SweepMesh(points);
        // Built while the mesh is still here, since the next statement moves it into the scene.
        // The index names triangles and points by number, so it fits the mesh after the move.
        SceneIndex index = BuildSceneIndex(mesh);
        ShowMesh(scene, std::move(mesh), style, {points.minX, points.minY, points.maxX, points.maxY}, std::move(index));
    }
    Scene scene;
};

QImage Blank(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(SceneRender, StrokesWhileFewEnoughThenDensity)
{
    // Up to 20000 items are stroked in any view; beyond that each needs 16 pixels. 1600 by 1000
    // pixels divided by 16 is 100000, so one more item tips it over. A 10 by 10 view would allow
    // only 6 by that rule, so there the floor decides.
    struct Case {
        const char* what;
        int64_t items;
        int width, height;
        bool strokes;
    };
    const Case cases[] = {
        {"a small result in a tiny view", 20000, 10, 10, true},
        {"just over the floor in a tiny view", 20001, 10, 10, false},
        {"sixteen pixels each in a large view", 100000, 1600, 1000, true},
        {"fewer pixels each", 100001, 1600, 1000, false},
    };
    for (const Case& c : cases) EXPECT_EQ(FewEnoughToStroke(c.items, c.width, c.height), c.strokes) << c.what;

    // The same picture both ways: the whole mesh in a view too small for its
    // strokes, then a part of it in a large one.
    IndexedScene indexed(OUTLINED_MESH, 30000);
    const Scene& scene = indexed.scene;
    RenderedPicture shown;
    // The far points stretch the box to about 1100 by 1500, so the 200 by 200 lattice falls on
    // roughly 7 by 4 of these pixels. Many triangles then share a pixel, which is why the peak
    // must exceed 1.
    QImage small = Blank(40, 30);
    ImageDeviceContext smallDc(small);
    ASSERT_TRUE(RenderScene(smallDc, scene, scene.box, 40, 30, SceneLayers{}, nullptr, {}, &shown));
    EXPECT_EQ(shown.mesh, LayerDetail::Density);
    EXPECT_GT(shown.mostPerPixel, 1u);

    // The same mesh now gets strokes. 400 by 300 pixels allow 7500 items by the pixel rule and the
    // whole mesh was over the floor, so what counts is the items the view holds, not the mesh's
    // total.
    const WorldBox part{20, 20, 40, 35};
    QImage large = Blank(400, 300), whole = Blank(400, 300);
    {
        ImageDeviceContext dc(large);
        ASSERT_TRUE(RenderScene(dc, scene, part, 400, 300, SceneLayers{}, nullptr, {}, &shown));
        ImageDeviceContext wholeDc(whole);
        DrawScene(wholeDc, scene, part, 400, 300);
    }
    EXPECT_EQ(shown.mesh, LayerDetail::Strokes);
    // Strokes through the index are the picture of every triangle.
    EXPECT_TRUE(large == whole);
}

// Ten million lattice points make 80,000 triangles over 40,000 places: an
// index sized on the points had cells far narrower than the triangles, put
// every triangle on the list every view read, and so never drew the mesh;
// and the points' copies, counted as crosses, covered it with their density.
// Here 40 x 40 places of 50 copies each.
TEST(SceneRender, ALatticeOfCopiesShowsItsMeshOnceFewTrianglesAreInView)
{
    PointSet copies;
    for (int copy = 0; copy < 50; ++copy)
        for (int x = 0; x < 40; ++x)
            for (int y = 0; y < 40; ++y) {
                copies.xs.push_back(x);
                copies.ys.push_back(y);
            }
    copies.count = static_cast<int32_t>(copies.xs.size());
    BoxAsLoaded(copies);
    VexaOptions vexa;
    vexa.seed = 3;
    struct Case {
        const char* what;
        CompactMesh mesh;
        MeshStyle style;
    };
    const Case cases[] = {
        {"sweep-line", SweepMesh(copies), OUTLINED_MESH},
        {"Vexa, crosses on", Compact(RunVexa(copies, vexa).Mesh()), FILLED_MESH},
    };
    const WorldBox view{10, 10, 14, 14};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SceneIndex index = BuildSceneIndex(c.mesh);
        // What is counted near the view is what a picture of it reads, and
        // holds every triangle that meets it.
        const int64_t near = index.TrianglesAround(view);
        EXPECT_LE(near, 500) << "of " << c.mesh.TriangleCount();
        const std::vector<int32_t> read = TrianglesNear(index, view);
        EXPECT_EQ(static_cast<int64_t>(read.size()), near);
        const std::vector<int32_t> meeting = TrianglesIn(index, c.mesh, view);
        EXPECT_FALSE(meeting.empty());
        EXPECT_TRUE(std::includes(read.begin(), read.end(), meeting.begin(), meeting.end()));
        EXPECT_EQ(index.TrianglesAround({-1e9, -1e9, 1e9, 1e9}), c.mesh.TriangleCount());

        // The whole set in a view whose stroke budget holds its triangles
        // but not its 80,000 points: strokes and crosses, as drawn whole.
        Scene scene;
        ShowMesh(scene, c.mesh, c.style, {copies.minX, copies.minY, copies.maxX, copies.maxY}, index);
        QImage indexed = Blank(300, 200), whole = Blank(300, 200);
        RenderedPicture shown;
        {
            ImageDeviceContext dc(indexed);
            ASSERT_TRUE(RenderScene(dc, scene, scene.box, 300, 200, SceneLayers{}, nullptr, {}, &shown));
            ImageDeviceContext wholeDc(whole);
            DrawScene(wholeDc, scene, scene.box, 300, 200);
        }
        EXPECT_EQ(shown.mesh, LayerDetail::Strokes);
        if (c.style.placedCrosses) {
            EXPECT_EQ(shown.points, LayerDetail::Strokes);
        }
        EXPECT_TRUE(indexed == whole);
    }
}

TEST(SceneRender, FilledStrokesMatchTheWholeDrawingAtEveryView)
{
    IndexedScene indexed(FILLED_MESH);
    const Scene& scene = indexed.scene;
    // 400 points make fewer than 800 triangles, well under the stroke floor, so no view switches
    // to density and the pictures can be compared pixel by pixel. The third view lies by the far
    // point, where the large triangles are.
    const WorldBox views[] = {scene.box, {0, 0, 100, 100}, {-900, -10, -800, 60}, {150, 150, 151, 151}};
    for (const WorldBox& view : views) {
        QImage indexedImage = Blank(300, 200), wholeImage = Blank(300, 200);
        {
            ImageDeviceContext a(indexedImage), b(wholeImage);
            RenderScene(a, scene, view, 300, 200, SceneLayers{}, nullptr);
            DrawScene(b, scene, view, 300, 200);
        }
        EXPECT_TRUE(indexedImage == wholeImage) << view.minX << " " << view.minY;
    }
}

TEST(RenderRequests, ANewerRequestSupersedesAnOlderOne)
{
    RenderRequests requests;
    RenderRequest first, second;
    first.width = 100;
    second.width = 200;
    const uint64_t older = requests.Submit(first);
    const uint64_t newer = requests.Submit(second);
    // Only the newest is drawn; the older is never handed out.
    std::optional<RenderRequest> next = requests.Take();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->width, 200);
    EXPECT_EQ(next->ticket, newer);
    // Taking a request empties the slot but does not supersede it: the newer ticket stays valid
    // while it is being drawn.
    EXPECT_FALSE(requests.Take());
    EXPECT_TRUE(requests.Superseded(older));
    EXPECT_FALSE(requests.Superseded(newer));

    // A drawing of the older one already under way stops at its first check
    // and leaves the image as it was.
    IndexedScene indexed(FILLED_MESH, 30000);
    QImage image = Blank(64, 48);
    const QImage before = image;
    {
        ImageDeviceContext dc(image);
        EXPECT_FALSE(RenderScene(dc, indexed.scene, indexed.scene.box, 64, 48, SceneLayers{}, nullptr,
                                 [&] { return requests.Superseded(older); }));
    }
    EXPECT_TRUE(image == before);
    {
        // The same drawing with a valid ticket runs to its end and changes the image, which shows
        // that the stop above, and not an empty picture, left it unchanged.
        ImageDeviceContext dc(image);
        EXPECT_TRUE(RenderScene(dc, indexed.scene, indexed.scene.box, 64, 48, SceneLayers{}, nullptr,
                                [&] { return requests.Superseded(newer); }));
    }
    EXPECT_TRUE(image != before);

    // A scene about to change supersedes everything asked for.
    requests.Submit(first);
    // Drops the request still waiting as well, so nothing is handed out for a scene that is about
    // to change.
    requests.SupersedeAll();
    EXPECT_FALSE(requests.Take());
}

}  // namespace

}  // namespace delmesh
