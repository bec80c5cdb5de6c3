/*
 * Empties a finished or cancelled run and counts the points it gave up. ReleaseVexa drops the grid
 * through ReleaseGrid, then the mesh and point arrays, and resets the counts and indices that
 * referred to them; the accumulated work counters stay.
 */
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

namespace {

// Gives the memory back, not just the size: a released run holds nothing.
template <class T, class A> void FreeVector(std::vector<T, A>& v) { std::vector<T, A>().swap(v); }

}  // namespace

void VexaTriangulation::ReleaseGrid()
{
    FreeVector(cells);
    FreeVector(cellPoints);
    FreeVector(cellPlaces);
    FreeVector(subCells);
    FreeVector(cellQueue);
    FreeVector(subQueue);
    FreeVector(deeperQueues);
    FreeVector(visitedBelow);
    FreeVector(visitedCells);
    FreeVector(candidates);
    candidateCursor = 0;
    bestCandidate = -1;
    cellsX = cellsY = 0;
    cellCapacity = 0;
}

void VexaTriangulation::ReleaseVexa()
{
    ReleaseGrid();
    FreeVector(triangles);
    FreeVector(triangleLinks);
    // An index into the links just freed; left standing, it would point the next run into an empty
    // array.
    freeLinks = -1;
    FreeVector(pointRecords);
    FreeVector(incidentSets);
    FreeVector(triedMarks);
    FreeVector(insertedFlags);
    pointCount = 0;
    recordCount = 0;
    vexaTriangleCount = 0;
    currentPoint = -1;
}

int32_t VexaTriangulation::CountGivenUpPoints() const
{
    // Merged copies keep their flag, so they are not counted here; after a release pointCount is 0
    // and so is the result.
    int32_t given = 0;
    for (int32_t p = 0; p < pointCount; ++p)
        if (!insertedFlags[p]) ++given;
    return given;
}

void VexaTriangulation::StartCountersFrom(const VexaCounterTotals& totals)
{
    pointInTriangleTests = totals.pointInTriangleTests;
    nextClosestSearches = totals.nextClosestSearches;
    testedPoints = totals.testedPoints;
}

}  // namespace delmesh
