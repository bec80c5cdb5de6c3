/*
 * Keeps an image in place of a window's surface. InvalidateRect just notes that a paint is due;
 * DispatchPaint carries it out later, and SavePng writes whatever the image holds at that moment.
 */
#include "platform/headless/headless_window.h"

#include <QImageWriter>

#include "platform/headless/headless_device_context.h"

HeadlessWindow::HeadlessWindow(int width, int height) : image(width, height, QImage::Format_RGB32)
{
    image.fill(QColor(DEFAULT_BACKGROUND.red, DEFAULT_BACKGROUND.green, DEFAULT_BACKGROUND.blue));
}

std::unique_ptr<DeviceContext> HeadlessWindow::GetDC() { return std::make_unique<HeadlessDeviceContext>(image); }

void HeadlessWindow::ReleaseDC(std::unique_ptr<DeviceContext> dc) { dc.reset(); }

void HeadlessWindow::InvalidateRect(bool erase)
{
    paintPending = true;
    // An erase once asked for stays pending until the next paint, even if later calls pass false.
    erasePending = erasePending || erase;
}

bool HeadlessWindow::DispatchPaint(PaintClient& client)
{
    if (!paintPending) return false;
    HeadlessDeviceContext dc(image);
    if (erasePending) dc.FillRect(GetParentClientRect(), Brush{dc.GetBkColor()});
    // Both flags are cleared before OnDraw, so an invalidation made while drawing survives for the
    // next dispatch.
    paintPending = false;
    erasePending = false;
    client.OnDraw(dc);
    return true;
}

bool HeadlessWindow::SavePng(const std::string& path, std::string* error) const
{
    QImageWriter writer(QString::fromStdString(path), "png");
    if (writer.write(image)) return true;
    if (error) *error = path + ": cannot write the image: " + writer.errorString().toStdString();
    return false;
}
