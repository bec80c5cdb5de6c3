/*
 * Draws lines on two logarithmic axes and encodes the drawing as PNG or SVG bytes. PaintLogLogPlot
 * first finds the range of the drawable points, widens it to whole decades, and derives two
 * mapping functions from it that place the grid, the curves and the marks. Its margins and text
 * boxes are multiples of the text height, so the layout follows the size of the area.
 * RenderLogLogPlot runs the same painting on either kind of device.
 */
#include "platform/headless/plot_picture.h"

#include <QBuffer>
#include <QColor>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

namespace {

// Colours that stay apart for readers with the common colour deficiencies.
const QColor LINE_COLOURS[] = {QColor(0, 114, 178), QColor(213, 94, 0), QColor(0, 158, 115), QColor(204, 121, 167),
                               QColor(230, 159, 0), QColor(86, 180, 233)};

struct Decades {
    int low = 0, high = 1;  // powers of ten at the ends of the axis
};

// Widens a range to the powers of ten around it: 3 to 450 gives low 0 and high 3, an axis from 1
// to 1000.
Decades Span(double lo, double hi)
{
    // Without a drawable point the caller's lo is still a huge start value and hi is 0, so the
    // default axis from 1 to 10 is used. The negated test also catches NaN.
    if (!(lo <= hi)) return {};
    Decades d{static_cast<int>(std::floor(std::log10(lo))), static_cast<int>(std::ceil(std::log10(hi)))};
    // Keeps the axis at least one decade long, since the mapping functions divide by high - low.
    if (d.high <= d.low) d.high = d.low + 1;
    return d;
}

// Writes plain digits from 0.001 to 1000000 and an exponent beyond: -2 gives "0.01", 7 gives
// "1e7".
QString PowerOfTen(int e)
{
    if (e >= 0 && e <= 6) return QString::number(std::pow(10.0, e), 'f', 0);
    if (e < 0 && e >= -3) return QString::number(std::pow(10.0, e), 'f', -e);
    return QStringLiteral("1e%1").arg(e);
}

}  // namespace

