#pragma once

namespace delmesh {

// Asking for a cache line ahead of its use. The insertion reads records of
// points and triangles that lie anywhere in arrays far larger than the
// caches; where the next record to be read is known early, asking for it then
// lets its fetch overlap the work in between. A hint only: what is read and
// computed stays the same.

inline void PrefetchLine(const void* address) { __builtin_prefetch(address); }

}  // namespace delmesh
