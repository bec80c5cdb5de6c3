#pragma once
// The Compare window: the comparison's table as selectable text, a Copy and
// an "Export CSV..." button, and for a size series the growth plot. It stays
// open beside the main window; a new comparison replaces what it shows.

#include <QDialog>
#include <functional>
#include <string>
#include <vector>

#include "compare/compare.h"

class QPlainTextEdit;
class QPushButton;
class PlotWidget;

class CompareWindow : public QDialog {
public:
    // askCsvPath: the save dialog for the CSV file; false when cancelled.
    // reportError: tells the user why the file was not written.
    CompareWindow(QWidget* parent, std::function<bool(std::string&)> askCsvPath,
                  std::function<void(const std::string&)> reportError);

    void Show(const std::vector<InputComparison>& comparisons);

    QPlainTextEdit& Table() { return *table; }
    QPushButton& CopyButton() { return *copy; }
    QPushButton& ExportButton() { return *exportCsv; }
    // Shown only for a size series.
    QWidget& Plot();

private:
    void ExportCsv();

    std::function<bool(std::string&)> askCsvPath;
    std::function<void(const std::string&)> reportError;
    std::vector<InputComparison> shown;
    QPlainTextEdit* table;
    QPushButton* copy;
    QPushButton* exportCsv;
    PlotWidget* plot;
};
