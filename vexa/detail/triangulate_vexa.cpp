/*
 * Builds the triangulation by adding one point at a time. TriangulateVexa lays the first three
 * triangles around point 0, then InsertPoint handles each later point: it picks a near earlier
 * point as start, Attempt tests the triangles around it, and on failure further starts are tried
 * before a walk over the mesh. The triangle or edge found is then split. The grid and the arrays
 * must be built first, and currentPoint must be set before a point is inserted, as Attempt and the
 * splits read it.
 */
#include <delmesh/vexa/detail/copy_rule.h>
#include <delmesh/vexa/detail/prefetch.h>
#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

void VexaTriangulation::TriangulateVexa()
{
    int32_t n = pointCount;
    if (n <= 0) return;
    // The super-triangle split around point 0.
    triangles[0] = GridTriangle{n, n + 1, 0, -1, 2, 1, false};
    // Fields run i, j, k, then the neighbours across i-j, k-i and j-k. Here k-i is the edge 0 to n
    // + 1, shared with triangle 0, and j-k is n + 2 to 0, shared with triangle 2; -1 marks the
    // outer side.
    triangles[1] = GridTriangle{n + 1, n + 2, 0, -1, 0, 2, false};
    triangles[2] = GridTriangle{n + 2, n, 0, -1, 1, 0, false};
    AddIncident(0, 0);
    AddIncident(0, 1);
    AddIncident(0, 2);
    // Each later split adds two: 5 points end with at most 3 + 4 * 2 = 11 triangles, within the
    // room of 2 * 5 + 6 = 16.
    vexaTriangleCount = 3;
    if (observer) TellSuperTriangle();
    InsertIntoGrid(0);
    WorkProgress* const watch = progress;
    BeginWorkPhase(watch, WorkPhase::Inserting, n);
    for (int32_t p = 1; p < n; ++p) {
        if (watch && WorkCheckDue(p)) ReportWork(watch, p);
        if (p + 1 < n) PrefetchStartCell(p + 1);
        currentPoint = p;
        if (observer) TellTaken(p);
        InsertPoint(p);
    }
}

// The next point's search starts in a cell that may lie anywhere: its first
// points are asked for while this point is placed.
void VexaTriangulation::PrefetchStartCell(int32_t q)
{
    if (cells.empty()) return;
    const GridCell& cell = CellAt(pointRecords[q].x, pointRecords[q].y);
    // 10 points give hints at offsets 0, 4 and 8; past 32 points no more are asked for.
    const int32_t ahead = cell.used < 32 ? cell.used : 32;
    for (int32_t i = 0; i < ahead; i += 4) PrefetchLine(&cellPlaces[cell.points + i]);
}

void VexaTriangulation::Attempt(int32_t s, int32_t& found, int32_t& neighbour)
{
    found = -1;
    neighbour = -1;
    // used has a bit for each filled slot, and rest &= rest - 1 clears the lowest: 10 (binary
    // 1010) visits slot 1, then slot 3.
    const IncidentSet& start = incidentSets[s];
    const double px = pointRecords[currentPoint].x;
    const double py = pointRecords[currentPoint].y;
    // The triangles first, all at once, then their corners: the tests below
    // then wait for two fetches, not two for every triangle tried.
    for (uint32_t rest = start.used; rest != 0; rest &= rest - 1)
        PrefetchLine(&triangles[start.slots[LowestSlot(rest)]]);
    for (uint32_t rest = start.used; rest != 0; rest &= rest - 1) PrefetchCorners(start.slots[LowestSlot(rest)]);
    for (uint32_t rest = start.used; rest != 0; rest &= rest - 1)
        if (LocatePoint(px, py, start.slots[LowestSlot(rest)], found, neighbour) != PointLocation::Outside) return;
    for (int32_t link = start.overflow; link >= 0; link = triangleLinks[link].next)
        if (LocatePoint(px, py, triangleLinks[link].triangle, found, neighbour) != PointLocation::Outside) return;
}

