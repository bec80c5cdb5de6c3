#pragma once
// Judges a constrained Delaunay triangulation of a planar straight-line
// graph exactly. It is given the whole triangulation of the convex hull,
// with the triangles of the domain marked: a domain cut out of it alone
// could overlap itself in ways no test at its edges and vertices sees,
// while the whole hull covered once is proven as CheckTriangulation proves
// it. Then: every segment is a chain of constrained edges (split exactly
// at the vertices on it), every constrained edge lies on a segment, every
// other interior edge is locally Delaunay (the constrained edges blocking
// what a triangle sees), and the marked triangles are the domain: those
// enclosed by segments, less holes (Triangle's -p), or the whole hull less
// holes (its -c), where a hole takes every triangle reached from the one
// holding its point without crossing a segment.

#include <cstdint>
#include <string>

#include <delmesh/check/triangulation_check.h>
#include <delmesh/pslg/pslg.h>

namespace delmesh {

enum class PslgDomain { Enclosed, Hull };

struct ConstrainedCheckReport {
    bool ok = false;
    std::string failure;          // the first failing check, empty when ok
    CheckReport triangulation;    // the hull's triangulation, constrained edges exempt from Delaunay
    int32_t segments = 0;         // segments of the graph
    int64_t pieces = 0;           // constrained edges
    int32_t domainTriangles = 0;  // triangles marked in the domain
    int32_t domainVertices = 0;   // vertices of those triangles

    std::string Summary() const;
};

// xs/ys: the mesh's points, the graph's vertices first in its order, then
// any made where segments cross. corners: 3 per triangle, clockwise, of the
// whole hull; constrainedEdges: constrainedCount vertex pairs, either way
// round; inDomain: 1 per triangle of the domain, 0 per triangle outside it
// or in a hole (nullptr: every triangle in it). A graph vertex left out
// must coincide with a vertex within the tolerance, which then stands for
// it at the ends of its segments. A stop asked through stop ends the check
// by WorkCancelled.
ConstrainedCheckReport CheckConstrainedTriangulation(const Pslg& pslg, PslgDomain domain, int32_t pointCount,
                                                     const double* xs, const double* ys, int32_t triangleCount,
                                                     const int32_t* corners, int64_t constrainedCount,
                                                     const int32_t* constrainedEdges, const uint8_t* inDomain,
                                                     double coincidenceTolerance = EPS,
                                                     const WorkProgress* stop = nullptr);

}  // namespace delmesh
