/*
 * Files triangles and points into a uniform grid, so that a view or a rectangle query reads the
 * cells nearby instead of the whole mesh. Each item first gets a cell and a place inside it, and a
 * two-step counting sort then lays the items out in cell order. BuildSceneIndex does just the
 * first step for triangles; Finish does the rest once, when a query first needs the cells.
 * Triangles too large for the grid go to coarser levels, kept as lists sorted by cell. Triangle
 * queries widen their range by TRIANGLE_REACH cells, since a triangle is filed under its centroid
 * alone.
 */
#include <delmesh/view/scene_index.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>

#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/work/work_threads.h>

namespace delmesh {

namespace {

// Enough items per cell that a triangle seldom spans more than one, few
// enough that a zoomed-in view reads little beyond what it shows.
constexpr double ITEMS_PER_CELL = 8.0;
// At most 8192 x 8192 = 67,108,864 cells, so a cell number fits in an int32_t.
constexpr int32_t MAX_CELLS_PER_SIDE = 8192;
// A place inside a cell is kept in 65,536 steps along each axis: 16 bits for x and 16 for y,
// packed into one uint32_t.
constexpr double PLACE_STEPS = 65536.0;
constexpr int32_t PREFETCH_AHEAD = 16;

IndexGrid GridFor(const double* xs, const double* ys, int32_t count, int64_t items)
{
    IndexGrid grid;
    // Without points the grid stays at its defaults, which callers recognise by columns being 0.
    if (count <= 0) return grid;
    double minX = xs[0], maxX = minX, minY = ys[0], maxY = minY;
    for (int32_t i = 1; i < count; ++i) {
        minX = std::min(minX, xs[i]);
        maxX = std::max(maxX, xs[i]);
        minY = std::min(minY, ys[i]);
        maxY = std::max(maxY, ys[i]);
    }
    double width = maxX - minX, height = maxY - minY;
    // A flat or single-point set still gets cells of some size.
    const double extent = std::max(width, height);
    // Written as a negation so that a NaN extent also lands here, along with zero and infinite
    // ones.
    if (!(extent > 0.0) || !std::isfinite(extent)) {
        width = height = 1.0;
    } else {
        width = std::max(width, extent * 1e-6);
        height = std::max(height, extent * 1e-6);
    }
    // The columns are chosen to make cells roughly square. 80,000 items want 10,000 cells; on a
    // box four times as wide as high that gives sqrt(40,000) = 200 columns and 10,000 / 200 = 50
    // rows.
    const double cells = std::max(1.0, static_cast<double>(items) / ITEMS_PER_CELL);
    const double side = std::sqrt(cells * width / height);
    grid.columns = static_cast<int32_t>(std::clamp(std::ceil(side), 1.0, double(MAX_CELLS_PER_SIDE)));
    // Worked out from the rounded and clamped column count, so that the total stays near the
    // number of cells wanted.
    grid.rows = static_cast<int32_t>(std::clamp(std::ceil(cells / grid.columns), 1.0, double(MAX_CELLS_PER_SIDE)));
    // A sliver more than the extent, so that the maximum falls inside the
    // last cell rather than on its far side.
    grid.cellWidth = width * (1.0 + 1e-9) / grid.columns;
    grid.cellHeight = height * (1.0 + 1e-9) / grid.rows;
    grid.minX = minX;
    grid.minY = minY;
    return grid;
}

int32_t Clamp(double v, int32_t count)
{
    // The limits are tested on the double, because casting one that does not fit an int32_t is
    // undefined. Negative values and NaN give 0; with a count of 10, 9.7 and 12.0 both give 9.
    if (!(v >= 0.0)) return 0;
    if (v >= count - 1) return count - 1;
    return static_cast<int32_t>(v);
}

BinnedItem BinAt(const IndexGrid& grid, double x, double y)
{
    // Positions in units of cells. With 10 columns, u = 3.25 and v = 1.5 give column 3, row 1 and
    // so cell 13; the place holds 0.25 * 65,536 = 16,384 for x in the low half and 32,768 for y in
    // the high half.
    const double u = (x - grid.minX) / grid.cellWidth, v = (y - grid.minY) / grid.cellHeight;
    const int32_t column = Clamp(u, grid.columns), row = Clamp(v, grid.rows);
    const auto step = [](double f) {
        return static_cast<uint32_t>(std::clamp(f * PLACE_STEPS, 0.0, PLACE_STEPS - 1.0));
    };
    return {row * grid.columns + column, step(u - column) | (step(v - row) << 16)};
}

// Binning goes in two steps, so that no step writes all over memory: the
// items first go to bands of BAND_CELLS consecutive cells, few enough bands
// that writing to all of them at once stays in the caches; then each band,
// whose items fit in the caches, goes to its cells. Both steps keep the
// items' order, so each cell holds its items in ascending order, whatever
// the number of parts the work was cut into.
constexpr int32_t BAND_SHIFT = 10;
constexpr int32_t BAND_CELLS = 1 << BAND_SHIFT;

// Carries the cell and the place along with the item, so that the second step reads its band alone
// and does not go back to the binned array.
struct BandItem {
    int32_t cell;
    uint32_t place;
    int32_t item;
};

// Used in a fixed order: construct, run BinPart once for each part, then Fill, which reads what
// all the parts have left behind. Different parts may be binned on different threads, as each
// writes its own slice of the items and its own counts.
class BandedBinning {
public:
    BandedBinning(const IndexGrid& grid, int32_t count)
        : cellCount(static_cast<size_t>(grid.columns) * static_cast<size_t>(grid.rows)),
          bandCount((cellCount + BAND_CELLS - 1) / BAND_CELLS),
          binned(std::make_shared<BinnedItems>())
    {
        binned->items = NewLargeArray<BinnedItem>(static_cast<size_t>(count));
        binned->count = count;
        // Enough items per part to be worth a thread.
        constexpr int32_t SMALLEST_PART = 1 << 16;
        constexpr int32_t MOST_PARTS = 64;
        // With 8 threads, 1,000,000 items allow min(32, 15) = 15 parts. Fewer than 65,536 items
        // divide to 0 and are clamped to a single part.
        parts = std::clamp(std::min(4 * WorkThreads(), count / SMALLEST_PART), 1, MOST_PARTS);
        inBand.resize(static_cast<size_t>(parts));
    }

