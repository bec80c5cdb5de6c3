#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <delmesh/work/work_threads.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

namespace {

// Below this many records the threads would cost more than they save.
constexpr int32_t PARALLEL_FLOOR = 1 << 15;

// Records the quicksort's partitions may scan before its exchange order is
// given up. Ordinary inputs, ties or not, scan fewer than 1.5 n log2 n; orders
// built to defeat the middle pivot (a tent, points along a circle in angle
// order) scan on the order of n^2 / 4, a hang to the user from a few hundred
// thousand points. Below the floor the exact order costs a fraction of a
// second whatever the input, so small sets always keep it.
int64_t ScanBudget(int32_t n)
{
    int64_t bits = 1;
    while ((int64_t{1} << bits) < n) ++bits;
    return std::max<int64_t>(16 * bits * n, int64_t{1} << 26);
}

// One partition step of the quicksort below, as two scans that stop at keys
// not below and not above the pivot and exchange what they stopped at; the
// order of equal keys is made by these exchanges. Returns the scans' final
// positions: [lo, b] and [a, hi] are the parts.
//
// On long parts the same exchanges are found a block at a time: the k-th
// record from the left that the left scan would stop at is always exchanged
// with the k-th from the right that the right scan would stop at, as long as
// the two lie apart, and the blocks are taken so that they do. Collecting
// those positions needs no branch on the keys, which the plain scans
// mispredict about once per record. Where the blocks would meet, the plain
// scans carry on from the state the exchanges left.
template <class Item, class KeyOf, class Key>
void PartitionStep(Item* p, int32_t lo, int32_t hi, Key pivot, KeyOf key, int32_t& aOut, int32_t& bOut)
{
    constexpr int32_t BLOCK = 32;
    int32_t a = lo, b = hi;
    bool exchanged = false;
    if (hi - lo + 1 >= 2 * BLOCK) {
        uint8_t left[BLOCK], right[BLOCK];
        int32_t leftCount = 0, leftNext = 0, rightCount = 0, rightNext = 0;
        int32_t leftBase = 0, rightBase = 0;
        // Records outside [scanLeft, scanRight] have been looked at; every
        // pending left stop lies below scanLeft and every pending right stop
        // above scanRight, so a pending pair always lies apart.
        int32_t scanLeft = lo, scanRight = hi;
        for (;;) {
            if (leftNext == leftCount && scanRight - scanLeft + 1 >= BLOCK) {
                leftBase = scanLeft;
                leftCount = leftNext = 0;
                for (int32_t t = 0; t < BLOCK; ++t) {
                    left[leftCount] = static_cast<uint8_t>(t);
                    leftCount += !(key(p[leftBase + t]) < pivot);
                }
                scanLeft += BLOCK;
            }
            if (rightNext == rightCount && scanRight - scanLeft + 1 >= BLOCK) {
                rightBase = scanRight;
                rightCount = rightNext = 0;
                for (int32_t t = 0; t < BLOCK; ++t) {
                    right[rightCount] = static_cast<uint8_t>(t);
                    rightCount += !(key(p[rightBase - t]) > pivot);
                }
                scanRight -= BLOCK;
            }
            const int32_t pairs = std::min(leftCount - leftNext, rightCount - rightNext);
            if (pairs == 0) break;
            for (int32_t k = 0; k < pairs; ++k)
                std::swap(p[leftBase + left[leftNext + k]], p[rightBase - right[rightNext + k]]);
            leftNext += pairs;
            rightNext += pairs;
            a = leftBase + left[leftNext - 1] + 1;
            b = rightBase - right[rightNext - 1] - 1;
            exchanged = true;
        }
        // The plain scans stop once they have crossed after an exchange.
        if (exchanged && a > b) {
            aOut = a;
            bOut = b;
            return;
        }
    }
    do {
        while (key(p[a]) < pivot) ++a;
        while (key(p[b]) > pivot) --b;
        if (a <= b) {
            std::swap(p[a], p[b]);
            ++a;
            --b;
        }
    } while (a <= b);
    aOut = a;
    bOut = b;
}

// A quicksort on key alone whose exchanges fix the order of equal keys:
// readers and stored files depend on that order, so the partition steps are
// exactly these. The two parts of a partition are disjoint and sorted
// independently, so recursing into the smaller one and looping on the larger
// gives the same result as any other order while keeping the stack depth
// logarithmic. Once the budget is spent, every part still to be sorted is
// sorted by (key, then input index) instead: deterministic, and n log n.
template <class Item, class KeyOf, class Less>
void ExchangeSort(Item* p, int32_t lo, int32_t hi, int64_t& budget, KeyOf key, Less keyThenIndex)
{
    while (lo < hi) {
        if (budget < 0) {
            std::sort(p + lo, p + hi + 1, keyThenIndex);
            return;
        }
        budget -= hi - lo + 1;
        int32_t a, b;
        PartitionStep(p, lo, hi, key(p[lo + (hi - lo) / 2]), key, a, b);
        if (b - lo < hi - a) {
            if (lo < b) ExchangeSort(p, lo, b, budget, key, keyThenIndex);
            lo = a;
        } else {
            if (a < hi) ExchangeSort(p, a, hi, budget, key, keyThenIndex);
            hi = b;
        }
    }
}

// The exchange sort of the whole range, its independent parts sorted on the
// work threads. The partition steps are exactly the sequential sort's, only
// taken in another order, so the result is the same as long as its budget
// is never spent: each part stops once the scans of all of them together
// pass the budget, and false then says that the sequential sort must decide
// (the range is left in some order of its records).
template <class Item, class KeyOf>
bool ExchangeSortInParallel(Item* p, int32_t lo, int32_t hi, int64_t budget, KeyOf key)
{
    std::atomic<int64_t> left{budget};
    std::atomic<bool> abandoned{false};
    // Whether the range may be partitioned: charges its scan to the budget.
    auto charge = [&](int32_t from, int32_t to) {
        if (abandoned.load(std::memory_order_relaxed)) return false;
        if (left.fetch_sub(to - from + 1, std::memory_order_relaxed) - (to - from + 1) < 0) {
            abandoned.store(true, std::memory_order_relaxed);
            return false;
        }
        return true;
    };
    // The first steps on this thread, until there are two parts a thread:
    // these steps scan the whole range each, alone, so only as many as
    // keep the threads busy (the middle pivot splits evenly enough).
    struct Part {
        int32_t lo, hi;
    };
    std::vector<Part> parts{{lo, hi}};
    const size_t wanted = 2 * static_cast<size_t>(WorkThreads());
    for (size_t next = 0; next < parts.size() && parts.size() < wanted;) {
        Part part = parts[next];
        if (part.hi - part.lo < (int32_t{1} << 14)) {
            ++next;
            continue;
        }
        if (!charge(part.lo, part.hi)) return false;
        int32_t a, b;
        PartitionStep(p, part.lo, part.hi, key(p[part.lo + (part.hi - part.lo) / 2]), key, a, b);
        parts[next] = Part{part.lo, b};
        parts.push_back(Part{a, part.hi});
    }
    RunInParallel(static_cast<int32_t>(parts.size()), [&](int32_t n) {
        // The sequential sort's loop with the shared charge instead of its
        // budget: smaller part first, so the stack stays logarithmic.
        std::vector<Part> pending{parts[static_cast<size_t>(n)]};
        while (!pending.empty()) {
            Part part = pending.back();
            pending.pop_back();
            while (part.lo < part.hi) {
                if (!charge(part.lo, part.hi)) return;
                int32_t a, b;
                PartitionStep(p, part.lo, part.hi, key(p[part.lo + (part.hi - part.lo) / 2]), key, a, b);
                if (b - part.lo < part.hi - a) {
                    if (a < part.hi) pending.push_back(Part{a, part.hi});
                    part.hi = b;
                } else {
                    if (part.lo < b) pending.push_back(Part{part.lo, b});
                    part.lo = a;
                }
            }
        }
    });
    return !abandoned.load();
}

}  // namespace

