/*
 * Measures the scene's mesh on a background thread and shows the figures as a table and as
 * histograms in a dock. FollowScene starts a measurement when the dock is open and the result is
 * neither shown nor being measured; the thread posts its figures to the window's thread, where
 * Show stores them and refreshes text and charts. Each measurement carries the scene's generation,
 * so late figures of an older scene are dropped. The thread reads the scene without a lock, so
 * ReleaseScene has to come before any change to it.
 */
#include <delmesh/gui/statistics_panel.h>

#include <QMetaObject>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <utility>

#include <delmesh/platform/image/bar_chart_picture.h>
#include <delmesh/view/quality_charts.h>

namespace delmesh {

namespace {

// The rows of the table per triangle, in this order.
const TriangleQuality QUALITIES[] = {TriangleQuality::MinimumAngle, TriangleQuality::RadiusEdgeRatio,
                                     TriangleQuality::Area, TriangleQuality::LongestEdge};

QString Number(double v) { return QString::number(v, 'g', 6); }

// The histograms, drawn as the command line's --histogram draws them.
class ChartsWidget : public QWidget {
public:
    // Keeps references to the panel's members, so after new figures are stored an update() is
    // enough to draw them.
    explicit ChartsWidget(const MeshStatistics& figures, const bool& have) : figures(figures), have(have)
    {
        setMinimumHeight(360);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (!have) return painter.fillRect(rect(), palette().window());
        PaintBarCharts(painter, QRectF(rect()), QualityCharts(figures));
    }

private:
    const MeshStatistics& figures;
    const bool& have;
};

QString Describe(const MeshStatistics& s)
{
    QString html = "<table cellspacing=0 cellpadding=1>";
    auto row = [&html](const QString& name, const QString& value) {
        html += QString("<tr><td>%1</td><td align=right>&nbsp;&nbsp;%2</td></tr>").arg(name, value);
    };
    row("Points", QString::number(s.points));
    row("Triangles", QString::number(s.triangles));
    row("Edges", QString::number(s.edges));
    row("Hull edges", QString::number(s.hullEdges));
    row("Hull length", Number(s.hullLength));
    row("Hull area", Number(s.hullArea));
    html +=
        "</table><br><table cellspacing=0 cellpadding=1><tr><th align=left>Per triangle</th>"
        "<th align=right>&nbsp;min</th><th align=right>&nbsp;max</th><th align=right>&nbsp;mean</th></tr>";
    for (TriangleQuality q : QUALITIES) {
        const QualitySummary& m = s.Summary(q);
        QString name = QualityName(q);
        // Needs a name that is not empty.
        name[0] = name[0].toUpper();
        if (q == TriangleQuality::MinimumAngle) name += " (&deg;)";
        html += QString(
                    "<tr><td>%1</td><td align=right>&nbsp;%2</td><td align=right>&nbsp;%3</td>"
                    "<td align=right>&nbsp;%4</td></tr>")
                    .arg(name, Number(m.minimum), Number(m.maximum), Number(m.mean));
    }
    return html + "</table>";
}

}  // namespace

StatisticsPanel::StatisticsPanel(const Scene& scene, QMainWindow& frame)
    : scene(scene), dock(new QDockWidget("Statistics", &frame)), text(new QLabel)
{
    dock->setObjectName("Statistics");
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    text->setMargin(6);
    text->setText("Triangulate the points to see the quality of the mesh.");
    charts = new ChartsWidget(figures, haveFigures);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    // The stretch gives spare height to the charts, not to the table.
    layout->addWidget(charts, 1);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    scroll->setMinimumWidth(360);
    dock->setWidget(scroll);
    frame.addDockWidget(Qt::RightDockWidgetArea, dock);
    dock->hide();
    // Results that arrive while the dock is closed are not measured, so opening it has to catch
    // up.
    QObject::connect(dock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        if (visible) FollowScene();
    });
}

// The thread uses this object and the scene, and destroying a std::thread that is still joinable
// ends the program.
StatisticsPanel::~StatisticsPanel() { ReleaseScene(); }

void StatisticsPanel::FollowScene()
{
    if (scene.content != Scene::Content::Mesh) {
        haveFigures = false;
        text->setText("Triangulate the points to see the quality of the mesh.");
        charts->update();
        return;
    }
    // isHidden, unlike isVisible, is false for an open dock whose window is not on screen yet.
    if (dock->isHidden() || Current() || (measuring && measuringGeneration == scene.generation)) return;
    // Assigning to a joinable std::thread would end the program, so an earlier measurement is
    // waited for first.
    ReleaseScene();
    measuring = true;
    measuringGeneration = scene.generation;
    text->setText(QString("Measuring %1 triangles...").arg(scene.TriangleCount()));
    // Taken here, on the window's thread, so that the result is labelled with the scene it was
    // started for.
    const uint64_t generation = scene.generation;
    thread = std::thread([this, generation] {
        MeshStatistics statistics = MeasureMesh(ViewOf(scene.mesh));
        // Widgets may be touched only on the window's thread, so the result is queued to it.
        QMetaObject::invokeMethod(
            this, [this, statistics = std::move(statistics), generation] { Show(statistics, generation); },
            Qt::QueuedConnection);
    });
}

void StatisticsPanel::ReleaseScene()
{
    if (thread.joinable()) thread.join();
    measuring = false;
}

void StatisticsPanel::Show(const MeshStatistics& statistics, uint64_t generation)
{
    // A result measured before the scene changed is no longer the one shown.
    if (generation != scene.generation) return;
    // Posting the result was the thread's last step, so this wait is short.
    if (thread.joinable()) thread.join();
    measuring = false;
    figures = statistics;
    haveFigures = true;
    shownGeneration = generation;
    text->setText(Describe(figures));
    charts->update();
    // Called last, when Current() already holds for the listener.
    if (shown) shown();
}

}  // namespace delmesh
