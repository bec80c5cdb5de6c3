/*
 * Draws through a QPainter on a device handed in at construction, which has to outlive the
 * context. The selected pen and brush are also kept here, so that selecting can return the
 * previous one for the caller to put back. MoveTo and LineTo share the current position.
 */
#include "platform/headless/headless_device_context.h"

#include <QPolygon>
#include <vector>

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

HeadlessDeviceContext::HeadlessDeviceContext(QPaintDevice& device) : painter(&device)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ToQPen(pen));
    painter.setBrush(ToQColor(brush.colour));
}

HeadlessDeviceContext::~HeadlessDeviceContext() { painter.end(); }

void HeadlessDeviceContext::FillRect(const PixelRect& rect, const Brush& fill)
{
    // A QRect made from two points includes both corners, so the exclusive right and bottom lose
    // one: left 0 and right 10 fill columns 0 to 9.
    painter.fillRect(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)),
                     ToQColor(fill.colour));
}

Pen HeadlessDeviceContext::SelectPen(const Pen& next)
{
    Pen previous = pen;
    pen = next;
    painter.setPen(ToQPen(pen));
    return previous;
}

Brush HeadlessDeviceContext::SelectBrush(const Brush& next)
{
    Brush previous = brush;
    brush = next;
    painter.setBrush(ToQColor(brush.colour));
    return previous;
}

void HeadlessDeviceContext::MoveTo(int x, int y) { position = QPoint(x, y); }

void HeadlessDeviceContext::LineTo(int x, int y)
{
    QPoint to(x, y);
    painter.drawLine(position, to);
    // The end becomes the next start, so successive calls draw a connected line.
    position = to;
}

void HeadlessDeviceContext::Polygon(const PixelPoint* points, int count)
{
    QPolygon polygon;
    polygon.reserve(count);
    for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
    painter.drawPolygon(polygon);
}
