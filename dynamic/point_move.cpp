// Moving a point: in place when every triangle round it keeps its turn at
// the new place (then flips make it Delaunay again), else out and back in.
// A hull vertex always goes out and back in: its triangles may keep their
// turns while the hull round it folds over.

#include <cmath>
#include <vector>

#include <delmesh/dynamic/dynamic_mesh.h>

namespace delmesh {

namespace {

// Changes where live points are, brings removed ones back, reverses recorded edits and marks edges
// as constrained. Callers pass point numbers, which are mapped to slots before the mesh is
// touched. Move chooses its path by the point's state and falls back on removal and Place when
// MoveInPlace declines; Undo hands each recorded edit to its opposite operation. The star and
// stack buffers are members shared with insertion and removal, so their contents do not outlive a
// call to those.
int Next(int c) { return c == 2 ? 0 : c + 1; }
int Prev(int c) { return c == 0 ? 2 : c - 1; }

}  // namespace

// All the tests come before the first write, so a false return leaves the mesh as it was and Move
// can still take the vertex out.
bool DynamicMesh::MoveInPlace(int32_t v, double x, double y)
{
    Star(v, starFaces);
    for (int32_t f : starFaces) {
        if (IsGhost(f)) return false;
        const int c = CornerOf(f, v);
        const int32_t next = faces[f].v[Next(c)];
        // The new place must be strictly inside the far edge of each face round v; a zero turn
        // would leave a flat triangle.
        if (Turn(next, faces[f].v[Prev(c)], x, y) <= 0) return false;
        // Onto a neighbour: it becomes that one's copy, out of the mesh.
        if (std::fabs(vertices[next].x - x) <= copyTolerance && std::fabs(vertices[next].y - y) <= copyTolerance)
            return false;
    }
    vertices[v].x = x;
    vertices[v].y = y;
    stack.clear();
    // Both the spokes and the far edges are queued, since moving v changes the circle of every
    // face in the star. An entry packs face and corner: face 7, corner 2 is 23, and LegaliseEdges
    // gets them back as 23 / 3 and 23 % 3.
    for (int32_t f : starFaces)
        for (int c = 0; c < 3; ++c) stack.push_back(f * 3 + c);
    LegaliseEdges(stack);
    // Read after the flips, which may have given v another face.
    lastFace = vertices[v].face;
    NoteInGrid(v);
    ++counters.movesInPlace;
    return true;
}

EditOutcome DynamicMesh::Move(int32_t number, double x, double y)
{
    EditOutcome outcome;
    outcome.point = number;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        outcome.status = EditStatus::NotFinite;
        return outcome;
    }
    if (!IsLive(number)) {
        outcome.status = EditStatus::NoSuchPoint;
        return outcome;
    }
    const int32_t point = slotOf[number];
    // Recorded before anything changes, as the coordinates are overwritten below.
    outcome.undo = {EditKind::Moved, number, vertices[point].x, vertices[point].y};
    // Comes before the constraint test, so moving a constrained vertex to where it already is
    // counts as done, not refused.
    if (x == vertices[point].x && y == vertices[point].y) return outcome;
    if (vertices[point].state == PointState::Vertex && HasConstrainedEdge(point)) {
        outcome.status = EditStatus::Constrained;
        outcome.undo = {};
        return outcome;
    }
    switch (vertices[point].state) {
    // The point is already in the waiting list, so only its coordinates change; the new place may
    // be the one that gets the points off a single line.
    case PointState::Waiting:
        vertices[point].x = x;
        vertices[point].y = y;
        TryFirstTriangle();
        break;
    case PointState::Copy:
        DetachCopy(point);
        vertices[point].x = x;
        vertices[point].y = y;
        Place(point, HINT_LAST_EDIT);
        break;
    case PointState::Vertex: {
        // A vertex with copies is never moved in place: the copies stay behind and need a vertex
        // of their own at the old place.
        if (firstCopy[point] < 0 && MoveInPlace(point, x, y)) break;
        // Detaching comes first because RemoveVertex may collapse the mesh, which puts every point
        // not dead into the waiting list. Detached copies are dead by then, so Place adds each of
        // them once, not twice.
        const std::vector<int32_t> copies = DetachCopies(point);
        RemoveVertex(point);
        vertices[point].x = x;
        vertices[point].y = y;
        Place(point, HINT_LAST_EDIT);
        for (int32_t c : copies) Place(c, HINT_LAST_EDIT);
        break;
    }
    case PointState::Dead:
        break;
    }
    // Checked after the switch because placement decides it: any of the paths through Place or
    // TryFirstTriangle can end with the point as a copy.
    if (vertices[point].state == PointState::Copy) {
        outcome.status = EditStatus::Copy;
        outcome.copyOf = numberOf[copyOf[point]];
    }
    return outcome;
}

// The outcome carries the undo of the reversing edit itself, so passing that back redoes the
// original.
EditOutcome DynamicMesh::Undo(const Edit& edit)
{
    switch (edit.kind) {
    case EditKind::Inserted:
        return Remove(edit.point);
    case EditKind::Moved:
        return Move(edit.point, edit.x, edit.y);
    case EditKind::Removed:
        return Restore(edit.point, edit.x, edit.y);
    case EditKind::None:
        break;
    }
    return {};
}

EditOutcome DynamicMesh::Restore(int32_t number, double x, double y)
{
    EditOutcome outcome;
    outcome.point = number;
    // The range is tested before IsLive and slotOf see the number. A live number is refused, since
    // placing it again would enter the same slot twice.
    if (number < 0 || number >= PointNumbers() || IsLive(number) || !std::isfinite(x) || !std::isfinite(y)) {
        outcome.status = EditStatus::NoSuchPoint;
        return outcome;
    }
    // Back under its own number, a copy again when its place is taken.
    const int32_t slot = slotOf[number];
    vertices[slot].x = x;
    vertices[slot].y = y;
    // Balances the decrement in Remove; Place does not touch the count.
    ++liveCount;
    Place(slot, HINT_LAST_EDIT);
    outcome.undo = {EditKind::Inserted, number, x, y};
    return outcome;
}

bool DynamicMesh::SetConstrained(int32_t numberA, int32_t numberB, bool constrained)
{
    if (!IsVertex(numberA) || !IsVertex(numberB)) return false;
    const int32_t a = slotOf[numberA], b = slotOf[numberB];
    Star(a, starFaces);
    for (int32_t f : starFaces) {
        const int c = CornerOf(f, a);
        // The star is a closed ring, so each neighbour is the next corner in exactly one of its
        // faces and testing that side is enough.
        if (faces[f].v[Next(c)] != b) continue;
        // The edge from a to b is opposite the third corner: with a at corner 0 and b at 1, it is
        // edge 2 and its bit is 1 << 2 = 4.
        const int edge = Prev(c);
        const int32_t g = faces[f].n[edge];
        const int back = EdgeTowards(g, f);
        const uint8_t fBit = static_cast<uint8_t>(1 << edge), gBit = static_cast<uint8_t>(1 << back);
        faces[f].constrained =
            static_cast<uint8_t>(constrained ? faces[f].constrained | fBit : faces[f].constrained & ~fBit);
        // Both faces must agree on the bit, because flips and HasConstrainedEdge read it from
        // whichever side they are on.
        faces[g].constrained =
            static_cast<uint8_t>(constrained ? faces[g].constrained | gBit : faces[g].constrained & ~gBit);
        return true;
    }
    return false;
}

}  // namespace delmesh
