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
// turns are made once, so every record ends as the walk left it. (Turning
// by index into a copy, or comparing four corners at once in a vector
// register, took fewer instructions but longer: the records were just
// written field by field, and the wide or indexed reads wait on those
// stores.)

#include <array>
#include <cstdint>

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

constexpr std::array<uint8_t, 512> Table()
{
    std::array<uint8_t, 512> table{};
    for (unsigned equal = 0; equal < 512; ++equal) table[equal] = Walk(equal);
    return table;
}

constexpr std::array<uint8_t, 512> TABLE = Table();

inline unsigned Equalities(const SweepTriangle& a, const SweepTriangle& b)
{
    auto against = [&](int32_t v) {
        return static_cast<unsigned>(a.i == v) | static_cast<unsigned>(a.j == v) << 1 |
               static_cast<unsigned>(a.k == v) << 2;
    };
    return against(b.i) | against(b.j) << 3 | against(b.k) << 6;
}

}  // namespace facing_corners_detail

inline FacingTurns FindFacingTurns(const SweepTriangle& a, const SweepTriangle& b)
{
    using namespace facing_corners_detail;
    const unsigned code = TABLE[Equalities(a, b)];
    return FacingTurns{static_cast<int>(code & 3u), static_cast<int>((code >> 2) & 3u), (code & 16u) != 0};
}

// t after turns rotations (0, 1 or 2), each neighbour moving with its edge.
inline SweepTriangle Turned(const SweepTriangle& t, int turns)
{
    SweepTriangle r = t;
    if (turns > 0) RotateTriangle(r);
    if (turns > 1) RotateTriangle(r);
    return r;
}

}  // namespace delmesh
