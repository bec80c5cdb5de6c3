#pragma once
// A Delaunay triangulation that changes: points inserted, removed and moved
// one at a time, each edit touching only the triangles around it.
//
//     DynamicMesh mesh(result.Mesh());          // O(n), from any result
//     EditOutcome added = mesh.Insert(x, y);    // added.point: its number
//     mesh.Move(added.point, x + 0.1, y);
//     mesh.Undo(mesh.Remove(added.point).undo); // the point is back
//     CompactMesh kept = mesh.Compact();        // what every reader takes
//
// Points keep their numbers for their whole life: those of the result are
// its input positions, an inserted one takes the next free number, and a
// removed one's number is not given again (an undo gives it back).
//
// Inside, the hull is closed by one vertex at infinity: every hull edge has
// a "ghost" face on its outer side whose third corner is that vertex. Walks,
// splits, flips and the retriangulation of a removed vertex's star then
// treat the outside like any other face: a point outside the hull lies in
// the ghost faces whose edge it sees, and it conflicts with such a face the
// way a point inside a circle conflicts with a triangle.
//
// Every geometric decision is an exact sign (geometry/exact_orientation.h,
// exact_in_circle.h), so the mesh is exactly Delaunay after every edit,
// whatever the input: lattices, copies, cocircular sets. Edges marked
// constrained are never flipped, and a vertex at the end of one is neither
// removed nor moved.

#include <cstdint>
#include <string>
#include <vector>

#include <delmesh/geometry/exact_in_circle.h>
#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/full_range_signs.h>
#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/mesh/mesh_view.h>

namespace delmesh {

// The corner of a ghost face that stands for the point at infinity.
constexpr int32_t INFINITE_VERTEX = -1;

/* A face: three corners counter-clockwise with y up (the reverse of the
   compact mesh's records), neighbour n[c] across the edge opposite corner c:

                v[2]
               /    \
         n[1] /      \ n[0]
             /        \
          v[0] ------ v[1]
                n[2]

   constrained: bit c set when the edge opposite corner c is constrained. A
   free face has v[0] == FREE_FACE. */
struct DynamicFace {
    int32_t v[3];
    int32_t n[3];
    uint8_t constrained;
};

constexpr int32_t FREE_FACE = -2;

// Where a walk ended.
enum class Location : uint8_t {
    Inside,    // strictly inside a triangle
    OnEdge,    // on the edge opposite corner `corner`, between its ends
    OnVertex,  // on corner `corner`, exactly
    Outside,   // beyond the hull: face is a ghost face whose edge sees it
    NoMesh,    // there are no triangles (fewer than three points off one line)
};

struct LocateResult {
    Location where = Location::NoMesh;
    int32_t face = -1;
    int32_t corner = -1;
};

// Where a walk starts: a point's star, the last edit's place, or the coarse
// grid of cold queries.
constexpr int32_t HINT_LAST_EDIT = -2;
constexpr int32_t HINT_NONE = -1;

enum class EditKind : uint8_t { None, Inserted, Removed, Moved };

// What undoes an edit: Inserted is undone by removing the point, Removed by
// putting the point back at (x, y) under its own number, Moved by moving it
// back to (x, y). None undoes nothing.
struct Edit {
    EditKind kind = EditKind::None;
    int32_t point = -1;
    double x = 0.0, y = 0.0;
};

enum class EditStatus : uint8_t {
    Done,
    // Within the copy tolerance of vertex copyOf: an insert is not made, a
    // point moved there is that vertex's copy, in no triangle.
    Copy,
    NoSuchPoint,  // no live point has that number
    Constrained,  // the vertex ends a constrained edge
    NotFinite,    // a coordinate is infinite or not a number
};

struct EditOutcome {
    EditStatus status = EditStatus::Done;
    int32_t point = -1;   // the point edited (for an insert, its new number)
    int32_t copyOf = -1;  // for Copy: the vertex it coincides with
    Edit undo;            // what Undo takes to reverse this edit
};

// The work of the edits so far, for the benchmarks and the tests.
struct DynamicCounters {
    int64_t walkSteps = 0;
    int64_t flips = 0;
    int64_t movesInPlace = 0;
};

class DynamicMesh {
public:
    DynamicMesh() = default;
    // The mesh of a result: its triangles taken over as they are, its copies
    // kept as copies, points it gave up inserted.
    explicit DynamicMesh(const MeshView& mesh);

    LocateResult Locate(double x, double y, int32_t hint = HINT_LAST_EDIT);

