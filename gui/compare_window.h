#pragma once
// The Compare window: the comparison's table as selectable text, a Copy and
// an "Export CSV..." button, and for a size series the growth plot. It stays
// open beside the main window; a new comparison replaces what it shows.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include <delmesh/compare/compare.h>

class QPlainTextEdit;
class QPushButton;

namespace delmesh {

class PlotWidget;
class WorkHistogram;
struct WorkSeries;

class CompareWindow : public QDialog {
public:
    // askCsvPath: the save dialog for the CSV file; false when cancelled.
    // reportError: tells the user why the file was not written.
    CompareWindow(QWidget* parent, std::function<bool(std::string&)> askCsvPath,
                  std::function<void(const std::string&)> reportError);

    // work: each algorithm's work per point, shown as a histogram when
    // there is any.
    void Show(const std::vector<InputComparison>& comparisons, std::vector<WorkSeries> work = {});

    QPlainTextEdit& Table() { return *table; }
    QPushButton& CopyButton() { return *copy; }
    QPushButton& ExportButton() { return *exportCsv; }
    // Shown only for a size series.
    QWidget& Plot();
    WorkHistogram& Histogram() { return *histogram; }

private:
    void ExportCsv();

    std::function<bool(std::string&)> askCsvPath;
    std::function<void(const std::string&)> reportError;
    std::vector<InputComparison> shown;
    QPlainTextEdit* table;
    QPushButton* copy;
    QPushButton* exportCsv;
    PlotWidget* plot;
    WorkHistogram* histogram;
};

}  // namespace delmesh