// Below index 500: the nearest earlier point not yet tried, the lowest index
// among equals; -1 when every one was tried.
int32_t VexaTriangulation::NextScannedStart(int32_t p)
{
    const double px = pointRecords[p].x;
    const double py = pointRecords[p].y;
    double best = FAR_DISTANCE;
    int32_t s = -1;
    for (int32_t q = 0; q < p; ++q) {
        if (triedMarks[q]) continue;
        const GridPoint& point = pointRecords[q];
        double dx = point.x - px;
        double dy = point.y - py;
        double d = dx * dx + dy * dy;
        if (d < best) {
            best = d;
            s = q;
        }
    }
    // Marked so that the next call moves on to another point; InsertPoint clears the marks for
    // each new point.
    if (s >= 0) triedMarks[s] = 1;
    return s;
}

void VexaTriangulation::InsertPoint(int32_t p)
{
    const double px = pointRecords[p].x;
    const double py = pointRecords[p].y;
    int32_t s = 0;
    if (p < BRUTE_FORCE_POINTS) {
        double best = FAR_DISTANCE;
        for (int32_t q = 0; q < p; ++q) {
            const GridPoint& other = pointRecords[q];
            triedMarks[q] = 0;
            // A copy of a vertex only: an earlier point merged itself, or
            // given up, is none.
            if (IsCopy(px, py, other.x, other.y) && incidentSets[q].used != 0) {
                if (observer) TellCopy(p, q);
                return;
            }
            double dx = other.x - px;
            double dy = other.y - py;
            double d = dx * dx + dy * dy;
            if (best > d) {
                s = q;
                best = d;
            }
        }
        triedMarks[s] = 1;
        if (observer) TellSearch(p, s, false, candidateCursor, visitedCells.size(), testedPoints);
    } else {
        const int64_t testedBefore = testedPoints;
        s = FindNearest(p);
        if (observer) TellSearch(p, s, false, 0, 0, testedBefore);
        // A copy returns before any filing or split, so its incident set stays empty and later
        // scans do not match against it.
        if (s == COINCIDENT) {
            if (observer) TellCopy(p);
            return;
        }
    }

    // Kept for the walk below, as s ends up at the last start tried or at -1.
    const int32_t nearest = s;
    int32_t found = -1, neighbour = -1;
    for (int32_t attempts = 1; s >= 0; ++attempts) {
        Attempt(s, found, neighbour);
        if (attempts > MAX_ATTEMPTS) {
            found = -1;
            break;
        }
        if (found >= 0) break;
        ++nextClosestSearches;
        // The plain scan below BRUTE_FORCE_POINTS files no candidates and
        // visits no cells: its search tells empty lists.
        const bool scan = p < BRUTE_FORCE_POINTS;
        const int32_t cursorBefore = candidateCursor;
        const size_t visitedBefore = visitedCells.size();
        const int64_t testedBefore = testedPoints;
        s = scan ? NextScannedStart(p) : FindNextNearest();
        if (observer)
            TellSearch(p, s, true, scan ? candidateCursor : cursorBefore, scan ? visitedCells.size() : visitedBefore,
                       testedBefore);
        if (s == COINCIDENT) {
            if (observer) TellCopy(p);
            return;
        }
    }
    if (found < 0) {
        // With no nearest point FirstIncident gives triangle 0, so the walk still has a place to
        // begin.
        WalkToPoint(FirstIncident(nearest), found, neighbour);
        if (found < 0) {
            insertedFlags[p] = 0;
            if (observer) TellGivenUp(p);
            return;
        }
        ++walkedPoints;
    }
    if (observer) TellLocated(p, found, neighbour);
    // Copies and given-up points have returned by now, so they never become candidates of later
    // grid searches.
    InsertIntoGrid(p);
    if (neighbour < 0)
        SplitTriangle(found);
    else
        SplitEdge(found, neighbour);
}

void VexaTriangulation::PrefetchCorners(int32_t t) const
{
    // Corners may be super-triangle corners, n to n + 2; pointRecords has room past pointCount for
    // them.
    const GridTriangle& tri = triangles[t];
    PrefetchLine(&pointRecords[tri.i]);
    PrefetchLine(&pointRecords[tri.j]);
    PrefetchLine(&pointRecords[tri.k]);
}

int32_t VexaTriangulation::FirstIncident(int32_t p) const
{
    if (p < 0 || p >= pointCount) return 0;
    const IncidentSet& set = incidentSets[p];
    if (set.used != 0) return set.slots[LowestSlot(set.used)];
    return set.overflow >= 0 ? triangleLinks[set.overflow].triangle : 0;
}

}  // namespace delmesh