    // A copy is reported and not inserted; with keepCopy it is still added,
    // as a point of the set in no triangle (its outcome says Copy).
    EditOutcome Insert(double x, double y, int32_t hint = HINT_LAST_EDIT, bool keepCopy = false);
    EditOutcome Remove(int32_t point);
    EditOutcome Move(int32_t point, double x, double y);
    // Applies an edit's inverse; the outcome's undo redoes it.
    EditOutcome Undo(const Edit& edit);

    // The live points at exactly (x, y), found by a walk: the vertex there
    // first, then its copies that sit on it; -1 past the last (or when the
    // point there is no vertex: a copy off its vertex, a point waiting).
    int32_t PointAt(double x, double y, int32_t nth = 0);

    // Sets a live point's height, on a mesh made from one with heights;
    // false otherwise.
    bool SetHeight(int32_t point, double z);

    // Marks the edge between two vertices constrained, or clears the mark;
    // false when they are not joined by an edge.
    bool SetConstrained(int32_t a, int32_t b, bool constrained);

    // Live points (vertices, copies, and points waiting for a triangle) in
    // number order, each row of the compact mesh one of them; Rows() gives
    // each row's point number. The triangles are in face order.
    CompactMesh Compact() const;
    std::vector<int32_t> Rows() const;

    bool IsLive(int32_t p) const { return p >= 0 && p < PointNumbers() && Of(p).state != PointState::Dead; }
    bool IsVertex(int32_t p) const { return p >= 0 && p < PointNumbers() && Of(p).state == PointState::Vertex; }
    int32_t PointNumbers() const { return static_cast<int32_t>(slotOf.size()); }
    int32_t LiveCount() const { return liveCount; }
    int32_t TriangleCount() const { return realFaces; }
    double X(int32_t p) const { return Of(p).x; }
    double Y(int32_t p) const { return Of(p).y; }
    double CopyTolerance() const { return copyTolerance; }
    const std::vector<DynamicFace>& Faces() const { return faces; }
    const DynamicCounters& Counters() const { return counters; }

    // Every face's links mirrored, every vertex's face holding it, every
    // face counter-clockwise (exact): an empty text when all hold.
    std::string Consistency() const;

private:
    // constrain/ recovers segments by replacing the faces they cross: it
    // needs the faces and slots as they are, which no public edit gives.
    friend class SegmentInserter;

    enum class PointState : uint8_t { Dead, Vertex, Copy, Waiting };

    // A point where the walks and flips read it: its place, a face at it
    // when it is a vertex, and what it is, in one record.
    struct Slot {
        double x, y;
        int32_t face;
        PointState state;
    };
    const Slot& Of(int32_t number) const { return vertices[slotOf[number]]; }
    // A hint's point as its slot; the other hints as they are.
    int32_t HintSlot(int32_t hint) const;
    EditOutcome Restore(int32_t number, double x, double y);

    // Construction and storage.
    int32_t NewFace();
    void FreeFace(int32_t f);
    void SetFace(int32_t f, int32_t a, int32_t b, int32_t c);
    void SetVertexFace(int32_t v, int32_t f)
    {
        if (v == INFINITE_VERTEX)
            infiniteFace = f;
        else
            vertices[v].face = f;
    }
    int32_t FaceOf(int32_t v) const { return v == INFINITE_VERTEX ? infiniteFace : vertices[v].face; }
    int32_t NewPoint(double x, double y);
    bool IsGhost(int32_t f) const
    {
        const DynamicFace& face = faces[f];
        return face.v[0] == INFINITE_VERTEX || face.v[1] == INFINITE_VERTEX || face.v[2] == INFINITE_VERTEX;
    }
    int32_t CornerOf(int32_t f, int32_t v) const
    {
        const DynamicFace& face = faces[f];
        return face.v[0] == v ? 0 : face.v[1] == v ? 1 : face.v[2] == v ? 2 : -1;
    }
    // The corner of face g across which g meets face f.
    int32_t EdgeTowards(int32_t g, int32_t f) const
    {
        const DynamicFace& face = faces[g];
        return face.n[0] == f ? 0 : face.n[1] == f ? 1 : face.n[2] == f ? 2 : -1;
    }
    void Link(int32_t f, int32_t c, int32_t g, int32_t d)
    {
        faces[f].n[c] = g;
        faces[g].n[d] = f;
    }

    // The predicates on faces that may be ghosts. Turn: the sign of the
    // turn a -> b -> (x, y), +1 counter-clockwise; a and b are real.
    int Turn(int32_t a, int32_t b, double x, double y) const
    {
        return ExactOrientationSign(vertices[a].x, vertices[a].y, vertices[b].x, vertices[b].y, x, y);
    }
    bool Conflicts(int32_t f, double x, double y) const;
    bool ConflictsWith(int32_t a, int32_t b, int32_t c, double x, double y) const;
    bool ConflictsBeyond(int32_t a, int32_t b, double x, double y) const;

