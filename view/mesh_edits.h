#pragma once
// The edits of Edit mode made on the mesh on show rather than by a new run:
// the result is taken into a mesh that changes (dynamic/) at the first edit
// after it, and each edit then touches only the triangles around its points.
// The points and the scene follow the mesh: the points in the mesh's row
// order, so that a point found by its place in the one is the same row of
// the other.

#include <cstdint>
#include <memory>
#include <vector>

#include <delmesh/view/point_edits.h>
#include <delmesh/view/scene.h>
#include <delmesh/dynamic/dynamic_mesh.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

class MeshEdits {
public:
    // Whether the scene's mesh is one the edits can change: a result on show.
    static bool Editable(const Scene& scene) { return scene.content == Scene::Content::Mesh; }

    // Applies the group as ApplyEdits does (the same refusals, the points
    // looked for as they were before any of them, the box widened only when
    // a point leaves it), on the mesh as well: the scene then shows the
    // mesh as edited under the same style. indexed: the scene is drawn
    // through an index, made again for the edited mesh.
    bool Apply(const EditGroup& group, PointSet& points, Scene& scene, bool indexed);

    // Lets go of the mesh (a new set of points).
    void Forget();

    // Takes the mesh from the scene when it is not the one edited last: at
    // ten million points that is a second of work, better spent when Edit
    // mode comes on than at the first edit.
    void Follow(const Scene& scene);

private:
    // The point number at each place, or -1 where there is none.
    std::vector<int32_t> NumbersOf(const std::vector<std::pair<double, double>>& places, const Scene& scene);

    std::unique_ptr<DynamicMesh> mesh;
    // The scene's generation the mesh stands for.
    uint64_t generation = 0;
    // The point number of each row of the scene's mesh, once asked for
    // after an edit.
    std::vector<int32_t> rows;
};

// For each of the rows asked for, the rows its edges lead to in the mesh
// (none for a point in no triangle): the stars a drag draws at the pointer.
std::vector<std::vector<int32_t>> StarsOf(const CompactMesh& mesh, const std::vector<int32_t>& rows);

}  // namespace delmesh