void PaintLogLogPlot(QPainter& painter, const QRectF& area, const LogLogPlot& plot)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, Qt::white);
    QFont font = painter.font();
    // An area 800 high gets 20 pixel text; below 440 the size stays at 10.
    font.setPixelSize(std::max(10, static_cast<int>(area.height() / 40)));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();

    // The extremes start the wrong way round, so the first accepted point sets all four. Zero,
    // negative and non-finite values have no place on a logarithmic axis; the same test skips them
    // when the curves are drawn.
    double xLo = std::numeric_limits<double>::max(), xHi = 0, yLo = std::numeric_limits<double>::max(), yHi = 0;
    for (const PlotLine& l : plot.lines)
        for (size_t i = 0; i < l.xs.size() && i < l.ys.size(); ++i)
            if (l.xs[i] > 0 && l.ys[i] > 0 && std::isfinite(l.xs[i]) && std::isfinite(l.ys[i])) {
                xLo = std::min(xLo, l.xs[i]);
                xHi = std::max(xHi, l.xs[i]);
                yLo = std::min(yLo, l.ys[i]);
                yHi = std::max(yHi, l.ys[i]);
            }
    // A little room around the outermost marks, so none sits on the frame.
    const Decades dx = Span(xLo / 1.2, xHi * 1.2), dy = Span(yLo / 1.2, yHi * 1.2);

    // Leaves 5 text heights on the left for tick labels and the turned axis label, 1.5 on the
    // right, 2.5 above for the title and 3 below.
    const QRectF frame(area.left() + 5 * line, area.top() + 2.5 * line, area.width() - 6.5 * line,
                       area.height() - 5.5 * line);
    // With decades 0 to 3, x = 10 lands a third of the way across the frame.
    auto toX = [&](double x) { return frame.left() + (std::log10(x) - dx.low) / (dx.high - dx.low) * frame.width(); };
    // Measured up from the bottom edge, because the painter's y grows downwards.
    auto toY = [&](double y) {
        return frame.bottom() - (std::log10(y) - dy.low) / (dy.high - dy.low) * frame.height();
    };

    // Grid: a line per decade, lighter ones at 2..9 times it.
    for (int e = dx.low; e <= dx.high; ++e) {
        // The last decade draws just its own line; 2 to 9 times it would fall outside the frame.
        for (int m = 1; m < 10 && (m == 1 || e < dx.high); ++m) {
            double x = toX(m * std::pow(10.0, e));
            painter.setPen(QPen(m == 1 ? QColor(200, 200, 200) : QColor(235, 235, 235), 1));
            painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        }
        painter.setPen(Qt::black);
        double x = toX(std::pow(10.0, e));
        painter.drawText(QRectF(x - 3 * line, frame.bottom() + 0.2 * line, 6 * line, line), Qt::AlignHCenter,
                         PowerOfTen(e));
    }
    for (int e = dy.low; e <= dy.high; ++e) {
        for (int m = 1; m < 10 && (m == 1 || e < dy.high); ++m) {
            double y = toY(m * std::pow(10.0, e));
            painter.setPen(QPen(m == 1 ? QColor(200, 200, 200) : QColor(235, 235, 235), 1));
            painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        }
        painter.setPen(Qt::black);
        double y = toY(std::pow(10.0, e));
        painter.drawText(QRectF(frame.left() - 4.8 * line, y - 0.5 * line, 4.6 * line, line), Qt::AlignRight,
                         PowerOfTen(e));
    }
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    painter.drawText(QRectF(area.left(), area.top() + 0.5 * line, area.width(), line), Qt::AlignHCenter,
                     QString::fromStdString(plot.title));
    painter.drawText(QRectF(frame.left(), frame.bottom() + 1.4 * line, frame.width(), line), Qt::AlignHCenter,
                     QString::fromStdString(plot.xLabel));
    painter.save();
    // Moves the origin to the left margin at mid-height and turns it a quarter anticlockwise, so
    // the label's box runs along the frame's height. The surrounding save and restore keep the
    // turn from affecting the curves.
    painter.translate(area.left() + 0.3 * line, frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, 0, frame.height(), line), Qt::AlignHCenter,
                     QString::fromStdString(plot.yLabel));
    painter.restore();

    // The lines, each with a mark at every measured point, and a legend.
    for (size_t n = 0; n < plot.lines.size(); ++n) {
        const PlotLine& l = plot.lines[n];
        // The palette has six colours and then repeats, so the seventh line looks like the first.
        QColor colour = LINE_COLOURS[n % (sizeof LINE_COLOURS / sizeof LINE_COLOURS[0])];
        QPainterPath path;
        bool started = false;
        std::vector<QPointF> marks;
        for (size_t i = 0; i < l.xs.size() && i < l.ys.size(); ++i) {
            // A skipped point leaves no gap: the path joins its neighbours directly.
            if (!(l.xs[i] > 0 && l.ys[i] > 0 && std::isfinite(l.xs[i]) && std::isfinite(l.ys[i]))) continue;
            QPointF p(toX(l.xs[i]), toY(l.ys[i]));
            if (started) {
                path.lineTo(p);
            } else {
                path.moveTo(p);
                started = true;
            }
            marks.push_back(p);
        }
        painter.setPen(QPen(colour, std::max(2.0, line / 8)));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        for (const QPointF& p : marks) painter.drawEllipse(p, line / 5, line / 5);

        QPointF key(frame.left() + 0.8 * line, frame.top() + (n + 0.9) * line * 1.2);
        painter.drawLine(key, key + QPointF(1.8 * line, 0));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(key.x() + 2.2 * line, key.y() - 0.55 * line, 12 * line, line), Qt::AlignLeft,
                         QString::fromStdString(l.name));
    }
    painter.restore();
}

// Leaves format untouched when it returns false.
bool PlotFormatForPath(const std::string& path, PlotFormat& format)
{
    size_t dot = path.rfind('.');
    // A dot with a slash after it belongs to a directory, as in "out.d/plot", and is no extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png") format = PlotFormat::Png;
    else if (extension == "svg") format = PlotFormat::Svg;
    else return false;
    return true;
}

std::string RenderLogLogPlot(const LogLogPlot& plot, PlotFormat format, int width, int height)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PlotFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setTitle(QString::fromStdString(plot.title));
        // Declared after the generator and so destroyed before it, which finishes the SVG while
        // its buffer still exists; the bytes are read after the block.
        QPainter painter(&svg);
        PaintLogLogPlot(painter, QRectF(0, 0, width, height), plot);
    } else {
        QImage image(width, height, QImage::Format_RGB32);
        {
            // The inner block ends the painter before the image is saved. The image starts
            // uninitialised and relies on the painting to fill the whole area white.
            QPainter painter(&image);
            PaintLogLogPlot(painter, QRectF(0, 0, width, height), plot);
        }
        image.save(&buffer, "PNG");
    }
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}
