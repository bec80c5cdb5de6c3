#include <delmesh/vexa/detail/vexa_triangulation.h>

namespace delmesh {

// Only input points keep incident sets: the super-triangle's corners touch
// a large share of all triangles over a run and are never a start point.

void VexaTriangulation::AddIncident(int32_t p, int32_t t)
{
    if (p < 0 || p >= pointCount) return;
    IncidentSet& set = incidentSets[p];
    if (set.used != ALL_SLOTS_USED) {
        const int32_t s = LowestSlot(~set.used & ALL_SLOTS_USED);
        set.used |= 1u << s;
        set.slots[s] = t;
        return;
    }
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

void VexaTriangulation::RemoveIncident(int32_t p, int32_t t)
{
    if (p < 0 || p >= pointCount) return;
    IncidentSet& set = incidentSets[p];
    for (uint32_t rest = set.used; rest != 0; rest &= rest - 1) {
        const int32_t s = LowestSlot(rest);
        if (set.slots[s] != t) continue;
        if (set.overflow < 0) {
            set.used &= ~(1u << s);
            return;
        }
        // Keep every slot used while links exist: the newest link refills it.
        int32_t link = set.overflow;
        set.slots[s] = triangleLinks[link].triangle;
        set.overflow = triangleLinks[link].next;
        triangleLinks[link].next = freeLinks;
        freeLinks = link;
        return;
    }
}

}  // namespace delmesh
