/*
 * Paints the icon once for each of three pixel sizes and collects the pixmaps in one QIcon, so no
 * size is stretched from another.
 */
#include <delmesh/gui/application_icon.h>

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace delmesh {

namespace {

// Four triangles around an inner point, drawn on a 32-unit grid and scaled.
QPixmap MeshPixmap(int size)
{
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    // Pen widths scale too: at size 16 the factor is 0.5, so 1.5 becomes 0.75 pixels.
    painter.scale(size / 32.0, size / 32.0);
    const QPoint corners[] = {{3, 27}, {16, 3}, {29, 27}, {16, 31}};
    const QPoint centre{16, 19};
    painter.setPen(QPen(QColor(255, 0, 0), 1.5));
    painter.setBrush(QColor(0, 255, 0));
    // The modulo closes the ring: i = 3 joins corner 3 to corner 0.
    for (int i = 0; i < 4; ++i) painter.drawPolygon(QPolygon({corners[i], corners[(i + 1) % 4], centre}));
    painter.setPen(QPen(Qt::black, 1.5));
    for (const QPoint& p : corners) {
        painter.drawLine(p + QPoint(-2, 0), p + QPoint(2, 0));
        painter.drawLine(p + QPoint(0, -2), p + QPoint(0, 2));
    }
    return pixmap;
}

}  // namespace

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(MeshPixmap(size));
    return icon;
}

}  // namespace delmesh
