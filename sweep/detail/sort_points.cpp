#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "sweep/detail/sweep_triangulation.h"

namespace {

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

    std::vector<int32_t> group((size_t{1} << (bits - lowBits)) + 1);
    for (int32_t t = 0; t < count; ++t) ++group[(bucketOf(ys[t]) >> lowBits) + 1];
    for (size_t g = 1; g < group.size(); ++g) group[g] += group[g - 1];
    LargeArray<SweepPoint> sorted = NewLargeArray<SweepPoint>(count);
    {
        std::vector<int32_t> next(group.begin(), group.end() - 1);
        for (int32_t t = 0; t < count; ++t) sorted[next[bucketOf(ys[t]) >> lowBits]++] = SweepPoint{t, xs[t], ys[t]};
    }

    std::vector<int32_t> low(static_cast<size_t>(lowMask) + 2);
    std::vector<SweepPoint> scratch;
    for (size_t g = 0; g + 1 < group.size(); ++g) {
        SweepPoint* first = sorted.get() + group[g];
        const int32_t size = group[g + 1] - group[g];
        if (size < 2) continue;
        std::fill(low.begin(), low.end(), 0);
        for (int32_t t = 0; t < size; ++t) ++low[(bucketOf(first[t].y) & lowMask) + 1];
        for (size_t d = 1; d < low.size(); ++d) low[d] += low[d - 1];
        scratch.resize(static_cast<size_t>(size));
        for (int32_t t = 0; t < size; ++t) scratch[low[bucketOf(first[t].y) & lowMask]++] = first[t];
        std::copy(scratch.begin(), scratch.begin() + size, first);
    }

    auto byY = [](const SweepPoint& u, const SweepPoint& v) { return u.y < v.y; };
    bool distinct = true;
    for (int32_t first = 0; first < count;) {
        const int32_t b = bucketOf(sorted[first].y);
        int32_t last = first + 1;
        while (last < count && bucketOf(sorted[last].y) == b) ++last;
        if (last - first > 1) std::sort(sorted.get() + first, sorted.get() + last, byY);
        for (int32_t t = first + 1; t < last && distinct; ++t)
            if (sorted[t].y == sorted[t - 1].y) distinct = false;
        first = last;
    }
    if (!distinct) {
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
        int32_t rank = 0;
        for (int32_t t = 0; t < count; ++t) {
            if (t > 0 && sorted[t].y != sorted[t - 1].y) ++rank;
            ranked[sorted[t].index] = RankedIndex{rank, sorted[t].index};
        }
        int64_t budget = ScanBudget(count);
        ExchangeSort(
            ranked, 0, count - 1, budget, [](const RankedIndex& r) { return r.rank; },
            [](const RankedIndex& u, const RankedIndex& v) {
                return u.rank < v.rank || (u.rank == v.rank && u.index < v.index);
            });
        // Ranks lie in the same places in both orders, so a value held by one
        // point is already where it belongs; only the members of a group of
        // equal values are put in the exchange order (their y may differ in
        // the sign of a zero, so records move whole). A small group is
        // reordered from its own records, a large one fetched again.
        constexpr int32_t SMALL_GROUP = 8;
        for (int32_t t = 0; t < count;) {
            int32_t end = t + 1;
            while (end < count && ranked[end].rank == ranked[t].rank) ++end;
            if (end - t > SMALL_GROUP) {
                for (int32_t u = t; u < end; ++u) {
                    const int32_t v = ranked[u].index;
                    sorted[u] = SweepPoint{v, xs[v], ys[v]};
                }
            } else if (end - t > 1) {
                SweepPoint group[SMALL_GROUP];
                std::copy(sorted.get() + t, sorted.get() + end, group);
                for (int32_t u = t; u < end; ++u) {
                    int32_t k = 0;
                    while (group[k].index != ranked[u].index) ++k;
                    sorted[u] = group[k];
                }
            }
            t = end;
        }
    }
    sweepPoints = std::move(sorted);
    return true;
}
