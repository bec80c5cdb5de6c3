#pragma once
// The progress of whatever a command is doing (reading, sorting, sweeping,
// inserting, writing), shown on stderr while it takes longer than a second,
// when stderr is a terminal: logs and pipes see nothing of it. The commands
// hand CommandProgress() to the work; it is null when nothing is shown, so
// that unwatched work runs exactly as it always did.

#include <delmesh/work/work_progress.h>

namespace delmesh {

// Starts the line's drawing for the command about to run; the object ends it.
class ProgressLine {
public:
    ProgressLine();
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
};

// The record the running command's work reports to; null when no line is
// shown.
WorkProgress* CommandProgress();

// Clears the line and draws it no more: called before anything else is
// written to stderr, so that a status line or an error never lands inside
// it.
void EndProgressLine();

}  // namespace delmesh
