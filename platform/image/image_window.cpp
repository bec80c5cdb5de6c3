/*
 * Keeps the window's picture in a QImage that contexts from GetDC and DispatchPaint draw into
 * directly. InvalidateRect only records the request; DispatchPaint later erases if asked and calls
 * the client.
 */
#include <delmesh/platform/image/image_window.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

#include <delmesh/io/text_file_writer.h>

#include <delmesh/platform/image/image_device_context.h>

namespace delmesh {

ImageWindow::ImageWindow(int width, int height) : image(width, height, QImage::Format_RGB32)
{
    image.fill(QColor(DEFAULT_BACKGROUND.red, DEFAULT_BACKGROUND.green, DEFAULT_BACKGROUND.blue));
}

std::unique_ptr<DeviceContext> ImageWindow::GetDC() { return std::make_unique<ImageDeviceContext>(image); }

// Destroying the context ends its painter, which frees the image for the next one.
void ImageWindow::ReleaseDC(std::unique_ptr<DeviceContext> dc) { dc.reset(); }

void ImageWindow::InvalidateRect(bool erase)
{
    paintPending = true;
    // An erase request sticks until the repaint: true followed by false still erases.
    erasePending = erasePending || erase;
}

bool ImageWindow::DispatchPaint(PaintClient& client)
{
    if (!paintPending) return false;
    ImageDeviceContext dc(image);
    if (erasePending) dc.FillRect(GetParentClientRect(), Brush{dc.GetBkColor()});
    // Both flags are cleared before the client draws, so an invalidation made from OnDraw stays
    // pending for the next call instead of being lost.
    paintPending = false;
    erasePending = false;
    client.OnDraw(dc);
    return true;
}

bool ImageWindow::SavePng(const std::string& path, std::string* error) const
{
    // Encoded in memory and written like every other output, so a full disk
    // leaves no truncated picture under the name and the message says why.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter encoder(&buffer, "png");
    if (!encoder.write(image)) {
        if (error) *error = path + ": cannot encode the image: " + encoder.errorString().toStdString();
        return false;
    }
    return WriteTextFile(path, std::string(png.constData(), static_cast<size_t>(png.size())), error) == 1;
}

}  // namespace delmesh
