#include <delmesh/dynamic/dynamic_mesh.h>
#include <delmesh/dynamic/hilbert_order.h>

#include <algorithm>
#include <cmath>

#include <delmesh/geometry/exact_in_circle.h>
#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/full_range_signs.h>

namespace delmesh {

namespace {

int Next(int c) { return c == 2 ? 0 : c + 1; }
int Prev(int c) { return c == 0 ? 2 : c - 1; }

}  // namespace

DynamicMesh::DynamicMesh(const MeshView& mesh)
{
    copyTolerance = mesh.copyTolerance;
    int32_t numbers = 0;
    for (int32_t p = 0; p < mesh.pointCount; ++p) numbers = std::max(numbers, mesh.InputIndex(p) + 1);
    // Room for a good many edits before the arrays grow: a copy of a large
    // mesh's arrays in the middle of an edit would stall that edit.
    const size_t room = static_cast<size_t>(numbers) + static_cast<size_t>(numbers) / 8 + 64;
    vertices.reserve(room);
    numberOf.reserve(room);
    slotOf.reserve(room);
    vertices.assign(static_cast<size_t>(numbers), {0.0, 0.0, -1, PointState::Dead});
    numberOf.assign(static_cast<size_t>(numbers), -1);
    slotOf.assign(static_cast<size_t>(numbers), -1);
    // The slot of each point of the view, looked up once: the records name
    // their corners by view position, in an order near the view's own.
    std::vector<int32_t> slotOfView(static_cast<size_t>(mesh.pointCount));
    int32_t next = 0;
    for (int32_t p : HilbertOrder(mesh)) {
        const int32_t n = mesh.InputIndex(p);
        if (slotOf[n] >= 0) {
            slotOfView[p] = slotOf[n];
            continue;
        }
        slotOfView[p] = next;
        slotOf[n] = next;
        numberOf[next] = n;
        vertices[next].x = mesh.x[p];
        vertices[next].y = mesh.y[p];
        ++next;
    }
    // Numbers the view does not hold (its input indices skip them): dead.
    for (int32_t n = 0; n < numbers; ++n)
        if (slotOf[n] < 0) {
            slotOf[n] = next;
            numberOf[next++] = n;
        }
    for (std::vector<int32_t>* links : {&copyOf, &nextCopy, &firstCopy}) {
        links->reserve(room);
        links->assign(static_cast<size_t>(numbers), -1);
    }
    hasHeights = mesh.heights != nullptr;
    if (hasHeights) {
        zs.reserve(room);
        zs.assign(static_cast<size_t>(numbers), 0.0);
        for (int32_t n = 0; n < numbers; ++n) zs[slotOf[n]] = mesh.heights[n];
    }
    auto slotAt = [&](int32_t p) { return slotOfView[p]; };

    // Faces in the order of their first corners' slots (a counting sort),
    // so that they too lie along the curve. The records' corners are
    // clockwise; a face turns them round. Their neighbour fields name
    // records, renumbered to faces.
    std::vector<int32_t> faceOfRecord(static_cast<size_t>(mesh.recordCount), -1);
    {
        std::vector<int32_t> start(static_cast<size_t>(numbers) + 1, 0);
        mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) { ++start[slotAt(r.i) + 1]; });
        for (int32_t n = 0; n < numbers; ++n) start[n + 1] += start[n];
        mesh.ForEachTriangle([&](int32_t t, const TriangleRecord& r) { faceOfRecord[t] = start[slotAt(r.i)]++; });
    }
    const int32_t count = CountMeshTriangles(mesh);
    faces.reserve(static_cast<size_t>(count) * 9 / 8 + static_cast<size_t>(2 * std::sqrt(count + 1.0)) + 64);
    faces.resize(static_cast<size_t>(count));
    mesh.ForEachTriangle([&](int32_t t, const TriangleRecord& r) {
        DynamicFace& f = faces[faceOfRecord[t]];
        f.v[0] = slotAt(r.i);
        f.v[1] = slotAt(r.k);
        f.v[2] = slotAt(r.j);
        // A record outside the mesh has no face: the face numbers answer
        // MeshNeighbour without reading the neighbour's record again.
        auto across = [&](int32_t n) { return n >= 0 && n < mesh.recordCount ? faceOfRecord[n] : -1; };
        f.n[0] = across(r.jk);
        f.n[1] = across(r.ij);
        f.n[2] = across(r.ki);
        f.constrained = 0;
    });
    realFaces = count;
    for (int32_t f = 0; f < count; ++f)
        for (int c = 0; c < 3; ++c) {
            vertices[faces[f].v[c]].state = PointState::Vertex;
            vertices[faces[f].v[c]].face = f;
        }

    // A ghost face on the outer side of every hull edge, joined to the ghost
    // faces before and after it round the hull.
    std::vector<int32_t> ghostFrom(static_cast<size_t>(numbers), -1);
    for (int32_t f = 0; f < count; ++f)
        for (int c = 0; c < 3; ++c) {
            if (faces[f].n[c] >= 0) continue;
            const int32_t a = faces[f].v[Prev(c)], b = faces[f].v[Next(c)];
            const int32_t g = NewFace();
            SetFace(g, a, b, INFINITE_VERTEX);
            faces[g].n[2] = f;
            faces[f].n[c] = g;
            ghostFrom[a] = g;
        }
    for (int32_t g = count; g < static_cast<int32_t>(faces.size()); ++g) {
        const int32_t b = faces[g].v[1];
        const int32_t after = ghostFrom[b];
        faces[g].n[0] = after;
        faces[after].n[1] = g;
        infiniteFace = g;
    }

    lastFace = count > 0 ? 0 : -1;
    BuildGrid();
    for (int32_t s = 0; s < numbers; ++s)
        if (vertices[s].state == PointState::Vertex) ++liveCount;
    // Copies and points the run gave up: placed now, the copies found again
    // at their vertex.
    for (int32_t p = 0; p < mesh.pointCount; ++p) {
        const int32_t s = slotAt(p);
        if (vertices[s].state == PointState::Dead) {
            ++liveCount;
            Place(s, HINT_NONE);
        }
    }
}

