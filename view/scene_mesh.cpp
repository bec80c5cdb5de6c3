/*
 * Rebuilds triangle records from the scene's flat corner and neighbour arrays and lends them, with
 * the scene's own coordinates, as a view that the mesh file writer reads.
 */
#include "view/scene_mesh.h"

#include "io/mesh_files.h"

MeshView SceneMeshView(const Scene& scene, std::vector<TriangleRecord>& records)
{
    MeshView view;
    records.clear();
    if (scene.content != Scene::Content::Mesh) return view;
    const int32_t count = scene.TriangleCount();
    records.resize(count);
    for (int32_t t = 0; t < count; ++t) {
        const int32_t* c = &scene.corners[3 * static_cast<size_t>(t)];
        const int32_t* n = &scene.neighbours[3 * static_cast<size_t>(t)];
        // The record holds the second and third neighbours in the opposite order to the scene's
        // array: neighbours 5, -1, 7 are stored as 5, 7, -1, and the last field is true because
        // one of them is negative.
        records[t] = {c[0], c[1], c[2], n[0], n[2], n[1], n[0] < 0 || n[1] < 0 || n[2] < 0};
    }
    view.pointCount = static_cast<int32_t>(scene.xs.size());
    view.x = FieldArray<double>(scene.xs.data(), sizeof(double));
    view.y = FieldArray<double>(scene.ys.data(), sizeof(double));
    if (!scene.inputIndex.empty()) view.inputIndex = FieldArray<int32_t>(scene.inputIndex.data(), sizeof(int32_t));
    if (!scene.heights.empty()) view.heights = scene.heights.data();
    view.records = records.data();
    view.recordCount = count;
    view.triangleCount = count;
    return view;
}

CommandError WriteSceneMesh(const Scene& scene, const std::string& path)
{
    if (scene.content != Scene::Content::Mesh) return {CommandProblem::NoPoints, ""};
    std::vector<TriangleRecord> records;
    // The view points into records, so records must stay alive and unresized until the file is
    // written.
    const MeshView mesh = SceneMeshView(scene, records);
    std::string error;
    if (!WriteMeshFile(mesh, path, {}, &error)) return {CommandProblem::Failed, error};
    return {};
}
