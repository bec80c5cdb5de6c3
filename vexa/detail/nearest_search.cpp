#include <delmesh/vexa/detail/copy_rule.h>
#include <delmesh/vexa/detail/grid_index.h>
#include <delmesh/vexa/detail/prefetch.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

// The flood is the same at both levels; a level says how big its table is,
// where its cells lie, how a cell is entered and which cell the diagonal
// handlers measure "off the axes" against.

struct VexaTriangulation::FirstLevel {
    VexaTriangulation& g;
    int32_t Columns() const { return g.cellsX; }
    int32_t Rows() const { return g.cellsY; }
    const GridCell& At(int32_t u, int32_t v) const { return g.Cell(u, v); }
    int32_t RefU() const { return g.startCellX; }
    int32_t RefV() const { return g.startCellY; }
    void Enter(int32_t u, int32_t v, int32_t direction) const { g.EnterCell(u, v, direction); }
};

// A 4 x 4 table below the first level: the second level (depth 0) or one
// below it.
struct VexaTriangulation::SecondLevel {
    VexaTriangulation& g;
    int32_t base;        // first of the 16 cells in subCells
    int32_t refU, refV;  // the cell the flood started in
    int32_t depth;
    std::vector<SearchStep>* queue;
    int32_t Columns() const { return SUB_CELLS_PER_AXIS; }
    int32_t Rows() const { return SUB_CELLS_PER_AXIS; }
    const GridCell& At(int32_t u, int32_t v) const { return g.subCells[base + u * SUB_CELLS_PER_AXIS + v]; }
    int32_t RefU() const { return refU; }
    int32_t RefV() const { return refV; }
    void Enter(int32_t u, int32_t v, int32_t direction) const
    {
        queue->push_back(SearchStep{u, v, direction});
        g.ScanSubCell(base + u * SUB_CELLS_PER_AXIS + v, depth);
    }
};

namespace {

double Square(double d) { return d * d; }

}  // namespace

template <class Level> void VexaTriangulation::AxisMove(const Level& level, int32_t u, int32_t v, int32_t direction)
{
    const GridCell& cell = level.At(u, v);
    switch (direction) {
    case SEARCH_WEST:
        if (u >= 1 && searchBest > Square(queryX - cell.x0)) level.Enter(u - 1, v, SEARCH_WEST);
        break;
    case SEARCH_EAST:
        if (u + 1 < level.Columns() && searchBest > Square(cell.x1 - queryX)) level.Enter(u + 1, v, SEARCH_EAST);
        break;
    case SEARCH_NORTH:
        if (v + 1 < level.Rows() && searchBest > Square(cell.y1 - queryY)) level.Enter(u, v + 1, SEARCH_NORTH);
        break;
    case SEARCH_SOUTH:
        if (v >= 1 && searchBest > Square(queryY - cell.y0)) level.Enter(u, v - 1, SEARCH_SOUTH);
        break;
    default:
        break;
    }
}

template <class Level> void VexaTriangulation::DiagonalMove(const Level& level, int32_t u, int32_t v, int32_t direction)
{
    // Per quadrant: the two outward rays, the corner shared with the
    // diagonal cell and the step to it.
    int32_t first, second, du, dv;
    bool west, north;
    switch (direction) {
    case SEARCH_NORTHWEST:
        first = SEARCH_WEST;
        second = SEARCH_NORTH;
        du = -1;
        dv = 1;
        west = true;
        north = true;
        break;
    case SEARCH_SOUTHWEST:
        first = SEARCH_WEST;
        second = SEARCH_SOUTH;
        du = -1;
        dv = -1;
        west = true;
        north = false;
        break;
    case SEARCH_NORTHEAST:
        first = SEARCH_EAST;
        second = SEARCH_NORTH;
        du = 1;
        dv = 1;
        west = false;
        north = true;
        break;
    default:
        first = SEARCH_EAST;
        second = SEARCH_SOUTH;
        du = 1;
        dv = -1;
        west = false;
        north = false;
        break;
    }
    if (u != level.RefU() && v != level.RefV()) {
        AxisMove(level, u, v, first);
        AxisMove(level, u, v, second);
    }
    int32_t nu = u + du, nv = v + dv;
    if (nu < 0 || nu >= level.Columns() || nv < 0 || nv >= level.Rows()) return;
    const GridCell& cell = level.At(u, v);
    double cornerX = west ? cell.x0 : cell.x1;
    double cornerY = north ? cell.y1 : cell.y0;
    double ex = cornerX - queryX;
    double ey = cornerY - queryY;
    if (searchBest > ex * ex + ey * ey) level.Enter(nu, nv, direction);
}

