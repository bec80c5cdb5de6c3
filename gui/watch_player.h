#pragma once
// Plays a recorded run in the view, event by event, over its points: a dock
// below the picture with play/pause, a step either way, a jump to the next
// or the previous inserted point, to the start and to the end, the speed, a
// slider over the whole run, the counters as they stand and a line naming
// the event. The picture is the navigator's, so zoom and pan work on it as
// on any picture; the keys (Space, Left, Right, Ctrl+Left, Ctrl+Right,
// Ctrl+Home, Ctrl+End) act only while a run is played.

#include <QDockWidget>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include <delmesh/view/watch_drawing.h>
#include <delmesh/gui/scene_navigator.h>

class QAction;
class QComboBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QSlider;

namespace delmesh {

class WatchPlayer : public QObject {
public:
    WatchPlayer(QMainWindow& frame, SceneNavigator& navigator);
    ~WatchPlayer() override;

    // Shows the run at its start, paused.
    void Start(std::shared_ptr<const WatchRecording> run);
    // Back to the normal picture; nothing when no run is played.
    void Leave();
    bool Active() const { return static_cast<bool>(run); }

    // The event shown: -1 before the first.
    int64_t Event() const { return event; }
    const WatchFrame& Frame() const { return frame; }
    void ShowEvent(int64_t e);
    void StepForward();
    void StepBack();
    void NextPoint();
    void PreviousPoint();
    void ToStart();
    void ToEnd();
    void PlayPause();
    bool Playing() const { return timer.isActive(); }
    // Events a tick of playback moves on: one of Speeds().
    void SetSpeed(int eventsPerTick);
    static const std::vector<int>& Speeds();
    // One tick of playback, as the timer would make it.
    void Tick();

    QDockWidget& Dock() { return *dock; }
    QLabel& EventText() { return *text; }
    QLabel& Counters() { return *counters; }
    QSlider& Slider() { return *slider; }

    // Told when playback ends.
    std::function<void()> left;

private:
    void BuildDock(QMainWindow& frame);
    void InstallKeys(QMainWindow& frame);
    void UpdateControls();

    SceneNavigator& navigator;
    std::shared_ptr<const WatchRecording> run;
    WatchPoints points;
    WatchFrame frame;
    int64_t event = -1;
    int eventsPerTick = 1;
    QTimer timer;
    QDockWidget* dock = nullptr;
    QPushButton* play = nullptr;
    QSlider* slider = nullptr;
    QComboBox* speed = nullptr;
    QLabel* position = nullptr;
    QLabel* counters = nullptr;
    QLabel* text = nullptr;
    std::vector<QAction*> keys;
};

}  // namespace delmesh
