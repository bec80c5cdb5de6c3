#include "grid/vexa_triangulation.h"

// Only input points keep incident sets: the super-triangle's corners touch
// a large share of all triangles over a run and are never a start point.

void VexaTriangulation::AddIncident(int32_t p, int32_t t)
{
    if (p < 0 || p >= pointCount) return;
    GridPoint& point = pointRecords[p];
    if (point.incidentCount < INCIDENT_SLOTS) {
        for (int32_t s = 0; s < INCIDENT_SLOTS; ++s) {
            if (!point.slotUsed[s]) {
                point.slotUsed[s] = 1;
                point.slots[s] = t;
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
        triangleLinks[link] = TriangleLink{t, point.overflow};
        point.overflow = link;
    }
    ++point.incidentCount;
}

void VexaTriangulation::RemoveIncident(int32_t p, int32_t t)
{
    if (p < 0 || p >= pointCount) return;
    GridPoint& point = pointRecords[p];
    for (int32_t s = 0; s < INCIDENT_SLOTS; ++s) {
        if (!point.slotUsed[s] || point.slots[s] != t) continue;
        point.slotUsed[s] = 0;
        --point.incidentCount;
        if (point.overflow >= 0) {
            // Keep every slot used while links exist: the newest link refills it.
            int32_t link = point.overflow;
            point.slots[s] = triangleLinks[link].triangle;
            point.slotUsed[s] = 1;
            point.overflow = triangleLinks[link].next;
            triangleLinks[link].next = freeLinks;
            freeLinks = link;
        }
        return;
    }
}
