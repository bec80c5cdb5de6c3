#include <delmesh/view/mesh_edits.h>

#include <algorithm>
#include <map>

namespace delmesh {

void MeshEdits::Forget()
{
    mesh.reset();
    rows.clear();
}

void MeshEdits::Follow(const Scene& scene)
{
    if (mesh && generation == scene.generation) return;
    const MeshView view = ViewOf(scene.mesh);
    mesh = std::make_unique<DynamicMesh>(view);
    // The mesh numbers its points by where they stood in the run's input.
    rows.resize(static_cast<size_t>(view.pointCount));
    for (int32_t p = 0; p < view.pointCount; ++p) rows[p] = view.InputIndex(p);
    generation = scene.generation;
}

std::vector<int32_t> MeshEdits::NumbersOf(const std::vector<std::pair<double, double>>& places, const Scene& scene)
{
    // A walk to each place, which a point sits on exactly as the user took
    // it; a place named twice takes the copies there in turn.
    std::vector<int32_t> numbers;
    numbers.reserve(places.size());
    std::map<std::pair<double, double>, int32_t> named;
    for (const auto& place : places) {
        const int32_t number = mesh->PointAt(place.first, place.second, named[place]++);
        if (number < 0) break;
        numbers.push_back(number);
    }
    if (numbers.size() == places.size()) return numbers;
    // A point in no triangle: looked for among all the rows.
    if (rows.empty()) rows = mesh->Rows();
    numbers = FindPoints(scene.mesh.xs.data(), scene.mesh.ys.data(), scene.mesh.PointCount(), places);
    for (int32_t& number : numbers)
        if (number >= 0) number = rows[number];
    return numbers;
}

bool MeshEdits::Apply(const EditGroup& group, PointSet& points, Scene& scene, bool indexed)
{
    std::vector<std::pair<double, double>> from;
    for (const PointEdit& edit : group) {
        if (edit.kind != PointEdit::Kind::Remove && CoordinateFault(edit.toX, edit.toY)) return false;
        if (edit.kind != PointEdit::Kind::Insert) from.emplace_back(edit.fromX, edit.fromY);
    }
    Follow(scene);
    const std::vector<int32_t> numbers = NumbersOf(from, scene);
    if (std::find(numbers.begin(), numbers.end(), -1) != numbers.end()) return false;

    bool outside = false;
    size_t next = 0;
    for (const PointEdit& edit : group) {
        if (edit.kind == PointEdit::Kind::Insert) {
            // An undone removal brings back the point's height too.
            const EditOutcome added = mesh->Insert(edit.toX, edit.toY, HINT_LAST_EDIT, true);
            if (added.point >= 0) mesh->SetHeight(added.point, edit.z);
        } else {
            const int32_t number = numbers[next++];
            if (edit.kind == PointEdit::Kind::Remove)
                mesh->Remove(number);
            else
                mesh->Move(number, edit.toX, edit.toY);
        }
        if (edit.kind != PointEdit::Kind::Remove)
            outside = outside || edit.toX < points.minX || edit.toX > points.maxX || edit.toY < points.minY ||
                      edit.toY > points.maxY;
    }
    CompactMesh edited = mesh->Compact();
    // Made again when a point is looked for among the rows.
    rows.clear();
    // The set as the mesh holds it, with the one element past the points
    // that its arrays keep.
    points.count = edited.PointCount();
    points.xs.assign(edited.xs.begin(), edited.xs.end());
    points.ys.assign(edited.ys.begin(), edited.ys.end());
    points.xs.push_back(0.0);
    points.ys.push_back(0.0);
    if (!points.zs.empty()) {
        points.zs.assign(edited.heights.begin(), edited.heights.end());
        points.zs.resize(static_cast<size_t>(points.count) + 1, 0.0);
    }
    if (outside || points.count == 1) BoxAsLoaded(points);
    const MeshStyle style = scene.style;
    const std::string name = scene.meshName;
    SceneIndex index = indexed ? BuildSceneIndex(edited) : SceneIndex{};
    ShowMesh(scene, std::move(edited), style, {points.minX, points.minY, points.maxX, points.maxY}, std::move(index));
    scene.meshName = name;
    generation = scene.generation;
    return true;
}

std::vector<std::vector<int32_t>> StarsOf(const CompactMesh& mesh, const std::vector<int32_t>& rows)
{
    std::vector<int32_t> asked(static_cast<size_t>(mesh.PointCount()), -1);
    for (size_t n = 0; n < rows.size(); ++n)
        if (rows[n] >= 0 && rows[n] < mesh.PointCount()) asked[rows[n]] = static_cast<int32_t>(n);
    std::vector<std::vector<int32_t>> stars(rows.size());
    for (const TriangleRecord& r : mesh.triangles) {
        const int32_t corners[3] = {r.i, r.j, r.k};
        for (int c = 0; c < 3; ++c) {
            const int32_t at = asked[corners[c]];
            if (at < 0) continue;
            for (int d = 1; d < 3; ++d) stars[at].push_back(corners[(c + d) % 3]);
        }
    }
    for (std::vector<int32_t>& star : stars) {
        std::sort(star.begin(), star.end());
        star.erase(std::unique(star.begin(), star.end()), star.end());
    }
    return stars;
}

}  // namespace delmesh
