// The visibility walk and the coarse grid it starts from when it has no
// hint.

#include <algorithm>
#include <cmath>

#include <delmesh/dynamic/dynamic_mesh.h>

namespace delmesh {

namespace {

// Finds the face, edge or vertex at a place by stepping from face to face across edges that have
// the place on their far side. StartFace picks where the walk begins, Locate walks and then
// classifies the end face, and PointAt turns a hit on a vertex into a point number. The grid keeps
// at most one slot per cell and is only a source of starting faces, so a stale entry is checked
// for its state before use. Each walk advances the random state and the step counter.
int Next(int c) { return c == 2 ? 0 : c + 1; }
int Prev(int c) { return c == 0 ? 2 : c - 1; }

// About this many points to a cell: a cold walk crosses a few triangles.
constexpr double POINTS_PER_CELL = 4.0;

}  // namespace

// Xorshift: a state of zero would stay zero for ever, and Locate would then try the edges in a
// fixed order, so the state must start nonzero.
uint32_t DynamicMesh::Random()
{
    randomState ^= randomState << 13;
    randomState ^= randomState >> 17;
    randomState ^= randomState << 5;
    return randomState;
}

void DynamicMesh::BuildGrid()
{
    grid.clear();
    gridColumns = gridRows = 0;
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    int32_t vertexCount = 0;
    for (int32_t p = 0; p < PointNumbers(); ++p) {
        if (vertices[p].state != PointState::Vertex) continue;
        ++vertexCount;
        minX = std::min(minX, vertices[p].x);
        maxX = std::max(maxX, vertices[p].x);
        minY = std::min(minY, vertices[p].y);
        maxY = std::max(maxY, vertices[p].y);
    }
    // The negated tests also catch a span that overflows to infinity. The grid then stays empty,
    // which NoteInGrid and StartFace both check for.
    if (vertexCount == 0 || !(maxX - minX < INFINITY) || !(maxY - minY < INFINITY)) return;
    // 400 vertices give sqrt(400 / 4) = 10, a grid of 10 by 10; fewer than four would give 0,
    // hence the floor of one cell.
    const int32_t side = std::max(1, static_cast<int32_t>(std::sqrt(vertexCount / POINTS_PER_CELL)));
    gridColumns = gridRows = side;
    gridX = minX;
    gridY = minY;
    // Vertices sharing one x have no width; 1.0 keeps GridCell from dividing by zero.
    gridCellWidth = maxX > minX ? (maxX - minX) / side : 1.0;
    gridCellHeight = maxY > minY ? (maxY - minY) / side : 1.0;
    grid.assign(static_cast<size_t>(side) * static_cast<size_t>(side), -1);
    for (int32_t p = 0; p < PointNumbers(); ++p)
        if (vertices[p].state == PointState::Vertex) NoteInGrid(p);
}

// Places off the box go to the nearest border cell, as later inserts may lie outside it. With
// gridX 0, cells 10 wide and 10 columns, x = 37 gives column 3, x = -3 column 0 and x = 100 column
// 9. The range is tested before the cast because converting a double too large for the integer is
// undefined.
int32_t DynamicMesh::GridCell(double x, double y) const
{
    auto clamp = [](double t, int32_t n) {
        if (!(t > 0)) return 0;
        return t >= n ? n - 1 : static_cast<int32_t>(t);
    };
    const int32_t column = clamp((x - gridX) / gridCellWidth, gridColumns);
    const int32_t row = clamp((y - gridY) / gridCellHeight, gridRows);
    return row * gridColumns + column;
}

void DynamicMesh::NoteInGrid(int32_t p)
{
    if (!grid.empty()) grid[GridCell(vertices[p].x, vertices[p].y)] = p;
}

int32_t DynamicMesh::StartFace(int32_t hint, double x, double y)
{
    // A hint here is a slot, not a point number. One that is no longer a vertex falls through to
    // lastFace, since the grid is searched for HINT_NONE alone.
    if (hint >= 0 && vertices[hint].state == PointState::Vertex) return vertices[hint].face;
    if (hint == HINT_NONE && !grid.empty()) {
        // A cell's point may have gone since; its neighbours' may not have.
        const int32_t cell = GridCell(x, y);
        const int32_t column = cell % gridColumns, row = cell / gridColumns;
        for (int32_t ring = 0; ring <= 1; ++ring)
            for (int32_t dr = -ring; dr <= ring; ++dr)
                for (int32_t dc = -ring; dc <= ring; ++dc) {
                    const int32_t r = row + dr, c = column + dc;
                    if (r < 0 || r >= gridRows || c < 0 || c >= gridColumns) continue;
                    const int32_t p = grid[static_cast<size_t>(r) * gridColumns + c];
                    if (p >= 0 && vertices[p].state == PointState::Vertex) return vertices[p].face;
                }
    }
    if (lastFace >= 0 && faces[lastFace].v[0] != FREE_FACE) return lastFace;
    return infiniteFace;
}

LocateResult DynamicMesh::Locate(double x, double y, int32_t hint)
{
    LocateResult result;
    if (realFaces == 0) return result;
    int32_t f = StartFace(HintSlot(hint), x, y);
    // A ghost has no finite third corner to turn about, so the walk starts in the real face across
    // its hull edge.
    if (IsGhost(f)) f = faces[f].n[CornerOf(f, INFINITE_VERTEX)];
    int32_t from = -1;
    for (;;) {
        const DynamicFace& face = faces[f];
        // The edges in an order of chance: a walk that always tried them in
        // one order could circle for ever among cocircular points.
        const int first = static_cast<int>(Random() % 3);
        int crossed = -1;
        for (int k = 0; k < 3; ++k) {
            const int c = (first + k) % 3;
            if (face.n[c] == from) continue;  // crossed towards the point: it lies on this side
            // Only a strictly negative turn crosses; a place on an edge or corner stays in this
            // face and is sorted out below.
            if (Turn(face.v[Next(c)], face.v[Prev(c)], x, y) < 0) {
                crossed = c;
                break;
            }
        }
        ++counters.walkSteps;
        if (crossed < 0) break;
        from = f;
        f = face.n[crossed];
        if (IsGhost(f)) {
            // The ghost returned is the one across the hull edge just crossed, which InsertVertex
            // can split directly.
            result.where = Location::Outside;
            result.face = f;
            return result;
        }
    }
    result.face = f;
    const DynamicFace& face = faces[f];
    int zeros = 0, zero = -1;
    // All three edges are tested again because the walk may have skipped the one it came through.
    // In the triangle (0,0), (4,0), (0,4), the place (2,0) gives one zero and corner names (0,4),
    // opposite the edge; (4,0) gives two, and corner names that vertex itself.
    for (int c = 0; c < 3; ++c)
        if (Turn(face.v[Next(c)], face.v[Prev(c)], x, y) == 0) {
            ++zeros;
            zero = c;
        }
    if (zeros == 0) {
        result.where = Location::Inside;
    } else if (zeros == 1) {
        result.where = Location::OnEdge;
        result.corner = zero;
    } else {
        // On two edges: the corner where they meet.
        result.where = Location::OnVertex;
        for (int c = 0; c < 3; ++c)
            if (vertices[face.v[c]].x == x && vertices[face.v[c]].y == y) result.corner = c;
    }
    return result;
}

int32_t DynamicMesh::PointAt(double x, double y, int32_t nth)
{
    const LocateResult at = Locate(x, y, HINT_LAST_EDIT);
    if (at.where != Location::OnVertex) return -1;
    const int32_t s = faces[at.face].v[at.corner];
    if (nth == 0) return numberOf[s];
    // Copies within the tolerance but not exactly at the place are passed over, and nth drops only
    // on an exact match: nth = 2 returns the second match in the chain, which AttachCopy keeps
    // newest first.
    for (int32_t c = firstCopy[s]; c >= 0; c = nextCopy[c])
        if (vertices[c].x == x && vertices[c].y == y && --nth == 0) return numberOf[c];
    return -1;
}

}  // namespace delmesh
