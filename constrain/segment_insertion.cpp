#include <delmesh/constrain/segment_insertion.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include <delmesh/geometry/exact_in_circle.h>
#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/geometry/full_range_signs.h>

namespace delmesh {

namespace {

int Next(int c) { return c == 2 ? 0 : c + 1; }
int Prev(int c) { return c == 0 ? 2 : c - 1; }

std::string Counted(int32_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

uint64_t PairKey(int32_t a, int32_t b)
{
    if (a > b) std::swap(a, b);
    return static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32 | static_cast<uint32_t>(b);
}

}  // namespace

std::string SegmentSummary::Text() const
{
    return Counted(crossings, "crossing split", "crossings split") + ", " +
           Counted(overlaps, "overlap merged", "overlaps merged") + ", " +
           Counted(repeated, "repeated segment ignored", "repeated segments ignored");
}

// Works on the mesh's slots and faces directly (it is the mesh's friend):
// a cavity is replaced in one step, which no sequence of public edits does.
class SegmentInserter {
public:
    explicit SegmentInserter(DynamicMesh& mesh) : m(mesh) {}

    SegmentInsertion Run(const std::vector<PslgSegment>& segments);
    static std::vector<int32_t> Edges(const DynamicMesh& mesh);

private:
    using State = DynamicMesh::PointState;

    // A slot's vertex: itself, or the vertex it is a copy of; -1 for none.
    int32_t VertexSlot(int32_t number) const;
    double X(int32_t s) const { return m.vertices[s].x; }
    double Y(int32_t s) const { return m.vertices[s].y; }
    int Turn(int32_t a, int32_t b, int32_t c) const { return ExactOrientationSign(X(a), Y(a), X(b), Y(b), X(c), Y(c)); }
    int TurnAt(int32_t a, int32_t b, double x, double y) const
    {
        return ExactOrientationSign(X(a), Y(a), X(b), Y(b), x, y);
    }
    // b - a and c - a point the same way (c is collinear with a and b).
    bool SameWay(int32_t a, int32_t b, int32_t c) const
    {
        return (X(b) - X(a)) * (X(c) - X(a)) + (Y(b) - Y(a)) * (Y(c) - Y(a)) > 0;
    }

    // One piece a -> b of a segment: recovered, or split into pieces pushed
    // on the pending stack.
    void Recover(int32_t a, int32_t b);
    void MarkEdge(int32_t f, int c);
    // The crossing of a -> b with the constrained edge opposite corner c of
    // face f: a new vertex there, the four pieces pending.
    void SplitCrossing(int32_t a, int32_t b, int32_t f, int c);
    bool HoldsCrossing(int32_t f, int c, double x, double y) const;
    void Retriangulate(int32_t a, int32_t e);
    struct Outer;
    int32_t Triangulate(int32_t u, int32_t w, const std::vector<int32_t>& chain, std::vector<Outer>& outer);

    DynamicMesh& m;
    std::vector<std::pair<int32_t, int32_t>> pending;
    bool overlapped = false;
    SegmentInsertion out;

