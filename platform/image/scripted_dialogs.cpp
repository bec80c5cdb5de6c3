/*
 * Answers dialogs at once instead of waiting for a user, and records each request, message and
 * dialog. File dialogs take queued answers in order, one per call.
 */
#include <delmesh/platform/image/scripted_dialogs.h>

namespace delmesh {

namespace {

}  // namespace

bool ScriptedDialogs::RunFileDialog(const FileDialogRequest& request, std::string& path)
{
    // Recorded before any answer is looked up, so cancelled requests are kept too.
    fileRequests.push_back(request);
    if (answers.empty()) return false;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    // A queued cancellation is used up like a path, and path stays unchanged.
    if (!answer) return false;
    path = *answer;
    return true;
}

int ScriptedDialogs::MessageBox(const std::string& text, unsigned style)
{
    messages.push_back({text, style});
    bool warning = (style & MESSAGE_ICON_WARNING) == MESSAGE_ICON_WARNING;
    if (warning && err)
        std::fprintf(err, "%s%s\n", errPrefix.c_str(), text.c_str());
    else if (!warning && out)
        std::fprintf(out, "%s\n", text.c_str());
    // The answer is IDOK whatever buttons the style asks for.
    return IDOK;
}

int ScriptedDialogs::DoModal(ModalDialog& dialog)
{
    DialogItemTexts controls;
    // Filling the controls comes first, because the printed text is built from what the dialog put
    // there.
    dialog.OnInitDialog(controls);
    const DialogTemplate& t = dialog.Template();
    ShownDialog shown{t.id, controls.items, DialogAsText(t, controls.items)};
    if (out) std::fputs(shown.text.c_str(), out);
    dialogs.push_back(std::move(shown));
    return IDOK;
}

bool ScriptedDialogs::WarningShown() const
{
    for (const ShownMessage& m : messages)
        if ((m.style & MESSAGE_ICON_WARNING) == MESSAGE_ICON_WARNING) return true;
    return false;
}

}  // namespace delmesh
