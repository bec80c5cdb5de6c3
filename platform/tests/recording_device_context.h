#pragma once
// A device context and a window that draw nothing and remember every call, so
// tests can see exactly what a command drew, with which pen, and whether it
// handed back what it took.

#include <memory>
#include <vector>

#include <delmesh/platform/window.h>

namespace delmesh {

struct DrawCall {
    enum Kind { FillRect, SelectPen, SelectBrush, MoveTo, LineTo, Polygon } kind = FillRect;
    PixelRect rect{};                // FillRect
    Pen pen{};                       // the pen selected after the call (every kind)
    Brush brush{};                   // the brush selected after the call; FillRect: the brush it filled with
    std::vector<PixelPoint> points;  // MoveTo, LineTo: one; Polygon: all
};

class RecordingDeviceContext : public DeviceContext {
public:
    explicit RecordingDeviceContext(std::vector<DrawCall>& log) : log(log) {}

    Colour GetBkColor() const override { return DEFAULT_BACKGROUND; }
    void FillRect(const PixelRect& rect, const Brush& brush) override;
    Pen SelectPen(const Pen& pen) override;
    Brush SelectBrush(const Brush& brush) override;
    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Polygon(const PixelPoint* points, int count) override;

    const Pen& CurrentPen() const { return pen; }
    const Brush& CurrentBrush() const { return brush; }

private:
    DrawCall Record(DrawCall::Kind kind);

    std::vector<DrawCall>& log;
    Pen pen = DEFAULT_PEN;
    Brush brush = DEFAULT_BRUSH;
};

class RecordingWindow : public Window {
public:
    explicit RecordingWindow(PixelRect parentClient) : parentClient(parentClient) {}

    PixelRect GetParentClientRect() const override { return parentClient; }
    std::unique_ptr<DeviceContext> GetDC() override;
    void ReleaseDC(std::unique_ptr<DeviceContext> dc) override;
    void InvalidateRect(bool erase) override;

    // Paints like the platform would after an invalidation: erases when asked
    // and lets the client draw into a fresh context. Returns false when no
    // paint was pending.
    bool DispatchPaint(PaintClient& client);

    PixelRect parentClient;
    std::vector<DrawCall> calls;  // every context's calls, in order
    int contextsTaken = 0;
    int contextsReleased = 0;
    // Pens or brushes a context still held at its release other than the
    // defaults: a drawing function that forgot to put back what it replaced.
    int contextsReleasedDirty = 0;
    int invalidations = 0;
    bool paintPending = false;
    bool erasePending = false;
};

}  // namespace delmesh
