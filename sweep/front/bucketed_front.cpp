#include <delmesh/sweep/front/bucketed_front.h>

#include <delmesh/geometry/tolerance.h>

namespace delmesh {

namespace {

// A negative count would otherwise leave no room for the head's entry.
int32_t BucketCountFor(int32_t pointCount)
{
    int32_t count = pointCount / 100 + 1;
    return count < 1 ? 1 : count;
}

}  // namespace

BucketedFront::BucketedFront(int32_t pointCount, double xMinimum, double xMaximum)
    : bucketCount(BucketCountFor(pointCount)),
      xMax(xMaximum),
      xMin(xMinimum),
      bucketWidth((xMaximum - xMinimum) / bucketCount),
      head(nullptr),
      tail(nullptr),
      buckets(static_cast<size_t>(bucketCount), nullptr),
      pointCount(pointCount),
      occupied((static_cast<size_t>(bucketCount) + 63) / 64, 0)
{
    head = TakeNode(FRONT_HEAD_X, 0.0, -1, -1, 0);
    tail = TakeNode(FRONT_TAIL_X, 0.0, -1, -1, -1);
    head->next = tail;
    tail->prev = head;
    SetEntry(0, head);
}

BucketedFront::~BucketedFront()
{
    for (FrontNode* p = head; p != nullptr;) {
        FrontNode* next = p->next;
        delete p;
        p = next;
    }
    for (FrontNode* p = freeNodes; p != nullptr;) {
        FrontNode* next = p->nextFree;
        delete p;
        p = next;
    }
}

int32_t BucketedFront::BucketOf(double x) const
{
    // Clamping in double before the conversion keeps keys outside the range,
    // infinities and NaN from reaching an undefined integer conversion.
    if (!(bucketWidth > 0.0)) return 0;
    double q = (x - xMin) / bucketWidth;
    if (!(q >= 0.0)) return 0;
    if (q >= static_cast<double>(bucketCount - 1)) return bucketCount - 1;
    return static_cast<int32_t>(q);
}

FrontNode* BucketedFront::TakeNode(double x, double y, int32_t vertex, int32_t triangle, int32_t bucket)
{
    FrontNode* node = freeNodes;
    if (node != nullptr) {
        freeNodes = node->nextFree;
    } else {
        node = new FrontNode;
        ++nodesAllocated;
    }
    node->x = x;
    node->y = y;
    node->vertex = vertex;
    node->triangle = triangle;
    node->bucket = bucket;
    node->next = nullptr;
    node->prev = nullptr;
    node->nextFree = nullptr;
    if (vertexIndex == VertexIndex::Exact && vertex >= 0) IndexNode(node);
    return node;
}

void BucketedFront::IndexNode(FrontNode* node)
{
    if (node->vertex >= pointCount || nodeOfVertex[static_cast<size_t>(node->vertex)] != nullptr) {
        vertexIndex = VertexIndex::Broken;
        nodeOfVertex = std::vector<FrontNode*>();
        return;
    }
    nodeOfVertex[static_cast<size_t>(node->vertex)] = node;
}

bool BucketedFront::IndexVertices()
{
    if (vertexIndex == VertexIndex::None) {
        nodeOfVertex.assign(static_cast<size_t>(pointCount > 0 ? pointCount : 0), nullptr);
        vertexIndex = VertexIndex::Exact;
        for (FrontNode* p = head->next; p != tail && vertexIndex == VertexIndex::Exact; p = p->next) {
            if (p->vertex < 0)
                vertexIndex = VertexIndex::Broken;
            else
                IndexNode(p);
        }
    }
    return vertexIndex == VertexIndex::Exact;
}

void BucketedFront::ReleaseNode(FrontNode* p)
{
    if (vertexIndex == VertexIndex::Exact && p->vertex >= 0) nodeOfVertex[static_cast<size_t>(p->vertex)] = nullptr;
    p->next = nullptr;
    p->prev = nullptr;
    p->nextFree = freeNodes;
    freeNodes = p;
}

void BucketedFront::SetEntry(int32_t b, FrontNode* node)
{
    buckets[b] = node;
    const uint64_t bit = uint64_t{1} << (b & 63);
    if (node != nullptr)
        occupied[b >> 6] |= bit;
    else
        occupied[b >> 6] &= ~bit;
}

FrontNode* BucketedFront::EntryAtOrBelow(int32_t b) const
{
    // The nearest filled bucket at or below b, 64 buckets a step: the front
    // holds far fewer nodes than there are buckets once the input is large.
    int32_t word = b >> 6;
    uint64_t bits = occupied[word] & (~uint64_t{0} >> (63 - (b & 63)));
    while (bits == 0) {
        if (word == 0) return buckets[0];
        bits = occupied[--word];
    }
    return buckets[(word << 6) + 63 - __builtin_clzll(bits)];
}

void BucketedFront::LinkBetween(FrontNode* node, FrontNode* left, FrontNode* right)
{
    node->prev = left;
    node->next = right;
    left->next = node;
    right->prev = node;
    if (observer) TellJoined(node, left);
}

void BucketedFront::Unlink(FrontNode* p)
{
    if (observer) TellLeft(p);
    p->prev->next = p->next;
    p->next->prev = p->prev;
}

void BucketedFront::TellJoined(const FrontNode* node, const FrontNode* left) const
{
    observer->OnFrontNodeAdded(FrontNodeAdded{node->vertex, left->vertex});
}

void BucketedFront::TellLeft(const FrontNode* node) const
{
    observer->OnFrontNodeRemoved(FrontNodeRemoved{node->vertex});
}

int BucketedFront::Insert(double x, double y, int32_t vertex, int32_t triangle)
{
    int32_t b = BucketOf(x);
    if (buckets[b] != nullptr) {
        FrontNode* e = buckets[b];
        while (e->next->x < x) e = e->next;
        // Tested before a node is taken, so that a refused point cannot make
        // the front allocate beyond its largest size.
        if (IsSamePoint(x, y, e->x, e->y)) return 0;
        FrontNode* node = TakeNode(x, y, vertex, triangle, b);
        // The head is never passed on the left, whatever the key.
        if (e == buckets[b] && e != head && x <= e->x) {
            e->prev->triangle = triangle;
            LinkBetween(node, e->prev, e);
            SetEntry(b, node);
        } else {
            e->triangle = triangle;
            LinkBetween(node, e, e->next);
        }
        return 1;
    }
    FrontNode* node = TakeNode(x, y, vertex, triangle, b);
    FrontNode* e = EntryAtOrBelow(b - 1);
    while (e->next->x < x) e = e->next;
    e->triangle = triangle;
    LinkBetween(node, e, e->next);
    SetEntry(b, node);
    return 1;
}

int BucketedFront::InsertLeftmost(double x, double y, int32_t vertex, int32_t triangle)
{
    FrontNode* f = head->next;
    if (IsSamePoint(x, y, f->x, f->y)) return 0;
    FrontNode* node = TakeNode(x, y, vertex, triangle, 0);
    // Only the run's own x continues it. Within EPS of it on either side the
    // node would land out of x order, and Locate would then hand out edges
    // that are not above the point.
    if (x != f->x) {
        LinkBetween(node, head, f);
        int32_t b = BucketOf(x);
        if (b != 0) {
            node->bucket = b;
            if (buckets[b] == nullptr || buckets[b]->x > x) SetEntry(b, node);
        }
        return 1;
    }
    // On top of the vertical run at the left end. The node joins the run's
    // bucket so that registration stays in x order; it is never the leftmost
    // of that bucket, so no entry changes.
    FrontNode* g = f;
    while (g != tail && g->x == x) g = g->next;
    node->bucket = g->prev->bucket;
    g->prev->triangle = triangle;
    LinkBetween(node, g->prev, g);
    return 1;
}

FrontLocation BucketedFront::Locate(double x, double y, FrontNode*& left, FrontNode*& right)
{
    FrontNode* p = EntryAtOrBelow(BucketOf(x));
    // A key at or below the head's x must still end at a real node.
    if (p == head) p = head->next;
    while (p != tail && x > p->x) p = p->next;
    FrontLocation result;
    if (p == tail) {
        left = tail->prev;
        right = nullptr;
        result = FrontLocation::BeyondRight;
    } else if (p->prev == head) {
        left = nullptr;
        right = p;
        result = FrontLocation::BeyondLeft;
    } else {
        left = p->prev;
        right = p;
        if (IsSamePoint(x, y, p->x, p->y)) {
            result = FrontLocation::Duplicate;
        } else if (y == p->y && y == p->prev->y) {
            // Exactly level: a point level within EPS lies above the edge and
            // is joined to it as anywhere else; splitting the triangle below
            // as if the point were on the edge turned triangles over.
            result = FrontLocation::OnFlatEdge;
        } else {
            result = FrontLocation::Inside;
        }
    }
    leftCursor = left;
    rightCursor = right;
    return result;
}

void BucketedFront::Remove(FrontNode* p, int32_t triangle)
{
    if (p == nullptr || p == head || p == tail) return;
    if (p->bucket != p->prev->bucket && p->bucket != 0) {
        if (p->next->bucket == p->bucket) {
            if (buckets[p->bucket] == p) SetEntry(p->bucket, p->next);
        } else {
            SetEntry(p->bucket, nullptr);
        }
    }
    p->prev->triangle = triangle;
    Unlink(p);
    ReleaseNode(p);
}

void BucketedFront::RemoveFirst()
{
    FrontNode* p = head->next;
    if (p == tail) return;
    if (buckets[p->bucket] == p) SetEntry(p->bucket, p->next->bucket == p->bucket ? p->next : nullptr);
    Unlink(p);
    ReleaseNode(p);
}

void BucketedFront::RemoveLast()
{
    FrontNode* p = tail->prev;
    if (p == head) return;
    if (buckets[p->bucket] == p) SetEntry(p->bucket, nullptr);
    Unlink(p);
    ReleaseNode(p);
}

FrontNode* BucketedFront::StartAtLeftEnd()
{
    rightCursor = head->next;
    return rightCursor;
}

FrontNode* BucketedFront::StartAtRightEnd()
{
    leftCursor = tail->prev;
    return leftCursor;
}

FrontNode* BucketedFront::StepRight()
{
    if (rightCursor == nullptr || rightCursor == tail || rightCursor->next == tail) return nullptr;
    rightCursor = rightCursor->next;
    return rightCursor;
}

FrontNode* BucketedFront::StepLeft()
{
    if (leftCursor == nullptr || leftCursor == head || leftCursor->prev == head) return nullptr;
    leftCursor = leftCursor->prev;
    return leftCursor;
}

int BucketedFront::SetEdgeTriangle(double x, int32_t a, int32_t b, int32_t triangle)
{
    auto isEdge = [a, b](const FrontNode* u, const FrontNode* v) {
        return (u->vertex == a && v->vertex == b) || (u->vertex == b && v->vertex == a);
    };
    ++edgeSearches;
    // Walks of a few dozen nodes each add up too when a flip cascade asks
    // for every edge it touches: the index is made once they average more
    // than a few nodes.
    if (vertexIndex == VertexIndex::None && edgeSearchSteps > 8 * edgeSearches + int64_t{64} * walkBeforeIndex)
        IndexVertices();
    FrontNode* const start = EntryAtOrBelow(BucketOf(x));
    // Once the index is made every search asks it first.
    int32_t walked = vertexIndex == VertexIndex::Exact ? walkBeforeIndex : 0;
    bool asked = false;
    for (FrontNode* p = start; p != tail; p = p->next) {
        ++edgeSearchSteps;
        if (!asked && walked++ >= walkBeforeIndex) {
            asked = true;
            FrontNode* left = nullptr;
            const EdgeSearch found = IndexVertices() ? FindEdgeByIndex(start, x, a, b, left) : EdgeSearch::Unknown;
            if (found == EdgeSearch::Found) {
                left->triangle = triangle;
                return 1;
            }
            if (found == EdgeSearch::Absent) return 0;
        }
        if (p != head) {
            if (p->next != tail && isEdge(p, p->next)) {
                p->triangle = triangle;
                return 1;
            }
            if (p->prev != head && isEdge(p, p->prev)) {
                p->prev->triangle = triangle;
                return 1;
            }
        }
        if (p->x > x) return 0;
    }
    return 0;
}

BucketedFront::EdgeSearch BucketedFront::FindEdgeByIndex(const FrontNode* start, double x, int32_t a, int32_t b,
                                                         FrontNode*& left) const
{
    // Each vertex has one node, so a-b is at most one front edge, L-R. The
    // walk from start meets it when start is not right of R and no node
    // before L is right of x; the front is sorted by x, so both follow from
    // x values, except where start shares R's x and is not the first node
    // of that x: then only the walk can tell.
    if (a < 0 || b < 0 || a >= pointCount || b >= pointCount) return EdgeSearch::Unknown;
    FrontNode* na = NodeOfVertex(a);
    FrontNode* nb = NodeOfVertex(b);
    if (na == nullptr || nb == nullptr) return EdgeSearch::Absent;
    FrontNode* l = na->next == nb ? na : nb->next == na ? nb : nullptr;
    if (l == nullptr) return EdgeSearch::Absent;
    const FrontNode* r = l->next;
    // The walk must start at or left of r, and pass no node right of x
    // before l.
    if (start != head && start != l && start != r && !(start->x < r->x)) {
        if (start->x > r->x) return EdgeSearch::Absent;
        if (start->prev != head && !(start->prev->x < start->x)) return EdgeSearch::Unknown;
    }
    if (start != r && start != l && l->prev->x > x) return EdgeSearch::Absent;
    left = l;
    return EdgeSearch::Found;
}

}  // namespace delmesh