int32_t DynamicMesh::HintSlot(int32_t hint) const
{
    if (hint < 0) return hint;
    return hint < PointNumbers() ? slotOf[hint] : HINT_LAST_EDIT;
}

int32_t DynamicMesh::NewFace()
{
    int32_t f;
    if (!freeFaces.empty()) {
        f = freeFaces.back();
        freeFaces.pop_back();
    } else {
        f = static_cast<int32_t>(faces.size());
        faces.push_back({});
    }
    // Corners at infinity until SetFace: not counted as a triangle.
    faces[f] = {{INFINITE_VERTEX, INFINITE_VERTEX, INFINITE_VERTEX}, {-1, -1, -1}, 0};
    return f;
}

void DynamicMesh::FreeFace(int32_t f)
{
    if (!IsGhost(f)) --realFaces;
    faces[f].v[0] = FREE_FACE;
    freeFaces.push_back(f);
}

// Sets the corners of a face, keeps the count of triangles, and makes the
// face each corner's face.
void DynamicMesh::SetFace(int32_t f, int32_t a, int32_t b, int32_t c)
{
    DynamicFace& face = faces[f];
    if (!IsGhost(f)) --realFaces;
    face.v[0] = a;
    face.v[1] = b;
    face.v[2] = c;
    SetVertexFace(a, f);
    SetVertexFace(b, f);
    SetVertexFace(c, f);
    if (!IsGhost(f)) ++realFaces;
}

int32_t DynamicMesh::NewPoint(double x, double y)
{
    const int32_t slot = static_cast<int32_t>(vertices.size());
    vertices.push_back({x, y, -1, PointState::Dead});
    numberOf.push_back(static_cast<int32_t>(slotOf.size()));
    slotOf.push_back(slot);
    if (hasHeights) zs.push_back(0.0);
    copyOf.push_back(-1);
    nextCopy.push_back(-1);
    firstCopy.push_back(-1);
    return slot;
}