    int32_t Parts() const { return parts; }
    int32_t First(int32_t part) const
    {
        // Multiplied in 64 bits, as the count times the part can overflow 32. Ten items in four
        // parts start at 0, 2, 5 and 7, and First(4) is 10, so the parts meet without gaps or
        // overlaps.
        return static_cast<int32_t>(static_cast<int64_t>(binned->count) * part / parts);
    }
    // Shared ownership lets a reader keep the binned items after the binning itself is gone.
    std::shared_ptr<const BinnedItems> Binned() const { return binned; }

    // Bins every item of the part: bin(n) gives item n's place, or
    // NOT_BINNED for none.
    template <typename BinItem> void BinPart(int32_t part, const BinItem& bin)
    {
        std::vector<int32_t>& counts = inBand[static_cast<size_t>(part)];
        // Starts from zero each time, so binning a part again does not count its items twice.
        counts.assign(bandCount, 0);
        BinnedItem* items = binned->items.get();
        for (int32_t n = First(part), last = First(part + 1); n < last; ++n) {
            const BinnedItem f = bin(n);
            items[n] = f;
            // Counts by band, which is the cell number without its low 10 bits: cell 2,500 is in
            // band 2. Items marked NOT_BINNED are left out, so Fill reserves no room for them.
            if (f.cell != NOT_BINNED) ++counts[static_cast<size_t>(f.cell >> BAND_SHIFT)];
        }
    }

