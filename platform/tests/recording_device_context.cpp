/*
 * Copies each drawing call into a log that the window owns and its contexts share by reference, so
 * successive contexts add to one sequence and none may outlive the window. An entry carries the
 * pen and brush in force after its call. The window's flags decide whether DispatchPaint draws and
 * whether it erases first.
 */
#include <delmesh/platform/tests/recording_device_context.h>

namespace delmesh {

DrawCall RecordingDeviceContext::Record(DrawCall::Kind kind)
{
    DrawCall call;
    call.kind = kind;
    call.pen = pen;
    call.brush = brush;
    return call;
}

void RecordingDeviceContext::FillRect(const PixelRect& rect, const Brush& fill)
{
    DrawCall call = Record(DrawCall::FillRect);
    call.rect = rect;
    call.brush = fill;
    log.push_back(std::move(call));
}

Pen RecordingDeviceContext::SelectPen(const Pen& next)
{
    Pen previous = pen;
    // Set before Record runs, because Record copies the current members into the entry.
    pen = next;
    log.push_back(Record(DrawCall::SelectPen));
    return previous;
}

Brush RecordingDeviceContext::SelectBrush(const Brush& next)
{
    Brush previous = brush;
    brush = next;
    log.push_back(Record(DrawCall::SelectBrush));
    return previous;
}

void RecordingDeviceContext::MoveTo(int x, int y)
{
    DrawCall call = Record(DrawCall::MoveTo);
    call.points.push_back({x, y});
    log.push_back(std::move(call));
}

void RecordingDeviceContext::LineTo(int x, int y)
{
    DrawCall call = Record(DrawCall::LineTo);
    call.points.push_back({x, y});
    log.push_back(std::move(call));
}

void RecordingDeviceContext::Polygon(const PixelPoint* points, int count)
{
    DrawCall call = Record(DrawCall::Polygon);
    call.points.assign(points, points + count);
    log.push_back(std::move(call));
}

std::unique_ptr<DeviceContext> RecordingWindow::GetDC()
{
    ++contextsTaken;
    return std::make_unique<RecordingDeviceContext>(calls);
}

void RecordingWindow::ReleaseDC(std::unique_ptr<DeviceContext> dc)
{
    if (!dc) return;
    ++contextsReleased;
    // static_cast does no check at run time, so dc must be a RecordingDeviceContext, as GetDC
    // makes.
    auto* recording = static_cast<RecordingDeviceContext*>(dc.get());
    if (!(recording->CurrentPen() == DEFAULT_PEN) || !(recording->CurrentBrush() == DEFAULT_BRUSH))
        ++contextsReleasedDirty;
}

void RecordingWindow::InvalidateRect(bool erase)
{
    ++invalidations;
    paintPending = true;
    // An erase request lasts until the next paint: InvalidateRect(true) followed by
    // InvalidateRect(false) still erases.
    erasePending = erasePending || erase;
}

bool RecordingWindow::DispatchPaint(PaintClient& client)
{
    if (!paintPending) return false;
    RecordingDeviceContext dc(calls);
    if (erasePending) dc.FillRect(parentClient, Brush{dc.GetBkColor()});
    // Both flags are cleared before OnDraw, so an invalidation made while drawing stays pending
    // for the next dispatch.
    paintPending = false;
    erasePending = false;
    client.OnDraw(dc);
    return true;
}

}  // namespace delmesh