CompactMesh DynamicMesh::Compact() const
{
    CompactMesh out;
    std::vector<int32_t> row(vertices.size(), -1);
    out.xs.reserve(static_cast<size_t>(liveCount));
    out.ys.reserve(static_cast<size_t>(liveCount));
    if (hasHeights) out.heights.reserve(static_cast<size_t>(liveCount));
    int32_t rows = 0;
    for (int32_t n = 0; n < PointNumbers(); ++n) {
        const int32_t s = slotOf[n];
        if (vertices[s].state == PointState::Dead) continue;
        row[s] = rows++;
        out.xs.push_back(vertices[s].x);
        out.ys.push_back(vertices[s].y);
        if (hasHeights) out.heights.push_back(zs[s]);
    }
    std::vector<int32_t> number(faces.size(), -1);
    int32_t triangles = 0;
    for (size_t f = 0; f < faces.size(); ++f)
        if (faces[f].v[0] != FREE_FACE && !IsGhost(static_cast<int32_t>(f))) number[f] = triangles++;
    out.triangles.reserve(static_cast<size_t>(triangles));
    for (size_t f = 0; f < faces.size(); ++f) {
        if (number[f] < 0) continue;
        const DynamicFace& face = faces[f];
        // Counter-clockwise v0 v1 v2 is the clockwise record v0 v2 v1.
        TriangleRecord r{row[face.v[0]],    row[face.v[2]],    row[face.v[1]], number[face.n[1]],
                         number[face.n[2]], number[face.n[0]], false};
        r.BTF = r.ij < 0 || r.jk < 0 || r.ki < 0;
        out.triangles.push_back(r);
    }
    out.copyTolerance = copyTolerance;
    return out;
}

bool DynamicMesh::SetHeight(int32_t point, double z)
{
    if (!hasHeights || !IsLive(point)) return false;
    zs[slotOf[point]] = z;
    return true;
}

std::vector<int32_t> DynamicMesh::Rows() const
{
    std::vector<int32_t> rows;
    rows.reserve(static_cast<size_t>(liveCount));
    for (int32_t n = 0; n < PointNumbers(); ++n)
        if (vertices[slotOf[n]].state != PointState::Dead) rows.push_back(n);
    return rows;
}

std::string DynamicMesh::Consistency() const
{
    int32_t real = 0;
    for (int32_t f = 0; f < static_cast<int32_t>(faces.size()); ++f) {
        const DynamicFace& face = faces[f];
        if (face.v[0] == FREE_FACE) continue;
        const std::string at = "face " + std::to_string(f);
        if (!IsGhost(f)) {
            ++real;
            const int32_t a = face.v[0], b = face.v[1], c = face.v[2];
            if (ExactOrientationSign(vertices[a].x, vertices[a].y, vertices[b].x, vertices[b].y, vertices[c].x,
                                     vertices[c].y) <= 0)
                return at + " is not counter-clockwise";
        }
        for (int c = 0; c < 3; ++c) {
            const int32_t g = face.n[c];
            if (g < 0 || g >= static_cast<int32_t>(faces.size()) || faces[g].v[0] == FREE_FACE)
                return at + " has no neighbour across edge " + std::to_string(c);
            const int d = EdgeTowards(g, f);
            if (d < 0) return at + "'s neighbour " + std::to_string(g) + " does not name it";
            if (faces[g].v[Next(d)] != face.v[Prev(c)] || faces[g].v[Prev(d)] != face.v[Next(c)])
                return at + " and " + std::to_string(g) + " do not share their edge";
            if (((face.constrained >> c) & 1) != ((faces[g].constrained >> d) & 1))
                return at + " and " + std::to_string(g) + " disagree on a constraint";
            const int32_t v = face.v[c];
            if (v == INFINITE_VERTEX ? CornerOf(infiniteFace, v) < 0 : CornerOf(vertices[v].face, v) < 0)
                return "vertex " + std::to_string(v) + "'s face does not hold it";
            if (v != INFINITE_VERTEX && vertices[v].state != PointState::Vertex)
                return "point " + std::to_string(v) + " is a corner but no vertex";
        }
    }
    if (real != realFaces) return "the triangle count is off";
    for (int32_t p = 0; p < PointNumbers(); ++p)
        if (vertices[p].state == PointState::Vertex && CornerOf(vertices[p].face, p) < 0)
            return "vertex " + std::to_string(p) + "'s face does not hold it";
    return {};
}

}  // namespace delmesh
