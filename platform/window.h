#pragma once
// The window the view draws into, as the commands see it.

#include <memory>

#include <delmesh/platform/device_context.h>

namespace delmesh {

// Whoever repaints the window's content when the platform asks for it.
class PaintClient {
public:
    virtual ~PaintClient() = default;
    virtual void OnDraw(DeviceContext& dc) = 0;
};

class Window {
public:
    virtual ~Window() = default;

    // The client rectangle of the window's parent (the frame), whose area the
    // view fills: left and top are 0.
    virtual PixelRect GetParentClientRect() const = 0;

    // A context that draws straight into the window, until it is handed back.
    virtual std::unique_ptr<DeviceContext> GetDC() = 0;
    virtual void ReleaseDC(std::unique_ptr<DeviceContext> dc) = 0;

    // Asks for a repaint of the whole client area; with erase the area is
    // filled with the background colour before the paint client draws.
    virtual void InvalidateRect(bool erase) = 0;
};

}  // namespace delmesh
