/*
 * Re-declares members of SweepTriangulation in a public section, which changes their access and
 * nothing else, so a test works on the same state and runs the same steps as a real sweep. A
 * using-declaration can only lift a member the derived class may name, so those listed must be
 * protected or public in the base, not private. The class adds no checks of its own, so the order
 * of the steps rests with the test.
 */
#pragma once
// The sweep's working state and steps, opened for tests that prepare a state
// by hand or look inside a run. Nothing outside the tests uses this.

#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// Members absent from the list, such as InitialiseSweep, reach the tests through the public
// inheritance.
class SweepInternals : public SweepTriangulation {
public:
    using SweepTriangulation::AttachBeyondLeft;
    using SweepTriangulation::AttachBeyondRight;
    using SweepTriangulation::ChainForget;
    using SweepTriangulation::ChainPopBack;
    using SweepTriangulation::ChainPopFront;
    using SweepTriangulation::ChainPushBack;
    using SweepTriangulation::ChainPushFront;
    using SweepTriangulation::CloseUpperHull;
    using SweepTriangulation::CutOffFrontNode;
    using SweepTriangulation::EdgeOwner;
    using SweepTriangulation::FillLeft;
    using SweepTriangulation::FillLeftBasin;
    using SweepTriangulation::FillRight;
    using SweepTriangulation::FillRightBasin;
    using SweepTriangulation::front;
    using SweepTriangulation::InsertPoint;
    using SweepTriangulation::Legalise;
    using SweepTriangulation::lowerChain;
    using SweepTriangulation::MakeFrontTriangle;
    using SweepTriangulation::RefreshBoundaryEdges;
    using SweepTriangulation::SeedCollinearStart;
    using SweepTriangulation::SeedGeneralStart;
    using SweepTriangulation::SeedHorizontalStart;
    using SweepTriangulation::SeedTriangles;
    using SweepTriangulation::SeedVerticalStart;
    using SweepTriangulation::SetChainEdgeTriangle;
    using SweepTriangulation::SortByYRanks;
    using SweepTriangulation::SortPointsByY;
    using SweepTriangulation::SplitFlatEdge;
    using SweepTriangulation::swapCount;
    using SweepTriangulation::sweepPointCount;
    using SweepTriangulation::sweepPoints;
    using SweepTriangulation::sweepTriangles;
    using SweepTriangulation::triangleCount;
};

}  // namespace delmesh
