#include "grid/vexa_triangulation.h"

// Only input points keep incident sets: the super-triangle's corners touch
// a large share of all triangles over a run and are never a start point.

void VexaTriangulation::AddIncident(int32_t p, int32_t t)
{
    if (p < 0 || p >= pointCount) return;
    IncidentSet& set = incidentSets[p];
    if (set.count < INCIDENT_SLOTS) {
        for (int32_t s = 0; s < INCIDENT_SLOTS; ++s) {
            if (set.slots[s] < 0) {
                set.slots[s] = t;
                break;
            }
        }
    } else {
        int32_t link;
        if (freeLinks >= 0) {
            link = freeLinks;
            freeLinks = triangleLinks[link].next;
        } else {
            link = static_cast<int32_t>(triangleLinks.size());
            triangleLinks.push_back(TriangleLink{});
        }
        triangleLinks[link] = TriangleLink{t, set.overflow};
        set.overflow = link;
    }
    ++set.count;
}

void VexaTriangulation::RemoveIncident(int32_t p, int32_t t)
{
    if (p < 0 || p >= pointCount) return;
    IncidentSet& set = incidentSets[p];
    for (int32_t s = 0, left = UsedSlots(set); left > 0; ++s) {
        if (set.slots[s] < 0) continue;
        --left;
        if (set.slots[s] != t) continue;
        set.slots[s] = -1;
        --set.count;
        if (set.overflow >= 0) {
            // Keep every slot used while links exist: the newest link refills it.
            int32_t link = set.overflow;
            set.slots[s] = triangleLinks[link].triangle;
            set.overflow = triangleLinks[link].next;
            triangleLinks[link].next = freeLinks;
            freeLinks = link;
        }
        return;
    }
}
