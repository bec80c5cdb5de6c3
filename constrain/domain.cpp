/*
 * Marks faces by flooding across edges that are not constrained, first from the hull and then from
 * each hole's point. All floods share one mark array, and the real faces that none of them reached
 * form the domain. The outside has to be flooded before the holes, because a hole is refused when
 * its point lands on a face already marked as outside.
 */
#include <delmesh/constrain/domain.h>

namespace delmesh {

namespace {

bool IsGhost(const DynamicFace& face)
{
    return face.v[0] == INFINITE_VERTEX || face.v[1] == INFINITE_VERTEX || face.v[2] == INFINITE_VERTEX;
}

// Where a triangle stands: not yet reached, outside (reached from the
// hull), in a hole.
enum Mark : uint8_t { Unreached, Outside, InHole };

}  // namespace

DomainMarks MarkDomain(DynamicMesh& mesh, MeshDomain domain, const std::vector<PslgPoint>& holes)
{
    const std::vector<DynamicFace>& faces = mesh.Faces();
    std::vector<uint8_t> mark(faces.size(), Unreached);
    std::vector<int32_t> stack;
    // Faces are marked when pushed, so none enters the stack twice. The starting face is marked
    // without a check, so callers first make sure it is Unreached.
    auto flood = [&](int32_t from, Mark by) {
        mark[from] = by;
        stack.assign(1, from);
        while (!stack.empty()) {
            const DynamicFace& face = faces[stack.back()];
            stack.pop_back();
            for (int c = 0; c < 3; ++c) {
                const int32_t g = face.n[c];
                // With constrained equal to 5, bits 0 and 2 are set and the flood can leave only
                // across the edge opposite corner 1.
                if ((face.constrained >> c) & 1 || mark[g] != Unreached || IsGhost(faces[g])) continue;
                mark[g] = by;
                stack.push_back(g);
            }
        }
    };
    if (domain == MeshDomain::Enclosed) {
        // From the hull's far side: each ghost face's one real neighbour, when
        // the hull edge between them is no segment.
        for (int32_t g = 0; g < static_cast<int32_t>(faces.size()); ++g) {
            const DynamicFace& ghost = faces[g];
            if (ghost.v[0] == FREE_FACE || !IsGhost(ghost)) continue;
            for (int c = 0; c < 3; ++c) {
                if (ghost.v[c] != INFINITE_VERTEX) continue;
                const int32_t f = ghost.n[c];
                if (!((ghost.constrained >> c) & 1) && mark[f] == Unreached) flood(f, Outside);
            }
        }
    }
    DomainMarks out;
    for (size_t h = 0; h < holes.size(); ++h) {
        const LocateResult at = mesh.Locate(holes[h].x, holes[h].y, HINT_NONE);
        // The tests run in this order so that a negative face is caught before it is used as an
        // index.
        const bool outside = at.where == Location::Outside || at.where == Location::NoMesh || at.face < 0 ||
                             IsGhost(faces[at.face]) || mark[at.face] == Outside;
        if (outside) {
            out.error = "hole " + std::to_string(h) + " lies outside the domain";
            break;
        }
        // A second point in a hole already flooded changes nothing and is no error.
        if (mark[at.face] == Unreached) flood(at.face, InHole);
    }
    // Filled even after a refused hole, then showing only the floods done before it, so error has
    // to be read first.
    out.inDomain.assign(faces.size(), 0);
    for (size_t f = 0; f < faces.size(); ++f)
        out.inDomain[f] = faces[f].v[0] != FREE_FACE && !IsGhost(faces[f]) && mark[f] == Unreached;
    return out;
}

}  // namespace delmesh
