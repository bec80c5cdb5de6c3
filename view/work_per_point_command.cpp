// The work per point of the result on show: a second run of its algorithm,
// watched step by step, counted apart from the command that made the result.
#include <delmesh/view/delmesh_view.h>

#include <new>

#include <delmesh/commands/triangulate.h>
#include <delmesh/watch/watch_recording.h>

namespace delmesh {

void CDelmeshView::OfferWork(WatchedAlgorithm algorithm, std::optional<uint32_t> seed)
{
    uncountedWork = UncountedWork{algorithm, seed, scene.generation};
    if (settings.workWanted && settings.workWanted()) CountWorkOfResult();
}

void CDelmeshView::CountWorkOfResult()
{
    if (!uncountedWork || uncountedWork->generation != scene.generation || scene.content != Scene::Content::Mesh ||
        !scene.work.empty())
        return;
    const UncountedWork run = *uncountedWork;
    if (run.algorithm == WatchedAlgorithm::Sweep) {
        CountWork(run.algorithm, points, run.seed);
    } else {
        // The Vexa result holds the points in its shuffled order, each with
        // its input position; its run starts from them as loaded.
        const CompactMesh& mesh = scene.mesh;
        const size_t n = mesh.xs.size();
        if (mesh.inputIndex.size() != n) return;
        PointSet loaded;
        loaded.count = mesh.PointCount();
        loaded.xs.assign(n + 1, 0.0);
        loaded.ys.assign(n + 1, 0.0);
        for (size_t p = 0; p < n; ++p) {
            const auto at = static_cast<size_t>(mesh.inputIndex[p]);
            if (at >= n) return;
            loaded.xs[at] = mesh.xs[p];
            loaded.ys[at] = mesh.ys[p];
        }
        CountWork(run.algorithm, loaded, run.seed);
    }
    if (!scene.work.empty()) uncountedWork.reset();
}

void CDelmeshView::CountWork(WatchedAlgorithm algorithm, const PointSet& input, std::optional<uint32_t> seed)
{
    const std::optional<double> seconds = outcome.workSeconds;
    const uint64_t generation = scene.generation;
    std::vector<int64_t> work;
    Run(
        [&] {
            // A second run beside the result on show: where memory does not
            // stretch to it, the result stays and the layer has nothing.
            try {
                work = CountWorkPerPoint(algorithm, ArraysOf(input), seed, &progress);
            } catch (const std::bad_alloc&) {
                work.clear();
            }
        },
        [&] {
            // By input index; the mesh names its points in its own order.
            if (work.empty() || generation != scene.generation) return;
            const CompactMesh& mesh = scene.mesh;
            std::vector<int64_t> byPoint(static_cast<size_t>(mesh.PointCount()), 0);
            for (int32_t p = 0; p < mesh.PointCount(); ++p) {
                const int32_t from = mesh.inputIndex.empty() ? p : mesh.inputIndex[static_cast<size_t>(p)];
                if (from >= 0 && static_cast<size_t>(from) < work.size()) byPoint[static_cast<size_t>(p)] = work[from];
            }
            // The window's render thread may be reading the scene.
            if (scene.beforeChange) scene.beforeChange();
            scene.work = std::move(byPoint);
            scene.workName = algorithm == WatchedAlgorithm::Sweep ? "flips" : "points tested + flips";
            window.InvalidateRect(true);
        });
    // Counting is not the run: its time and its being stopped are not the
    // command's.
    outcome.workSeconds = seconds;
    outcome.stopped = false;
}

}  // namespace delmesh
