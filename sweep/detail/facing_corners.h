#pragma once
// Which corners of two triangle records face each other across the edge they
// share, read by corner index instead of by turning the records.
//
// The flip test used to turn A until its far vertex was at k and B until it
// ran along the shared edge the other way, a rotation at a time with a
// membership check before each; records that are not neighbours, or that
// repeat a vertex, were left as far as the turning got. Every one of those
// checks compares a vertex of A with one of B, so the whole walk, where it
// stops and how far each record was turned, follows from the nine equalities
// between their corners. They index a table built by the same walk, and the
// turns are written once, so every record ends as the walk left it.

#include <array>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <delmesh/sweep/detail/sweep_records.h>

namespace delmesh {

// The turns the walk gave each record (0, 1 or 2 rotations, RotateTriangle's
// (i, j, k) to (k, i, j)) and whether it reached the circle test; the turns
// hold either way.
struct FacingTurns {
    int a;
    int b;
    bool facing;
};

namespace facing_corners_detail {

// The walk of the rotating flip test on nine corner equalities: bit 3d + c
// of equal is A's corner c against B's corner d. Packed as turns of A, turns
// of B times 4, and 16 when facing.
constexpr uint8_t Walk(unsigned equal)
{
    int turnsA = 0, turnsB = 0;
    // Corner c of a record turned t times is its original corner c - t.
    auto same = [&](int ca, int cb) {
        const int oa = (ca + 3 - turnsA % 3) % 3, ob = (cb + 3 - turnsB % 3) % 3;
        return ((equal >> (3 * ob + oa)) & 1u) != 0;
    };
    auto inB = [&](int ca) { return same(ca, 0) || same(ca, 1) || same(ca, 2); };
    auto inA = [&](int cb) { return same(0, cb) || same(1, cb) || same(2, cb); };
    auto aligned = [&] { return same(1, 0) && same(0, 1); };
    bool facing = true;
    for (int n = 0; facing && inB(2); ++n) {
        if (n == 2)
            facing = false;
        else
            ++turnsA;
    }
    for (int n = 0; facing && !aligned(); ++n) {
        if (n == 3)
            facing = false;
        else
            ++turnsB;
    }
    if (facing && inA(2)) {
        for (int n = 0; facing && inA(2); ++n) {
            if (n == 2)
                facing = false;
            else
                ++turnsB;
        }
        for (int n = 0; facing && !aligned(); ++n) {
            if (n == 2)
                facing = false;
            else
                ++turnsA;
        }
    }
    return static_cast<uint8_t>(turnsA % 3 + 4 * (turnsB % 3) + (facing ? 16 : 0));
}

// Indexed by the equalities four bits a corner of B (bit 4d + c), as four
// lanes compare at once; the fourth bit of each is not looked at.
constexpr std::array<uint8_t, 0x778> Table()
{
    std::array<uint8_t, 0x778> table{};
    for (unsigned equal = 0; equal < 512; ++equal)
        table[(equal & 7u) | (equal & 070u) << 1 | (equal & 0700u) << 2] = Walk(equal);
    return table;
}

constexpr std::array<uint8_t, 0x778> TABLE = Table();

#if defined(__SSE2__)
// A's i, j, k (and ij, masked off) against each of B's corners at once: the
// nine scalar tests and their shifts were a fifth of the flip test.
inline unsigned Equalities(const SweepTriangle& a, const SweepTriangle& b)
{
    const __m128i av = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&a));
    const __m128i bv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&b));
    auto against = [&](__m128i corner) { return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi32(av, corner))); };
    const int d0 = against(_mm_shuffle_epi32(bv, 0x00)), d1 = against(_mm_shuffle_epi32(bv, 0x55)),
              d2 = against(_mm_shuffle_epi32(bv, 0xAA));
    return static_cast<unsigned>(d0 | d1 << 4 | d2 << 8) & 0x777u;
}
#else
inline unsigned Equalities(const SweepTriangle& a, const SweepTriangle& b)
{
    auto against = [&](int32_t v) {
        return static_cast<unsigned>(a.i == v) | static_cast<unsigned>(a.j == v) << 1 |
               static_cast<unsigned>(a.k == v) << 2;
    };
    return against(b.i) | against(b.j) << 4 | against(b.k) << 8;
}
#endif

}  // namespace facing_corners_detail

inline FacingTurns FindFacingTurns(const SweepTriangle& a, const SweepTriangle& b)
{
    using namespace facing_corners_detail;
    const unsigned code = TABLE[Equalities(a, b)];
    return FacingTurns{static_cast<int>(code & 3u), static_cast<int>((code >> 2) & 3u), (code & 16u) != 0};
}

// t after turns rotations (0, 1 or 2), each neighbour moving with its edge:
// corner c of the turned record is the original corner c - turns, read by
// index so that no branch depends on the count.
inline SweepTriangle Turned(const SweepTriangle& t, int turns)
{
    static constexpr uint8_t FROM[3][3] = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    const int32_t corner[3] = {t.i, t.j, t.k};
    const int32_t across[3] = {t.ij, t.jk, t.ki};  // the edge from each corner to the next
    const uint8_t* from = FROM[turns];
    SweepTriangle r = t;
    r.i = corner[from[0]];
    r.j = corner[from[1]];
    r.k = corner[from[2]];
    r.ij = across[from[0]];
    r.jk = across[from[1]];
    r.ki = across[from[2]];
    return r;
}

}  // namespace delmesh
