/*
 * Draws log-log plots and turns painted pictures into PNG or SVG bytes. PaintLogLogPlot scans the
 * lines for usable points, widens their logarithmic ranges, and then places the grid, texts, lines
 * and legend through one shared mapping to the frame. RenderPicture sets up the paint device for
 * the chosen format and runs whatever paint callback it is given, so other drawings can use it
 * too; RenderLogLogPlot passes it the plot. Sizes are mostly multiples of the font's line height,
 * which follows the height of the area.
 */
#include <delmesh/platform/image/plot_picture.h>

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

namespace delmesh {

namespace {

// Colours that stay apart for readers with the common colour deficiencies.
const QColor LINE_COLOURS[] = {QColor(0, 114, 178),   QColor(213, 94, 0),  QColor(0, 158, 115),
                               QColor(204, 121, 167), QColor(230, 159, 0), QColor(86, 180, 233)};

// An axis in decimal logarithms, a little wider than the values it shows.
struct LogRange {
    double low = 0.0, high = 1.0;
};

LogRange RangeOf(double lo, double hi)
{
    // Without a usable point lo is still the largest double and hi is 0; the default range then
    // gives an axis from 1 to 10.
    if (!(lo <= hi)) return {};
    LogRange r{std::log10(lo), std::log10(hi)};
    double pad = 0.08 * std::max(1.0, r.high - r.low);
    r.low -= pad;
    r.high += pad;
    return r;
}

// Writes plain decimals from 0.001 up to e = 7 and the short exponent form beyond: (2, 3) gives
// "2000", (5, -2) gives "0.05" and (1, 8) gives "1e8".
QString TickText(int m, int e)
{
    double v = m * std::pow(10.0, e);
    if (e >= 0 && e <= 7) return QString::number(v, 'f', 0);
    if (e < 0 && e >= -3) return QString::number(v, 'f', -e);
    return QStringLiteral("%1e%2").arg(m).arg(e);
}

// Calls f(m, e, labelled) for every tick m * 10^e (m = 1..9) inside the
// range; powers of ten are labelled, and 2 and 5 times them too when the
// range spans less than two decades.
template <class F> void ForEachTick(const LogRange& r, F f)
{
    const bool narrow = r.high - r.low < 2.0;
    // Starts a decade below where needed and lets the range test sort out the ticks: from -0.24
    // the loop begins at e = -1, where only 0.6 to 0.9 pass.
    for (int e = static_cast<int>(std::floor(r.low)); e <= static_cast<int>(std::ceil(r.high)); ++e)
        for (int m = 1; m < 10; ++m) {
            double at = std::log10(m * std::pow(10.0, e));
            if (at >= r.low && at <= r.high) f(m, e, m == 1 || (narrow && (m == 2 || m == 5)));
        }
}

}  // namespace

void PaintLogLogPlot(QPainter& painter, const QRectF& area, const LogLogPlot& plot)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillRect(area, Qt::white);
    QFont font = painter.font();
    // A fortieth of the height, but at least 10 pixels: an area 800 high gets 20.
    font.setPixelSize(std::max(10, static_cast<int>(area.height() / 40)));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double line = metrics.height();

    // The low ends start at the largest double and the high ends at 0, so the first usable point
    // replaces them all.
    double xLo = std::numeric_limits<double>::max(), xHi = 0, yLo = std::numeric_limits<double>::max(), yHi = 0;
    for (const PlotLine& l : plot.lines)
        for (size_t i = 0; i < l.xs.size() && i < l.ys.size(); ++i)
            if (l.xs[i] > 0 && l.ys[i] > 0 && std::isfinite(l.xs[i]) && std::isfinite(l.ys[i])) {
                xLo = std::min(xLo, l.xs[i]);
                xHi = std::max(xHi, l.xs[i]);
                yLo = std::min(yLo, l.ys[i]);
                yHi = std::max(yHi, l.ys[i]);
            }
    const LogRange rx = RangeOf(xLo, xHi), ry = RangeOf(yLo, yHi);

    // The legend stands right of the frame, where it hides no line.
    double longest = 0;
    for (const PlotLine& l : plot.lines)
        longest = std::max(longest, metrics.horizontalAdvance(QString::fromStdString(l.name)));
    // Room for the key line, its gaps and the longest name; it is taken from the frame's width.
    const double legendWidth = plot.lines.empty() ? 0.0 : 3.2 * line + longest;
    const QRectF frame(area.left() + 5 * line, area.top() + 2.5 * line, area.width() - 6.5 * line - legendWidth,
                       area.height() - 5.5 * line);
    // Linear in the logarithm: with a range of 0 to 2 and a frame 200 wide starting at 50, x = 10
    // lands at 150. Only positive values may be passed.
    auto toX = [&](double x) { return frame.left() + (std::log10(x) - rx.low) / (rx.high - rx.low) * frame.width(); };
    auto toY = [&](double y) {
        // Subtracted from the bottom because the painter's y grows downwards.
        return frame.bottom() - (std::log10(y) - ry.low) / (ry.high - ry.low) * frame.height();
    };

