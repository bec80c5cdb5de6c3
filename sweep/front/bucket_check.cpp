/*
 * Walks the front once from head to tail, testing links and order while noting the first node met
 * in each bucket, then compares those nodes with the stored entries. The first mismatch ends the
 * check.
 */
#include <delmesh/sweep/front/bucket_check.h>

#include <vector>

namespace delmesh {

namespace {

bool Fail(std::string* why, std::string text)
{
    if (why != nullptr) *why = std::move(text);
    return false;
}

}  // namespace

bool CheckBucketEntries(const BucketedFront& front, std::string* why)
{
    const int32_t count = front.bucketCount;
    // Tested first, since buckets[0] and the indexing below need at least one entry.
    if (count < 1 || front.buckets.size() != static_cast<size_t>(count)) {
        return Fail(why, "bucket array does not match bucketCount");
    }
    if (front.buckets[0] != front.head) return Fail(why, "entry of bucket 0 is not the head");
    if (front.head->prev != nullptr || front.tail->next != nullptr) {
        return Fail(why, "a sentinel has an outer neighbour");
    }

    std::vector<const FrontNode*> leftmost(static_cast<size_t>(count), nullptr);
    // The head stands for bucket 0, so real nodes registered there never become its entry.
    leftmost[0] = front.head;
    int32_t lastBucket = 0;
    int64_t position = 0;
    for (const FrontNode* p = front.head; p != front.tail; p = p->next, ++position) {
        const FrontNode* n = p->next;
        if (n == nullptr) return Fail(why, "the list ends before the tail");
        if (n->prev != p) return Fail(why, "prev does not mirror next at node " + std::to_string(position + 1));
        if (n->x < p->x) return Fail(why, "x decreases at node " + std::to_string(position + 1));
        // The tail carries bucket -1 and would fail the range test, so the walk ends once its link
        // and x are checked.
        if (n == front.tail) break;
        if (n->bucket < 0 || n->bucket >= count) {
            return Fail(why, "bucket out of range at node " + std::to_string(position + 1));
        }
        if (n->bucket < lastBucket) return Fail(why, "bucket decreases at node " + std::to_string(position + 1));
        lastBucket = n->bucket;
        // Buckets never decrease along the walk, so the first node met is the leftmost: with
        // buckets 0, 2, 2, 5 the first 2 is kept and entries 1, 3 and 4 stay null.
        if (leftmost[n->bucket] == nullptr) leftmost[n->bucket] = n;
    }
    for (int32_t b = 1; b < count; ++b) {
        if (front.buckets[b] != leftmost[b]) {
            return Fail(why, "entry of bucket " + std::to_string(b) + " is not its leftmost node");
        }
    }
    return true;
}

}  // namespace delmesh
