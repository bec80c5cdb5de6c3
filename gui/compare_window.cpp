/*
 * Lays out one reusable, non-modal dialog and refills it for each comparison. Show() puts the same
 * comparisons into the table and, for a series, the plot, and keeps a copy from which ExportCsv()
 * later builds its text. Asking for a path and reporting a failed write go through the two
 * callbacks given to the constructor.
 */
#include <delmesh/gui/compare_window.h>

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <delmesh/view/growth_plot.h>
#include <delmesh/gui/screen_fit.h>
#include <delmesh/gui/work_histogram.h>
#include <delmesh/compare/compare_text.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/platform/image/plot_picture.h>

namespace delmesh {

class PlotWidget : public QWidget {
public:
    // Small enough that the table, the plot and the histogram fit one
    // screen of 600 pixels together.
    explicit PlotWidget(QWidget* parent) : QWidget(parent) { setMinimumSize(400, 200); }
    void SetPlot(LogLogPlot p)
    {
        plot = std::move(p);
        // Only schedules the repaint; paintEvent() then draws from the stored plot.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        PaintLogLogPlot(painter, QRectF(rect()), plot);
    }

private:
    LogLogPlot plot;
};

CompareWindow::CompareWindow(QWidget* parent, std::function<bool(std::string&)> askCsvPath_,
                             std::function<void(const std::string&)> reportError_)
    : QDialog(parent), askCsvPath(std::move(askCsvPath_)), reportError(std::move(reportError_))
{
    setWindowTitle("Compare");
    setModal(false);
    table = new QPlainTextEdit(this);
    table->setReadOnly(true);
    table->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    table->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The columns line up only in a fixed-width font.
    table->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The child widgets belong to this dialog through Qt's parent link, so the raw pointers are
    // never deleted here.
    plot = new PlotWidget(this);
    histogram = new WorkHistogram(this);
    copy = new QPushButton("Copy", this);
    exportCsv = new QPushButton("Export CSV...", this);
    auto* close = new QPushButton("Close", this);
    connect(copy, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(table->toPlainText()); });
    connect(exportCsv, &QPushButton::clicked, this, [this] { ExportCsv(); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(exportCsv);
    buttons->addStretch(1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // The plot and the histogram each get twice the table's share of spare height; a hidden one
    // takes no room.
    layout->addWidget(table, 1);
    layout->addWidget(plot, 2);
    layout->addWidget(histogram, 2);
    layout->addLayout(buttons);
    FitOnScreen(*this, {1200, 420});
}

// Defined here because the conversion to QWidget needs PlotWidget's full definition, which the
// header only declares.
QWidget& CompareWindow::Plot() { return *plot; }

void CompareWindow::Show(const std::vector<InputComparison>& comparisons, std::vector<WorkSeries> work)
{
    // Read before the move below, which may leave work empty.
    const bool worked = !work.empty();
    histogram->setVisible(worked);
    histogram->SetSeries(std::move(work));
    shown = comparisons;
    table->setPlainText(QString::fromStdString(CompareTable(comparisons)));
    // One input makes a single point per line: nothing to see growing.
    bool series = comparisons.size() > 1;
    plot->setVisible(series);
    if (series) plot->SetPlot(GrowthPlot(comparisons));
    // A series with work asks for 900 + 300 = 1200 in height, a single input without work for 420.
    FitOnScreen(*this, {1200, (series ? 900 : 420) + (worked ? 300 : 0)});
    show();
    raise();
    activateWindow();
}

void CompareWindow::ExportCsv()
{
    std::string path;
    // A missing callback counts as a cancelled dialog: nothing is written or reported.
    if (!askCsvPath || !askCsvPath(path)) return;
    std::string error;
    if (!WriteTextFile(path, CompareCsv(shown), &error) && reportError) reportError(error);
}

}  // namespace delmesh