    // Walks and the grid of cold starts.
    int32_t StartFace(int32_t hint, double x, double y);
    void BuildGrid();
    int32_t GridCell(double x, double y) const;
    void NoteInGrid(int32_t p);
    uint32_t Random();

    // The edits on the faces.
    int32_t CopyNear(const LocateResult& at, double x, double y, int32_t except) const;
    void InsertVertex(int32_t p, const LocateResult& at);
    void Flip(int32_t f, int32_t c);
    void LegaliseAround(int32_t p, std::vector<int32_t>& stack);
    void LegaliseEdges(std::vector<int32_t>& stack);
    bool RemoveVertex(int32_t v);
    // Unlinks the copies of vertex v, left in no place; returns them.
    std::vector<int32_t> DetachCopies(int32_t v);
    bool MoveInPlace(int32_t v, double x, double y);
    void AttachCopy(int32_t p, int32_t vertex);
    void DetachCopy(int32_t p);
    // Places a point that has its number and coordinates: a vertex, a copy
    // of one, or waiting for a triangle.
    void Place(int32_t p, int32_t hint);
    void CollapseWithout(int32_t v);
    void TryFirstTriangle();
    bool HasConstrainedEdge(int32_t v) const;
    // The faces round v counter-clockwise, with v's corner in each.
    void Star(int32_t v, std::vector<int32_t>& starFaces) const;

    // Inside, points are slots, laid out along a Hilbert curve over the
    // box when the mesh is made, so that neighbours in the mesh are
    // neighbours in memory; the caller sees their numbers. Every array
    // below that holds points holds slots.
    std::vector<Slot> vertices;
    std::vector<int32_t> numberOf, slotOf;
    std::vector<double> zs;
    std::vector<int32_t> copyOf;    // a copy's vertex
    std::vector<int32_t> nextCopy;  // the copies of a vertex, a list through firstCopy
    std::vector<int32_t> firstCopy;
    std::vector<int32_t> waiting;  // points while there is no triangle
    std::vector<DynamicFace> faces;
    std::vector<int32_t> freeFaces;
    int32_t infiniteFace = -1;
    int32_t lastFace = -1;
    int32_t realFaces = 0;
    int32_t liveCount = 0;
    bool hasHeights = false;
    double copyTolerance = 0.0;
    uint32_t randomState = 0x9E3779B9u;

    // The coarse grid: a point recorded in each cell, a start for a walk
    // that has no hint.
    std::vector<int32_t> grid;
    int32_t gridColumns = 0, gridRows = 0;
    double gridX = 0.0, gridY = 0.0, gridCellWidth = 1.0, gridCellHeight = 1.0;

    // Scratch of the edits, kept to spare an allocation per edit.
    std::vector<int32_t> stack, starFaces;
    std::vector<int32_t> ring, outerFace, outerCorner;
    std::vector<uint8_t> outerConstrained;

    DynamicCounters counters;
};

// Inline: the walks, the flips and the ears ask these at every step.
// Whether a point would destroy face f: inside a triangle's circumcircle,
// or, for a ghost face, strictly beyond its hull edge or on that edge
// between its ends.
inline bool DynamicMesh::Conflicts(int32_t f, double x, double y) const
{
    const DynamicFace& face = faces[f];
    return ConflictsWith(face.v[0], face.v[1], face.v[2], x, y);
}

inline bool DynamicMesh::ConflictsWith(int32_t a, int32_t b, int32_t c, double x, double y) const
{
    // The hull edge of a ghost face runs between its two real corners, in
    // their counter-clockwise order.
    if (a == INFINITE_VERTEX) return ConflictsBeyond(b, c, x, y);
    if (b == INFINITE_VERTEX) return ConflictsBeyond(c, a, x, y);
    if (c == INFINITE_VERTEX) return ConflictsBeyond(a, b, x, y);
    // Counter-clockwise, so inside reads +1.
    return ExactInCircleSign(vertices[a].x, vertices[a].y, vertices[b].x, vertices[b].y, vertices[c].x, vertices[c].y,
                             x, y) > 0;
}

inline bool DynamicMesh::ConflictsBeyond(int32_t a, int32_t b, double x, double y) const
{
    const int turn = Turn(a, b, x, y);
    if (turn != 0) return turn > 0;
    return IsStrictlyBetweenOnLine(vertices[a].x, vertices[a].y, x, y, vertices[b].x, vertices[b].y);
}

}  // namespace delmesh
