/*
 * Carries out drawing calls on a Qt paint device through one QPainter that stays open as long as
 * the context lives. The selected pen and brush are held both as fields, to be handed back by the
 * next selection, and as the painter's Qt versions, so the two must change together.
 */
#include <delmesh/platform/image/image_device_context.h>

#include <QPolygon>
#include <vector>

namespace delmesh {

namespace {
QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

QPen ToQPen(const Pen& pen)
{
    QPen q(ToQColor(pen.colour));
    q.setWidth(pen.width);
    q.setStyle(Qt::SolidLine);
    return q;
}
}  // namespace

ImageDeviceContext::ImageDeviceContext(QPaintDevice& device) : painter(&device)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Without these two calls the painter would start with Qt's own pen and brush, not the
    // defaults the fields hold.
    painter.setPen(ToQPen(pen));
    painter.setBrush(ToQColor(brush.colour));
}

ImageDeviceContext::~ImageDeviceContext() { painter.end(); }

void ImageDeviceContext::FillRect(const PixelRect& rect, const Brush& fill)
{
    // QRect includes both corner points while right and bottom are exclusive here: 0 to 10 fills
    // pixels 0 to 9.
    painter.fillRect(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
                     ToQColor(fill.colour));
}

Pen ImageDeviceContext::SelectPen(const Pen& next)
{
    Pen previous = pen;
    pen = next;
    painter.setPen(ToQPen(pen));
    return previous;
}

Brush ImageDeviceContext::SelectBrush(const Brush& next)
{
    Brush previous = brush;
    brush = next;
    painter.setBrush(ToQColor(brush.colour));
    return previous;
}

void ImageDeviceContext::MoveTo(int x, int y) { position = QPoint(x, y); }

void ImageDeviceContext::LineTo(int x, int y)
{
    QPoint to(x, y);
    painter.drawLine(position, to);
    // The end becomes the next start, so successive calls draw a connected line.
    position = to;
}

void ImageDeviceContext::Polygon(const PixelPoint* points, int count)
{
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
    painter.drawPolygon(polygon);
}

void ImageDeviceContext::SetPixels(const PixelRect& rect, const uint32_t* rgb)
{
    // The buffer holds width times height values, row after row without gaps, four bytes each.
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0) return;
    // Wraps the pixels without copying them; drawn before the call returns.
    const QImage pixels(reinterpret_cast<const uchar*>(rgb), width, height, width * 4, QImage::Format_RGB32);
    painter.drawImage(QPoint(rect.left, rect.top), pixels);
}

}  // namespace delmesh
