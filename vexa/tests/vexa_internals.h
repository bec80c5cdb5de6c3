/*
 * Re-exports members of the triangulation class under public access, so that test code can call
 * single steps and read or overwrite the state those steps share. Tests call BuildVexa first, then
 * either run TriangulateVexa whole or drive the steps themselves, such as InsertIntoGrid for some
 * points, then FindNearest and FindNextNearest until -1. The helpers that collect and check
 * triangles take this type, so a plain VexaTriangulation cannot be passed to them.
 */
#pragma once
// The Vexa triangulation's working state and steps, opened for tests that
// prepare a state by hand or look inside a run. Nothing outside the tests
// uses this.

#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

// Adds no state and overrides nothing, so a test runs the base class's own code. A
// using-declaration compiles only if the base member is accessible here: one made private there
// breaks this list, and one renamed or removed must change here too. Writes to these fields go
// straight into what the steps read, with no check in between: the LocatePoint tests replace
// triangles[0] after BuildVexa, giving it neighbours 7, 9 and 8, and then expect 7 back for (0,
// 0.5) on edge i-j.
class VexaInternals : public VexaTriangulation {
public:
    using VexaTriangulation::AddIncident;
    using VexaTriangulation::AlignPair;
    using VexaTriangulation::bestCandidate;
    using VexaTriangulation::BuildGrid;
    using VexaTriangulation::candidateCursor;
    using VexaTriangulation::candidates;
    using VexaTriangulation::Cell;
    using VexaTriangulation::cellCapacity;
    using VexaTriangulation::cellHeight;
    using VexaTriangulation::cellPlaces;
    using VexaTriangulation::cellPoints;
    using VexaTriangulation::cellQueue;
    using VexaTriangulation::cells;
    using VexaTriangulation::cellsX;
    using VexaTriangulation::cellsY;
    using VexaTriangulation::cellWidth;
    using VexaTriangulation::CountGivenUpPoints;
    using VexaTriangulation::currentPoint;
    using VexaTriangulation::FindNearest;
    using VexaTriangulation::FindNextNearest;
    using VexaTriangulation::freeLinks;
    using VexaTriangulation::gridMaxX;
    using VexaTriangulation::gridMaxY;
    using VexaTriangulation::gridMinX;
    using VexaTriangulation::gridMinY;
    using VexaTriangulation::incidentSets;
    using VexaTriangulation::insertedFlags;
    using VexaTriangulation::InsertIntoGrid;
    using VexaTriangulation::IsMeshTriangle;
    using VexaTriangulation::Legalize;
    using VexaTriangulation::LocatePoint;
    using VexaTriangulation::nextClosestSearches;
    using VexaTriangulation::pointCount;
    using VexaTriangulation::pointInTriangleTests;
    using VexaTriangulation::pointRecords;
    using VexaTriangulation::queryPoint;
    using VexaTriangulation::queryX;
    using VexaTriangulation::queryY;
    using VexaTriangulation::recordCount;
    using VexaTriangulation::ReleaseGrid;
    using VexaTriangulation::RemoveIncident;
    using VexaTriangulation::searchBest;
    using VexaTriangulation::searchResult;
    using VexaTriangulation::SplitEdge;
    using VexaTriangulation::SplitTriangle;
    using VexaTriangulation::startCellX;
    using VexaTriangulation::startCellY;
    using VexaTriangulation::startSubX;
    using VexaTriangulation::startSubY;
    using VexaTriangulation::subCells;
    using VexaTriangulation::subHeight;
    using VexaTriangulation::subQueue;
    using VexaTriangulation::subWidth;
    using VexaTriangulation::testedPoints;
    using VexaTriangulation::triangleLinks;
    using VexaTriangulation::triangles;
    using VexaTriangulation::triedMarks;
    using VexaTriangulation::vexaSwapCount;
    using VexaTriangulation::vexaTriangleCount;
    using VexaTriangulation::visitedCells;
    using VexaTriangulation::walkedPoints;
};

}  // namespace delmesh