    // The binned items into the cells. The binning is left as it is, so that
    // a fill that failed can be tried again; its owner lets it go.
    void Fill(CellItems& cells) const
    {
        // Each part's counts become where its next item of the band goes.
        std::vector<std::vector<int32_t>> next = inBand;
        std::vector<int32_t> bandStart(bandCount + 1);
        int32_t at = 0;
        // A running sum over bands, and over the parts within each band. If two parts counted 3
        // and 2 items for band 0 and 4 and 1 for band 1, they write from 0 and 3, then from 5 and
        // 9, and the bands start at 0 and 5 and end at 10.
        for (size_t b = 0; b < bandCount; ++b) {
            bandStart[b] = at;
            for (std::vector<int32_t>& counts : next) {
                const int32_t n = counts[b];
                counts[b] = at;
                at += n;
            }
        }
        bandStart[bandCount] = at;
        LargeArray<BandItem> banded = NewLargeArray<BandItem>(static_cast<size_t>(at));
        const BinnedItem* items = binned->items.get();
        RunInParallel(parts, [&](int32_t part) {
            // Each part has its own reserved slots in each band, so the threads need no lock.
            // Lower parts hold lower items and come first, which keeps each band in ascending
            // order.
            int32_t* slot = next[static_cast<size_t>(part)].data();
            for (int32_t n = First(part), last = First(part + 1); n < last; ++n) {
                const BinnedItem f = items[n];
                if (f.cell == NOT_BINNED) continue;
                banded[slot[f.cell >> BAND_SHIFT]++] = {f.cell, f.place, n};
            }
        });

        // Built aside and moved into cells at the very end, so an allocation that fails on the way
        // leaves the caller's cells as they were.
        CellItems filled;
        // One entry more than there are cells: cell c holds the items from start[c] up to start[c
        // + 1], and the last entry closes the last cell.
        filled.start.resize(cellCount + 1);
        filled.items.resize(static_cast<size_t>(at));
        filled.places.resize(static_cast<size_t>(at));
        filled.start[cellCount] = at;
        const int32_t bandParts = static_cast<int32_t>(std::min<size_t>(bandCount, 4 * static_cast<size_t>(parts)));
        RunInParallel(bandParts, [&](int32_t part) {
            std::vector<int32_t> nextInCell(BAND_CELLS);
            const size_t firstBand = bandCount * static_cast<size_t>(part) / static_cast<size_t>(bandParts);
            const size_t lastBand = bandCount * static_cast<size_t>(part + 1) / static_cast<size_t>(bandParts);
            for (size_t b = firstBand; b < lastBand; ++b) {
                const size_t firstCell = b * BAND_CELLS;
                // The last band may be short: 2,500 cells make three bands, the third with 452
                // cells.
                const size_t cellsHere = std::min<size_t>(BAND_CELLS, cellCount - firstCell);
                std::fill(nextInCell.begin(), nextInCell.end(), 0);
                const BandItem* from = banded.get() + bandStart[b];
                const BandItem* to = banded.get() + bandStart[b + 1];
                for (const BandItem* i = from; i != to; ++i) ++nextInCell[static_cast<size_t>(i->cell) - firstCell];
                // Turns the counts into start positions. In a band that begins at 100, cells with
                // 2, 0 and 3 items start at 100, 102 and 102; an empty cell shares its start with
                // the next one.
                int32_t cellAt = bandStart[b];
                for (size_t c = 0; c < cellsHere; ++c) {
                    filled.start[firstCell + c] = cellAt;
                    const int32_t n = nextInCell[c];
                    nextInCell[c] = cellAt;
                    cellAt += n;
                }
                // Walks the band front to back a second time, so items of the same cell keep their
                // ascending order.
                for (const BandItem* i = from; i != to; ++i) {
                    const int32_t slot = nextInCell[static_cast<size_t>(i->cell) - firstCell]++;
                    filled.items[static_cast<size_t>(slot)] = i->item;
                    filled.places[static_cast<size_t>(slot)] = i->place;
                }
            }
        });
        cells = std::move(filled);
    }

private:
    size_t cellCount;
    size_t bandCount;
    int32_t parts = 1;
    std::shared_ptr<BinnedItems> binned;
    std::vector<std::vector<int32_t>> inBand;
};

// point(n) gives point n's x and y.
template <typename PointAt> void BinPoints(BandedBinning& binning, const IndexGrid& grid, const PointAt& point)
{
    // The parts may run at the same time, so point must do no more than read.
    RunInParallel(binning.Parts(), [&](int32_t part) {
        binning.BinPart(part, [&](int32_t n) {
            const auto [x, y] = point(n);
            return BinAt(grid, x, y);
        });
    });
}

struct PointXY {
    double x, y;
};

// The corners of a shuffled result lie anywhere in memory: with both
// coordinates side by side, a corner is one read rather than two.
LargeArray<PointXY> SideBySide(const CompactMesh& mesh)
{
    LargeArray<PointXY> points = NewLargeArray<PointXY>(mesh.xs.size());
    for (size_t p = 0; p < mesh.xs.size(); ++p) points[p] = {mesh.xs[p], mesh.ys[p]};
    return points;
}

// On one thread, as is the copy above. Both wait on memory rather than on a
// core: for twenty million triangles of a shuffled result a second thread
// took the binning from about 0.55 s to 0.4 s of clock, and cost 0.1-0.4 s
// more CPU time.
std::unique_ptr<BandedBinning> BinTriangles(const IndexGrid& grid, const CompactMesh& mesh, const PointXY* at,
                                            std::vector<int32_t>& largeTriangles)
{
    const TriangleRecord* triangles = mesh.triangles.data();
    auto binning = std::make_unique<BandedBinning>(grid, mesh.TriangleCount());
    // The parts go one after another, so the shared list of large triangles needs no lock and
    // comes out in ascending order, which FileCoarse relies on.
    for (int32_t part = 0; part < binning->Parts(); ++part) {
        const int32_t last = binning->First(part + 1);
        binning->BinPart(part, [&](int32_t t) {
            // Asking for the corners of a triangle further on while this one
            // is binned keeps many reads in flight instead of waiting for
            // each in turn.
            if (t + PREFETCH_AHEAD < last) {
                const TriangleRecord& ahead = triangles[t + PREFETCH_AHEAD];
                __builtin_prefetch(at + ahead.i);
                __builtin_prefetch(at + ahead.j);
                __builtin_prefetch(at + ahead.k);
            }
            const TriangleRecord& r = triangles[t];
            const PointXY a = at[r.i], b = at[r.j], c = at[r.k];
            const double minX = std::min({a.x, b.x, c.x}), maxX = std::max({a.x, b.x, c.x});
            const double minY = std::min({a.y, b.y, c.y}), maxY = std::max({a.y, b.y, c.y});
            // The limit that makes the widened queries work: no point of a triangle this size is
            // more than TRIANGLE_REACH cells from its centroid in either direction, so a range
            // widened by that many cells finds it. The negated test also sends NaN extents to the
            // large ones.
            if (!(maxX - minX <= TRIANGLE_REACH * grid.cellWidth && maxY - minY <= TRIANGLE_REACH * grid.cellHeight)) {
                largeTriangles.push_back(t);
                return BinnedItem{NOT_BINNED, 0};
            }
            return BinAt(grid, (a.x + b.x + c.x) / 3.0, (a.y + b.y + c.y) / 3.0);
        });
    }
    return binning;
}

IndexGrid CoarserGrid(const IndexGrid& grid)
{
    // The origin stays and the cell counts round up, so the coarser grid still covers all of the
    // finer one. A grid of a single cell stays at one, while its cell grows.
    IndexGrid coarser = grid;
    coarser.cellWidth *= COARSER_BY;
    coarser.cellHeight *= COARSER_BY;
    coarser.columns = (grid.columns + COARSER_BY - 1) / COARSER_BY;
    coarser.rows = (grid.rows + COARSER_BY - 1) / COARSER_BY;
    return coarser;
}

bool Holds(const IndexGrid& grid, double wide, double tall)
{
    return wide <= TRIANGLE_REACH * grid.cellWidth && tall <= TRIANGLE_REACH * grid.cellHeight;
}

// corners(t, x, y) gives triangle t's corners.
template <typename Corners>
std::vector<CoarseLevel> FileCoarse(const IndexGrid& grid, const std::vector<int32_t>& large, const Corners& corners)
{
    std::vector<CoarseLevel> levels;
    for (int32_t t : large) {
        double x[3], y[3];
        corners(t, x, y);
        const double wide = std::max({x[0], x[1], x[2]}) - std::min({x[0], x[1], x[2]});
        const double tall = std::max({y[0], y[1], y[2]}) - std::min({y[0], y[1], y[2]});
        // Level 0 is already one step coarser than the grid, because a triangle in this list was
        // too large for the grid itself.
        IndexGrid level = CoarserGrid(grid);
        size_t n = 0;
        // The single cell of the coarsest level spans the points, and so
        // every triangle, whatever rounding says.
        while (!Holds(level, wide, tall) && (level.columns > 1 || level.rows > 1)) {
            level = CoarserGrid(level);
            ++n;
        }
        // Levels are added in order up to n, each one step coarser than the one before, so
        // levels[n] has the same grid as level above. If the first large triangle needs n = 2,
        // levels 0 and 1 are created too and may stay empty.
        while (levels.size() <= n) {
            levels.push_back({levels.empty() ? CoarserGrid(grid) : CoarserGrid(levels.back().grid), {}});
        }
        const BinnedItem f = BinAt(level, (x[0] + x[1] + x[2]) / 3.0, (y[0] + y[1] + y[2]) / 3.0);
        levels[n].binned.push_back({f.cell, t});
    }
    // Triangles come in ascending order: sorting by cell alone keeps it.
    for (CoarseLevel& level : levels)
        std::stable_sort(level.binned.begin(), level.binned.end(),
                         [](const CoarseItem& a, const CoarseItem& b) { return a.cell < b.cell; });
    return levels;
}

// Visits the triangles of the level's cells in the range.
template <typename Visit> void VisitLevel(const CoarseLevel& level, const CellRange& range, const Visit& visit)
{
    const auto byCell = [](const CoarseItem& item, int32_t cell) { return item.cell < cell; };
    for (int32_t row = range.row0; row <= range.row1; ++row) {
        const int32_t first = row * level.grid.columns;
        // The cells of a row have consecutive numbers, so two binary searches bound the whole
        // stretch of columns in the sorted list. The visitor is called once per row, also when
        // that stretch is empty.
        auto from = std::lower_bound(level.binned.begin(), level.binned.end(), first + range.column0, byCell);
        auto to = std::lower_bound(from, level.binned.end(), first + range.column1 + 1, byCell);
        visit(from, to);
    }
}

bool WholeGrid(const IndexGrid& grid, const CellRange& range)
{
    return range.column0 == 0 && range.row0 == 0 && range.column1 == grid.columns - 1 && range.row1 == grid.rows - 1;
}

const CellItems NO_CELLS;
const std::vector<CoarseLevel> NO_LEVELS;

}  // namespace

// What Finish, a const method, changes through the pointer. Until finished is set, the cells and
// the two members for unfinished work are touched under the mutex; after that the cells are read
// without it.
struct SceneIndex::Parts {
    std::mutex finishing;
    std::atomic<bool> finished{false};
    CellItems triangles, points;
    std::vector<CoarseLevel> coarse;
    // Known from the start, so a count over the whole grid can be answered without finishing.
    int64_t pointCount = 0, triangleCount = 0;
    // Until finished. The points are binned only then, from the copy the
    // triangles were binned with: the first picture of a mesh needs none.
    std::unique_ptr<BandedBinning> triangleBinning;
    LargeArray<PointXY> pointsToFile;
};

SceneIndex::SceneIndex(const IndexGrid& grid, std::shared_ptr<Parts> parts) : grid(grid), parts(std::move(parts)) {}

// An index without parts counts as finished, so the methods that go on to use parts after this
// test do not meet a null pointer. The acquire pairs with the release in Finish: a thread that
// sees true also sees the filled cells.
bool SceneIndex::Finished() const { return !parts || parts->finished.load(std::memory_order_acquire); }

void SceneIndex::Finish() const
{
    if (Finished()) return;
    std::lock_guard<std::mutex> hold(parts->finishing);
    // Several threads can get past the first test together. Those that waited for the lock find
    // the work done here; the mutex already orders the memory, so a relaxed load is enough.
    if (parts->finished.load(std::memory_order_relaxed)) return;
    if (parts->triangleBinning) parts->triangleBinning->Fill(parts->triangles);
    // Let go only after Fill has succeeded. If filing the points below then throws, the next call
    // skips the triangles and takes up the points again.
    parts->triangleBinning.reset();
    if (parts->pointsToFile) {
        const PointXY* points = parts->pointsToFile.get();
        BandedBinning binning(grid, static_cast<int32_t>(parts->pointCount));
        BinPoints(binning, grid, [&](int32_t n) { return std::pair(points[n].x, points[n].y); });
        binning.Fill(parts->points);
        parts->pointsToFile.reset();
    }
    // Stored last, as from here on other threads read the cells without the lock.
    parts->finished.store(true, std::memory_order_release);
}

std::shared_ptr<const BinnedItems> SceneIndex::UnfinishedTriangles() const
{
    if (Finished()) return nullptr;
    std::lock_guard<std::mutex> hold(parts->finishing);
    // Another thread may have finished between the test and the lock; the binning is then gone and
    // the answer is null. The large triangles appear in these items as NOT_BINNED and have to be
    // taken from CoarseLevels.
    return parts->triangleBinning ? parts->triangleBinning->Binned() : nullptr;
}

const CellItems& SceneIndex::Triangles() const
{
    // The first call on an unfinished index does the whole filing here, or waits for the thread
    // that is doing it.
    Finish();
    return parts ? parts->triangles : NO_CELLS;
}

const CellItems& SceneIndex::Points() const
{
    Finish();
    return parts ? parts->points : NO_CELLS;
}

const std::vector<CoarseLevel>& SceneIndex::CoarseLevels() const { return parts ? parts->coarse : NO_LEVELS; }

int64_t SceneIndex::TrianglesAround(const WorldBox& rect) const
{
    if (!parts) return 0;
    // Counts the triangles filed around the rectangle, which can be more than those that meet it.
    const CellRange range = CellsAround(grid, rect, TRIANGLE_REACH);
    // A view of everything gets the known total, so the first full picture does not force the
    // filing.
    if (!Finished() && WholeGrid(grid, range)) return parts->triangleCount;
    int64_t n = ItemsIn(Triangles(), grid, range);
    for (const CoarseLevel& level : parts->coarse)
        VisitLevel(level, CellsAround(level.grid, rect, TRIANGLE_REACH), [&](auto from, auto to) { n += to - from; });
    return n;
}

int64_t SceneIndex::PointsAround(const WorldBox& rect) const
{
    if (!parts) return 0;
    // No margin, as a point lies in the very cell it is filed under.
    const CellRange range = CellsAround(grid, rect, 0);
    if (!Finished() && WholeGrid(grid, range)) return parts->pointCount;
    return ItemsIn(Points(), grid, range);
}

// For a caller that has already filed the cells itself: just the large triangles are left to sort
// into levels. They must come in ascending order, and the grid must be the one the cells were
// filed with. The mesh is read during the call and not kept.
SceneIndex FinishedIndex(const CompactMesh& mesh, const IndexGrid& grid, CellItems triangles,
                         const std::vector<int32_t>& largeTriangles, CellItems points)
{
    auto parts = std::make_shared<SceneIndex::Parts>();
    parts->pointCount = static_cast<int64_t>(points.items.size());
    parts->triangleCount = static_cast<int64_t>(triangles.items.size() + largeTriangles.size());
    parts->triangles = std::move(triangles);
    parts->coarse = FileCoarse(grid, largeTriangles, [&](int32_t t, double* x, double* y) {
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        x[0] = mesh.xs[r.i], x[1] = mesh.xs[r.j], x[2] = mesh.xs[r.k];
        y[0] = mesh.ys[r.i], y[1] = mesh.ys[r.j], y[2] = mesh.ys[r.k];
    });
    parts->points = std::move(points);
    parts->finished = true;
    return SceneIndex(grid, std::move(parts));
}

SceneIndex BuildPointIndex(const double* xs, const double* ys, int32_t count)
{
    const IndexGrid grid = GridFor(xs, ys, count, count);
    if (grid.columns == 0) return SceneIndex(grid);
    auto parts = std::make_shared<SceneIndex::Parts>();
    parts->pointCount = count;
    BandedBinning binning(grid, count);
    BinPoints(binning, grid, [&](int32_t n) { return std::pair(xs[n], ys[n]); });
    // Filled at once rather than left for Finish. The triangle cells stay empty, which ItemsIn and
    // VisitCells take as nothing to report.
    binning.Fill(parts->points);
    parts->finished = true;
    return SceneIndex(grid, std::move(parts));
}

SceneIndex BuildSceneIndex(const CompactMesh& mesh)
{
    // Cells are sized by the number of triangles when there are any, and by the points otherwise;
    // the points share the same grid either way.
    const IndexGrid grid = GridFor(mesh.xs.data(), mesh.ys.data(), mesh.PointCount(),
                                   mesh.TriangleCount() > 0 ? mesh.TriangleCount() : mesh.PointCount());
    if (grid.columns == 0) return SceneIndex(grid);
    auto parts = std::make_shared<SceneIndex::Parts>();
    parts->pointCount = mesh.PointCount();
    parts->triangleCount = mesh.TriangleCount();
    // Serves the triangle binning now and stays in parts so that Finish can file the points from
    // it, without needing the mesh again.
    parts->pointsToFile = SideBySide(mesh);
    const PointXY* at = parts->pointsToFile.get();
    std::vector<int32_t> large;
    parts->triangleBinning = BinTriangles(grid, mesh, at, large);
    // The coarse levels are made right away, so they can be read while the cells are still
    // unfinished.
    parts->coarse = FileCoarse(grid, large, [&](int32_t t, double* x, double* y) {
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        x[0] = at[r.i].x, x[1] = at[r.j].x, x[2] = at[r.k].x;
        y[0] = at[r.i].y, y[1] = at[r.j].y, y[2] = at[r.k].y;
    });
    return SceneIndex(grid, std::move(parts));
}

CellRange CellsAround(const IndexGrid& grid, const WorldBox& rect, int32_t margin)
{
    CellRange range;
    if (grid.columns == 0) return range;
    // Kept as doubles until clamped, since a rectangle far away could give numbers beyond an
    // int32_t. With cells 10 wide from 0, a rectangle from 25 to 47 covers columns 2 to 4, and 1
    // to 5 with a margin of 1.
    const double u0 = std::floor((rect.minX - grid.minX) / grid.cellWidth) - margin;
    const double u1 = std::floor((rect.maxX - grid.minX) / grid.cellWidth) + margin;
    const double v0 = std::floor((rect.minY - grid.minY) / grid.cellHeight) - margin;
    const double v1 = std::floor((rect.maxY - grid.minY) / grid.cellHeight) + margin;
    // A rectangle wholly beside the grid touches no cell.
    if (!(u1 >= 0.0 && v1 >= 0.0 && u0 < grid.columns && v0 < grid.rows)) return range;
    // Clamped to the grid after the margin was added, so a rectangle just outside but within the
    // margin still gets the border cells.
    range.column0 = Clamp(u0, grid.columns);
    range.column1 = Clamp(u1, grid.columns);
    range.row0 = Clamp(v0, grid.rows);
    range.row1 = Clamp(v1, grid.rows);
    return range;
}

int64_t ItemsIn(const CellItems& cells, const IndexGrid& grid, const CellRange& range)
{
    if (cells.start.empty()) return 0;
    int64_t n = 0;
    for (int32_t row = range.row0; row <= range.row1; ++row) {
        const size_t first = static_cast<size_t>(row) * static_cast<size_t>(grid.columns);
        // One subtraction covers a row, whatever its width: with starts 0, 2, 2 and 5, columns 0
        // to 2 hold 5 - 0 = 5 items. The range must lie inside this grid, as CellsAround leaves
        // it.
        n += cells.start[first + static_cast<size_t>(range.column1) + 1] -
             cells.start[first + static_cast<size_t>(range.column0)];
    }
    return n;
}

bool VisitCells(const CellItems& cells, const IndexGrid& grid, const CellRange& range, const CellVisitor& visit,
                const std::function<bool()>& stop)
{
    if (cells.start.empty()) return true;
    for (int32_t row = range.row0; row <= range.row1; ++row) {
        // Asked once per row, so a stop takes effect between rows; false tells the caller that the
        // visit is incomplete.
        if (stop && stop()) return false;
        const double cellY = grid.minY + row * grid.cellHeight;
        for (int32_t column = range.column0; column <= range.column1; ++column) {
            const size_t c = static_cast<size_t>(row) * static_cast<size_t>(grid.columns) + static_cast<size_t>(column);
            const int32_t first = cells.start[c], last = cells.start[c + 1];
            if (first == last) continue;
            // The visitor gets the cell's minimum corner with the items and their places, from
            // which it can work out approximate positions without reading the mesh. Empty cells
            // were skipped, so the count is at least 1.
            visit(grid.minX + column * grid.cellWidth, cellY, cells.items.data() + first, cells.places.data() + first,
                  last - first);
        }
    }
    return true;
}

bool TriangleMeetsBox(double ax, double ay, double bx, double by, double cx, double cy, const WorldBox& rect)
{
    // The comparisons are strict, so a triangle that merely touches the rectangle's edge counts as
    // meeting it.
    if (std::max({ax, bx, cx}) < rect.minX || std::min({ax, bx, cx}) > rect.maxX) return false;
    if (std::max({ay, by, cy}) < rect.minY || std::min({ay, by, cy}) > rect.maxY) return false;
    // Beyond the boxes, only a side of the triangle can separate the two:
    // the rectangle's four corners all strictly outside it.
    const int turn = ExactOrientationSign(ax, ay, bx, by, cx, cy);
    const double x[3] = {ax, bx, cx}, y[3] = {ay, by, cy};
    const double cornersX[4] = {rect.minX, rect.maxX, rect.maxX, rect.minX};
    const double cornersY[4] = {rect.minY, rect.minY, rect.maxY, rect.maxY};
    if (turn == 0) {
        // A flat triangle is a segment: apart only when its line leaves the
        // four corners strictly on one side.
        for (int e = 0; e < 3; ++e) {
            const int f = (e + 1) % 3;
            // An edge between two equal corners has no line to test against. The first edge with
            // some length decides, since all three corners lie on its line.
            if (x[e] == x[f] && y[e] == y[f]) continue;
            const int side = ExactOrientationSign(x[e], y[e], x[f], y[f], cornersX[0], cornersY[0]);
            bool oneSide = side != 0;
            for (int c = 1; c < 4 && oneSide; ++c)
                oneSide = ExactOrientationSign(x[e], y[e], x[f], y[f], cornersX[c], cornersY[c]) == side;
            return !oneSide;
        }
        return true;  // a single point, inside the box
    }
    // For the triangle (0,0), (10,0), (0,10) and a box from 6 to 9 both ways the bounding boxes
    // overlap, yet all four corners lie beyond the slanted side, so they are apart. A box from 5
    // to 9 has a corner on that side, with sign 0, and meets it.
    for (int e = 0; e < 3; ++e) {
        const int f = (e + 1) % 3;
        bool allOutside = true;
        for (int c = 0; c < 4 && allOutside; ++c)
            allOutside = ExactOrientationSign(x[e], y[e], x[f], y[f], cornersX[c], cornersY[c]) == -turn;
        if (allOutside) return false;
    }
    return true;
}

std::vector<int32_t> TrianglesNear(const SceneIndex& index, const WorldBox& rect)
{
    // Gives candidates, not an exact answer. Each triangle is filed once, in a cell or in a coarse
    // level, so none turns up twice.
    const CellItems& cells = index.Triangles();
    const CellRange range = CellsAround(index.grid, rect, TRIANGLE_REACH);
    std::vector<int32_t> near;
    near.reserve(static_cast<size_t>(ItemsIn(cells, index.grid, range)));
    VisitCells(cells, index.grid, range, [&](double, double, const int32_t* items, const uint32_t*, int32_t count) {
        near.insert(near.end(), items, items + count);
    });
    VisitCoarseTriangles(index, rect, TRIANGLE_REACH, [&](int32_t t) { near.push_back(t); });
    std::sort(near.begin(), near.end());
    return near;
}

void VisitCoarseTriangles(const SceneIndex& index, const WorldBox& rect, int32_t margin,
                          const std::function<void(int32_t triangle)>& visit)
{
    // The margin is in cells of each level, so it reaches further on the coarser ones. Triangles
    // arrive level by level and row by row, not in ascending order.
    for (const CoarseLevel& level : index.CoarseLevels())
        VisitLevel(level, CellsAround(level.grid, rect, margin), [&](auto from, auto to) {
            for (auto i = from; i != to; ++i) visit(i->triangle);
        });
}

std::vector<int32_t> TrianglesIn(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& rect)
{
    std::vector<int32_t> found;
    const double* xs = mesh.xs.data();
    const double* ys = mesh.ys.data();
    auto offer = [&](int32_t t) {
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        if (TriangleMeetsBox(xs[r.i], ys[r.i], xs[r.j], ys[r.j], xs[r.k], ys[r.k], rect)) found.push_back(t);
    };
    // The candidates are already sorted, so the exact test leaves the result in ascending order.
    for (int32_t t : TrianglesNear(index, rect)) offer(t);
    return found;
}

std::vector<int32_t> PointsIn(const SceneIndex& index, const CompactMesh& mesh, const WorldBox& rect)
{
    std::vector<int32_t> found;
    VisitCells(index.Points(), index.grid, CellsAround(index.grid, rect, 0),
               [&](double, double, const int32_t* items, const uint32_t*, int32_t count) {
                   for (int32_t n = 0; n < count; ++n) {
                       // Compared by the mesh's own coordinates, as the stored places are rounded
                       // to steps. Points on the rectangle's edge are included.
                       const double x = mesh.xs[static_cast<size_t>(items[n])],
                                    y = mesh.ys[static_cast<size_t>(items[n])];
                       if (x >= rect.minX && x <= rect.maxX && y >= rect.minY && y <= rect.maxY)
                           found.push_back(items[n]);
                   }
               });
    // Cells are visited row by row, so the points need sorting to come out in ascending order.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace delmesh
