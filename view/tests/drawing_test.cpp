/*
 * Checks the drawing functions through a device context that records each call, so the tests can
 * state exact pixels, pens and brushes. A small hand-made mesh is compacted and drawn directly
 * with DrawTriangles or through a scene, while the remaining tests draw crosses and an empty box.
 * Mesh corners are expected where ScreenCoord puts them and crosses where ScreenCoordSingle does,
 * both with y subtracted from the height because pixels run downwards.
 */
#include <gtest/gtest.h>

#include <delmesh/view/drawing.h>
#include <delmesh/view/scene.h>
#include <delmesh/view/screen_coord.h>
#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/platform/tests/recording_device_context.h>

namespace delmesh {

namespace {

std::vector<DrawCall> Only(const std::vector<DrawCall>& calls, DrawCall::Kind kind)
{
    std::vector<DrawCall> found;
    for (const DrawCall& c : calls)
        if (c.kind == kind) found.push_back(c);
    return found;
}

// A finished Vexa result made by hand: four input points, three
// super-triangle corners (records 4 to 6), one triangle inside the hull, one
// touching the super-triangle, and point 3 given up.
struct HandMadeVexa : ::testing::Test {
    void SetUp() override
    {
        mesh.pointCount = 4;
        mesh.x = FieldArray<double>(xs, sizeof(double));
        mesh.y = FieldArray<double>(ys, sizeof(double));
        mesh.inserted = FieldArray<uint8_t>(inserted, sizeof(uint8_t));
        mesh.records = records;
        mesh.recordCount = 3;
        // Counted once the points and records are in place, and before Compact reads the mesh. Of
        // the three records only {0, 1, 2} counts: the others use corners 4 and 5, which are not
        // below pointCount 4.
        mesh.triangleCount = CountMeshTriangles(mesh);
        compact = Compact(mesh);
    }
    const double xs[7] = {0, 0, 10, 5, -1000, 5, 1000};
    const double ys[7] = {0, 10, 0, 5, -1000, 2000, -1000};
    const uint8_t inserted[7] = {1, 1, 1, 0, 1, 1, 1};
    const TriangleRecord records[3] = {
        {0, 1, 2, -1, -1, -1, false}, {0, 4, 1, -1, -1, -1, false}, {2, 1, 5, -1, -1, -1, false}};
    MeshView mesh;
    // What a command keeps of it, and draws.
    CompactMesh compact;
    // Declared before dc because members are built in this order and dc records into it.
    std::vector<DrawCall> calls;
    RecordingDeviceContext dc{calls};
};

}  // namespace

TEST_F(HandMadeVexa, FilledMeshSkipsEveryTriangleTouchingTheSuperTriangle)
{
    EXPECT_EQ(mesh.triangleCount, 1);
    // The box is 12 units wide on 120 pixels, ten pixels a unit. World 0 lies one unit inside, so
    // it maps to x = 10 and y = 120 - 10 = 110; world 10 maps to x = 110 and y = 10.
    DrawTriangles(dc, compact, FILLED_MESH, {-1, -1, 11, 11}, 120, 120);
    std::vector<DrawCall> polygons = Only(calls, DrawCall::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    const std::vector<PixelPoint>& c = polygons[0].points;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].x, ScreenCoord(0, -1, 12, 120));
    EXPECT_EQ(c[0].y, 120 - ScreenCoord(0, -1, 12, 120));
    EXPECT_EQ(c[1].y, 120 - ScreenCoord(10, -1, 12, 120));
    EXPECT_EQ(c[2].x, ScreenCoord(10, -1, 12, 120));
    EXPECT_EQ(polygons[0].brush, (Brush{GREEN}));
    EXPECT_EQ(polygons[0].pen, (Pen{PenStyle::Solid, 1, RED}));
    // Drawing must leave the context with the pen and brush it came with, or the next layer would
    // inherit these.
    EXPECT_EQ(dc.CurrentPen(), DEFAULT_PEN);
    EXPECT_EQ(dc.CurrentBrush(), DEFAULT_BRUSH);
}

