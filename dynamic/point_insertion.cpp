// Insertion: the face (or edge) under the point is split, then Lawson's
// flips make the mesh Delaunay again. A point outside the hull splits the
// ghost face whose edge it sees, and the flips walk along the hull filling
// every notch the new point makes.

#include <cmath>

#include <delmesh/dynamic/dynamic_mesh.h>

namespace delmesh {

namespace {

int Next(int c) { return c == 2 ? 0 : c + 1; }
int Prev(int c) { return c == 0 ? 2 : c - 1; }

int Bit(const DynamicFace& f, int c) { return (f.constrained >> c) & 1; }

}  // namespace

// A vertex within the copy tolerance of (x, y) in both coordinates, among
// the corners of the face the walk ended in and of its neighbours (a copy
// lies in a face at its vertex or across one of that face's edges), other
// than except; -1 when none.
int32_t DynamicMesh::CopyNear(const LocateResult& at, double x, double y, int32_t except) const
{
    auto near = [&](int32_t v) {
        return v != INFINITE_VERTEX && v != except && std::fabs(vertices[v].x - x) <= copyTolerance &&
               std::fabs(vertices[v].y - y) <= copyTolerance;
    };
    const DynamicFace& face = faces[at.face];
    for (int c = 0; c < 3; ++c)
        if (near(face.v[c])) return face.v[c];
    for (int c = 0; c < 3; ++c) {
        const int32_t g = face.n[c];
        const int32_t d = faces[g].v[EdgeTowards(g, at.face)];
        if (near(d)) return d;
    }
    return -1;
}

void DynamicMesh::AttachCopy(int32_t p, int32_t vertex)
{
    vertices[p].state = PointState::Copy;
    copyOf[p] = vertex;
    nextCopy[p] = firstCopy[vertex];
    firstCopy[vertex] = p;
}

void DynamicMesh::DetachCopy(int32_t p)
{
    const int32_t vertex = copyOf[p];
    int32_t* link = &firstCopy[vertex];
    while (*link != p) link = &nextCopy[*link];
    *link = nextCopy[p];
    nextCopy[p] = copyOf[p] = -1;
    vertices[p].state = PointState::Dead;
}

void DynamicMesh::Place(int32_t p, int32_t hint)
{
    if (realFaces == 0) {
        vertices[p].state = PointState::Waiting;
        waiting.push_back(p);
        TryFirstTriangle();
        return;
    }
    const LocateResult at = Locate(vertices[p].x, vertices[p].y, hint);
    const int32_t vertex = CopyNear(at, vertices[p].x, vertices[p].y, -1);
    if (vertex >= 0)
        AttachCopy(p, vertex);
    else
        InsertVertex(p, at);
}

void DynamicMesh::InsertVertex(int32_t p, const LocateResult& at)
{
    vertices[p].state = PointState::Vertex;
    stack.clear();
    const int32_t f = at.face;
    if (at.where == Location::OnEdge) {
        // f = (a, b, c) and g = (d, c, b) across bc, where p lies, become
        // (a, b, p), (a, p, c), (d, c, p) and (d, p, b).
        const int i = at.corner;
        const int32_t g = faces[f].n[i];
        const int j = EdgeTowards(g, f);
        const DynamicFace F = faces[f], G = faces[g];
        const int32_t a = F.v[i], b = F.v[Next(i)], c = F.v[Prev(i)], d = G.v[j];
        // fab and gdc keep facing f and g, which keep their numbers.
        const int32_t fca = F.n[Next(i)], fab = F.n[Prev(i)], gbd = G.n[Next(j)], gdc = G.n[Prev(j)];
        const int kbc = Bit(F, i);
        const int32_t f2 = NewFace(), g2 = NewFace();
        SetFace(f, a, b, p);
        SetFace(f2, a, p, c);
        SetFace(g, d, c, p);
        SetFace(g2, d, p, b);
        faces[f].n[0] = g2, faces[f].n[1] = f2, faces[f].n[2] = fab;
        faces[f2].n[0] = g, faces[f2].n[1] = fca, faces[f2].n[2] = f;
        faces[g].n[0] = f2, faces[g].n[1] = g2, faces[g].n[2] = gdc;
        faces[g2].n[0] = f, faces[g2].n[1] = gbd, faces[g2].n[2] = g;
        faces[f].constrained = static_cast<uint8_t>(kbc | Bit(F, Prev(i)) << 2);
        faces[f2].constrained = static_cast<uint8_t>(kbc | Bit(F, Next(i)) << 1);
        faces[g].constrained = static_cast<uint8_t>(kbc | Bit(G, Prev(j)) << 2);
        faces[g2].constrained = static_cast<uint8_t>(kbc | Bit(G, Next(j)) << 1);
        faces[fca].n[EdgeTowards(fca, f)] = f2;
        faces[gbd].n[EdgeTowards(gbd, g)] = g2;
        stack.insert(stack.end(), {f, f2, g, g2});
    } else {
        // Inside a triangle, or beyond the hull edge of a ghost face: f =
        // (a, b, c) becomes (p, b, c), (a, p, c) and (a, b, p).
        const DynamicFace F = faces[f];
        const int32_t a = F.v[0], b = F.v[1], c = F.v[2];
        const int32_t f1 = NewFace(), f2 = NewFace();
        SetFace(f, p, b, c);
        SetFace(f1, a, p, c);
        SetFace(f2, a, b, p);
        faces[f].n[1] = f1, faces[f].n[2] = f2;
        faces[f1].n[0] = f, faces[f1].n[1] = F.n[1], faces[f1].n[2] = f2;
        faces[f2].n[0] = f, faces[f2].n[1] = f1, faces[f2].n[2] = F.n[2];
        faces[f].constrained = static_cast<uint8_t>(Bit(F, 0));
        faces[f1].constrained = static_cast<uint8_t>(Bit(F, 1) << 1);
        faces[f2].constrained = static_cast<uint8_t>(Bit(F, 2) << 2);
        faces[F.n[1]].n[EdgeTowards(F.n[1], f)] = f1;
        faces[F.n[2]].n[EdgeTowards(F.n[2], f)] = f2;
        stack.insert(stack.end(), {f, f1, f2});
    }
    LegaliseAround(p, stack);
    lastFace = vertices[p].face;
    NoteInGrid(p);
}

void DynamicMesh::TryFirstTriangle()
{
    // Two points apart and a third off their line.
    const int32_t a = waiting.front();
    int32_t b = -1, c = -1;
    for (int32_t p : waiting) {
        if (b < 0) {
            if (std::fabs(vertices[p].x - vertices[a].x) > copyTolerance ||
                std::fabs(vertices[p].y - vertices[a].y) > copyTolerance)
                b = p;
        } else if (Turn(a, b, vertices[p].x, vertices[p].y) != 0) {
            c = p;
            break;
        }
    }
    if (c < 0) return;
    if (Turn(a, b, vertices[c].x, vertices[c].y) < 0) std::swap(b, c);
    const int32_t t = NewFace(), gab = NewFace(), gbc = NewFace(), gca = NewFace();
    SetFace(t, a, b, c);
    SetFace(gab, b, a, INFINITE_VERTEX);
    SetFace(gbc, c, b, INFINITE_VERTEX);
    SetFace(gca, a, c, INFINITE_VERTEX);
    Link(t, 2, gab, 2);
    Link(t, 0, gbc, 2);
    Link(t, 1, gca, 2);
    // Round the hull b -> a -> c -> b, each ghost joined to the next.
    Link(gab, 0, gca, 1);
    Link(gca, 0, gbc, 1);
    Link(gbc, 0, gab, 1);
    std::vector<int32_t> rest;
    rest.swap(waiting);
    for (int32_t p : {a, b, c}) vertices[p].state = PointState::Vertex;
    lastFace = t;
    for (int32_t p : rest)
        if (p != a && p != b && p != c) Place(p, HINT_LAST_EDIT);
    BuildGrid();
}

EditOutcome DynamicMesh::Insert(double x, double y, int32_t hint, bool keepCopy)
{
    EditOutcome outcome;
    if (!std::isfinite(x) || !std::isfinite(y)) {
        outcome.status = EditStatus::NotFinite;
        return outcome;
    }
    int32_t slot;
    if (realFaces > 0) {
        const LocateResult at = Locate(x, y, hint);
        const int32_t vertex = CopyNear(at, x, y, -1);
        if (vertex >= 0) {
            outcome.status = EditStatus::Copy;
            outcome.copyOf = numberOf[vertex];
            if (!keepCopy) return outcome;
            slot = NewPoint(x, y);
            AttachCopy(slot, vertex);
        } else {
            slot = NewPoint(x, y);
            InsertVertex(slot, at);
        }
    } else {
        slot = NewPoint(x, y);
        Place(slot, HINT_LAST_EDIT);
    }
    ++liveCount;
    outcome.point = numberOf[slot];
    outcome.undo = {EditKind::Inserted, outcome.point, x, y};
    return outcome;
}

}  // namespace delmesh