    // The cavity of the piece being recovered: its faces, the ends of the
    // edges crossed either side, the sides of the two polygons as walked
    // (a face and the corner opposite the side), and the faces beyond them.
    std::vector<int32_t> cavity, left, right;
    struct Walked {
        int32_t face;
        int corner;
    };
    std::vector<Walked> leftWalk, rightWalk;
    struct Outer {
        int32_t face;
        int corner;
        int bit;   // the side is constrained
        int twin;  // the other side of an edge inside the cavity, or -1
    };
    std::vector<Outer> outerLeft, outerRight;
    std::vector<int32_t> sideAt;  // per face, scratch
    std::vector<int32_t> legalise;
    // A polygon still to triangulate: base u -> w, chain[begin, end), and the
    // triangle side across its base.
    struct Span {
        int32_t u, w, begin, end;
        int32_t face;
        int corner;
    };
    std::vector<Span> spans;
};

int32_t SegmentInserter::VertexSlot(int32_t number) const
{
    if (number < 0 || number >= m.PointNumbers()) return -1;
    const int32_t s = m.slotOf[number];
    const State state = m.vertices[s].state;
    if (state == State::Vertex) return s;
    if (state == State::Copy) return m.copyOf[s];
    return -1;
}

SegmentInsertion SegmentInserter::Run(const std::vector<PslgSegment>& segments)
{
    std::unordered_set<uint64_t> seen;
    seen.reserve(segments.size() * 2);
    for (size_t i = 0; i < segments.size(); ++i) {
        const PslgSegment& segment = segments[i];
        auto name = [&] {
            return "segment " + std::to_string(i) + " (" + std::to_string(segment.a) + "-" + std::to_string(segment.b) +
                   ")";
        };
        const int32_t a = VertexSlot(segment.a), b = VertexSlot(segment.b);
        if (m.realFaces == 0) {
            out.error = name() + ": the points lie on one line, there is no triangle to hold it";
            return out;
        }
        if (a < 0 || b < 0) {
            out.error = name() + " names a point the mesh does not have";
            return out;
        }
        if (a == b) {
            out.error = name() + " has zero length";
            return out;
        }
        if (!seen.insert(PairKey(a, b)).second) {
            ++out.summary.repeated;
            continue;
        }
        overlapped = false;
        pending.assign(1, {a, b});
        while (!pending.empty()) {
            const auto piece = pending.back();
            pending.pop_back();
            Recover(piece.first, piece.second);
        }
        if (overlapped) ++out.summary.overlaps;
    }
    return std::move(out);
}

void SegmentInserter::MarkEdge(int32_t f, int c)
{
    const int32_t g = m.faces[f].n[c];
    const int d = m.EdgeTowards(g, f);
    if ((m.faces[f].constrained >> c) & 1) overlapped = true;
    m.faces[f].constrained = static_cast<uint8_t>(m.faces[f].constrained | 1 << c);
    m.faces[g].constrained = static_cast<uint8_t>(m.faces[g].constrained | 1 << d);
}

void SegmentInserter::Recover(int32_t a, int32_t b)
{
    if (a == b) return;
    // The face round a through which a -> b leaves, or the vertex next to a
    // on it.
    const int32_t first = m.FaceOf(a);
    int32_t f = first, through = -1;
    int c = -1;
    do {
        const int ca = m.CornerOf(f, a);
        const int32_t p = m.faces[f].v[Next(ca)], q = m.faces[f].v[Prev(ca)];
        if (!m.IsGhost(f)) {
            const int tp = Turn(a, p, b), tq = Turn(a, q, b);
            if (tp == 0 && SameWay(a, b, p)) {
                through = p;
                c = Prev(ca);  // the edge a-p
                break;
            }
            if (tq == 0 && SameWay(a, b, q)) {
                through = q;
                c = Next(ca);
                break;
            }
            if (tp > 0 && tq < 0) {
                c = ca;
                break;
            }
        }
        f = m.faces[f].n[Next(ca)];
    } while (f != first);
    if (c < 0) return;  // no face round a sees b: cannot happen in a valid mesh
    if (through >= 0) {
        MarkEdge(f, c);
        if (through != b) {
            ++out.summary.throughVertices;
            pending.push_back({through, b});
        }
        return;
    }

    // Along the segment, face to face: each edge crossed has its right end
    // (below a -> b) and its left end; each face's edge that is not crossed
    // is a side of the polygon left or right of the segment, recorded in the
    // order walked. The walk ends at b or at a vertex exactly on the segment.
    cavity.clear();
    left.clear();
    right.clear();
    leftWalk.clear();
    rightWalk.clear();
    right.push_back(m.faces[f].v[Next(c)]);
    left.push_back(m.faces[f].v[Prev(c)]);
    rightWalk.push_back({f, Prev(c)});  // a -> the first right end
    leftWalk.push_back({f, Next(c)});   // the first left end -> a
    int32_t end = -1;
    for (;;) {
        if ((m.faces[f].constrained >> c) & 1) {
            SplitCrossing(a, b, f, c);
            return;
        }
        cavity.push_back(f);
        const int32_t g = m.faces[f].n[c];
        const int32_t r = m.faces[g].v[m.EdgeTowards(g, f)];
        const int32_t p = right.back(), q = left.back();
        const int side = r == b ? 0 : Turn(a, b, r);
        if (side == 0) {
            cavity.push_back(g);
            leftWalk.push_back({g, m.CornerOf(g, p)});
            rightWalk.push_back({g, m.CornerOf(g, q)});
            end = r;
            break;
        }
        // The next edge crossed joins r to the end on the other side; the
        // face's third edge joins r to the end on its own side.
        if (side > 0) {
            left.push_back(r);
            c = m.CornerOf(g, q);
            leftWalk.push_back({g, m.CornerOf(g, p)});
        } else {
            right.push_back(r);
            c = m.CornerOf(g, p);
            rightWalk.push_back({g, m.CornerOf(g, q)});
        }
        f = g;
    }
    Retriangulate(a, end);
    if (end != b) {
        ++out.summary.throughVertices;
        pending.push_back({end, b});
    }
}

// Whether (x, y) lies in one of the two triangles either side of the edge
// opposite corner c of f (their closure), and on none of their corners.
bool SegmentInserter::HoldsCrossing(int32_t f, int c, double x, double y) const
{
    const int32_t g = m.faces[f].n[c];
    for (int32_t h : {f, g}) {
        const DynamicFace& face = m.faces[h];
        for (int k = 0; k < 3; ++k)
            if (X(face.v[k]) == x && Y(face.v[k]) == y) return false;
    }
    for (int32_t h : {f, g}) {
        const DynamicFace& face = m.faces[h];
        if (TurnAt(face.v[0], face.v[1], x, y) >= 0 && TurnAt(face.v[1], face.v[2], x, y) >= 0 &&
            TurnAt(face.v[2], face.v[0], x, y) >= 0)
            return true;
    }
    return false;
}

void SegmentInserter::SplitCrossing(int32_t a, int32_t b, int32_t f, int c)
{
    const int32_t p = m.faces[f].v[Next(c)], q = m.faces[f].v[Prev(c)];
    const int32_t g = m.faces[f].n[c];
    // The meeting point from each segment's own line, then their mean; the
    // first that the exact tests place around the crossing is taken.
    const double dx = X(b) - X(a), dy = Y(b) - Y(a), ex = X(q) - X(p), ey = Y(q) - Y(p);
    const double denominator = dx * ey - dy * ex;
    const double fx = X(p) - X(a), fy = Y(p) - Y(a);
    const double t = (fx * ey - fy * ex) / denominator, s = (fx * dy - fy * dx) / denominator;
    const double ax = X(a) + t * dx, ay = Y(a) + t * dy, px = X(p) + s * ex, py = Y(p) + s * ey;
    std::vector<std::pair<double, double>> candidates = {{ax, ay}, {px, py}, {0.5 * (ax + px), 0.5 * (ay + py)}};
    // Where pieces already bent by earlier crossings pass a vertex within
    // rounding, the triangles round the crossing can be slivers that hold
    // none of them: the point is drawn towards the middle of one of the two
    // triangles, a little at a time, until it lies in it; never so far that
    // it leaves the two segments by more than rounding.
    const double mx = candidates[2].first, my = candidates[2].second;
    if (std::isfinite(mx) && std::isfinite(my))
        for (double step = 0x1p-40; step <= 0x1p-20; step *= 2)
            for (int32_t h : {f, g}) {
                const DynamicFace& face = m.faces[h];
                const double cx = (X(face.v[0]) + X(face.v[1]) + X(face.v[2])) / 3;
                const double cy = (Y(face.v[0]) + Y(face.v[1]) + Y(face.v[2])) / 3;
                candidates.push_back({mx + step * (cx - mx), my + step * (cy - my)});
            }
    int32_t at = -1;
    for (const auto& [x, y] : candidates) {
        if (!std::isfinite(x) || !std::isfinite(y) || !HoldsCrossing(f, c, x, y)) continue;
        // The constraint goes so that the point may land on it, or the flips
        // round it reach past it; its two halves are recovered after.
        m.faces[f].constrained = static_cast<uint8_t>(m.faces[f].constrained & ~(1 << c));
        m.faces[g].constrained = static_cast<uint8_t>(m.faces[g].constrained & ~(1 << m.EdgeTowards(g, f)));
        const EditOutcome added = m.Insert(x, y, m.numberOf[a]);
        if (added.status == EditStatus::Done) {
            at = m.slotOf[added.point];
            out.made.push_back(added.point);
            ++out.summary.crossings;
        } else {
            // Within the copy tolerance of a vertex: split there. No point
            // went in to flip the edge freed, so it is made Delaunay here.
            at = m.slotOf[added.copyOf];
            legalise.assign(1, f * 3 + c);
            m.LegaliseEdges(legalise);
            ++out.summary.snapped;
        }
        break;
    }
    if (at < 0) {
        // Nothing holds (slivers too thin, or lines that overflow): the
        // crossing is split at the crossed edge's end nearer the line a -> b,
        // both segments bending there, the crossed edge staying as it was.
        const double np = std::fabs(dx * (Y(p) - Y(a)) - dy * (X(p) - X(a)));
        const double nq = std::fabs(dx * (Y(q) - Y(a)) - dy * (X(q) - X(a)));
        at = np <= nq ? p : q;
        ++out.summary.snapped;
        pending.push_back({at, b});
        pending.push_back({a, at});
        return;
    }
    pending.push_back({at, b});
    pending.push_back({a, at});
    pending.push_back({at, q});
    pending.push_back({p, at});
}

void SegmentInserter::Retriangulate(int32_t a, int32_t e)
{
    // The two pseudo-polygons, counter-clockwise: e, then the left ends back
    // towards a, then a; a, then the right ends on towards e, then e. Side i
    // of one runs from its vertex i to vertex i + 1: the left polygon's
    // sides are those walked in reverse, the right one's as walked.
    std::reverse(left.begin(), left.end());
    const int32_t k = static_cast<int32_t>(left.size());
    outerLeft.resize(leftWalk.size());
    outerRight.resize(rightWalk.size());
    if (sideAt.size() < m.faces.size()) sideAt.resize(m.faces.size(), -1);
    // A side whose face beyond lies in the cavity too is an edge inside it
    // (the line left a vertex's star and came back, so the vertex is twice
    // in its chain): its two sides, each the other's twin, are joined to
    // each other's new triangles. Such faces are between the first and the
    // last, each with one side; sideAt names it, left sides as 0.., right
    // ones after them.
    const int32_t rightBase = static_cast<int32_t>(leftWalk.size());
    for (size_t j = 1; j + 1 < leftWalk.size(); ++j) sideAt[leftWalk[j].face] = k - static_cast<int32_t>(j);
    for (size_t j = 1; j + 1 < rightWalk.size(); ++j) sideAt[rightWalk[j].face] = rightBase + static_cast<int32_t>(j);
    auto outerOf = [&](const Walked& side) {
        const DynamicFace& face = m.faces[side.face];
        const int32_t g = face.n[side.corner];
        Outer beyond{g, m.EdgeTowards(g, side.face), (face.constrained >> side.corner) & 1, -1};
        const int32_t twin = g < static_cast<int32_t>(sideAt.size()) ? sideAt[g] : -1;
        if (twin >= 0) beyond.twin = twin < rightBase ? twin : twin - rightBase;
        return beyond;
    };
    for (size_t j = 0; j < leftWalk.size(); ++j) outerLeft[k - j] = outerOf(leftWalk[j]);
    for (size_t j = 0; j < rightWalk.size(); ++j) outerRight[j] = outerOf(rightWalk[j]);
    for (const Walked& side : leftWalk) sideAt[side.face] = -1;
    for (const Walked& side : rightWalk) sideAt[side.face] = -1;
    for (int32_t f : cavity) m.FreeFace(f);

    const int32_t leftRoot = Triangulate(a, e, left, outerLeft);
    const int32_t rightRoot = Triangulate(e, a, right, outerRight);
    // Each root's side 2 is the segment.
    m.Link(leftRoot, 2, rightRoot, 2);
    m.faces[leftRoot].constrained = static_cast<uint8_t>(m.faces[leftRoot].constrained | 4);
    m.faces[rightRoot].constrained = static_cast<uint8_t>(m.faces[rightRoot].constrained | 4);
    m.lastFace = leftRoot;
}

// The constrained Delaunay triangulation of the polygon u, w, chain...
// (counter-clockwise, every chain vertex seeing the whole base u -> w): the
// chain vertex whose circle with the base holds no other makes a triangle
// with it, and the two polygons it leaves are done the same way. Each
// triangle (u, w, c) is joined across u-w to the one it was cut from, or,
// where a polygon left is a single side, that side to the face beyond it
// (or to its twin's triangle). Returns the triangle on the base.
int32_t SegmentInserter::Triangulate(int32_t u, int32_t w, const std::vector<int32_t>& chain, std::vector<Outer>& outer)
{
    int32_t root = -1;
    spans.assign(1, {u, w, 0, static_cast<int32_t>(chain.size()), -1, 0});
    while (!spans.empty()) {
        const Span span = spans.back();
        spans.pop_back();
        if (span.begin >= span.end) {
            Outer& beyond = outer[span.begin];
            Outer across = beyond;
            if (beyond.twin >= 0) {
                // Joined when the second of the two is reached.
                const Outer twin = outer[beyond.twin];
                beyond.face = span.face, beyond.corner = span.corner, beyond.twin = -1;
                if (twin.twin >= 0) continue;
                across = twin;
            }
            // The corners are known: a link read back could still name a
            // freed face whose number a new one took.
            m.Link(span.face, span.corner, across.face, across.corner);
            const int bit = beyond.bit;
            m.faces[span.face].constrained = static_cast<uint8_t>(m.faces[span.face].constrained | bit << span.corner);
            m.faces[across.face].constrained =
                static_cast<uint8_t>(m.faces[across.face].constrained | bit << across.corner);
            continue;
        }
        int32_t best = span.begin;
        for (int32_t i = span.begin + 1; i < span.end; ++i) {
            const int32_t c = chain[best], d = chain[i];
            if (ExactInCircleSign(X(span.u), Y(span.u), X(span.w), Y(span.w), X(c), Y(c), X(d), Y(d)) > 0) best = i;
        }
        const int32_t c = chain[best];
        const int32_t f = m.NewFace();
        m.SetFace(f, span.u, span.w, c);
        if (span.face >= 0)
            m.Link(f, 2, span.face, span.corner);
        else
            root = f;
        // w -> c is opposite corner 0, c -> u opposite corner 1.
        spans.push_back({c, span.w, span.begin, best, f, 0});
        spans.push_back({span.u, c, best + 1, span.end, f, 1});
    }
    return root;
}

SegmentInsertion InsertSegments(DynamicMesh& mesh, const std::vector<PslgSegment>& segments)
{
    return SegmentInserter(mesh).Run(segments);
}

std::vector<int32_t> ConstrainedEdges(const DynamicMesh& mesh) { return SegmentInserter::Edges(mesh); }

std::vector<int32_t> SegmentInserter::Edges(const DynamicMesh& mesh)
{
    std::vector<int32_t> out;
    const std::vector<DynamicFace>& faces = mesh.faces;
    for (int32_t f = 0; f < static_cast<int32_t>(faces.size()); ++f) {
        const DynamicFace& face = faces[f];
        if (face.v[0] == FREE_FACE) continue;
        for (int c = 0; c < 3; ++c) {
            if (!((face.constrained >> c) & 1) || face.n[c] < f) continue;
            out.push_back(mesh.numberOf[face.v[Next(c)]]);
            out.push_back(mesh.numberOf[face.v[Prev(c)]]);
        }
    }
    return out;
}

}  // namespace delmesh
