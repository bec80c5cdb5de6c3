#pragma once
// How the work of a run's insertions is spread: for each algorithm, the
// share of the points whose insertion cost each amount of work, side by
// side on shared bins. The comparison's timing table says how long each
// took; this says where the time went (a few costly points, or many cheap
// ones).

#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

namespace delmesh {

struct WorkSeries {
    QString name;  // "sweep (flips)"
    QColor colour;
    std::vector<int64_t> work;  // per point
};

// Points per bin, the bins shared by every series: each binWidth units of
// work wide, from 0, at most maxBins of them.
struct WorkBins {
    int64_t binWidth = 1;
    std::vector<std::vector<int64_t>> counts;  // [series][bin]
};
WorkBins BinWork(const std::vector<WorkSeries>& series, int maxBins);

class WorkHistogram : public QWidget {
public:
    explicit WorkHistogram(QWidget* parent);
    void SetSeries(std::vector<WorkSeries> next);
    const std::vector<WorkSeries>& Series() const { return series; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::vector<WorkSeries> series;
    WorkBins bins;
};

}  // namespace delmesh
