/*
 * Keeps a position in a recorded run and shows the frame for it, both in the navigator's picture
 * and in a dock of controls. Moves made by button, key, slider or timer all end in ShowEvent,
 * which clamps the position, fetches the frame, refreshes the controls and gives the navigator a
 * new drawing callback. Start has to supply a run first; without one the moves do nothing. The
 * callback reads the points and the frame through this object, so Leave and the destructor take it
 * back from the navigator before that data goes.
 */
#include <delmesh/gui/watch_player.h>

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

namespace delmesh {

namespace {
// Playback moves in ticks of this many milliseconds, a few events each.
constexpr int TICK_MS = 40;

// Groups digits the English way whatever the system's locale: 1234567 becomes 1,234,567.
QString Thousands(int64_t n) { return QLocale(QLocale::English).toString(static_cast<qlonglong>(n)); }
}  // namespace

// The order matters: an index here is also the index in the speed box, and the constructor picks
// its default by position.
const std::vector<int>& WatchPlayer::Speeds()
{
    static const std::vector<int> speeds = {1, 2, 5, 20, 100, 500};
    return speeds;
}

WatchPlayer::WatchPlayer(QMainWindow& frameWindow, SceneNavigator& navigator) : navigator(navigator)
{
    timer.setInterval(TICK_MS);
    connect(&timer, &QTimer::timeout, this, [this] { Tick(); });
    BuildDock(frameWindow);
    InstallKeys(frameWindow);
    // Needs the speed box that BuildDock makes. The entry is 20 events a tick, or 500 steps a
    // second.
    SetSpeed(Speeds()[3]);
}

// Unlike Leave, this neither hides the dock nor calls left. The dock and the key actions are
// children of the window, which deletes them.
WatchPlayer::~WatchPlayer()
{
    // The navigator may outlive this; it must not call back into it.
    if (run) {
        navigator.leftRight = nullptr;
        navigator.SetPicture({});
    }
}

void WatchPlayer::BuildDock(QMainWindow& frameWindow)
{
    dock = new QDockWidget("Watch", &frameWindow);
    // Qt's saving and restoring of a window layout finds docks by this name.
    dock->setObjectName("WatchDock");
    // The user cannot close, float or move the dock, so it goes away only through Leave.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto* body = new QWidget(dock);
    auto button = [body](const QString& label, const QString& tip) {
        auto* b = new QPushButton(label, body);
        b->setToolTip(tip);
        // The keys belong to the playback, not to a focused button.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    QPushButton* start = button("|<", "Start (Ctrl+Home)");
    QPushButton* previousPoint = button("<<", "Previous point (Ctrl+Left)");
    QPushButton* back = button("<", "Step back (Left)");
    play = button("Play", "Play or pause (Space)");
    QPushButton* forward = button(">", "Step forward (Right)");
    QPushButton* nextPoint = button(">>", "Next point (Ctrl+Right)");
    QPushButton* end = button(">|", "End (Ctrl+End)");
    QPushButton* stop = button("Stop", "Back to the result (Esc)");
    connect(start, &QPushButton::clicked, this, [this] { ToStart(); });
    connect(previousPoint, &QPushButton::clicked, this, [this] { PreviousPoint(); });
    connect(back, &QPushButton::clicked, this, [this] { StepBack(); });
    connect(play, &QPushButton::clicked, this, [this] { PlayPause(); });
    connect(forward, &QPushButton::clicked, this, [this] { StepForward(); });
    connect(nextPoint, &QPushButton::clicked, this, [this] { NextPoint(); });
    connect(end, &QPushButton::clicked, this, [this] { ToEnd(); });
    connect(stop, &QPushButton::clicked, this, [this] { Leave(); });
    speed = new QComboBox(body);
    speed->setFocusPolicy(Qt::NoFocus);
    // Steps, as the manual and the step text call them.
    for (int s : Speeds()) speed->addItem(QString("%1 steps/s").arg(s * 1000 / TICK_MS));
    // Sent only when the user picks an entry, so SetSpeed can set the index without being called
    // again.
    connect(speed, &QComboBox::activated, this, [this](int index) { SetSpeed(Speeds()[static_cast<size_t>(index)]); });
    slider = new QSlider(Qt::Horizontal, body);
    slider->setFocusPolicy(Qt::NoFocus);
    connect(slider, &QSlider::valueChanged, this, [this](int value) {
        // A value equal to the current event needs no new frame.
        if (value != event) ShowEvent(value);
    });
    position = new QLabel(body);
    counters = new QLabel(body);
    text = new QLabel(body);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(start), static_cast<QWidget*>(previousPoint), static_cast<QWidget*>(back),
                       static_cast<QWidget*>(play), static_cast<QWidget*>(forward), static_cast<QWidget*>(nextPoint),
                       static_cast<QWidget*>(end)})
        buttons->addWidget(w);
    buttons->addWidget(speed);
    buttons->addStretch(1);
    buttons->addWidget(position);
    buttons->addWidget(stop);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(6, 2, 6, 4);
    layout->addLayout(buttons);
    // A row of its own: the whole width for the whole run.
    layout->addWidget(slider);
    layout->addWidget(text);
    layout->addWidget(counters);
    dock->setWidget(body);
    frameWindow.addDockWidget(Qt::BottomDockWidgetArea, dock);
    dock->hide();
}

