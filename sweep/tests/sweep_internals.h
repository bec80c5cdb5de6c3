#pragma once
// The sweep's working state and steps, opened for tests that prepare a state
// by hand or look inside a run. Nothing outside the tests uses this.

#include "sweep/detail/sweep_triangulation.h"

class SweepInternals : public SweepTriangulation {
public:
    using SweepTriangulation::sweepPoints;
    using SweepTriangulation::sweepPointCount;
    using SweepTriangulation::sweepTriangles;
    using SweepTriangulation::triangleCount;
    using SweepTriangulation::swapCount;
    using SweepTriangulation::front;
    using SweepTriangulation::lowerChain;
    using SweepTriangulation::SortPointsByY;
    using SweepTriangulation::SortByYRanks;
    using SweepTriangulation::SeedTriangles;
    using SweepTriangulation::SeedHorizontalStart;
    using SweepTriangulation::SeedVerticalStart;
    using SweepTriangulation::SeedGeneralStart;
    using SweepTriangulation::SeedCollinearStart;
    using SweepTriangulation::InsertPoint;
    using SweepTriangulation::SplitFlatEdge;
    using SweepTriangulation::AttachBeyondRight;
    using SweepTriangulation::AttachBeyondLeft;
    using SweepTriangulation::EdgeOwner;
    using SweepTriangulation::Legalise;
    using SweepTriangulation::RefreshBoundaryEdges;
    using SweepTriangulation::FillRight;
    using SweepTriangulation::FillLeft;
    using SweepTriangulation::FillRightBasin;
    using SweepTriangulation::FillLeftBasin;
    using SweepTriangulation::MakeFrontTriangle;
    using SweepTriangulation::CutOffFrontNode;
    using SweepTriangulation::CloseUpperHull;
    using SweepTriangulation::ChainForget;
    using SweepTriangulation::ChainPushFront;
    using SweepTriangulation::ChainPushBack;
    using SweepTriangulation::ChainPopFront;
    using SweepTriangulation::ChainPopBack;
    using SweepTriangulation::SetChainEdgeTriangle;
};
