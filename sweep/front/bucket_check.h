#pragma once
// Recomputes the front's bucket entries from the nodes themselves and
// compares them with the stored ones, for tests and stress checks.

#include <string>

#include <delmesh/sweep/front/bucketed_front.h>

namespace delmesh {

// True when the links mirror each other, x and the registered buckets never
// decrease from head to tail, buckets[0] is head, and every other entry is
// the leftmost node registered under that bucket (null when there is none).
// Otherwise false with the first difference in *why when given.
bool CheckBucketEntries(const BucketedFront& front, std::string* why = nullptr);

}  // namespace delmesh