TEST_F(HandMadeVexa, OutlinedAndClusterStylesDrawLinesInTheirPenAndNoPolygon)
{
    // The one inner triangle has edges of 10 and 14.1: a threshold of 15
    // keeps it, 12 drops it.
    struct Case {
        MeshStyle style;
        size_t lines;
        Pen pen;
    };
    // At a threshold of 12 the two edges of 10 vanish along with the long one: a triangle is kept
    // or dropped whole, by its longest edge.
    const Case cases[] = {
        {OUTLINED_MESH, 3, TRIANGLE_PEN}, {ClusterStyle(15), 3, CLUSTER_PEN}, {ClusterStyle(12), 0, CLUSTER_PEN}};
    for (const Case& c : cases) {
        // The recorder only appends, so without this each case would also count the lines of the
        // one before.
        calls.clear();
        DrawTriangles(dc, compact, c.style, {-1, -1, 11, 11}, 120, 120);
        EXPECT_TRUE(Only(calls, DrawCall::Polygon).empty());
        std::vector<DrawCall> lines = Only(calls, DrawCall::LineTo);
        ASSERT_EQ(lines.size(), c.lines);
        for (const DrawCall& line : lines) EXPECT_EQ(line.pen, c.pen);
        EXPECT_EQ(dc.CurrentPen(), DEFAULT_PEN);
    }
}

TEST_F(HandMadeVexa, PlacedPointsGiveAGivenUpPointNoCross)
{
    Scene scene;
    ShowMesh(scene, compact, FILLED_MESH, {-1, -1, 11, 11});
    // With edges and fill off, the crosses are the only source of lines, and the count below can
    // be exact.
    SceneLayers crossesOnly;
    crossesOnly.edges = false;
    crossesOnly.fill = LayerChoice::Hidden;
    DrawScene(dc, scene, scene.box, 120, 120, crossesOnly);
    EXPECT_EQ(Only(calls, DrawCall::LineTo).size(), 6u) << "three crosses of two strokes";
    for (const DrawCall& move : Only(calls, DrawCall::MoveTo)) {
        // Point 3 at (5, 5) would centre a cross on this pixel.
        int px = ScreenCoordSingle(5, -1, 12, 120);
        // Point 3 maps to 6 * 120 / 12 = 60 both ways, so its cross would begin with a move to
        // (57, 60).
        EXPECT_FALSE(move.points[0].x == px - 3 && move.points[0].y == 120 - ScreenCoordSingle(5, -1, 12, 120));
    }
}

TEST(Drawing, ACrossIsTwoSegmentsThreePixelsEachWay)
{
    std::vector<DrawCall> calls;
    RecordingDeviceContext dc(calls);
    DrawCross(dc, 10, 20);
    ASSERT_EQ(calls.size(), 4u);
    // The horizontal stroke comes first. The next test relies on this when it reads a cross's
    // first call as its centre less three in x.
    const int expected[4][2] = {{7, 20}, {13, 20}, {10, 17}, {10, 23}};
    const DrawCall::Kind kinds[4] = {DrawCall::MoveTo, DrawCall::LineTo, DrawCall::MoveTo, DrawCall::LineTo};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[i].kind, kinds[i]);
        EXPECT_EQ(calls[i].points[0].x, expected[i][0]);
        EXPECT_EQ(calls[i].points[0].y, expected[i][1]);
    }
}

TEST(Drawing, CrossesMapThroughSinglePrecisionWithYUpsideDown)
{
    const double xs[] = {0.0, 0.3, 0.15};
    const double ys[] = {0.3, 0.0, 0.15};
    std::vector<DrawCall> calls;
    RecordingDeviceContext dc(calls);
    // The null in place of the inserted flags gives every point a cross: three points at four
    // calls each make the 12 calls below.
    DrawCrosses(dc, xs, ys, nullptr, 3, {0.0, 0.0, 0.3, 0.3}, 3, 3);
    ASSERT_EQ(calls.size(), 12u);
    // Through single precision 0.3 maps to 2 where the double mapping gives
    // 3: (minX, maxY) lands on row 3 - 2 = 1, not 0, and x = maxX on column 2.
    EXPECT_EQ(calls[0].points[0].x, -3);
    EXPECT_EQ(calls[0].points[0].y, 1);
    // Call 4 opens the second cross. Its y of 0 maps to 3 - 0 = 3, one row below the last of a
    // picture three rows high.
    EXPECT_EQ(calls[4].points[0].x, 2 - 3);
    EXPECT_EQ(calls[4].points[0].y, 3);
}

TEST(Drawing, AnEmptyBoxDrawsNoCross)
{
    PointSet points;
    points.count = 1;
    points.xs = {1.0, 0.0};
    points.ys = {1.0, 0.0};
    // The box is reset after the point is set and not widened around it, so the scene holds a
    // point but has no area to map it through.
    ResetBox(points);
    std::vector<DrawCall> calls;
    RecordingDeviceContext dc(calls);
    Scene scene;
    ShowCrosses(scene, points);
    DrawScene(dc, scene, scene.box, 100, 100);
    EXPECT_TRUE(calls.empty());
}

}  // namespace delmesh