template <class Level> void VexaTriangulation::Step(const Level& level, int32_t u, int32_t v, int32_t direction)
{
    switch (direction) {
    case SEARCH_START:
        AxisMove(level, u, v, SEARCH_NORTH);
        AxisMove(level, u, v, SEARCH_SOUTH);
        AxisMove(level, u, v, SEARCH_WEST);
        AxisMove(level, u, v, SEARCH_EAST);
        DiagonalMove(level, u, v, SEARCH_NORTHWEST);
        DiagonalMove(level, u, v, SEARCH_NORTHEAST);
        DiagonalMove(level, u, v, SEARCH_SOUTHWEST);
        DiagonalMove(level, u, v, SEARCH_SOUTHEAST);
        break;
    case SEARCH_WEST:
    case SEARCH_EAST:
    case SEARCH_NORTH:
    case SEARCH_SOUTH:
        AxisMove(level, u, v, direction);
        break;
    default:
        DiagonalMove(level, u, v, direction);
        break;
    }
}

// The running best, the cursor and the count live in locals for the length
// of a cell: written back through the object after every point they cost
// more than the distances. step 1 scans the slice from its start, -1 from
// its end (the newest point first).
//
// Two passes: every distance of the slice is written as a candidate, in the
// scan's order, with nothing decided on the way (a loop without branches
// but its own); then the nearest of them is found, the first at the least
// distance, as the point by point scan found it. Only a slice with a point
// at distance 0 is scanned again point by point, where the first
// copy stops the scan. Deciding each point as it came cost a mispredicted
// branch for every new best and two tests more a point.
int VexaTriangulation::ScanSlice(const GridCell& cell, int32_t step)
{
    const double qx = queryX, qy = queryY;
    const int32_t bestBefore = bestCandidate;
    const int32_t cursor = candidateCursor;
    const int32_t count = cell.used;
    // The list always has an entry at the cursor.
    if (static_cast<size_t>(cursor) + static_cast<size_t>(count) >= candidates.size()) {
        size_t room = candidates.size();
        while (static_cast<size_t>(cursor) + static_cast<size_t>(count) >= room) room *= 2;
        candidates.resize(room, Candidate{0.0, -1, 0});
    }
    Candidate* out = candidates.data() + cursor;
    const GridPoint* places = cellPlaces.data();
    const int32_t first = step > 0 ? cell.points : cell.points + cell.used - 1;
    bool near = false;
    for (int32_t n = 0, at = first; n < count; ++n, at += step) {
        const double dx = places[at].x - qx;
        const double dy = places[at].y - qy;
        const double d = dx * dx + dy * dy;
        out[n] = Candidate{d, at, 0};
        near |= d == 0.0;
    }
    if (near) return ScanSliceForCopy(cell, step);
    double least = searchBest;
    for (int32_t n = 0; n < count; ++n) least = out[n].distance < least ? out[n].distance : least;
    int32_t bestAt = bestBefore;
    if (least < searchBest) {
        int32_t n = 0;
        while (!(out[n].distance == least)) ++n;
        bestAt = cursor + n;
    }
    testedPoints += count;
    candidateCursor = cursor + count;
    bestCandidate = bestAt;
    if (bestAt != bestBefore) {
        searchBest = least;
        FoundBest(candidates[bestAt].filed);
    }
    return 0;
}

