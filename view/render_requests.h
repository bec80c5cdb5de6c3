#pragma once
// The pictures a window has asked for and not yet received, for a thread
// that draws them: only the newest request is ever drawn, and a request is
// superseded (its drawing may stop at once) as soon as a newer one comes, or
// when the scene it reads is about to change.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>

#include <delmesh/view/drawing.h>
#include <delmesh/view/scene.h>

namespace delmesh {

struct RenderRequest {
    uint64_t ticket = 0;
    uint64_t generation = 0;
    WorldBox visible{0.0, 0.0, 0.0, 0.0};
    int width = 0, height = 0;
    SceneLayers layers;
};

class RenderRequests {
public:
    // Files the request as the newest, superseding every older one; returns
    // its ticket.
    uint64_t Submit(RenderRequest request);
    // Supersedes every request posted so far.
    void SupersedeAll();
    // The newest request not yet taken, if any.
    std::optional<RenderRequest> Take();
    // Waits for a request to take, or for Close (then nothing).
    std::optional<RenderRequest> WaitAndTake();
    void Close();

    bool Superseded(uint64_t ticket) const;

private:
    mutable std::mutex mutex;
    std::condition_variable posted;
    std::optional<RenderRequest> pending;
    uint64_t newest = 0;
    bool closed = false;
};

}  // namespace delmesh
