#pragma once
// The Vexa triangulation's working state and steps, opened for tests that
// prepare a state by hand or look inside a run. Nothing outside the tests
// uses this.

#include "vexa/detail/vexa_triangulation.h"

class VexaInternals : public VexaTriangulation {
public:
    using VexaTriangulation::BuildGrid;
    using VexaTriangulation::InsertIntoGrid;
    using VexaTriangulation::ReleaseGrid;
    using VexaTriangulation::AddIncident;
    using VexaTriangulation::RemoveIncident;
    using VexaTriangulation::FindNearest;
    using VexaTriangulation::FindNextNearest;
    using VexaTriangulation::LocatePoint;
    using VexaTriangulation::SplitTriangle;
    using VexaTriangulation::SplitEdge;
    using VexaTriangulation::AlignPair;
    using VexaTriangulation::Legalize;
    using VexaTriangulation::IsMeshTriangle;
    using VexaTriangulation::CountGivenUpPoints;
    using VexaTriangulation::Cell;
    using VexaTriangulation::pointRecords;
    using VexaTriangulation::incidentSets;
    using VexaTriangulation::triedMarks;
    using VexaTriangulation::insertedFlags;
    using VexaTriangulation::pointCount;
    using VexaTriangulation::recordCount;
    using VexaTriangulation::triangles;
    using VexaTriangulation::vexaTriangleCount;
    using VexaTriangulation::tolerance;
    using VexaTriangulation::currentPoint;
    using VexaTriangulation::triangleLinks;
    using VexaTriangulation::freeLinks;
    using VexaTriangulation::gridMinX;
    using VexaTriangulation::gridMinY;
    using VexaTriangulation::gridMaxX;
    using VexaTriangulation::gridMaxY;
    using VexaTriangulation::cellsX;
    using VexaTriangulation::cellsY;
    using VexaTriangulation::cellWidth;
    using VexaTriangulation::cellHeight;
    using VexaTriangulation::subWidth;
    using VexaTriangulation::subHeight;
    using VexaTriangulation::cellCapacity;
    using VexaTriangulation::cells;
    using VexaTriangulation::cellPoints;
    using VexaTriangulation::cellPlaces;
    using VexaTriangulation::subCells;
    using VexaTriangulation::queryPoint;
    using VexaTriangulation::queryX;
    using VexaTriangulation::queryY;
    using VexaTriangulation::startCellX;
    using VexaTriangulation::startCellY;
    using VexaTriangulation::startSubX;
    using VexaTriangulation::startSubY;
    using VexaTriangulation::cellQueue;
    using VexaTriangulation::subQueue;
    using VexaTriangulation::visitedCells;
    using VexaTriangulation::candidates;
    using VexaTriangulation::candidateCursor;
    using VexaTriangulation::bestCandidate;
    using VexaTriangulation::searchBest;
    using VexaTriangulation::searchResult;
    using VexaTriangulation::pointInTriangleTests;
    using VexaTriangulation::nextClosestSearches;
    using VexaTriangulation::testedPoints;
    using VexaTriangulation::vexaSwapCount;
    using VexaTriangulation::walkedPoints;
};
