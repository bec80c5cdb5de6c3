/*
 * Compares the scene index with one built item by item on the same grid, and the pictures drawn
 * through both, for several thread counts. ReferencePlace finds an item's cell and its place
 * there, ReferenceFill lists the items cell by cell, and ReferenceIndex joins the two for points
 * and triangles. A new index is unfinished and holds a binning that can already draw the whole
 * view; asking for its cells gives the finished form. The order in the tests therefore matters:
 * the first picture has to be drawn before Points or Triangles is called.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <thread>

#include <delmesh/commands/triangulate.h>
#include <delmesh/platform/image/image_device_context.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/work/work_threads.h>
#include <delmesh/view/scene_index.h>
#include <delmesh/view/scene_render.h>

namespace delmesh {

namespace {

// The index built the plain way, one item after another and one cell at a
// time, with the grid the index chose: what every faster build must equal.
void ReferenceFill(CellItems& cells, const IndexGrid& grid, const std::vector<std::pair<int32_t, int32_t>>& cellOf,
                   const std::vector<uint32_t>& placeOf)
{
    // Both factors are widened before multiplying, so a fine grid cannot overflow 32 bits.
    const size_t cellCount = static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows);
    // Items are appended in the order they come, so numbers rise within each cell. The faster
    // build has to reproduce that order, not just the same sets.
    std::vector<std::vector<std::pair<int32_t, uint32_t>>> byCell(cellCount);
    for (size_t n = 0; n < cellOf.size(); ++n)
        byCell[static_cast<size_t>(cellOf[n].first)].push_back({cellOf[n].second, placeOf[n]});
    cells = CellItems{};
    // The leading 0 makes one more start than cells, and cell c runs from start[c] up to start[c +
    // 1]. Cells of 2, 0 and 3 items give 0, 2, 2, 5.
    cells.start.push_back(0);
    for (const auto& inCell : byCell) {
        for (const auto& [item, place] : inCell) {
            cells.items.push_back(item);
            cells.places.push_back(place);
        }
        cells.start.push_back(static_cast<int32_t>(cells.items.size()));
    }
}

// An item's cell and its place in it, to 1/65536 of the cell each way.
std::pair<int32_t, uint32_t> ReferencePlace(const IndexGrid& grid, double x, double y)
{
    const double u = (x - grid.minX) / grid.cellWidth, v = (y - grid.minY) / grid.cellHeight;
    auto cellOf = [](double f, int32_t count) {
        // The cap at 1e9 keeps the cast within 32 bits, and count - 1 pulls an item on the far
        // edge into the last cell. With 10 columns, f = 10.0 gives column 9.
        return f >= 0.0 ? std::min(static_cast<int32_t>(std::min(f, 1e9)), count - 1) : 0;
    };
    const int32_t column = cellOf(u, grid.columns), row = cellOf(v, grid.rows);
    // An item on the far edge lies a full cell from its cell's start and would give 65536, which
    // needs 17 bits; the clamp holds it to 65535.
    auto step = [](double f) { return static_cast<uint32_t>(std::clamp(f * 65536.0, 0.0, 65535.0)); };
    // Cells are numbered row by row. The place packs the step across in the low 16 bits and the
    // step along the rows in the high 16: half a cell and a quarter of a cell give 0x40008000.
    return {row * grid.columns + column, step(u - column) | (step(v - row) << 16)};
}

// Takes the grid from the index under test, since this checks how the cells are filled and not how
// the grid is chosen.
SceneIndex ReferenceIndex(const CompactMesh& mesh, const IndexGrid& grid)
{
    CellItems triangles, points;
    std::vector<int32_t> largeTriangles;
    std::vector<std::pair<int32_t, int32_t>> cellOf;
    std::vector<uint32_t> placeOf;
    for (int32_t p = 0; p < mesh.PointCount(); ++p) {
        const auto [cell, place] = ReferencePlace(grid, mesh.xs[p], mesh.ys[p]);
        cellOf.push_back({cell, p});
        placeOf.push_back(place);
    }
    ReferenceFill(points, grid, cellOf, placeOf);
    cellOf.clear();
    placeOf.clear();
    for (int32_t t = 0; t < mesh.TriangleCount(); ++t) {
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        const double x[3] = {mesh.xs[r.i], mesh.xs[r.j], mesh.xs[r.k]};
        const double y[3] = {mesh.ys[r.i], mesh.ys[r.j], mesh.ys[r.k]};
        const double wide = *std::max_element(x, x + 3) - *std::min_element(x, x + 3);
        const double tall = *std::max_element(y, y + 3) - *std::min_element(y, y + 3);
        // Large triangles go to a list of their own in place of a cell. Written as a negation so
        // that an extent that is not a number also counts as large.
        if (!(wide <= TRIANGLE_REACH * grid.cellWidth && tall <= TRIANGLE_REACH * grid.cellHeight)) {
            largeTriangles.push_back(t);
            continue;
        }
        // Each remaining triangle is filed once, by its centroid. As it is at most TRIANGLE_REACH
        // cells wide and tall, no corner lies further than that from the cell's item.
        const auto [cell, place] = ReferencePlace(grid, (x[0] + x[1] + x[2]) / 3.0, (y[0] + y[1] + y[2]) / 3.0);
        cellOf.push_back({cell, t});
        placeOf.push_back(place);
    }
    ReferenceFill(triangles, grid, cellOf, placeOf);
    return FinishedIndex(mesh, grid, std::move(triangles), largeTriangles, std::move(points));
}

void ExpectSameCells(const CellItems& got, const CellItems& want, const char* what)
{
    EXPECT_TRUE(got.start == want.start) << what << ": cell starts differ";
    EXPECT_TRUE(got.items == want.items) << what << ": items differ";
    EXPECT_TRUE(got.places == want.places) << what << ": places differ";
}

// Sets the thread count for one scope. The destructor puts it back to 0 even when a failed ASSERT
// leaves the test early, so later tests do not inherit it.
struct ThreadCountGuard {
    explicit ThreadCountGuard(int32_t threads) { SetWorkThreads(threads); }
    ~ThreadCountGuard() { SetWorkThreads(0); }
};

QImage FullView(const CompactMesh& mesh, SceneIndex index, const MeshStyle& style, const WorldBox& box)
{
    Scene scene;
    ShowMesh(scene, mesh, style, box, std::move(index));
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageDeviceContext dc(image);
    // An EXPECT, because an ASSERT returns without a value and cannot stand in a function that
    // returns an image.
    EXPECT_TRUE(RenderScene(dc, scene, scene.box, image.width(), image.height(), SceneLayers{}, nullptr));
    return image;
}

}  // namespace

// Large enough for the build to cut its passes into several parts, on tie-
// heavy, uniform and shuffled results; the index and the picture drawn
// through it must not depend on the number of threads that built it.
TEST(SceneIndexBuild, EqualsThePlainBuildOnEveryThreadCount)
{
    struct Case {
        const char* what;
        InputKind kind;
        bool vexa;
        MeshStyle style;
    };
    const Case cases[] = {
        {"lattice with copies, sweep", InputKind::LATTICE, false, OUTLINED_MESH},
        {"uniform, sweep", InputKind::UNIFORM, false, OUTLINED_MESH},
        {"uniform, Vexa (shuffled)", InputKind::UNIFORM, true, FILLED_MESH},
        {"regular grid, Vexa", InputKind::REGULAR_GRID, true, FILLED_MESH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PointSet points = MakeInput(c.kind, 150000, 3);
        CompactMesh mesh;
        if (c.vexa) {
            VexaOptions options;
            options.seed = 3;
            // The run's result is a temporary that ends with this statement, so the compact mesh
            // has to be made from it here.
            mesh = Compact(RunVexa(points, options).Mesh());
        } else {
            mesh = Compact(RunSweep(points).Mesh());
        }
        const WorldBox box{points.minX, points.minY, points.maxX, points.maxY};
        ASSERT_GT(std::max(mesh.PointCount(), mesh.TriangleCount()), 2 * 65536);
        QImage first;
        for (int32_t threads : {1, 2, 3, 8}) {
            SCOPED_TRACE(threads);
            ThreadCountGuard guard(threads);
            const SceneIndex index = BuildSceneIndex(mesh);
            // The whole view is drawn from the binning, before the index is
            // finished; the same view through the finished cells must match.
            ASSERT_FALSE(index.Finished());
            const QImage picture = FullView(mesh, index, c.style, box);
            ASSERT_FALSE(index.Finished()) << "the first picture finished the index";
            const SceneIndex reference = ReferenceIndex(mesh, index.grid);
            ExpectSameCells(index.Points(), reference.Points(), "points");
            ExpectSameCells(index.Triangles(), reference.Triangles(), "triangles");
            // An ASSERT, since the loop below indexes both lists by the length of the first.
            ASSERT_EQ(index.CoarseLevels().size(), reference.CoarseLevels().size());
            for (size_t level = 0; level < index.CoarseLevels().size(); ++level)
                EXPECT_TRUE(index.CoarseLevels()[level].binned == reference.CoarseLevels()[level].binned) << level;
            // The points without any triangles, so that the index built from bare coordinate
            // arrays can be held against the same plain build.
            CompactMesh crosses;
            crosses.xs = mesh.xs;
            crosses.ys = mesh.ys;
            const SceneIndex pointIndex = BuildPointIndex(crosses.xs.data(), crosses.ys.data(), crosses.PointCount());
            ExpectSameCells(pointIndex.Points(), ReferenceIndex(crosses, pointIndex.grid).Points(), "points alone");
            // Only the picture of the first thread count is compared with the reference; the
            // others need only equal that first one.
            if (first.isNull()) {
                first = picture;
                EXPECT_TRUE(picture == FullView(mesh, reference, c.style, box));
            }
            EXPECT_TRUE(picture == first);
        }
    }
}

// The drawing thread draws the first picture from the binning while another
// thread may finish the index: the binning it holds stays until it lets go,
// and every thread sees the same finished cells.
TEST(SceneIndexBuild, FinishesOnceWhileAnotherThreadDrawsFromTheFiling)
{
    PointSet points = MakeInput(InputKind::UNIFORM, 100000, 5);
    VexaOptions options;
    options.seed = 5;
    const CompactMesh mesh = Compact(RunVexa(points, options).Mesh());
    const WorldBox box{points.minX, points.minY, points.maxX, points.maxY};
    const SceneIndex index = BuildSceneIndex(mesh);
    // Taken before the threads start, because once one of them finishes the index there is no
    // binning left to ask for.
    std::shared_ptr<const BinnedItems> held = index.UnfinishedTriangles();
    ASSERT_TRUE(held);
    QImage drawn;
    std::thread drawing([&] { drawn = FullView(mesh, index, FILLED_MESH, box); });
    std::thread finishing([&] { index.Finish(); });
    // This thread asks for the cells while the other two may still be at work, so drawing,
    // finishing and reading overlap.
    const CellItems& cells = index.Triangles();
    // Both threads are joined before the checks, as drawn is written by one of them and the
    // finished state is settled only after the other.
    drawing.join();
    finishing.join();
    EXPECT_TRUE(index.Finished());
    EXPECT_FALSE(index.UnfinishedTriangles());
    EXPECT_EQ(held->count, mesh.TriangleCount()) << "the binning held went away";
    // The same address shows that the cells were made once and not replaced by a later call.
    EXPECT_EQ(&cells, &index.Triangles());
    EXPECT_TRUE(drawn == FullView(mesh, index, FILLED_MESH, box));
}

}  // namespace delmesh
