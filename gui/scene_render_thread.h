#pragma once
// Draws the scene into images on a thread of its own, so that the window's
// thread only ever shows an image: a request supersedes any older one, whose
// drawing stops at its next check, and only the newest picture is delivered,
// on the window's thread. The Voronoi diagram a picture needs is built here
// too, once per result.

#include <QImage>
#include <QObject>
#include <functional>
#include <mutex>
#include <thread>

#include <delmesh/mesh/voronoi_diagram.h>
#include <delmesh/view/render_requests.h>
#include <delmesh/view/scene_render.h>

namespace delmesh {

class SceneRenderThread : public QObject {
public:
    explicit SceneRenderThread(const Scene& scene);
    ~SceneRenderThread() override;
    SceneRenderThread(const SceneRenderThread&) = delete;
    SceneRenderThread& operator=(const SceneRenderThread&) = delete;

    void Request(const RenderRequest& request);
    // Stops any drawing and returns once the thread no longer reads the
    // scene: for a scene about to change.
    void Release();

    // Told each finished picture that is still the newest asked for.
    std::function<void(const QImage&, const RenderRequest&, const RenderedPicture&)> delivered;

private:
    void Loop();
    const VoronoiDiagram* VoronoiFor(const RenderRequest& request);

    const Scene& scene;
    RenderRequests requests;
    // Held while the thread reads the scene.
    std::mutex reading;
    VoronoiDiagram voronoi;
    uint64_t voronoiGeneration = 0;
    bool voronoiBuilt = false;
    QualityCache quality;
    std::thread thread;
};

}  // namespace delmesh
