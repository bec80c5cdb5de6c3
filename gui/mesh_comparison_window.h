#pragma once
// The Compare Meshes window: the sweep-line and the Vexa triangulation of
// the loaded points side by side, and beside them a view of the triangles
// that are in one and not the other (corners named by their input
// positions), with the counts of each kind. The three views zoom and pan
// together. Points in general position have one Delaunay triangulation,
// so there the difference is empty and the window says so; the triangles
// of a cocircular group are each algorithm's own choice, and where the two
// kept different copies of a point the triangles there name other points.

#include <QLabel>
#include <QWidget>
#include <array>
#include <memory>

#include <delmesh/gui/scene_navigator.h>
#include <delmesh/mesh/mesh_difference.h>
#include <delmesh/platform/qt/qt_view_widget.h>
#include <delmesh/points/point_set.h>
#include <delmesh/work/work_progress.h>
#include <delmesh/view/scene.h>

namespace delmesh {

// Both results and what differs between them, made on the worker.
struct MeshPair {
    CompactMesh sweep, vexa;
    SceneIndex sweepIndex, vexaIndex;
    // The differing triangles of both, over the sweep's points: first the
    // sweep's own, then the Vexa triangulation's.
    CompactMesh difference;
    SceneIndex differenceIndex;
    MeshDifference counts;
    WorldBox box{0.0, 0.0, 0.0, 0.0};
};

// Runs both algorithms on a copy of the points (the Vexa triangulation
// shuffles its own) and compares them; both report to progress, if given,
// and a cancel asked for there ends the work in WorkCancelled.
void MakeMeshPair(const PointSet& points, MeshPair& pair, WorkProgress* progress = nullptr);

class MeshComparisonWindow : public QWidget {
public:
    explicit MeshComparisonWindow(QWidget* parent);
    ~MeshComparisonWindow() override;

    void Show(MeshPair pair);

    QString Summary() const { return summary->text(); }
    SceneNavigator& Navigator(int pane) { return *navigators[static_cast<size_t>(pane)]; }
    const Scene& PaneScene(int pane) const { return scenes[static_cast<size_t>(pane)]; }
    // Triangles only the sweep's mesh has; the rest of the difference
    // scene's are only the Vexa mesh's.
    int32_t OnlyInSweep() const { return onlyInSweep; }

    static constexpr int SWEEP = 0, VEXA = 1, DIFFERENCE = 2;

private:
    void PaintVexaOnly(QPainter& painter) const;

    std::array<Scene, 3> scenes;
    std::array<QtViewWidget*, 3> views{};
    std::array<std::unique_ptr<SceneNavigator>, 3> navigators;
    QLabel* summary;
    int32_t onlyInSweep = 0;
};

}  // namespace delmesh
