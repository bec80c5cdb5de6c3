/*
 * Passes picture requests to a drawing thread through a single slot guarded by a mutex, where a
 * newer request replaces one still waiting. Submit, SupersedeAll and Close all advance the same
 * counter, so a drawing under an older ticket finds itself superseded.
 */
#include <delmesh/view/render_requests.h>

namespace delmesh {

uint64_t RenderRequests::Submit(RenderRequest request)
{
    std::lock_guard<std::mutex> lock(mutex);
    request.ticket = ++newest;
    pending = request;
    posted.notify_one();
    return request.ticket;
}

void RenderRequests::SupersedeAll()
{
    std::lock_guard<std::mutex> lock(mutex);
    ++newest;
    pending.reset();
}

std::optional<RenderRequest> RenderRequests::Take()
{
    std::lock_guard<std::mutex> lock(mutex);
    std::optional<RenderRequest> next = pending;
    pending.reset();
    return next;
}

std::optional<RenderRequest> RenderRequests::WaitAndTake()
{
    std::unique_lock<std::mutex> lock(mutex);
    // The condition is tested before sleeping too, so a request or Close that came earlier is not
    // missed.
    posted.wait(lock, [this] { return closed || pending.has_value(); });
    if (closed) return std::nullopt;
    std::optional<RenderRequest> next = pending;
    pending.reset();
    return next;
}

void RenderRequests::Close()
{
    std::lock_guard<std::mutex> lock(mutex);
    closed = true;
    ++newest;
    pending.reset();
    posted.notify_all();
}

bool RenderRequests::Superseded(uint64_t ticket) const
{
    std::lock_guard<std::mutex> lock(mutex);
    return ticket != newest;
}

}  // namespace delmesh
