#pragma once
// One read-only view of a finished triangulation, whichever algorithm made
// it: what every reader (files, checker, clustering, benchmarks, fuzzing,
// tests) sees. It points into the algorithm's own arrays and is valid until
// that algorithm's next run or release, or into a compact mesh that keeps a
// result beyond that (mesh/compact_mesh.h).
//
// Points are in output order (the order the algorithm holds them), each with
// the position it had in the input. Triangles are the algorithm's records;
// a record belongs to the mesh when its three corners are points of the view
// (the Vexa triangulation's records around its super-triangle corners do
// not). Neighbour fields name records; one that names no mesh triangle is a
// boundary edge.

#include <cstddef>
#include <cstdint>

#include <delmesh/mesh/triangle_record.h>

namespace delmesh {

// One field of every record of an array of records, read in place.
template <class T> class FieldArray {
public:
    FieldArray() = default;
    FieldArray(const T* first, size_t strideBytes) : first(reinterpret_cast<const char*>(first)), stride(strideBytes) {}
    const T& operator[](int32_t n) const
    {
        return *reinterpret_cast<const T*>(first + static_cast<size_t>(n) * stride);
    }
    explicit operator bool() const { return first != nullptr; }

private:
    const char* first = nullptr;
    size_t stride = sizeof(T);
};

// Work counters of a run, printed the same way by every front end. The
// sweep fills swaps only.
struct MeshCounters {
    int64_t swaps = 0;
    int64_t pointInTriangleTests = 0;
    int64_t nextClosestSearches = 0;
    int64_t testedPoints = 0;
    int32_t givenUp = 0;  // points the run could not place
    int64_t walked = 0;   // points found by walking the mesh instead of from a near point
};

struct MeshView {
    int32_t pointCount = 0;
    FieldArray<double> x;
    FieldArray<double> y;
    FieldArray<int32_t> inputIndex;  // absent: output order is input order
    FieldArray<uint8_t> inserted;    // absent: every point was placed; 0: given up
    // Heights of the points by input index, when the input carried them: they
    // ride along to the files that hold a z; no triangulation reads them.
    const double* heights = nullptr;
    const TriangleRecord* records = nullptr;
    int32_t recordCount = 0;
    int32_t triangleCount = 0;  // records that belong to the mesh
    // A point this close to a vertex in both coordinates may be left out as
    // its copy.
    double copyTolerance = 0.0;
    MeshCounters counters;

    bool IsMeshTriangle(TriangleIndex t) const
    {
        const TriangleRecord& r = records[t];
        return r.i < pointCount && r.j < pointCount && r.k < pointCount;
    }
    int32_t InputIndex(VertexIndex p) const { return inputIndex ? inputIndex[p] : p; }
    bool IsPlaced(int32_t p) const { return !inserted || inserted[p] != 0; }
    // The height of point p, 0 when the points have none.
    double Height(int32_t p) const { return heights ? heights[InputIndex(p)] : 0.0; }
    // The record across a neighbour field, -1 when it is no mesh triangle.
    TriangleIndex MeshNeighbour(TriangleIndex n) const
    {
        return n >= 0 && n < recordCount && IsMeshTriangle(n) ? n : -1;
    }

    // Calls f(t, record) for every mesh triangle, in record order.
    template <class F> void ForEachTriangle(F f) const
    {
        for (int32_t t = 0; t < recordCount; ++t)
            if (IsMeshTriangle(t)) f(t, records[t]);
    }
};

// The number of records that belong to the mesh.
int32_t CountMeshTriangles(const MeshView& mesh);

}  // namespace delmesh