void SweepTriangulation::SortPointsByY(int32_t lo, int32_t hi)
{
    int64_t budget = ScanBudget(hi - lo + 1);
    ExchangeSort(
        sweepPoints.get(), lo, hi, budget, [](const SweepPoint& p) { return p.y; },
        [](const SweepPoint& u, const SweepPoint& v) { return u.y < v.y || (u.y == v.y && u.index < v.index); });
}

// A distribution by value is faster than the quicksort and free of its
// mispredicted branches: each y gets a bucket number, monotone in y, with
// about one record per bucket. The records are built straight into the order
// of the high half of that number (one pass over memory), each such group is
// put in the order of the low half within the cache, and the few records
// that share a whole number are sorted among themselves. When no two y are
// equal, every correct sort yields the one ascending order, the quicksort's
// among them, and that is the result. Equal y take the order the quicksort's
// exchanges give them; the exchanges depend only on how keys compare, so they
// are made on each y's rank among the distinct values, with its input index:
// eight bytes a record rather than the whole point. Values the buckets cannot
// measure build nothing and return false, so that the quicksort on the
// records decides.
bool SweepTriangulation::SortByYRanks(int32_t count, const double* xs, const double* ys, void* rankRoom)
{
    double lowest = ys[0], highest = ys[0];
    for (int32_t t = 0; t < count; ++t) {
        double y = ys[t];
        if (!(y == y)) return false;
        if (y < lowest) lowest = y;
        if (y > highest) highest = y;
    }
    int32_t bits = 1;
    while ((int64_t{1} << bits) < count) ++bits;
    // At most 4096 groups: the scatter writes to every group at once, and
    // beyond that many the groups' current lines no longer stay in cache.
    const int32_t lowBits = std::max(bits / 2, bits - 12);
    const int32_t lowMask = (1 << lowBits) - 1;
    const int32_t buckets = 1 << bits;
    const double scale = buckets / (highest - lowest);
    if (!std::isfinite(scale) || !(scale > 0.0)) return false;
    auto bucketOf = [&](double y) {
        double b = (y - lowest) * scale;
        return b >= buckets ? buckets - 1 : static_cast<int32_t>(b);
    };

    // Every step below gives the same records whatever the number of ranges
    // it is split into: the scatter keeps input order within a group, groups
    // and runs of one rank are independent.
    const int32_t ranges = PartsFor(count, PARALLEL_FLOOR);
    const size_t groups = size_t{1} << (bits - lowBits);
    std::vector<std::vector<int32_t>> next(static_cast<size_t>(ranges), std::vector<int32_t>(groups));
    RunInParallel(ranges, [&](int32_t r) {
        std::vector<int32_t>& counts = next[static_cast<size_t>(r)];
        for (int32_t t = PartStart(count, ranges, r); t < PartStart(count, ranges, r + 1); ++t)
            ++counts[static_cast<size_t>(bucketOf(ys[t]) >> lowBits)];
    });
    std::vector<int32_t> group(groups + 1);
    for (size_t g = 0, at = 0; g < groups; ++g) {
        group[g] = static_cast<int32_t>(at);
        for (std::vector<int32_t>& counts : next) {
            const int32_t inRange = counts[g];
            counts[g] = static_cast<int32_t>(at);
            at += static_cast<size_t>(inRange);
        }
    }
    group[groups] = count;
    LargeArray<SweepPoint> sorted = NewLargeArray<SweepPoint>(count);
    RunInParallel(ranges, [&](int32_t r) {
        std::vector<int32_t>& at = next[static_cast<size_t>(r)];
        for (int32_t t = PartStart(count, ranges, r); t < PartStart(count, ranges, r + 1); ++t)
            sorted[at[static_cast<size_t>(bucketOf(ys[t]) >> lowBits)]++] = SweepPoint{t, xs[t], ys[t]};
    });
    std::vector<std::vector<int32_t>>().swap(next);
    WarmTriangles(count);

    // Each group in the order of the low half, then each bucket by y; a group
    // holds whole buckets.
    auto byY = [](const SweepPoint& u, const SweepPoint& v) { return u.y < v.y; };
    const int32_t groupRanges = ranges == 1 ? 1 : 16 * ranges;
    std::atomic<bool> distinct{true};
    RunInParallel(groupRanges, [&](int32_t r) {
        std::vector<int32_t> low(static_cast<size_t>(lowMask) + 2);
        std::vector<SweepPoint> scratch;
        bool rangeDistinct = true;
        const size_t lastGroup = groups * static_cast<size_t>(r + 1) / static_cast<size_t>(groupRanges);
        for (size_t g = groups * static_cast<size_t>(r) / static_cast<size_t>(groupRanges); g < lastGroup; ++g) {
            SweepPoint* first = sorted.get() + group[g];
            const int32_t size = group[g + 1] - group[g];
            if (size < 2) continue;
            std::fill(low.begin(), low.end(), 0);
            for (int32_t t = 0; t < size; ++t) ++low[(bucketOf(first[t].y) & lowMask) + 1];
            for (size_t d = 1; d < low.size(); ++d) low[d] += low[d - 1];
            scratch.resize(static_cast<size_t>(size));
            for (int32_t t = 0; t < size; ++t) scratch[low[bucketOf(first[t].y) & lowMask]++] = first[t];
            std::copy(scratch.begin(), scratch.begin() + size, first);
            for (int32_t from = 0; from < size;) {
                const int32_t b = bucketOf(first[from].y);
                int32_t to = from + 1;
                while (to < size && bucketOf(first[to].y) == b) ++to;
                if (to - from > 1) std::sort(first + from, first + to, byY);
                for (int32_t t = from + 1; t < to && rangeDistinct; ++t)
                    if (first[t].y == first[t - 1].y) rangeDistinct = false;
                from = to;
            }
        }
        if (!rangeDistinct) distinct.store(false, std::memory_order_relaxed);
    });

    if (!distinct.load()) {
        struct RankedIndex {
            int32_t rank;
            int32_t index;
        };
        LargeArray<RankedIndex> own;
        RankedIndex* ranked = static_cast<RankedIndex*>(rankRoom);
        if (ranked == nullptr) {
            own = NewLargeArray<RankedIndex>(count);
            ranked = own.get();
        }
        // Each range's first rank is the number of value changes before it.
        auto assignRanks = [&] {
            std::vector<int32_t> firstRank(static_cast<size_t>(ranges) + 1);
            RunInParallel(ranges, [&](int32_t r) {
                int32_t changes = 0;
                for (int32_t t = std::max(1, PartStart(count, ranges, r)); t < PartStart(count, ranges, r + 1); ++t)
                    changes += sorted[t].y != sorted[t - 1].y;
                firstRank[static_cast<size_t>(r) + 1] = changes;
            });
            for (size_t r = 1; r < firstRank.size(); ++r) firstRank[r] += firstRank[r - 1];
            RunInParallel(ranges, [&](int32_t r) {
                int32_t rank = firstRank[static_cast<size_t>(r)];
                for (int32_t t = PartStart(count, ranges, r); t < PartStart(count, ranges, r + 1); ++t) {
                    if (t > 0 && sorted[t].y != sorted[t - 1].y) ++rank;
                    ranked[sorted[t].index] = RankedIndex{rank, sorted[t].index};
                }
            });
        };
        assignRanks();
        auto rankOf = [](const RankedIndex& r) { return r.rank; };
        if (ranges == 1 || !ExchangeSortInParallel(ranked, 0, count - 1, ScanBudget(count), rankOf)) {
            if (ranges > 1) assignRanks();
            int64_t budget = ScanBudget(count);
            ExchangeSort(ranked, 0, count - 1, budget, rankOf, [](const RankedIndex& u, const RankedIndex& v) {
                return u.rank < v.rank || (u.rank == v.rank && u.index < v.index);
            });
        }
        // Ranks lie in the same places in both orders, so a value held by one
        // point is already where it belongs; only the members of a group of
        // equal values are put in the exchange order (their y may differ in
        // the sign of a zero, so records move whole). A small group is
        // reordered from its own records, a large one fetched again. Ranges
        // start at the start of a group.
        constexpr int32_t SMALL_GROUP = 8;
        RunInParallel(ranges, [&](int32_t r) {
            auto groupStart = [&](int32_t t) {
                while (t > 0 && t < count && ranked[t].rank == ranked[t - 1].rank) ++t;
                return t;
            };
            const int32_t last = r + 1 == ranges ? count : groupStart(PartStart(count, ranges, r + 1));
            for (int32_t t = r == 0 ? 0 : groupStart(PartStart(count, ranges, r)); t < last;) {
                int32_t end = t + 1;
                while (end < count && ranked[end].rank == ranked[t].rank) ++end;
                if (end - t > SMALL_GROUP) {
                    for (int32_t u = t; u < end; ++u) {
                        const int32_t v = ranked[u].index;
                        sorted[u] = SweepPoint{v, xs[v], ys[v]};
                    }
                } else if (end - t > 1) {
                    SweepPoint members[SMALL_GROUP];
                    std::copy(sorted.get() + t, sorted.get() + end, members);
                    for (int32_t u = t; u < end; ++u) {
                        int32_t k = 0;
                        while (members[k].index != ranked[u].index) ++k;
                        sorted[u] = members[k];
                    }
                }
                t = end;
            }
        });
    }
    sweepPoints = std::move(sorted);
    return true;
}

}  // namespace delmesh