// The slice scanned point by point, for a slice with a point at distance 0
// from the query (a copy, or a distance whose square underflows).
int VexaTriangulation::ScanSliceForCopy(const GridCell& cell, int32_t step)
{
    const double qx = queryX, qy = queryY;
    double best = searchBest;
    const int32_t bestBefore = bestCandidate;
    int32_t bestAt = bestBefore;
    int32_t cursor = candidateCursor;
    int32_t room = static_cast<int32_t>(candidates.size());  // the list always has an entry at the cursor
    Candidate* out = candidates.data();
    const GridPoint* places = cellPlaces.data();
    int32_t at = step > 0 ? cell.points : cell.points + cell.used - 1;
    const int32_t end = step > 0 ? cell.points + cell.used : cell.points - 1;
    int coincident = 0;
    for (; at != end; at += step) {
        double dx = places[at].x - qx;
        double dy = places[at].y - qy;
        double d = dx * dx + dy * dy;
        if (d == 0.0 && IsCopy(places[at].x, places[at].y, qx, qy)) {
            // A point at the query's place decides the query: nothing found
            // later may replace the verdict, so no farther cell needs entering.
            coincident = 1;
            break;
        }
        out[cursor] = Candidate{d, at, 0};
        if (d < best) {
            best = d;
            bestAt = cursor;
        }
        if (++cursor == room) {
            candidates.resize(2 * static_cast<size_t>(room), Candidate{0.0, -1, 0});
            room = static_cast<int32_t>(candidates.size());
            out = candidates.data();
        }
    }
    // Every point looked at counts, the coincident one too.
    testedPoints += cursor - candidateCursor + coincident;
    candidateCursor = cursor;
    bestCandidate = bestAt;
    if (coincident) {
        searchResult = COINCIDENT;
        searchBest = 0.0;
    } else if (bestAt != bestBefore) {
        searchBest = best;
        FoundBest(out[bestAt].filed);
    }
    return coincident;
}

// The best so far is known by its place in the grid until the query ends:
// looking its index up at once missed the cache for every new best, and a
// search has several. The line is fetched meanwhile.
void VexaTriangulation::FoundBest(int32_t filed)
{
    searchResult = FOUND;
    PrefetchLine(&cellPoints[filed]);
}

int VexaTriangulation::ScanFirstLevelCell(int32_t cx, int32_t cy)
{
    GridCell& cell = Cell(cx, cy);
    if (cell.visited) return 0;
    cell.visited = 1;
    visitedCells.push_back(SearchStep{cx, cy, 0});
    return ScanSlice(cell, 1);
}

void VexaTriangulation::ScanSubCell(int32_t at, int32_t depth)
{
    const GridCell& sub = subCells[at];
    if (sub.used == 0) return;
    if (sub.sub >= 0) {
        // Its own cells first, entered at the one the query falls in, as a
        // first-level cell floods its second level before its own slice;
        // and each time, as there: the mark says only that the cell's own
        // points were scanned, and a next-nearest search may need cells
        // below that the first flood left out.
        const int32_t a = ClampedCellIndex(queryX - sub.x0, 0.25 * (sub.x1 - sub.x0), SUB_CELLS_PER_AXIS);
        const int32_t b = ClampedCellIndex(queryY - sub.y0, 0.25 * (sub.y1 - sub.y0), SUB_CELLS_PER_AXIS);
        SubFlood(sub.sub, a, b, depth + 1);
    }
    GridCell& scanned = subCells[at];
    if (scanned.visited) return;
    scanned.visited = 1;
    if (depth > 0) visitedBelow.push_back(at);
    ScanSlice(scanned, -1);
}

void VexaTriangulation::SubFlood(int32_t base, int32_t a, int32_t b, int32_t depth)
{
    // The flood measures its diagonal chains against its own entry cell, so
    // it reaches every cell of the table from wherever it enters. Each level
    // has a queue of its own: a flood below runs while the one above it
    // goes through its queue.
    std::vector<SearchStep>* queue = depth == 0 ? &subQueue : &deeperQueues[static_cast<size_t>(depth - 1)];
    SecondLevel level{*this, base, a, b, depth, queue};
    queue->clear();
    ScanSubCell(base + a * SUB_CELLS_PER_AXIS + b, depth);
    Step(level, a, b, SEARCH_START);
    for (size_t i = 0; i < queue->size(); ++i) {
        SearchStep step = (*queue)[i];
        Step(level, step.column, step.row, step.direction);
    }
}

