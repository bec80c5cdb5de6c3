// The flip, and Lawson's legalisation after an insert or a move: every edge
// that may have stopped being locally Delaunay is tested, and flipped when
// the point across it lies inside (exactly). A flip only ever happens across
// a convex quadrilateral, since a point across a reflex one lies outside the
// circle; with the vertex at infinity, a flip across a ghost edge is a
// notch of the hull being filled.

#include <delmesh/dynamic/dynamic_mesh.h>

namespace delmesh {

namespace {

int Next(int c) { return c == 2 ? 0 : c + 1; }
int Prev(int c) { return c == 0 ? 2 : c - 1; }

int Bit(const DynamicFace& f, int c) { return (f.constrained >> c) & 1; }

}  // namespace

// The edge opposite corner c of f, shared with g, becomes the other
// diagonal of their quadrilateral: f = (a, b, cc) and g = (d, cc, b) become
// f = (a, b, d) and g = (d, cc, a), each keeping its slots for the corners
// that stay, so an entry naming a face and a corner still names an edge.
void DynamicMesh::Flip(int32_t f, int32_t c)
{
    DynamicFace& F = faces[f];
    const int32_t g = F.n[c];
    const int j = EdgeTowards(g, f);
    DynamicFace& G = faces[g];
    const int before = (IsGhost(f) ? 0 : 1) + (IsGhost(g) ? 0 : 1);
    const int c1 = Next(c), c2 = Prev(c), j1 = Next(j), j2 = Prev(j);
    const int32_t a = F.v[c], b = F.v[c1], cc = F.v[c2], d = G.v[j];
    const int32_t fca = F.n[c1], gbd = G.n[j1];
    const int kca = Bit(F, c1), kbd = Bit(G, j1);

    F.v[c2] = d;
    F.n[c] = gbd;
    F.n[c1] = g;
    G.v[j2] = a;
    G.n[j] = fca;
    G.n[j1] = f;
    F.constrained = static_cast<uint8_t>((F.constrained & (1 << c2)) | (kbd << c));
    G.constrained = static_cast<uint8_t>((G.constrained & (1 << j2)) | (kca << j));
    faces[gbd].n[EdgeTowards(gbd, g)] = f;
    faces[fca].n[EdgeTowards(fca, f)] = g;
    SetVertexFace(b, f);
    SetVertexFace(cc, g);
    realFaces += (IsGhost(f) ? 0 : 1) + (IsGhost(g) ? 0 : 1) - before;
    ++counters.flips;
}

void DynamicMesh::LegaliseAround(int32_t p, std::vector<int32_t>& pending)
{
    const double x = vertices[p].x, y = vertices[p].y;
    while (!pending.empty()) {
        const int32_t f = pending.back();
        pending.pop_back();
        const int c = CornerOf(f, p);
        if (c < 0 || Bit(faces[f], c)) continue;
        const int32_t g = faces[f].n[c];
        if (!Conflicts(g, x, y)) continue;
        Flip(f, c);
        pending.push_back(f);
        pending.push_back(g);
    }
}

// Entries are face * 3 + corner: the edge opposite that corner.
void DynamicMesh::LegaliseEdges(std::vector<int32_t>& pending)
{
    while (!pending.empty()) {
        const int32_t f = pending.back() / 3;
        const int c = pending.back() % 3;
        pending.pop_back();
        if (faces[f].v[0] == FREE_FACE || Bit(faces[f], c)) continue;
        const int32_t g = faces[f].n[c];
        const int j = EdgeTowards(g, f);
        const int32_t d = faces[g].v[j];
        if (d == INFINITE_VERTEX || !Conflicts(f, vertices[d].x, vertices[d].y)) continue;
        Flip(f, c);
        // The quadrilateral's four sides may have stopped being Delaunay.
        pending.push_back(f * 3 + c);
        pending.push_back(f * 3 + Prev(c));
        pending.push_back(g * 3 + j);
        pending.push_back(g * 3 + Prev(j));
    }
}

}  // namespace delmesh
