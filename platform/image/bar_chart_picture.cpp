/*
 * Stacks the charts in equal bands of the given area and draws each as bars over a zero line,
 * scaled to that chart's own highest count. PaintBarCharts clears the area, picks a font size from
 * the band height and passes the resulting line height to PaintBarChart, which sizes its margins
 * and text boxes by it. RenderBarCharts wraps the same painting in a callback for RenderPicture,
 * titled after the first chart.
 */
#include <delmesh/platform/image/bar_chart_picture.h>

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace delmesh {

namespace {

void PaintBarChart(QPainter& painter, const QRectF& area, const BarChart& chart, double line)
{
    const QFontMetricsF metrics(painter.font());
    int64_t highest = 0;
    for (int64_t c : chart.counts) highest = std::max(highest, c);
    QString highestText = QString::number(highest);
    // The left margin grows with the digits of the highest count, so the scale text fits beside
    // the frame.
    const double countWidth = metrics.horizontalAdvance(highestText) + 0.6 * line;
    const QRectF frame(area.left() + countWidth, area.top() + 1.4 * line, area.width() - countWidth - 0.5 * line,
                       area.height() - 3.0 * line);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignHCenter,
                     QString::fromStdString(chart.title));
    painter.setPen(QColor(195, 195, 195));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), frame.top() - 0.5 * line, countWidth - 0.3 * line, line), Qt::AlignRight,
                     highestText);
    painter.drawText(QRectF(area.left(), frame.bottom() - 0.5 * line, countWidth - 0.3 * line, line), Qt::AlignRight,
                     QStringLiteral("0"));
    const size_t bars = chart.counts.size();
    // A chart without counts keeps its title and scale; leaving here avoids dividing the width by
    // zero bars.
    if (bars == 0) return;
    const double slot = frame.width() / static_cast<double>(bars);
    // Labels stand under every bar while they fit, else under every other.
    double widest = 0;
    for (const std::string& l : chart.labels)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(l)));
    // With slots of 20, a line of 10 and a widest label of 30, 34 is over 20 but within 40, so
    // every second bar is labelled; every third is the sparsest choice.
    const size_t every = widest + 0.4 * line <= slot ? 1 : widest + 0.4 * line <= 2 * slot ? 2 : 3;
    for (size_t b = 0; b < bars; ++b) {
        // In a frame 200 high with a highest count of 50, a count of 10 gives a bar of 40. When
        // all counts are zero the test avoids a division by zero.
        const double h = highest > 0 ? frame.height() * static_cast<double>(chart.counts[b]) / highest : 0.0;
        const QRectF bar(frame.left() + b * slot + 0.1 * slot, frame.bottom() - h, 0.8 * slot, h);
        painter.fillRect(bar, QColor(0, 114, 178));
        // There may be fewer labels than counts. The text box is three slots wide, centred on its
        // bar.
        if (b < chart.labels.size() && b % every == 0)
            painter.drawText(QRectF(frame.left() + b * slot - slot, frame.bottom() + 0.2 * line, 3 * slot, line),
                             Qt::AlignHCenter, QString::fromStdString(chart.labels[b]));
    }
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
}

}  // namespace

void PaintBarCharts(QPainter& painter, const QRectF& area, const std::vector<BarChart>& charts)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    if (!charts.empty()) {
        QFont font = painter.font();
        const double each = area.height() / static_cast<double>(charts.size());
        // A band 140 high gives 10 pixels, and one of 280 would give 20 but is held to 16.
        font.setPixelSize(std::max(9, std::min(16, static_cast<int>(each / 14))));
        painter.setFont(font);
        const double line = QFontMetricsF(font).height();
        for (size_t n = 0; n < charts.size(); ++n)
            PaintBarChart(painter,
                          QRectF(area.left() + 0.5 * line, area.top() + n * each + 0.4 * line, area.width() - line,
                                 each - 0.8 * line),
                          charts[n], line);
    }
    painter.restore();
}

std::string RenderBarCharts(const std::vector<BarChart>& charts, PlotFormat format, int width, int height)
{
    return RenderPicture(format, width, height, charts.empty() ? std::string() : charts.front().title,
                         [&charts](QPainter& painter, const QRectF& area) { PaintBarCharts(painter, area, charts); });
}

}  // namespace delmesh
