// Moving a point: in place when every triangle round it keeps its turn at
// the new place (then flips make it Delaunay again), else out and back in.
// A hull vertex always goes out and back in: its triangles may keep their
// turns while the hull round it folds over.

#include <cmath>
#include <vector>

#include <delmesh/dynamic/dynamic_mesh.h>

namespace delmesh {

namespace {

int Next(int c) { return c == 2 ? 0 : c + 1; }
int Prev(int c) { return c == 0 ? 2 : c - 1; }

}  // namespace

bool DynamicMesh::MoveInPlace(int32_t v, double x, double y)
{
    Star(v, starFaces);
    for (int32_t f : starFaces) {
        if (IsGhost(f)) return false;
        const int c = CornerOf(f, v);
        const int32_t next = faces[f].v[Next(c)];
        if (Turn(next, faces[f].v[Prev(c)], x, y) <= 0) return false;
        // Onto a neighbour: it becomes that one's copy, out of the mesh.
        if (std::fabs(xs[next] - x) <= copyTolerance && std::fabs(ys[next] - y) <= copyTolerance) return false;
    }
    xs[v] = x;
    ys[v] = y;
    stack.clear();
    for (int32_t f : starFaces)
        for (int c = 0; c < 3; ++c) stack.push_back(f * 3 + c);
    LegaliseEdges(stack);
    lastFace = vertexFace[v];
    NoteInGrid(v);
    ++counters.movesInPlace;
    return true;
}

EditOutcome DynamicMesh::Move(int32_t point, double x, double y)
{
    EditOutcome outcome;
    outcome.point = point;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        outcome.status = EditStatus::NotFinite;
        return outcome;
    }
    if (!IsLive(point)) {
        outcome.status = EditStatus::NoSuchPoint;
        return outcome;
    }
    outcome.undo = {EditKind::Moved, point, xs[point], ys[point]};
    if (x == xs[point] && y == ys[point]) return outcome;
    if (state[point] == PointState::Vertex && HasConstrainedEdge(point)) {
        outcome.status = EditStatus::Constrained;
        outcome.undo = {};
        return outcome;
    }
    switch (state[point]) {
    case PointState::Waiting:
        xs[point] = x;
        ys[point] = y;
        TryFirstTriangle();
        break;
    case PointState::Copy:
        DetachCopy(point);
        xs[point] = x;
        ys[point] = y;
        Place(point, HINT_LAST_EDIT);
        break;
    case PointState::Vertex: {
        if (firstCopy[point] < 0 && MoveInPlace(point, x, y)) break;
        std::vector<int32_t> copies;
        for (int32_t c = firstCopy[point]; c >= 0; c = nextCopy[c]) copies.push_back(c);
        for (int32_t c : copies) {
            state[c] = PointState::Dead;
            copyOf[c] = nextCopy[c] = -1;
        }
        firstCopy[point] = -1;
        RemoveVertex(point);
        xs[point] = x;
        ys[point] = y;
        Place(point, HINT_LAST_EDIT);
        for (int32_t c : copies) Place(c, HINT_LAST_EDIT);
        break;
    }
    case PointState::Dead:
        break;
    }
    if (state[point] == PointState::Copy) {
        outcome.status = EditStatus::Copy;
        outcome.copyOf = copyOf[point];
    }
    return outcome;
}

EditOutcome DynamicMesh::Undo(const Edit& edit)
{
    switch (edit.kind) {
    case EditKind::Inserted:
        return Remove(edit.point);
    case EditKind::Moved:
        return Move(edit.point, edit.x, edit.y);
    case EditKind::Removed: {
        EditOutcome outcome;
        outcome.point = edit.point;
        if (edit.point < 0 || edit.point >= PointNumbers() || IsLive(edit.point)) {
            outcome.status = EditStatus::NoSuchPoint;
            return outcome;
        }
        // Back under its own number, a copy again when its place is taken.
        xs[edit.point] = edit.x;
        ys[edit.point] = edit.y;
        ++liveCount;
        Place(edit.point, HINT_LAST_EDIT);
        outcome.undo = {EditKind::Inserted, edit.point, edit.x, edit.y};
        return outcome;
    }
    case EditKind::None:
        break;
    }
    return {};
}

bool DynamicMesh::SetConstrained(int32_t a, int32_t b, bool constrained)
{
    if (!IsVertex(a) || !IsVertex(b)) return false;
    Star(a, starFaces);
    for (int32_t f : starFaces) {
        const int c = CornerOf(f, a);
        if (faces[f].v[Next(c)] != b) continue;
        const int edge = Prev(c);
        const int32_t g = faces[f].n[edge];
        const int back = EdgeTowards(g, f);
        const uint8_t fBit = static_cast<uint8_t>(1 << edge), gBit = static_cast<uint8_t>(1 << back);
        faces[f].constrained =
            static_cast<uint8_t>(constrained ? faces[f].constrained | fBit : faces[f].constrained & ~fBit);
        faces[g].constrained =
            static_cast<uint8_t>(constrained ? faces[g].constrained | gBit : faces[g].constrained & ~gBit);
        return true;
    }
    return false;
}

}  // namespace delmesh
