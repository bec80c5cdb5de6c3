/*
 * Turns a planar graph into a constrained mesh in stages that all work on one DynamicMesh: a
 * Delaunay triangulation of the vertices, the segments inserted, the domain marked, the records
 * written out. A failing stage sets the error and returns at once. The output stage first takes
 * the whole hull in compact form, then copies the domain's triangles out of it under new numbers,
 * with arrays indexed by hull triangle tying the two together.
 */
#include <delmesh/constrain/constrained_triangulation.h>

#include <chrono>

#include <delmesh/dynamic/dynamic_mesh.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>

namespace delmesh {

namespace {

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The sides of a compact record that are constrained, by the face it came
// from: record (v0, v2, v1) of face (v0, v1, v2), so i-j is the face's edge
// opposite corner 1, j-k opposite 0, k-i opposite 2.
uint8_t SidesOf(const DynamicFace& face)
{
    // Bit c stands for the edge opposite corner c. With only bit 0 set the value is 1 and the
    // result is SIDE_JK, 2; with only bit 1 set it is 2 and the result is SIDE_IJ, 1.
    const int k = face.constrained;
    return static_cast<uint8_t>(((k >> 1) & 1) * SIDE_IJ | (k & 1) * SIDE_JK | ((k >> 2) & 1) * SIDE_KI);
}

DynamicMesh DelaunayOf(const Pslg& pslg, const ConstrainedOptions& options)
{
    const PointArrays points{pslg.xs.data(), pslg.ys.data(), pslg.HasHeights() ? pslg.zs.data() : nullptr,
                             pslg.VertexCount()};
    if (options.algorithm == DelaunayAlgorithm::Vexa) {
        VexaOptions vexa;
        // Tests whether a seed was given, not its value, so a seed of 0 is used too.
        if (options.vexaSeed) vexa.seed = options.vexaSeed;
        return DynamicMesh(TriangulateVexa(points, vexa).Mesh());
    }
    return DynamicMesh(TriangulateSweep(points).Mesh());
}

}  // namespace

ConstrainedResult TriangulateConstrained(const Pslg& pslg, const ConstrainedOptions& options)
{
    ConstrainedResult result;
    const int32_t n = pslg.VertexCount();
    for (size_t s = 0; s < pslg.segments.size(); ++s) {
        const PslgSegment& segment = pslg.segments[s];
        if (segment.a < 0 || segment.b < 0 || segment.a >= n || segment.b >= n) {
            result.error = "segment " + std::to_string(s) + " names a vertex the graph does not have";
            return result;
        }
    }
    auto start = std::chrono::steady_clock::now();
    DynamicMesh mesh = DelaunayOf(pslg, options);
    result.delaunaySeconds = SecondsSince(start);
    start = std::chrono::steady_clock::now();

    SegmentInsertion inserted = InsertSegments(mesh, pslg.segments);
    result.insertionSeconds = SecondsSince(start);
    if (!inserted.error.empty()) {
        result.error = inserted.error;
        return result;
    }
    // Has to follow the insertion: the floods stop at constrained edges, which do not exist before
    // it.
    DomainMarks domain = MarkDomain(mesh, options.domain, pslg.holes);
    if (!domain.error.empty()) {
        result.error = domain.error;
        return result;
    }
    result.summary = inserted.summary;
    result.inputVertices = n;

    CompactMesh hull = mesh.Compact();
    // Rows are point numbers while no point is removed; mapped all the same.
    const std::vector<int32_t> numbers = mesh.Rows();
    // The inverse of numbers: rows holding points 0 and 2 give 0, -1, 1. The constrained edges
    // come as point numbers and need it to become rows.
    std::vector<int32_t> rowOf(static_cast<size_t>(mesh.PointNumbers()), -1);
    for (size_t r = 0; r < numbers.size(); ++r) rowOf[numbers[r]] = static_cast<int32_t>(r);
    result.segments = ConstrainedEdges(mesh);
    for (int32_t& p : result.segments) p = rowOf[p];

    // The compact records are the real faces in face order.
    const std::vector<DynamicFace>& faces = mesh.Faces();
    std::vector<uint8_t> inDomain, sides;
    inDomain.reserve(hull.triangles.size());
    sides.reserve(hull.triangles.size());
    for (size_t f = 0; f < faces.size(); ++f) {
        const DynamicFace& face = faces[f];
        // This must skip the same faces as Compact does, or inDomain and sides would fall out of
        // step with hull.triangles.
        if (face.v[0] == FREE_FACE || face.v[0] == INFINITE_VERTEX || face.v[1] == INFINITE_VERTEX ||
            face.v[2] == INFINITE_VERTEX)
            continue;
        inDomain.push_back(domain.inDomain[f]);
        sides.push_back(SidesOf(face));
    }

    // The domain alone, its records renumbered.
    std::vector<int32_t> kept(hull.triangles.size(), -1);
    // Flags 1, 0, 1 make kept 0, -1, 1 and count 2. The numbering is finished before any record is
    // copied, because a neighbour may come later in the list than the triangle that names it.
    int32_t count = 0;
    for (size_t t = 0; t < hull.triangles.size(); ++t)
        if (inDomain[t]) kept[t] = count++;
    // All points stay, even those no kept triangle uses, so a record's corners need no
    // renumbering.
    result.mesh.xs = hull.xs;
    result.mesh.ys = hull.ys;
    result.mesh.heights = hull.heights;
    result.mesh.copyTolerance = hull.copyTolerance;
    result.mesh.triangles.reserve(static_cast<size_t>(count));
    result.constrainedSides.reserve(static_cast<size_t>(count));
    // A missing neighbour stays -1, and one outside the domain becomes -1 through kept.
    auto across = [&](int32_t t) { return t >= 0 ? kept[t] : -1; };
    for (size_t t = 0; t < hull.triangles.size(); ++t) {
        if (kept[t] < 0) continue;
        TriangleRecord r = hull.triangles[t];
        r.ij = across(r.ij);
        r.jk = across(r.jk);
        r.ki = across(r.ki);
        // Worked out again from the new neighbours, since a triangle inside the hull may now lie
        // on the domain's boundary.
        r.BTF = r.ij < 0 || r.jk < 0 || r.ki < 0;
        result.mesh.triangles.push_back(r);
        result.constrainedSides.push_back(sides[t]);
    }
    // The hull is moved away only here, after the last read of its records.
    if (options.keepHull) {
        result.hull = std::move(hull);
        result.inDomain = std::move(inDomain);
    }
    result.constraintSeconds = SecondsSince(start);
    return result;
}

}  // namespace delmesh