// The actions stay disabled until Start, so these keys are free for other uses while no run is
// played. Plain Left and Right are not here: they arrive through the navigator's leftRight.
void WatchPlayer::InstallKeys(QMainWindow& frameWindow)
{
    auto add = [&](QKeySequence key, std::function<void()> act) {
        auto* action = new QAction(&frameWindow);
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        // This player is the connection's context, so an action that outlives it calls nothing.
        connect(action, &QAction::triggered, this, std::move(act));
        frameWindow.addAction(action);
        keys.push_back(action);
    };
    add(QKeySequence(Qt::Key_Space), [this] { PlayPause(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Right), [this] { NextPoint(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Left), [this] { PreviousPoint(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { ToStart(); });
    add(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { ToEnd(); });
}

// The run must not be null. Starting over a run already being played replaces it without calling
// left.
void WatchPlayer::Start(std::shared_ptr<const WatchRecording> next)
{
    timer.stop();
    run = std::move(next);
    points = PointsOf(*run);
    // Changing the range can move the slider's value, which would call ShowEvent in the middle of
    // the setup.
    slider->blockSignals(true);
    // The slider uses event numbers directly, with -1 for the start: 1000 events give -1 to 999,
    // and an empty run gives -1 to -1.
    slider->setRange(-1, static_cast<int>(std::max<int64_t>(run->EventCount() - 1, -1)));
    slider->blockSignals(false);
    navigator.leftRight = [this](int direction) {
        direction > 0 ? StepForward() : StepBack();
        return true;
    };
    for (QAction* key : keys) key->setEnabled(true);
    const WatchedAlgorithm algorithm = run->Algorithm();
    navigator.SetPicture([this, algorithm](DeviceContext& dc, const WorldBox& visible, int width, int height) {
        DrawWatchFrame(dc, points, algorithm, frame, visible, width, height);
    });
    dock->setWindowTitle(algorithm == WatchedAlgorithm::Sweep ? "Watch Sweep" : "Watch Vexa");
    dock->show();
    ShowEvent(-1);
}

void WatchPlayer::Leave()
{
    if (!run) return;
    timer.stop();
    // Taken away before the frame and points are cleared, because the drawing callback reads them.
    navigator.SetPicture({});
    navigator.leftRight = nullptr;
    for (QAction* key : keys) key->setEnabled(false);
    dock->hide();
    run.reset();
    frame = WatchFrame{};
    points = WatchPoints{};
    event = -1;
    // Called last, when Active is already false, so the handler may start another run.
    if (left) left();
}

// The one place where the position changes during a run. Requests beyond either end are clamped,
// so the step and jump methods need no range checks. The timer is left alone: a step or a slider
// move during playback carries on from the new place.
void WatchPlayer::ShowEvent(int64_t e)
{
    if (!run) return;
    event = std::clamp<int64_t>(e, -1, run->EventCount() - 1);
    frame = run->FrameAt(event);
    UpdateControls();
    navigator.SetPicture(
        [this, algorithm = run->Algorithm()](DeviceContext& dc, const WorldBox& visible, int width, int height) {
            DrawWatchFrame(dc, points, algorithm, frame, visible, width, height);
        });
}

// Needs a run; its callers check for one.
void WatchPlayer::UpdateControls()
{
    // Without this the slider would report a change made by the program as if the user had moved
    // it.
    slider->blockSignals(true);
    slider->setValue(static_cast<int>(event));
    slider->blockSignals(false);
    // Counted from one, so the start reads as event 0 and the last event as the total.
    position->setText(QString("event %1 of %2").arg(Thousands(event + 1), Thousands(run->EventCount())));
    QStringList parts;
    for (const WatchCounter& c : frame.counters)
        parts << QString("%1 %2").arg(QString::fromStdString(c.first), Thousands(c.second));
    counters->setText(parts.join(QStringLiteral(" \u00b7 ")));
    text->setText(QString::fromStdString(frame.text));
    play->setText(timer.isActive() ? "Pause" : "Play");
}

void WatchPlayer::StepForward()
{
    if (run) ShowEvent(event + 1);
}

void WatchPlayer::StepBack()
{
    if (run) ShowEvent(event - 1);
}

void WatchPlayer::NextPoint()
{
    if (run) ShowEvent(run->NextInsertion(event));
}

void WatchPlayer::PreviousPoint()
{
    if (run) ShowEvent(run->PreviousInsertion(event));
}

void WatchPlayer::ToStart() { ShowEvent(-1); }

void WatchPlayer::ToEnd()
{
    if (run) ShowEvent(run->EventCount() - 1);
}

// The label is refreshed after the timer has changed, since UpdateControls reads Play or Pause
// from the timer.
void WatchPlayer::PlayPause()
{
    if (!run) return;
    if (timer.isActive()) {
        timer.stop();
    } else {
        // Played from the end, it starts over.
        if (event >= run->EventCount() - 1) ShowEvent(-1);
        timer.start();
    }
    UpdateControls();
}

// Values below 1 become 1. A speed missing from Speeds still applies, but the box keeps showing
// its previous entry.
void WatchPlayer::SetSpeed(int eventsPerTickNext)
{
    eventsPerTick = std::max(1, eventsPerTickNext);
    const auto& speeds = Speeds();
    const auto found = std::find(speeds.begin(), speeds.end(), eventsPerTick);
    if (found != speeds.end()) speed->setCurrentIndex(static_cast<int>(found - speeds.begin()));
}

void WatchPlayer::Tick()
{
    if (!run) return timer.stop();
    // The last tick may be shorter: at event 995 of 1000 with 20 a tick, it shows 999 and stops.
    ShowEvent(std::min(event + eventsPerTick, run->EventCount() - 1));
    if (event >= run->EventCount() - 1) {
        timer.stop();
        // ShowEvent set the label while the timer was still running, so it has to be set again to
        // read Play.
        UpdateControls();
    }
}

}  // namespace delmesh
