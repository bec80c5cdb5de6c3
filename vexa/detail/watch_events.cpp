/*
 * Turns steps of the triangulation into event structs and hands each one to the observer, leaving
 * the mesh as it is. No method here tests the observer pointer, so callers must have one set.
 * Lists go out as a pointer and a count over locals or reused member buffers, so an observer that
 * keeps them past the callback must copy them.
 */
#include <vector>

#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

namespace {

// Slot t as it now stands.
WorkTriangle Written(int32_t t, const GridTriangle& r) { return WorkTriangle{t, r.i, r.j, r.k}; }

}  // namespace

void VexaTriangulation::TellTaken(int32_t p) const { observer->OnPointTaken(PointTaken{p}); }

void VexaTriangulation::TellCopy(int32_t p, int32_t q) const { observer->OnCopyMerged(CopyMerged{p, q}); }

void VexaTriangulation::TellGivenUp(int32_t p) const { observer->OnGivenUp(GivenUp{p}); }

void VexaTriangulation::TellGrid() const
{
    std::vector<int32_t> split;
    // Cells are numbered column by column, as in TellSearch: with 15 rows, cell (7, 8) is 7 * 15 +
    // 8 = 113.
    for (int32_t cx = 0; cx < cellsX; ++cx)
        for (int32_t cy = 0; cy < cellsY; ++cy)
            if (cells[static_cast<size_t>(cx) * cellsY + cy].spill >= 0) split.push_back(cx * cellsY + cy);
    observer->OnGridBuilt(GridBuilt{gridMinX,
                                    gridMinY,
                                    cellWidth,
                                    cellHeight,
                                    cellsX,
                                    cellsY,
                                    SUB_CELLS_PER_AXIS,
                                    {split.data(), static_cast<int32_t>(split.size())}});
}

void VexaTriangulation::TellSuperTriangle() const
{
    // Point 0 has no search of its own to report. Slots 0 to 2 are read below, so they must still
    // hold the first three triangles, before any later split or flip rewrites them.
    TellTaken(0);
    const int32_t n = pointCount;
    const WorkTriangle written[3] = {Written(0, triangles[0]), Written(1, triangles[1]), Written(2, triangles[2])};
    observer->OnSuperTriangleMade(SuperTriangleMade{0,
                                                    {pointRecords[n].x, pointRecords[n + 1].x, pointRecords[n + 2].x},
                                                    {pointRecords[n].y, pointRecords[n + 1].y, pointRecords[n + 2].y},
                                                    {written, 3}});
}

void VexaTriangulation::TellFlip(int32_t t, int32_t n, int32_t a, int32_t b, int32_t c, int32_t d) const
{
    // Built from the arguments, not read from the slots: the shared edge a-b gives way to c-d, so
    // a, b, c, d = 0, 1, 2, 3 yields (2, 0, 3) and (2, 3, 1).
    const WorkTriangle written[2] = {{t, c, a, d}, {n, c, d, b}};
    observer->OnEdgeFlipped(EdgeFlipped{a, b, c, d, {written, 2}});
}

void VexaTriangulation::TellLocated(int32_t p, int32_t found, int32_t neighbour) const
{
    observer->OnTriangleLocated(TriangleLocated{p, found, neighbour});
}

void VexaTriangulation::TellTriangleSplit(int32_t t, int32_t t1, int32_t t2) const
{
    // Corners are read from the slots, so all three must be rewritten first, with currentPoint
    // still the inserted point.
    const WorkTriangle written[3] = {Written(t, triangles[t]), Written(t1, triangles[t1]), Written(t2, triangles[t2])};
    observer->OnTriangleSplit(TriangleSplit{currentPoint, {written, 3}});
}

void VexaTriangulation::TellEdgeSplit(int32_t t, int32_t m, int32_t t3, int32_t t4) const
{
    const WorkTriangle written[4] = {Written(t, triangles[t]), Written(m, triangles[m]), Written(t3, triangles[t3]),
                                     Written(t4, triangles[t4])};
    observer->OnEdgeSplit(EdgeSplit{currentPoint, {written, 4}});
}

// The caller saves the cursor, visited count and tested total before searching; the differences
// belong to this search alone. A cursor going from 4 to 7 reports candidates 4, 5 and 6. Without a
// grid both lists stay empty, yet the tested count is still given.
void VexaTriangulation::TellSearch(int32_t p, int32_t result, bool next, int32_t cursorBefore, size_t visitedBefore,
                                   int64_t testedBefore)
{
    std::vector<int32_t>& tested = toldPoints;
    std::vector<int32_t>& searched = toldCells;
    tested.clear();
    searched.clear();
    if (!cells.empty()) {
        for (int32_t c = cursorBefore; c < candidateCursor; ++c) tested.push_back(cellPoints[candidates[c].filed]);
        for (size_t v = visitedBefore; v < visitedCells.size(); ++v)
            searched.push_back(visitedCells[v].column * cellsY + visitedCells[v].row);
    }
    observer->OnNearestFound(NearestFound{p,
                                          result >= 0 ? result : -1,
                                          next,
                                          static_cast<int32_t>(testedPoints - testedBefore),
                                          {tested.data(), static_cast<int32_t>(tested.size())},
                                          {searched.data(), static_cast<int32_t>(searched.size())}});
}

}  // namespace delmesh
