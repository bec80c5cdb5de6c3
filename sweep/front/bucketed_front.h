#pragma once
// The advancing front of the sweep: an x-sorted doubly linked list of
// FrontNode records between two sentinels, with one bucket entry per hundred
// points so that a search starts close to its key instead of at the left end.
//
// Callers read node fields and follow next/prev freely, and may read the
// fields below, but change the list only through the operations.

#include <cstdint>
#include <vector>

#include <delmesh/sweep/front/front_node.h>
#include <delmesh/work/large_array.h>
#include <delmesh/work/work_observer.h>

namespace delmesh {

// Where Locate finds a point.
enum class FrontLocation {
    Inside,       // above the edge (left, right)
    BeyondRight,  // right of every node: left = last node, right = null
    BeyondLeft,   // at or left of the first node: left = null, right = first node
    Duplicate,    // equals right within EPS
    OnFlatEdge,   // on the line of the horizontal edge (left, right)
};

// The sentinels' x: 1.7e308 as written, not the largest double.
constexpr double FRONT_HEAD_X = -1.7e308;  // 0xFFEE42D130773B76
constexpr double FRONT_TAIL_X = 1.7e308;   // 0x7FEE42D130773B76

class BucketedFront {
public:
    // pointCount and the x range of every point that will ever reach the front.
    BucketedFront(int32_t pointCount, double xMin, double xMax);
    ~BucketedFront();
    BucketedFront(const BucketedFront&) = delete;
    BucketedFront& operator=(const BucketedFront&) = delete;

    // 1 when inserted, 0 when the point duplicates the node its walk ended
    // at. A new node goes left of nodes with equal x; it and its left
    // neighbour both take the triangle.
    int Insert(double x, double y, int32_t vertex, int32_t triangle);
    // Puts the point at the left end of the front, or on top of the vertical
    // run at the left end when it shares the first node's x. 0 when it
    // equals the first node.
    int InsertLeftmost(double x, double y, int32_t vertex, int32_t triangle);
    // Where (x, y) falls on the front; sets leftCursor = left and rightCursor = right.
    FrontLocation Locate(double x, double y, FrontNode*& left, FrontNode*& right);
    // The left neighbour of p takes the triangle of its new edge.
    void Remove(FrontNode* p, int32_t triangle);
    void RemoveFirst();
    void RemoveLast();

    FrontNode* StartAtLeftEnd();   // first real node (tail when empty); sets rightCursor
    FrontNode* StartAtRightEnd();  // last real node (head when empty); sets leftCursor
    // Null at the sentinels, and the cursor then stays where it was.
    FrontNode* StepRight();
    FrontNode* StepLeft();

    // Gives the triangle to the left node of the front edge between the
    // nodes of vertices a and b (either order), searching from the bucket of
    // x, the x of a's node. 1 when found, 0 when no such front edge was met.
    // Searches that walk far are finished through the vertex index, with
    // the same result: vertical runs put thousands of nodes of one x in one
    // bucket.
    int SetEdgeTriangle(double x, int32_t a, int32_t b, int32_t triangle);

    // The nodes of the front by vertex, made on first demand and kept from
    // then on, so that fronts that never hold long runs of one x pay
    // nothing for it. False when it cannot serve: a vertex outside
    // 0 .. pointCount - 1, or one vertex in two nodes.
    bool IndexVertices();
    bool VerticesIndexed() const { return vertexIndex == VertexIndex::Exact; }
    // Nodes a search walks before it turns to the index (the edge search
    // here, the sweep's copy test); tests set 0 to compare the two ways.
    int32_t walkBeforeIndex = 64;
    // The node of vertex v, null when v is not on the front; only after
    // IndexVertices returned true.
    FrontNode* NodeOfVertex(int32_t v) const { return nodeOfVertex[static_cast<size_t>(v)]; }
    // The searches of SetEdgeTriangle and the nodes they stepped to, for
    // tests that they stay short.
    int64_t EdgeSearches() const { return edgeSearches; }
    int64_t EdgeSearchSteps() const { return edgeSearchSteps; }

    // Hints for a search for x that comes soon; nothing changes. The bucket
    // entries of a large front miss the cache on every search, since each new
    // point falls anywhere along x: the sweep asks for the entry four points
    // ahead and for the node it names two points ahead.
    void PrefetchEntry(double x) const
    {
        const int32_t b = BucketOf(x);
        __builtin_prefetch(&buckets[b]);
        __builtin_prefetch(&occupied[b >> 6]);
    }
    void PrefetchEntryNode(double x) const { __builtin_prefetch(EntryAtOrBelow(BucketOf(x))); }

    // min(trunc((x - xMin) / bucketWidth), bucketCount - 1), and 0 for keys
    // below xMin, for a width that is not positive, and for NaN.
    int32_t BucketOf(double x) const;
    // Number of nodes ever taken from the heap, sentinels included.
    int64_t NodesAllocated() const { return nodesAllocated; }

    int32_t bucketCount;
    double xMax;
    double xMin;
    double bucketWidth;
    FrontNode* head;
    FrontNode* tail;
    FrontNode* leftCursor = nullptr;
    FrontNode* rightCursor = nullptr;
    LargeVector<FrontNode*> buckets;  // buckets[0] is always head; changed through SetEntry only
    FrontNode* freeNodes = nullptr;
    // Told every node that joins or leaves the front; optional.
    WorkObserver* observer = nullptr;

private:
    FrontNode* TakeNode(double x, double y, int32_t vertex, int32_t triangle, int32_t bucket);
    void ReleaseNode(FrontNode* p);
    FrontNode* EntryAtOrBelow(int32_t b) const;
    // Sets buckets[b] and its bit in occupied.
    void SetEntry(int32_t b, FrontNode* node);
    void LinkBetween(FrontNode* node, FrontNode* left, FrontNode* right);
    void Unlink(FrontNode* p);
    // Out of line and cold, so that a front nobody watches is compiled as
    // it was.
    [[gnu::cold]] void TellJoined(const FrontNode* node, const FrontNode* left) const;
    [[gnu::cold]] void TellLeft(const FrontNode* node) const;
    enum class EdgeSearch { Found, Absent, Unknown };
    // What the walk from start would find for the edge a-b, and its left
    // node; Unknown when the index cannot tell without the walk.
    EdgeSearch FindEdgeByIndex(const FrontNode* start, double x, int32_t a, int32_t b, FrontNode*& left) const;
    void IndexNode(FrontNode* node);

    int64_t nodesAllocated = 0;
    int32_t pointCount;
    enum class VertexIndex { None, Exact, Broken } vertexIndex = VertexIndex::None;
    std::vector<FrontNode*> nodeOfVertex;
    int64_t edgeSearches = 0;
    int64_t edgeSearchSteps = 0;
    std::vector<uint64_t> occupied;  // bit b set when buckets[b] is not null
};

}  // namespace delmesh
