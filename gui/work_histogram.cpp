/*
 * Sorts the work counts of several series into common bins and draws them as grouped bars, each
 * series scaled to its own total. SetSeries stores the series and bins them at once; paintEvent
 * then draws from both and relies on their having the same order and length. The rows above the
 * plot take mean and maximum from the raw counts, so binning does not blur them.
 */
#include <delmesh/gui/work_histogram.h>

#include <QPainter>
#include <algorithm>
#include <numeric>

namespace delmesh {

namespace {
constexpr int MAX_BINS = 40;
const QColor INK(40, 40, 40);
}  // namespace

// The width is chosen so that the largest value still falls inside maxBins bins, which must be
// above zero. With 40 bins, a maximum of 39 gives width 1 and 40 bins; a maximum of 100 gives
// width 3 and 34 bins. Every series gets the same number of bins, even an empty one.
WorkBins BinWork(const std::vector<WorkSeries>& series, int maxBins)
{
    int64_t most = 0;
    for (const WorkSeries& s : series)
        for (int64_t w : s.work) most = std::max(most, w);
    WorkBins bins;
    bins.binWidth = std::max<int64_t>(1, (most + maxBins) / maxBins);
    const size_t count = static_cast<size_t>(most / bins.binWidth + 1);
    for (const WorkSeries& s : series) {
        std::vector<int64_t> counts(count, 0);
        // Negative work is counted in the first bin.
        for (int64_t w : s.work) ++counts[static_cast<size_t>(std::max<int64_t>(w, 0) / bins.binWidth)];
        bins.counts.push_back(std::move(counts));
    }
    return bins;
}

WorkHistogram::WorkHistogram(QWidget* parent) : QWidget(parent) { setMinimumSize(400, 160); }

void WorkHistogram::SetSeries(std::vector<WorkSeries> next)
{
    series = std::move(next);
    bins = BinWork(series, MAX_BINS);
    update();
}

void WorkHistogram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (series.empty()) return;
    const QFontMetrics metrics(painter.font());
    // The top margin grows by one text line for each series, to hold the rows drawn at the end.
    const int left = 56, right = 12, top = 12 + metrics.height() * static_cast<int>(series.size()),
              bottom = 2 * metrics.height() + 10;
    const QRect plot(left, top, width() - left - right, height() - top - bottom);
    if (plot.width() < 20 || plot.height() < 20) return;
    // Shares, so that sets of different sizes read alike.
    double highest = 0.0;
    std::vector<double> totals;
    for (const std::vector<int64_t>& counts : bins.counts) {
        // At least 1, so that an empty series gives shares of zero and not a division by zero.
        const double total = std::max<double>(1.0, std::accumulate(counts.begin(), counts.end(), 0.0));
        totals.push_back(total);
        for (int64_t c : counts) highest = std::max(highest, c / total);
    }
    // With no counts at all the axis runs to 100%.
    if (highest <= 0.0) highest = 1.0;
    const size_t binCount = bins.counts.empty() ? 0 : bins.counts[0].size();
    const double binPixels = plot.width() / static_cast<double>(std::max<size_t>(binCount, 1));
    // The bars of a bin share 80% of its width, leaving a tenth free on either side. Bins of 10
    // pixels with two series give bars of 4 pixels.
    const double barPixels = binPixels * 0.8 / static_cast<double>(series.size());
    painter.setPen(INK);
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());
    for (int tick = 0; tick <= 4; ++tick) {
        const double share = highest * tick / 4.0;
        const int y = plot.bottom() - static_cast<int>(plot.height() * tick / 4.0);
        painter.drawLine(plot.left() - 4, y, plot.left(), y);
        // Shares under 10% get one decimal: a highest share of 20% gives 0.0%, 5.0%, 10%, 15% and
        // 20%.
        painter.drawText(QRect(0, y - metrics.height() / 2, left - 6, metrics.height()), Qt::AlignRight,
                         QString::number(share * 100.0, 'f', share * 100.0 < 10 ? 1 : 0) + "%");
    }
    for (size_t s = 0; s < series.size(); ++s) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(series[s].colour);
        for (size_t b = 0; b < binCount; ++b) {
            const double share = bins.counts[s][b] / totals[s];
            const int h = static_cast<int>(share / highest * plot.height() + 0.5);
            // A share that rounds to no pixels leaves no bar.
            if (h <= 0) continue;
            const int x = plot.left() + static_cast<int>(b * binPixels + binPixels * 0.1 + s * barPixels);
            painter.drawRect(QRect(x, plot.bottom() - h + 1, std::max(1, static_cast<int>(barPixels)), h));
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(INK);
    // Leaves about 60 pixels for each label: with bins of 10 pixels every sixth is labelled. The
    // label is the bin's lowest value, so bin 6 at width 3 reads 18.
    const int labelEvery = std::max<int>(1, static_cast<int>(60 / std::max(binPixels, 1.0)));
    for (size_t b = 0; b < binCount; b += static_cast<size_t>(labelEvery)) {
        const int x = plot.left() + static_cast<int>(b * binPixels);
        painter.drawText(QRect(x, plot.bottom() + 4, 60, metrics.height()), Qt::AlignLeft,
                         QString::number(static_cast<long long>(b * bins.binWidth)));
    }
    painter.drawText(QRect(plot.left(), height() - metrics.height() - 4, plot.width(), metrics.height()),
                     Qt::AlignCenter, "work per inserted point (share of the points)");
    for (size_t s = 0; s < series.size(); ++s) {
        const std::vector<int64_t>& work = series[s].work;
        const double mean =
            work.empty() ? 0.0 : std::accumulate(work.begin(), work.end(), 0.0) / static_cast<double>(work.size());
        // An empty series has no largest element to read, so it shows 0.
        const int64_t most = work.empty() ? 0 : *std::max_element(work.begin(), work.end());
        const int y = 6 + metrics.height() * static_cast<int>(s);
        painter.fillRect(QRect(plot.left(), y + 3, 12, metrics.height() - 6), series[s].colour);
        painter.drawText(QRect(plot.left() + 18, y, plot.width() - 18, metrics.height()), Qt::AlignVCenter,
                         QString("%1: mean %2, most %3").arg(series[s].name).arg(mean, 0, 'f', 2).arg(most));
    }
}

}  // namespace delmesh
