// Removal: the faces round the vertex go, and the polygon of its neighbours
// is filled again by cutting off ears, each one whose circle holds none of
// the polygon's other corners (exact in-circle). Such an ear is a triangle
// of the Delaunay triangulation without the vertex, and cutting it off
// leaves a polygon that still has one, so the hole is filled Delaunay
// without a single flip. With the vertex at infinity among the neighbours
// (a hull vertex), an ear at infinity is a new hull edge, taken when no
// corner lies beyond it.

#include <algorithm>
#include <stdexcept>

#include <delmesh/dynamic/dynamic_mesh.h>
#include <delmesh/geometry/exact_orientation.h>

namespace delmesh {

namespace {

int Next(int c) { return c == 2 ? 0 : c + 1; }
int Prev(int c) { return c == 0 ? 2 : c - 1; }

int Bit(const DynamicFace& f, int c) { return (f.constrained >> c) & 1; }

}  // namespace

void DynamicMesh::Star(int32_t v, std::vector<int32_t>& out) const
{
    out.clear();
    const int32_t first = FaceOf(v);
    int32_t f = first;
    do {
        out.push_back(f);
        f = faces[f].n[Next(CornerOf(f, v))];
    } while (f != first);
}

bool DynamicMesh::HasConstrainedEdge(int32_t v) const
{
    int32_t f = vertices[v].face;
    const int32_t first = f;
    do {
        const int c = CornerOf(f, v);
        if (Bit(faces[f], Next(c)) || Bit(faces[f], Prev(c))) return true;
        f = faces[f].n[Next(c)];
    } while (f != first);
    return false;
}

// The last triangle would go with v: every other point waits on one line
// for a point off it.
void DynamicMesh::CollapseWithout(int32_t v)
{
    faces.clear();
    freeFaces.clear();
    grid.clear();
    realFaces = 0;
    infiniteFace = lastFace = -1;
    vertices[v].state = PointState::Dead;
    vertices[v].face = -1;
    waiting.clear();
    for (int32_t p = 0; p < PointNumbers(); ++p) {
        if (vertices[p].state == PointState::Dead) continue;
        vertices[p].state = PointState::Waiting;
        vertices[p].face = copyOf[p] = nextCopy[p] = firstCopy[p] = -1;
        waiting.push_back(p);
    }
}

bool DynamicMesh::RemoveVertex(int32_t v)
{
    Star(v, starFaces);
    int32_t realAround = 0;
    for (int32_t f : starFaces) realAround += IsGhost(f) ? 0 : 1;
    if (realAround == realFaces) {
        CollapseWithout(v);
        return false;
    }
    // The polygon: ring[k] -> ring[k + 1] is the far edge of the k-th face
    // round v, with the face beyond it.
    const int32_t d = static_cast<int32_t>(starFaces.size());
    ring.resize(static_cast<size_t>(d));
    outerFace.resize(static_cast<size_t>(d));
    outerCorner.resize(static_cast<size_t>(d));
    outerConstrained.resize(static_cast<size_t>(d));
    for (int32_t k = 0; k < d; ++k) {
        const int32_t f = starFaces[k];
        const int c = CornerOf(f, v);
        ring[k] = faces[f].v[Next(c)];
        outerFace[k] = faces[f].n[c];
        outerCorner[k] = EdgeTowards(faces[f].n[c], f);
        outerConstrained[k] = static_cast<uint8_t>(Bit(faces[f], c));
    }
    vertices[v].state = PointState::Dead;
    vertices[v].face = -1;

    std::vector<int32_t>& next = stack;
    next.resize(static_cast<size_t>(2 * d));
    int32_t* after = next.data();
    int32_t* before = next.data() + d;
    for (int32_t k = 0; k < d; ++k) {
        after[k] = k + 1 == d ? 0 : k + 1;
        before[k] = k == 0 ? d - 1 : k - 1;
    }
    int32_t pool = d;  // star faces not yet reused, taken from the back
    auto ear = [&](int32_t k) {
        const int32_t p = before[k], n = after[k];
        const int32_t a = ring[p], b = ring[k], c = ring[n];
        const bool ghost = a == INFINITE_VERTEX || b == INFINITE_VERTEX || c == INFINITE_VERTEX;
        if (!ghost && ExactOrientationSign(vertices[a].x, vertices[a].y, vertices[b].x, vertices[b].y, vertices[c].x,
                                           vertices[c].y) <= 0)
            return false;
        for (int32_t q = after[n]; q != p; q = after[q]) {
            const int32_t w = ring[q];
            if (w != INFINITE_VERTEX && ConflictsWith(a, b, c, vertices[w].x, vertices[w].y)) return false;
        }
        return true;
    };
    auto build = [&](int32_t p, int32_t k, int32_t n) {
        const int32_t t = starFaces[--pool];
        SetFace(t, ring[p], ring[k], ring[n]);
        // Opposite ring[p]: the polygon edge k -> n; opposite ring[n]: p -> k.
        Link(t, 0, outerFace[k], outerCorner[k]);
        Link(t, 2, outerFace[p], outerCorner[p]);
        faces[t].constrained = static_cast<uint8_t>(outerConstrained[k] | outerConstrained[p] << 2);
        return t;
    };
    int32_t left = d, k = 0, misses = 0;
    while (left > 3) {
        if (!ear(k)) {
            k = after[k];
            if (++misses > left) throw std::logic_error("no Delaunay ear in the star of a removed vertex");
            continue;
        }
        const int32_t p = before[k], n = after[k];
        const int32_t t = build(p, k, n);
        // The cut is the polygon's new edge p -> n, with t beyond it.
        outerFace[p] = t;
        outerCorner[p] = 1;
        outerConstrained[p] = 0;
        after[p] = n;
        before[n] = p;
        --left;
        k = p;
        misses = 0;
    }
    const int32_t p = before[k], n = after[k];
    const int32_t t = build(p, k, n);
    Link(t, 1, outerFace[n], outerCorner[n]);
    faces[t].constrained = static_cast<uint8_t>(faces[t].constrained | outerConstrained[n] << 1);
    lastFace = t;
    for (int32_t f = 0; f < pool; ++f) FreeFace(starFaces[f]);
    return true;
}

EditOutcome DynamicMesh::Remove(int32_t number)
{
    EditOutcome outcome;
    outcome.point = number;
    if (!IsLive(number)) {
        outcome.status = EditStatus::NoSuchPoint;
        return outcome;
    }
    const int32_t point = slotOf[number];
    if (vertices[point].state == PointState::Vertex && HasConstrainedEdge(point)) {
        outcome.status = EditStatus::Constrained;
        return outcome;
    }
    outcome.undo = {EditKind::Removed, number, vertices[point].x, vertices[point].y};
    --liveCount;
    switch (vertices[point].state) {
    case PointState::Copy:
        DetachCopy(point);
        break;
    case PointState::Waiting:
        waiting.erase(std::find(waiting.begin(), waiting.end(), point));
        vertices[point].state = PointState::Dead;
        break;
    case PointState::Vertex: {
        // The vertex's copies stand in for it: the first becomes a vertex,
        // the others its copies again.
        const std::vector<int32_t> copies = DetachCopies(point);
        RemoveVertex(point);
        for (int32_t c : copies) Place(c, HINT_LAST_EDIT);
        break;
    }
    case PointState::Dead:
        break;
    }
    return outcome;
}

std::vector<int32_t> DynamicMesh::DetachCopies(int32_t v)
{
    std::vector<int32_t> copies;
    for (int32_t c = firstCopy[v]; c >= 0; c = nextCopy[c]) copies.push_back(c);
    for (int32_t c : copies) {
        vertices[c].state = PointState::Dead;
        copyOf[c] = nextCopy[c] = -1;
    }
    firstCopy[v] = -1;
    return copies;
}

}  // namespace delmesh
