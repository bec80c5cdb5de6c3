/*
 * Small in-place edits of one triangle record: turning its corner labels, and setting a neighbour
 * field found either by its edge or by the number it holds.
 */
#include "sweep/sweep_records.h"

void RotateTriangle(SweepTriangle& t)
{
    int32_t k = t.k;
    t.k = t.j;
    t.j = t.i;
    t.i = k;
    int32_t ij = t.ij;
    t.ij = t.ki;
    t.ki = t.jk;
    t.jk = ij;
}

void LinkNeighbour(SweepTriangle& t, int32_t u, int32_t v, int32_t neighbour)
{
    if ((u == t.i && v == t.j) || (u == t.j && v == t.i))
        t.ij = neighbour;
    else if ((u == t.j && v == t.k) || (u == t.k && v == t.j))
        t.jk = neighbour;
    else
        t.ki = neighbour;
    UpdateBoundaryFlag(t);
}

void ReplaceNeighbour(SweepTriangle& t, int32_t oldNeighbour, int32_t newNeighbour)
{
    // Passing -1 as the old number fills the first free side, whichever edge that is.
    if (t.ij == oldNeighbour)
        t.ij = newNeighbour;
    else if (t.jk == oldNeighbour)
        t.jk = newNeighbour;
    else if (t.ki == oldNeighbour)
        t.ki = newNeighbour;
}

void UpdateBoundaryFlag(SweepTriangle& t) { t.BTF = t.ij == -1 || t.jk == -1 || t.ki == -1; }