void VexaTriangulation::EnterCell(int32_t cx, int32_t cy, int32_t direction)
{
    const GridCell& cell = Cell(cx, cy);
    if (cell.sub >= 0) {
        // Enter the second level at the sub-cell nearest the query: the side
        // facing it, on the query's own row or column where the move is
        // straight (the cell being left shares that row or column).
        int32_t a = 0, b = 0;
        int32_t across = ClampedCellIndex(queryY - cell.y0, subHeight, SUB_CELLS_PER_AXIS);
        int32_t along = ClampedCellIndex(queryX - cell.x0, subWidth, SUB_CELLS_PER_AXIS);
        const int32_t last = SUB_CELLS_PER_AXIS - 1;
        switch (direction) {
        case SEARCH_WEST:
            a = last;
            b = across;
            break;
        case SEARCH_EAST:
            a = 0;
            b = across;
            break;
        case SEARCH_NORTH:
            a = along;
            b = 0;
            break;
        case SEARCH_SOUTH:
            a = along;
            b = last;
            break;
        case SEARCH_NORTHWEST:
            a = last;
            b = 0;
            break;
        case SEARCH_SOUTHWEST:
            a = last;
            b = last;
            break;
        case SEARCH_NORTHEAST:
            a = 0;
            b = 0;
            break;
        default:
            a = 0;
            b = last;
            break;
        }
        SubFlood(cell.sub, a, b, 0);
    }
    cellQueue.push_back(SearchStep{cx, cy, direction});
    ScanFirstLevelCell(cx, cy);
}

void VexaTriangulation::ClearMarks()
{
    for (const SearchStep& visited : visitedCells) {
        GridCell& cell = Cell(visited.column, visited.row);
        cell.visited = 0;
        if (cell.sub < 0) continue;
        for (int32_t s = 0; s < SUB_CELLS; ++s) {
            GridCell& sub = subCells[cell.sub + s];
            sub.visited = 0;
        }
    }
    visitedCells.clear();
    for (int32_t at : visitedBelow) subCells[at].visited = 0;
    visitedBelow.clear();
}

int VexaTriangulation::RunStart()
{
    cellQueue.clear();
    const GridCell& cell = Cell(startCellX, startCellY);
    if (cell.sub >= 0) {
        startSubX = ClampedCellIndex(queryX - cell.x0, subWidth, SUB_CELLS_PER_AXIS);
        startSubY = ClampedCellIndex(queryY - cell.y0, subHeight, SUB_CELLS_PER_AXIS);
        SubFlood(cell.sub, startSubX, startSubY, 0);
    }
    return ScanFirstLevelCell(startCellX, startCellY);
}

void VexaTriangulation::RunFlood()
{
    FirstLevel level{*this};
    Step(level, startCellX, startCellY, SEARCH_START);
    for (size_t i = 0; i < cellQueue.size() && searchResult != COINCIDENT; ++i) {
        SearchStep step = cellQueue[i];
        Step(level, step.column, step.row, step.direction);
    }
}

int32_t VexaTriangulation::FinishQuery()
{
    if (bestCandidate >= 0) candidates[bestCandidate].used = 1;
    if (searchResult == FOUND) {
        searchResult = cellPoints[candidates[bestCandidate].filed];
        // Most often the point the search returns: its triangles are read next.
        PrefetchLine(&incidentSets[searchResult]);
    }
    return searchResult;
}

int32_t VexaTriangulation::FindNearest(int32_t q)
{
    if (cells.empty()) return -1;
    ClearMarks();
    queryPoint = q;
    queryX = pointRecords[q].x;
    queryY = pointRecords[q].y;
    searchBest = FAR_DISTANCE;
    searchResult = -1;
    candidateCursor = 0;
    bestCandidate = -1;
    startCellX = ClampedCellIndex(queryX - gridMinX, cellWidth, cellsX);
    startCellY = ClampedCellIndex(queryY - gridMinY, cellHeight, cellsY);
    if (RunStart()) return FinishQuery();
    if (searchResult != COINCIDENT) RunFlood();
    return FinishQuery();
}

int32_t VexaTriangulation::FindNextNearest()
{
    if (cells.empty() || queryPoint < 0) return -1;
    searchResult = -1;
    searchBest = FAR_DISTANCE;
    bestCandidate = -1;
    for (int32_t c = 0; c < candidateCursor; ++c) {
        const Candidate& node = candidates[c];
        if (!node.used && node.distance < searchBest) {
            searchBest = node.distance;
            bestCandidate = c;
        }
    }
    if (bestCandidate >= 0) searchResult = FOUND;
    if (RunStart()) return FinishQuery();
    if (searchResult != COINCIDENT) RunFlood();
    return FinishQuery();
}

}  // namespace delmesh
