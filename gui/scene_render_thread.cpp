#include <delmesh/gui/scene_render_thread.h>

#include <QMetaObject>
#include <new>

#include <delmesh/platform/image/image_device_context.h>

namespace delmesh {

SceneRenderThread::SceneRenderThread(const Scene& scene) : scene(scene), thread([this] { Loop(); }) {}

SceneRenderThread::~SceneRenderThread()
{
    requests.Close();
    thread.join();
}

void SceneRenderThread::Request(const RenderRequest& request) { requests.Submit(request); }

void SceneRenderThread::Release()
{
    requests.SupersedeAll();
    std::lock_guard<std::mutex> wait(reading);
    // A diagram of the old result would outlive it.
    voronoi = VoronoiDiagram{};
    voronoiBuilt = false;
    quality.Clear();
}

const VoronoiDiagram* SceneRenderThread::VoronoiFor(const RenderRequest& request)
{
    if (!request.layers.voronoi || scene.content != Scene::Content::Mesh) return nullptr;
    if (!voronoiBuilt || voronoiGeneration != scene.generation) {
        voronoi = BuildVoronoiDiagram(scene.mesh);
        voronoiGeneration = scene.generation;
        voronoiBuilt = true;
    }
    return &voronoi;
}

void SceneRenderThread::Loop()
{
    while (std::optional<RenderRequest> request = requests.WaitAndTake()) {
        QImage image(std::max(request->width, 1), std::max(request->height, 1), QImage::Format_RGB32);
        image.fill(Qt::white);
        RenderedPicture shown;
        bool finished = false;
        SceneIndex index;
        {
            std::lock_guard<std::mutex> lock(reading);
            const uint64_t ticket = request->ticket;
            auto stop = [this, ticket] { return requests.Superseded(ticket); };
            // The scene may have changed between the request and now.
            if (stop() || scene.generation != request->generation) continue;
            ImageDeviceContext dc(image);
            try {
                finished = RenderScene(dc, scene, request->visible, request->width, request->height, request->layers,
                                       VoronoiFor(*request), stop, &shown,
                                       quality.For(scene.mesh, scene.content == Scene::Content::Mesh, scene.generation,
                                                   request->layers.colourBy ? &*request->layers.colourBy : nullptr));
            } catch (const std::bad_alloc&) {
                // Finishing a large index, or the strokes of many triangles,
                // may find memory short: this picture is not drawn, the last
                // one stays, and the next request tries again.
                continue;
            }
            if (finished && !stop()) index = scene.index;
        }
        if (!finished || requests.Superseded(request->ticket)) continue;
        const RenderRequest done = *request;
        QMetaObject::invokeMethod(
            this,
            [this, image, done, shown] {
                if (!requests.Superseded(done.ticket) && delivered) delivered(image, done, shown);
            },
            Qt::QueuedConnection);
        // The first picture of a result is drawn from an index not yet
        // finished; with it on its way, the index is finished here rather
        // than on the window's thread, or in the next picture asked for. The
        // copy shares the scene's index and keeps it while the scene changes.
        try {
            index.Finish();
        } catch (const std::bad_alloc&) {
            // The index keeps its binning; whichever reader needs it next
            // tries again.
        }
    }
}

}  // namespace delmesh
