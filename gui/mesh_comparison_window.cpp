/*
 * Triangulates one point set with both algorithms, finds the triangles that only one mesh has, and
 * shows both meshes and their difference side by side. MakeMeshPair does the computing and fills a
 * MeshPair; Show then moves its meshes and indexes into the window's three scenes. The difference
 * mesh holds the sweep's own triangles first and the Vexa ones after them, and onlyInSweep
 * remembers the boundary for PaintVexaOnly. The navigators are tied together through cameraMoved,
 * so the three views keep to the same place.
 */
#include <delmesh/gui/mesh_comparison_window.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QPolygonF>
#include <QVBoxLayout>
#include <optional>
#include <utility>

#include <delmesh/commands/triangulate.h>
#include <delmesh/gui/paint_layer.h>
#include <delmesh/gui/screen_fit.h>
#include <delmesh/gui/view_overlay.h>

namespace delmesh {

namespace {

// Only in the sweep's mesh: filled orange; only in the Vexa mesh: a blue
// outline over it. Colours apart for the common colour deficiencies.
constexpr Colour SWEEP_ONLY_FILL{250, 190, 120};
constexpr Colour SWEEP_ONLY_LINE{213, 94, 0};
const QColor VEXA_ONLY(0, 114, 178);
// More outlines than this over the picture would cost more than a frame.
constexpr int32_t MOST_OUTLINED = 200000;

const char* const TITLES[3] = {"Sweep-line", "Vexa", "Only in one of them"};

// The difference: every point, and the triangles of either mesh that the
// other lacks, the Vexa mesh's corners turned into the sweep's by input
// position.
CompactMesh DifferenceMesh(const CompactMesh& sweep, const CompactMesh& vexa, const MeshDifference& d)
{
    CompactMesh mesh;
    mesh.xs = sweep.xs;
    mesh.ys = sweep.ys;
    mesh.inputIndex = sweep.inputIndex;
    // The inverse of the sweep's inputIndex: from input position to sweep point. With inputIndex
    // {2, 0, 1} it becomes {1, 2, 0}, so a Vexa corner from input position 2 maps to sweep point
    // 0. An empty inputIndex means that the points are still in input order. Both meshes must come
    // from the same point set, or the lookups go out of range.
    std::vector<int32_t> sweepPointOf(sweep.xs.size());
    for (int32_t p = 0; p < sweep.PointCount(); ++p)
        sweepPointOf[static_cast<size_t>(sweep.inputIndex.empty() ? p : sweep.inputIndex[p])] = p;
    auto add = [&](int32_t i, int32_t j, int32_t k) { mesh.triangles.push_back({i, j, k, -1, -1, -1, true}); };
    // The sweep's triangles must go in first: PaintVexaOnly takes those from onlyInSweep onwards
    // as the Vexa mesh's.
    for (int32_t t : d.onlyInFirst) {
        const TriangleRecord& r = sweep.triangles[static_cast<size_t>(t)];
        add(r.i, r.j, r.k);
    }
    auto mapped = [&](int32_t v) {
        return sweepPointOf[static_cast<size_t>(vexa.inputIndex.empty() ? v : vexa.inputIndex[v])];
    };
    for (int32_t t : d.onlyInSecond) {
        const TriangleRecord& r = vexa.triangles[static_cast<size_t>(t)];
        add(mapped(r.i), mapped(r.j), mapped(r.k));
    }
    return mesh;
}

}  // namespace

// Runs the algorithms one after the other, both reporting to the same progress. The scene indexes
// are built here too, so that Show only has to move them.
void MakeMeshPair(const PointSet& points, MeshPair& pair, WorkProgress* progress)
{
    SweepOptions sweep;
    sweep.progress = progress;
    pair.sweep = Compact(RunSweep(points, sweep).Mesh());
    VexaOptions vexa;
    vexa.progress = progress;
    vexa.seed = std::nullopt;
    pair.vexa = Compact(RunVexa(points, vexa).Mesh());
    // The sweep is passed first, which makes onlyInFirst its triangles and onlyInSecond those of
    // the Vexa mesh; DifferenceMesh and the summary rely on this order.
    pair.counts = DifferMeshes(ViewOf(pair.sweep), ViewOf(pair.vexa));
    pair.difference = DifferenceMesh(pair.sweep, pair.vexa, pair.counts);
    pair.sweepIndex = BuildSceneIndex(pair.sweep);
    pair.vexaIndex = BuildSceneIndex(pair.vexa);
    pair.differenceIndex = BuildSceneIndex(pair.difference);
    // The box comes from the points, not from a mesh, so the three scenes share one extent and a
    // camera means the same in each.
    pair.box = {points.minX, points.minY, points.maxX, points.maxY};
}

MeshComparisonWindow::MeshComparisonWindow(QWidget* parent) : QWidget(parent, Qt::Window), summary(new QLabel)
{
    setWindowTitle("Compare Meshes");
    auto* layout = new QVBoxLayout(this);
    summary->setWordWrap(true);
    summary->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(summary);
    auto* row = new QHBoxLayout;
    layout->addLayout(row, 1);
    for (size_t n = 0; n < 3; ++n) {
        auto* column = new QVBoxLayout;
        auto* title = new QLabel(TITLES[n]);
        title->setAlignment(Qt::AlignHCenter);
        column->addWidget(title);
        views[n] = new QtViewWidget;
        views[n]->setMinimumSize(220, 220);
        column->addWidget(views[n], 1);
        row->addLayout(column, 1);
        navigators[n] = std::make_unique<SceneNavigator>(scenes[n], *views[n]);
        views[n]->SetPaintClient(navigators[n].get());
        // The render thread reads the scene, so the navigator has to let go of it before its
        // contents change.
        scenes[n].beforeChange = [this, n] { navigators[n]->ReleaseScene(); };
        // Whichever view the user moves, the others follow.
        navigators[n]->cameraMoved = [this, n](const SceneCamera& camera) {
            for (size_t other = 0; other < 3; ++other)
                if (other != n) navigators[other]->SetCamera(camera);
        };
        // The three views show the triangles only: crosses on every point
        // would hide the differences.
        SceneLayers layers = navigators[n]->Layers();
        layers.points = LayerChoice::Hidden;
        navigators[n]->SetLayers(layers);
    }
    // One set of keys for the window: the views follow the first.
    navigators[SWEEP]->InstallKeys(*this);
    new PaintLayer(*views[DIFFERENCE], [this](QPainter& painter) { PaintVexaOnly(painter); });
    FitOnScreen(*this, {1500, 640});
}

MeshComparisonWindow::~MeshComparisonWindow()
{
    // The render threads read the scenes: they go first.
    for (auto& navigator : navigators) navigator.reset();
}

void MeshComparisonWindow::Show(MeshPair pair)
{
    // Stays valid below: the meshes and indexes are moved out of the pair, but its counts are not.
    const MeshDifference& d = pair.counts;
    onlyInSweep = static_cast<int32_t>(d.onlyInFirst.size());
    MeshStyle differenceStyle;
    // One style serves the whole difference mesh; the blue outlines of its second part are painted
    // over it later.
    differenceStyle.pen = Pen{PenStyle::Solid, 1, SWEEP_ONLY_LINE};
    differenceStyle.fill = Brush{SWEEP_ONLY_FILL};
    ShowMesh(scenes[SWEEP], std::move(pair.sweep), OUTLINED_MESH, pair.box, std::move(pair.sweepIndex));
    ShowMesh(scenes[VEXA], std::move(pair.vexa), FILLED_MESH, pair.box, std::move(pair.vexaIndex));
    ShowMesh(scenes[DIFFERENCE], std::move(pair.difference), differenceStyle, pair.box,
             std::move(pair.differenceIndex));
    scenes[DIFFERENCE].meshName = "only in one mesh";
    if (d.Same()) {
        summary->setText(QString("The two meshes are the same: all %1 triangles are in both. Points in general "
                                 "position have only one Delaunay triangulation; here no cocircular group was split "
                                 "differently and no point was kept as another copy.")
                             .arg(d.shared));
    } else {
        // The limit tested here is the one PaintVexaOnly applies, so the text says when the
        // outlines are left out for their number.
        summary->setText(
            QString("<b>%1</b> triangles only in the sweep-line mesh (orange), <b>%2</b> only in the Vexa mesh "
                    "(outlined in blue%3), %4 in both. They differ where four or more points lie on one circle "
                    "(each algorithm splits the group its own way) and where the two kept different copies of a "
                    "point.")
                .arg(d.onlyInFirst.size())
                .arg(d.onlyInSecond.size())
                .arg(d.onlyInSecond.size() > static_cast<size_t>(MOST_OUTLINED)
                         ? "; too many to outline"
                         : " where each triangle can be told apart")
                .arg(d.shared));
    }
    for (QtViewWidget* view : views) view->InvalidateRect(true);
    show();
    raise();
}

void MeshComparisonWindow::PaintVexaOnly(QPainter& painter) const
{
    const Scene& scene = scenes[DIFFERENCE];
    // The triangles after the sweep's own: with 3 only in the sweep and 5 only in Vexa, the mesh
    // holds 8, the count is 5 and the loop runs from 3 to 7.
    const int32_t count = scene.TriangleCount() - onlyInSweep;
    // Where the difference is drawn by its density, outlines would bury it.
    if (scene.content != Scene::Content::Mesh || count <= 0 || count > MOST_OUTLINED ||
        navigators[DIFFERENCE]->Shown().mesh != LayerDetail::Strokes)
        return;
    const QtViewWidget& view = *views[DIFFERENCE];
    const WorldBox box = navigators[DIFFERENCE]->ShownBox();
    // Pixels per world unit, apart for each axis. World y grows upwards and widget y downwards, so
    // y is measured from maxY: in a view 300 high showing y from 0 to 6, perY is 50, y = 6 lands
    // on row 0 and y = 0 on row 300.
    const double perX = view.width() / (box.maxX - box.minX), perY = view.height() / (box.maxY - box.minY);
    const CompactMesh& mesh = scene.mesh;
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(VEXA_ONLY, 2));
    painter.setBrush(Qt::NoBrush);
    for (int32_t t = onlyInSweep; t < scene.TriangleCount(); ++t) {
        const TriangleRecord& r = mesh.triangles[static_cast<size_t>(t)];
        QPolygonF corners;
        for (int32_t v : {r.i, r.j, r.k})
            corners << QPointF((mesh.xs[v] - box.minX) * perX, (box.maxY - mesh.ys[v]) * perY);
        // Tested by bounding box, not by corners, so a triangle that covers the view with all its
        // corners outside is still drawn.
        if (!corners.boundingRect().intersects(QRectF(view.rect()))) continue;
        painter.drawPolygon(corners);
    }
    // The axes and the legend stay readable over the outlines.
    const SceneNavigator& navigator = *navigators[DIFFERENCE];
    // The early return above needs no such repaint, since nothing has been drawn over the overlay
    // by then.
    if (navigator.OverlayShown())
        PaintViewOverlay(painter, scene, navigator.Layers(), navigator.Shown(), box, view.width(), view.height());
}

}  // namespace delmesh
