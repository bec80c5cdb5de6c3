/*
 * Shows the running work in the status bar and lets the user stop it. Show and Hide bracket a
 * piece of work; between them a timer calls Update, which reads the progress record, has Text word
 * it and sets label and button. A click on the button goes to Stop, and so does Esc while work
 * runs. Stop passes the wish on once and marks the label as stopping until the next Show. The
 * record is held by reference, so it must outlive the indicator.
 */
#include <delmesh/gui/work_indicator.h>

#include <algorithm>

#include <QAction>
#include <QLocale>
#include <QStatusBar>

namespace delmesh {

namespace {
// Often enough to look alive, seldom enough to cost the work nothing.
constexpr int REFRESH_MS = 100;

// Groups thousands in the English way whatever the user's locale, so 4096 reads "4,096".
QString Count(int64_t n) { return QLocale(QLocale::English).toString(static_cast<qlonglong>(n)); }

// The verb of a phase and what it counts; some phases know their size but
// have no point to report from until they end.
struct PhaseWords {
    const char* verb;
    const char* items;
    // False for a phase that reports only its total: Text then leaves the done count out instead
    // of showing one that stands still.
    bool counts = true;
};

PhaseWords WordsOf(WorkPhase phase)
{
    switch (phase) {
    case WorkPhase::Reading:
        return {"Reading", "points"};
    case WorkPhase::Generating:
        return {"Generating", "points"};
    case WorkPhase::Writing:
        return {"Writing", "points"};
    case WorkPhase::Sorting:
        return {"Sorting", "points", false};
    case WorkPhase::Sweeping:
        return {"Sweeping", "points"};
    case WorkPhase::Shuffling:
        return {"Shuffling", "points", false};
    case WorkPhase::Building:
        return {"Building the grid of", "points", false};
    case WorkPhase::Inserting:
        return {"Inserting", "points"};
    case WorkPhase::StressPasses:
        return {"Stress run", "passes"};
    // Idle has no words of its own and shares the fallback below the switch, "Working" with no
    // items.
    case WorkPhase::Idle:
        break;
    }
    return {"Working", ""};
}
}  // namespace

WorkIndicator::WorkIndicator(QMainWindow& frame, const WorkProgress& progress, std::function<void()> stop)
    : progress(progress),
      stop(std::move(stop)),
      label(new QLabel(frame.statusBar())),
      button(new QPushButton(frame.statusBar())),
      escape(new QAction("Stop the Work, or Clear the Selection", &frame))
{
    frame.statusBar()->addPermanentWidget(label);
    frame.statusBar()->addPermanentWidget(button);
    label->hide();
    button->hide();
    // Without this a click would take the keyboard focus away from the widget the user was working
    // in.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this, [this] { Stop(); });
    escape->setShortcut(QKeySequence(Qt::Key_Escape));
    escape->setShortcutContext(Qt::WindowShortcut);
    // Both conditions are looked up at each press, so whenIdle may be set or replaced long after
    // construction.
    connect(escape, &QAction::triggered, this, [this] {
        if (working)
            Stop();
        else if (whenIdle)
            whenIdle();
    });
    // The action sits in no menu here; a window shortcut fires only once its action belongs to a
    // widget of that window.
    frame.addAction(escape);
    timer.setInterval(REFRESH_MS);
    connect(&timer, &QTimer::timeout, this, [this] { Update(); });
}

void WorkIndicator::Show()
{
    // Reset before Update runs, or the first text would still end in the last run's " - stopping".
    stopping = false;
    // Update only ever widens the label, so the width gained in the last run is given up here.
    label->setMinimumWidth(0);
    Update();
    label->show();
    button->show();
    working = true;
    timer.start();
}

void WorkIndicator::Hide()
{
    timer.stop();
    working = false;
    label->hide();
    button->hide();
}

void WorkIndicator::Stop()
{
    // Button and Esc can both be pressed again while the work winds down; only the first press
    // reaches the callback. The flag is set before the call, so a press arriving during it returns
    // here too.
    if (stopping) return;
    stopping = true;
    if (stop) stop();
    Update();
}

void WorkIndicator::Update()
{
    // The fields are loaded one by one with no ordering between them, so a text may mix two
    // moments. That is enough for a display, which the next tick replaces.
    const WorkPhase phase = progress.phase.load(std::memory_order_relaxed);
    button->setText(phase == WorkPhase::StressPasses ? "Stop" : "Cancel");
    label->setText(
        Text(phase, progress.done.load(std::memory_order_relaxed), progress.total.load(std::memory_order_relaxed),
             stopping, progress.subject.load(std::memory_order_relaxed), progress.round.load(std::memory_order_relaxed),
             progress.rounds.load(std::memory_order_relaxed)));
    // Read whole however narrow the window: the other fields give way, and
    // the label does not shrink and jump while the numbers change.
    label->setMinimumWidth(std::max(label->minimumWidth(), label->sizeHint().width()));
}

QString WorkIndicator::Text(WorkPhase phase, int64_t done, int64_t total, bool stopping, const char* subject,
                            int32_t round, int32_t rounds)
{
    // For example, Sorting with a total of 5000 gives "Sorting 5,000 points...", the stress run
    // with 12 done gives "Stress run: 12 passes", and Reading with a total of 0 gives
    // "Reading...".
    const PhaseWords words = WordsOf(phase);
    QString text;
    if (subject) {
        text = subject;
        if (rounds > 0) text += QString(", run %1 of %2").arg(round).arg(rounds);
        // Between phases there is no verb to show, so the subject stands alone: "Comparing cgal,
        // run 2 of 3...".
        if (phase == WorkPhase::Idle) return text + (stopping ? "... - stopping" : "...");
        text += ": ";
    }
    text += words.verb;
    if (phase == WorkPhase::StressPasses)
        text += QString(": %1 %2").arg(Count(done), words.items);
    else if (total > 0 && !words.counts)
        text += QString(" %1 %2...").arg(Count(total), words.items);
    else if (total > 0)
        text += QString(" %1 / %2 %3").arg(Count(done), Count(total), words.items);
    else
        text += "...";
    if (stopping) text += " - stopping";
    return text;
}

}  // namespace delmesh