    // Grid: a line per tick, darker at the labelled ones.
    const QColor minor(235, 235, 235), major(195, 195, 195);
    ForEachTick(rx, [&](int m, int e, bool labelled) {
        double x = toX(m * std::pow(10.0, e));
        painter.setPen(QPen(labelled ? major : minor, 1));
        painter.drawLine(QPointF(x, frame.top()), QPointF(x, frame.bottom()));
        if (!labelled) return;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(x - 3 * line, frame.bottom() + 0.2 * line, 6 * line, line), Qt::AlignHCenter,
                         TickText(m, e));
    });
    ForEachTick(ry, [&](int m, int e, bool labelled) {
        double y = toY(m * std::pow(10.0, e));
        painter.setPen(QPen(labelled ? major : minor, 1));
        painter.drawLine(QPointF(frame.left(), y), QPointF(frame.right(), y));
        if (!labelled) return;
        painter.setPen(Qt::black);
        painter.drawText(QRectF(frame.left() - 4.8 * line, y - 0.5 * line, 4.6 * line, line), Qt::AlignRight,
                         TickText(m, e));
    });
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(frame);

    painter.drawText(QRectF(area.left(), area.top() + 0.5 * line, area.width(), line), Qt::AlignHCenter,
                     QString::fromStdString(plot.title));
    painter.drawText(QRectF(frame.left(), frame.bottom() + 1.4 * line, frame.width(), line), Qt::AlignHCenter,
                     QString::fromStdString(plot.xLabel));
    painter.save();
    // The origin moves to the middle of the frame's height before the turn, so the text's x axis
    // runs up the page and a box from minus half the height spans the frame. The restore keeps the
    // turn from affecting what follows.
    painter.translate(area.left() + 0.3 * line, frame.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-frame.height() / 2, 0, frame.height(), line), Qt::AlignHCenter,
                     QString::fromStdString(plot.yLabel));
    painter.restore();

    // The lines, each with a mark at every measured point, then the legend.
    std::vector<QColor> colours;
    for (size_t n = 0; n < plot.lines.size(); ++n) {
        const PlotLine& l = plot.lines[n];
        // Six colours are taken in turn, so the seventh line has the first one's colour again.
        QColor colour = LINE_COLOURS[n % (sizeof LINE_COLOURS / sizeof LINE_COLOURS[0])];
        QPainterPath path;
        bool started = false;
        std::vector<QPointF> marks;
        for (size_t i = 0; i < l.xs.size() && i < l.ys.size(); ++i) {
            // The same test as in the range scan, so no point is drawn that the axes did not take
            // into account. A skipped point leaves no gap: its neighbours are joined directly.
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
        // With a brush set, drawPath would also fill the area the open path encloses; the colour
        // is set only afterwards, for the marks.
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(colour);
        for (const QPointF& p : marks) painter.drawEllipse(p, line / 5, line / 5);
        colours.push_back(colour);
    }
    for (size_t n = 0; n < plot.lines.size(); ++n) {
        const PlotLine& l = plot.lines[n];
        painter.setPen(QPen(colours[n], std::max(2.0, line / 8)));
        // Rows are 1.2 lines apart, the first 0.6 of a line below the frame's top and the second
        // 1.8.
        QPointF key(frame.right() + 0.8 * line, frame.top() + (n + 0.5) * line * 1.2);
        painter.drawLine(key, key + QPointF(1.8 * line, 0));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(key.x() + 2.2 * line, key.y() - 0.55 * line, 12 * line, line), Qt::AlignLeft,
                         QString::fromStdString(l.name));
    }
    painter.restore();
}

// format is left as it was when the result is false.
bool PlotFormatForPath(const std::string& path, PlotFormat& format)
{
    size_t dot = path.rfind('.');
    // A dot with a slash after it belongs to a folder name, as in "runs.v2/plot", and is no
    // extension.
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    // The cast to unsigned char matters for bytes above 127, since tolower is undefined for other
    // negative values than EOF.
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (extension == "png")
        format = PlotFormat::Png;
    else if (extension == "svg")
        format = PlotFormat::Svg;
    else
        return false;
    return true;
}

std::string RenderPicture(PlotFormat format, int width, int height, const std::string& title,
                          const std::function<void(QPainter&, const QRectF&)>& paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == PlotFormat::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        if (!title.empty()) svg.setTitle(QString::fromStdString(title));
        // Declared after the generator, so it ends first, and both are finished before the bytes
        // are read below.
        QPainter painter(&svg);
        paint(painter, QRectF(0, 0, width, height));
    } else {
        // The pixels start uninitialised, so paint has to cover the whole area itself, as both
        // chart painters do with white.
        QImage image(width, height, QImage::Format_RGB32);
        {
            // The inner block ends the painter before the image is encoded.
            QPainter painter(&image);
            paint(painter, QRectF(0, 0, width, height));
        }
        image.save(&buffer, "PNG");
    }
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string RenderLogLogPlot(const LogLogPlot& plot, PlotFormat format, int width, int height)
{
    return RenderPicture(format, width, height, plot.title,
                         [&plot](QPainter& painter, const QRectF& area) { PaintLogLogPlot(painter, area, plot); });
}

}  // namespace delmesh
