#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

void SweepTriangulation::TriangulateSweep(int32_t firstPending)
{
    if (!front) return;
    WorkProgress* const watch = progress;
    // Read once: the loop then tests a register, not the object.
    WorkObserver* const told = observer;
    BeginWorkPhase(watch, WorkPhase::Sweeping, sweepPointCount);
    if (told) TellSeed(firstPending);
    for (int32_t a = firstPending; a < sweepPointCount; ++a) {
        if (watch && WorkCheckDue(a)) ReportWork(watch, a);
        if (a + 4 < sweepPointCount) front->PrefetchEntry(Point(a + 4).x);
        if (a + 2 < sweepPointCount) front->PrefetchEntryNode(Point(a + 2).x);
        if (told) TellTaken(a);
        KeepTrianglesWarm();
        InsertPoint(a);
        if (checkInvariants && invariantFailure.empty()) {
            std::string failure = CheckInvariants();
            if (!failure.empty()) invariantFailure = "after point " + std::to_string(a) + ": " + failure;
        }
    }
    // The hull's closing adds at most as many triangles as the front has
    // nodes, and the warmer stops once the block is no longer written.
    CloseUpperHull();
    triangleWarmer.Finish();
    if (observer) TellHullClosed();
    if (checkInvariants && invariantFailure.empty()) {
        std::string failure = CheckInvariants();
        if (!failure.empty()) invariantFailure = "after closing the hull: " + failure;
    }
}

void SweepTriangulation::InsertPoint(VertexIndex a)
{
    const SweepPoint& p = Point(a);
    FrontNode *left = nullptr, *right = nullptr;
    switch (front->Locate(p.x, p.y, left, right)) {
    case FrontLocation::Duplicate:
        if (observer) TellCopy(a);
        return;
    case FrontLocation::BeyondRight:
        AttachBeyondRight(a);
        return;
    case FrontLocation::BeyondLeft:
        AttachBeyondLeft(a);
        return;
    case FrontLocation::OnFlatEdge:
        if (!CoincidesWithFront(a, right))
            SplitFlatEdge(a, left, right);
        else if (observer)
            TellCopy(a);
        return;
    default:
        break;
    }
    if (CoincidesWithFront(a, right)) {
        if (observer) TellCopy(a);
        return;
    }

    // P goes onto the front edge below it: the triangle (P, R, L) closes
    // that edge, and both new front edges belong to it.
    const int32_t t = triangleCount;
    const int32_t below = left->triangle;
    sweepTriangles[t] = SweepTriangle{a, right->vertex, left->vertex, -1, -1, below, true};
    LinkNeighbour(sweepTriangles[below], left->vertex, right->vertex, t);
    if (observer) TellMade(t);
    front->Insert(p.x, p.y, a, t);
    FrontNode* node = left->next;
    Legalise(below, t);
    triangleCount = t + 1;

    FillRight(node);
    FillLeft(node);
    FillRightBasin(node);
    FillLeftBasin(node);
}

void SweepTriangulation::SplitFlatEdge(int32_t a, FrontNode* left, FrontNode* right)
{
    const SweepPoint& p = Point(a);
    const int32_t below = left->triangle;
    SweepTriangle& t = sweepTriangles[below];
    for (int n = 0; n < 2 && t.i != left->vertex; ++n) RotateTriangle(t);
    // t is (L, R, h) with h its lowest vertex; P splits it into (L, P, h)
    // and (P, R, h).
    const int32_t h = t.k;
    const int32_t added = triangleCount;
    const int32_t oldJK = t.jk, oldKI = t.ki;
    t.j = a;
    t.jk = added;
    UpdateBoundaryFlag(t);
    sweepTriangles[added] = SweepTriangle{a, right->vertex, h, -1, below, oldJK, true};
    if (oldJK != -1) ReplaceNeighbour(sweepTriangles[oldJK], below, added);
    if (observer) TellSplit(below, added);

    front->Insert(p.x, p.y, a, added);
    left->triangle = below;
    if (oldJK == -1 && !front->SetEdgeTriangle(right->x, right->vertex, h, added))
        SetChainEdgeTriangle(right->vertex, h, added);

    Legalise(below, oldKI);
    Legalise(oldJK, added);
    triangleCount = added + 1;
}

}  // namespace delmesh
