#pragma once
// The commands that drive the view run it on the headless platform: the
// input is "loaded" through the view's own load command with the file dialog
// answered by the argument, the command runs as if chosen from the menu, and
// the drawing is taken from the window's image. Without --image the drawing
// goes to a blank window and costs nothing.

#include <memory>
#include <string>

#include "app/delmesh_view.h"
#include "cli/commands.h"
#include "platform/headless/blank_window.h"
#include "platform/headless/headless_dialogs.h"
#include "platform/headless/headless_window.h"

struct ViewOptions {
    std::string input;
    std::string image;  // empty: no picture written
    std::string size = "1024x768";
    std::string format;  // "pnt", "dat" or empty (by extension)
};

// INPUT, --format and, when drawn, --image and --size.
void AddViewOptions(CLI::App* command, ViewOptions& options, bool draws);

class ViewSession {
public:
    ViewSession(const ViewOptions& options, ViewSettings settings = {});

    // Each returns false once a step failed; the failure is then on stderr
    // and the exit status is 1.
    bool Load(int& exitStatus);
    bool Run(int commandId, int& exitStatus);
    bool SaveImage(int& exitStatus);

    CDelmeshView& View() { return *view; }
    HeadlessDialogs& Dialogs() { return dialogs; }

private:
    ViewOptions options;
    std::unique_ptr<HeadlessWindow> picture;
    std::unique_ptr<BlankWindow> blank;
    HeadlessDialogs dialogs;
    std::unique_ptr<CDelmeshView> view;
};
