#pragma once
// The quality of the result in a panel docked on the right: its counts, the
// minimum, maximum and mean of each measure, the hull, and the histograms
// of the angles and the radius-edge ratio. Measured on a thread of its own
// when a new result comes while the panel is open (or when it is opened),
// so that the window keeps turning at a million points.

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QObject>
#include <cstdint>
#include <functional>
#include <thread>

#include <delmesh/mesh/mesh_statistics.h>
#include <delmesh/view/scene.h>

namespace delmesh {

class StatisticsPanel : public QObject {
public:
    StatisticsPanel(const Scene& scene, QMainWindow& frame);
    ~StatisticsPanel() override;
    StatisticsPanel(const StatisticsPanel&) = delete;
    StatisticsPanel& operator=(const StatisticsPanel&) = delete;

    // Measures the scene's result when it is new and the panel is open.
    void FollowScene();
    // Returns once the measuring thread no longer reads the scene: for a
    // scene about to change.
    void ReleaseScene();

    // Whether the figures shown are those of the scene's result.
    bool Current() const { return shownGeneration == scene.generation && haveFigures; }
    const MeshStatistics& Figures() const { return figures; }
    QString Text() const { return text->text(); }
    QDockWidget& Dock() { return *dock; }

    // Told when new figures are shown.
    std::function<void()> shown;

private:
    void Show(const MeshStatistics& statistics, uint64_t generation);

    const Scene& scene;
    QDockWidget* dock;
    QLabel* text;
    QWidget* charts;
    MeshStatistics figures;
    bool haveFigures = false;
    uint64_t shownGeneration = 0;
    uint64_t measuringGeneration = 0;
    bool measuring = false;
    std::thread thread;
};

}  // namespace delmesh
