/*
 * Runs the view's menu commands without a screen and turns the dialogs they show into exit
 * statuses. The constructor picks an image window or a blank one, Load answers the file dialog and
 * issues the load command, Run issues a further command, and SaveImage writes the picture. Load
 * must come first, since the other commands work on the view's points.
 */
#include "cli/command_view_session.h"

#include <cstdio>

#include "app/resources.h"

namespace {

// Exactly three conversions must succeed: "1024x768" gives three, "1024" one, and "1024x768px"
// four. width and height are written only on success. A negative number such as -1 wraps to a huge
// unsigned value and fails the upper limit.
bool ParseSize(const std::string& text, int& width, int& height)
{
    unsigned w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%u%c%u%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

void AddViewOptions(CLI::App* command, ViewOptions& options, bool draws)
{
    command->add_option("INPUT", options.input, "point file (.pnt or .dat)")->required();
    command->add_option("--format", options.format, "read INPUT as pnt or dat, whatever its extension")
        ->check(CLI::IsMember({"pnt", "dat"}));
    if (!draws) return;
    command->add_option("--image", options.image, "write the drawing as a PNG file");
    command->add_option("--size", options.size, "drawing area in pixels, WxH")
        ->capture_default_str()
        ->check([](const std::string& text) {
            int w, h;
            return ParseSize(text, w, h) ? std::string() : std::string("size must be WxH, each 1 to 16384");
        });
}

ViewSession::ViewSession(const ViewOptions& options, ViewSettings settings)
    : options(options), dialogs(stdout, stderr, "delmesh: ")
{
    int width = 1024, height = 768;
    // If the text does not parse, 1024 by 768 stays in force.
    ParseSize(options.size, width, height);
    Window* window;
    if (options.image.empty()) {
        blank = std::make_unique<BlankWindow>(width, height);
        window = blank.get();
    } else {
        picture = std::make_unique<HeadlessWindow>(width, height);
        window = picture.get();
    }
    // The view is built last because it is handed the window and the dialogs, and as the last
    // member it is destroyed before them.
    view = std::make_unique<CDelmeshView>(*window, dialogs, std::move(settings));
}

bool ViewSession::Load(int& exitStatus)
{
    bool dat = options.format.empty() ? PointFormatForPath(options.input) == PointFormat::Dat : options.format == "dat";
    // The answer must be in place before the command runs, because the command opens the file
    // dialog.
    dialogs.AnswerFileDialog(options.input);
    view->OnCommand(dat ? ID_LOAD_DAT : ID_LOAD_PNT);
    if (dialogs.WarningShown()) {
        exitStatus = 1;
        return false;
    }
    // The repaint the load asked for, as the message loop would run it
    // before the next command.
    if (picture) picture->DispatchPaint(*view);
    return true;
}

bool ViewSession::Run(int commandId, int& exitStatus)
{
    // Messages of earlier commands stay in the list, so only those added from this index on are
    // judged.
    size_t before = dialogs.messages.size();
    view->OnCommand(commandId);
    for (size_t m = before; m < dialogs.messages.size(); ++m) {
        const HeadlessDialogs::ShownMessage& message = dialogs.messages[m];
        if (message.text == POINTS_NOT_LOADED) {
            ReportFailure(exitStatus, options.input + ": no points to work on");
            return false;
        }
        if ((message.style & MESSAGE_ICON_WARNING) == MESSAGE_ICON_WARNING) {
            exitStatus = 1;
            return false;
        }
    }
    return true;
}

bool ViewSession::SaveImage(int& exitStatus)
{
    if (!picture) return true;
    std::string error;
    if (!picture->SavePng(options.image, &error)) {
        ReportFailure(exitStatus, error);
        return false;
    }
    std::printf("wrote %s\n", options.image.c_str());
    return true;
}
