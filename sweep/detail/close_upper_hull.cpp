#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/sweep/detail/sweep_triangulation.h>

namespace delmesh {

// After the last point the front still has notches between its top points;
// filling every left turn makes it the upper hull. A fill can open a new
// notch left of the node it stood on, which the next pass picks up.
// Collinear front nodes stay: the hull may keep collinear vertices.
void SweepTriangulation::CloseUpperHull()
{
    if (!front) return;
    bool changed = true;
    while (changed) {
        changed = false;
        FrontNode* p = RightOf(front->head);
        FrontNode* m = p ? RightOf(p) : nullptr;
        FrontNode* q = m ? RightOf(m) : nullptr;
        while (q) {
            if (IsLeftTurn(p->x, p->y, m->x, m->y, q->x, q->y)) {
                CutOffFrontNode(p, m, q);
                changed = true;
                m = q;
            } else {
                p = m;
                m = q;
            }
            q = RightOf(m);
        }
    }
}

}  // namespace delmesh
