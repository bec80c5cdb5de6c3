#pragma once
// The running command in the status bar: what it is doing and how far it has
// come ("Sweeping 1,234,000 / 10,000,000 points"), read from its progress
// record a few times a second, and a button that stops it, which Esc
// presses as well; while no work runs, Esc goes to whenIdle. The stress run, which only ends when the user ends it,
// counts passes and offers Stop.

#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QString>
#include <QTimer>
#include <functional>

#include <delmesh/work/work_progress.h>

namespace delmesh {

class WorkIndicator : public QObject {
public:
    WorkIndicator(QMainWindow& frame, const WorkProgress& progress, std::function<void()> stop);

    void Show();
    void Hide();

    // What the label says for the record as it is now; a subject (and its
    // round of rounds, when counted) goes first: "Comparing cgal, run 2 of
    // 3: Inserting 4,096 / 10,000 points".
    static QString Text(WorkPhase phase, int64_t done, int64_t total, bool stopping, const char* subject = nullptr,
                        int32_t round = 0, int32_t rounds = 0);

    // What Esc does while no work runs; one action holds the key, since Qt
    // runs neither of two that hold it.
    std::function<void()> whenIdle;

    QLabel& Label() { return *label; }
    QPushButton& StopButton() { return *button; }

private:
    void Update();
    void Stop();

    const WorkProgress& progress;
    std::function<void()> stop;
    QLabel* label;
    QPushButton* button;
    QAction* escape;
    QTimer timer;
    bool stopping = false;
    bool working = false;
};

}  // namespace delmesh
