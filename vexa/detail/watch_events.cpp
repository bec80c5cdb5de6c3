#include <vector>

#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

void VexaTriangulation::Tell(WorkEventKind kind, int32_t point, int32_t a) const
{
    WorkEvent event{kind};
    event.point = point;
    event.a = a;
    observer->OnWorkEvent(event);
}

void VexaTriangulation::TellGrid() const
{
    std::vector<int32_t> split;
    for (int32_t cx = 0; cx < cellsX; ++cx)
        for (int32_t cy = 0; cy < cellsY; ++cy)
            if (cells[static_cast<size_t>(cx) * cellsY + cy].spill >= 0) split.push_back(cx * cellsY + cy);
    const double values[4] = {gridMinX, gridMinY, cellWidth, cellHeight};
    WorkEvent event{WorkEventKind::GridBuilt};
    event.a = cellsX;
    event.b = cellsY;
    event.c = SUB_CELLS_PER_AXIS;
    event.list = split.data();
    event.listCount = static_cast<int32_t>(split.size());
    event.values = values;
    event.valueCount = 4;
    observer->OnWorkEvent(event);
}

void VexaTriangulation::TellSuperTriangle() const
{
    Tell(WorkEventKind::PointTaken, 0);
    const int32_t n = pointCount;
    const double corners[6] = {pointRecords[n].x,     pointRecords[n].y,     pointRecords[n + 1].x,
                               pointRecords[n + 1].y, pointRecords[n + 2].x, pointRecords[n + 2].y};
    WorkTriangle writes[3];
    for (int32_t t = 0; t < 3; ++t) writes[t] = WorkTriangle{t, triangles[t].i, triangles[t].j, triangles[t].k};
    WorkEvent event{WorkEventKind::SuperTriangleMade};
    event.point = 0;
    event.values = corners;
    event.valueCount = 6;
    event.writes = writes;
    event.writeCount = 3;
    observer->OnWorkEvent(event);
}

void VexaTriangulation::TellFlip(int32_t t, int32_t n, int32_t a, int32_t b, int32_t c, int32_t d) const
{
    const WorkTriangle writes[2] = {{t, c, a, d}, {n, c, d, b}};
    WorkEvent event{WorkEventKind::EdgeFlipped};
    event.point = currentPoint;
    event.a = a, event.b = b, event.c = c, event.d = d;
    event.writes = writes;
    event.writeCount = 2;
    observer->OnWorkEvent(event);
}

void VexaTriangulation::TellLocated(int32_t p, int32_t found, int32_t neighbour) const
{
    WorkEvent event{WorkEventKind::TriangleLocated};
    event.point = p;
    event.triangle = found;
    event.a = neighbour;
    observer->OnWorkEvent(event);
}

void VexaTriangulation::TellWrites(WorkEventKind kind, std::initializer_list<int32_t> slots) const
{
    WorkTriangle writes[4];
    int32_t count = 0;
    for (int32_t t : slots) writes[count++] = WorkTriangle{t, triangles[t].i, triangles[t].j, triangles[t].k};
    WorkEvent event{kind};
    event.point = currentPoint;
    event.writes = writes;
    event.writeCount = count;
    observer->OnWorkEvent(event);
}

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
    WorkEvent event{WorkEventKind::NearestFound};
    event.point = p;
    event.a = result >= 0 ? result : -1;
    event.b = next ? 1 : 0;
    event.c = static_cast<int32_t>(testedPoints - testedBefore);
    event.list = tested.data();
    event.listCount = static_cast<int32_t>(tested.size());
    event.cells = searched.data();
    event.cellCount = static_cast<int32_t>(searched.size());
    observer->OnWorkEvent(event);
}

}  // namespace delmesh
