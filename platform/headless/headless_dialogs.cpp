/*
 * Answers dialogs without a user and records each request. File dialogs take their result from a
 * queue of prepared answers; message boxes and modal dialogs are written to the output streams
 * that are set, and close with IDOK. A modal dialog's texts are collected first and then rendered
 * by DialogAsText, for both the record and the output.
 */
#include "platform/headless/headless_dialogs.h"

namespace {

class ControlTexts : public DialogControls {
public:
    void SetDlgItemText(int id, const std::string& text) override { items[id] = text; }
    std::map<int, std::string> items;
};

}  // namespace

bool HeadlessDialogs::RunFileDialog(const FileDialogRequest& request, std::string& path)
{
    fileRequests.push_back(request);
    // An exhausted queue counts as cancelling, and so does a queued answer without a value; path
    // is left untouched in both cases.
    if (answers.empty()) return false;
    std::optional<std::string> answer = answers.front();
    answers.pop_front();
    if (!answer) return false;
    path = *answer;
    return true;
}

int HeadlessDialogs::MessageBox(const std::string& text, unsigned style)
{
    messages.push_back({text, style});
    // The icon style spans two bits, so both have to be set: a style with just 0x0010 is no
    // warning and goes to out, without the prefix.
    bool warning = (style & MESSAGE_ICON_WARNING) == MESSAGE_ICON_WARNING;
    if (warning && err)
        std::fprintf(err, "%s%s\n", errPrefix.c_str(), text.c_str());
    else if (!warning && out)
        std::fprintf(out, "%s\n", text.c_str());
    return IDOK;
}

int HeadlessDialogs::DoModal(ModalDialog& dialog)
{
    ControlTexts controls;
    dialog.OnInitDialog(controls);
    const DialogTemplate& t = dialog.Template();
    ShownDialog shown{t.id, controls.items, DialogAsText(t, controls.items)};
    if (out) std::fputs(shown.text.c_str(), out);
    // Comes after the text has been written, because the move may leave shown empty.
    dialogs.push_back(std::move(shown));
    return IDOK;
}

bool HeadlessDialogs::WarningShown() const
{
    for (const ShownMessage& m : messages)
        if ((m.style & MESSAGE_ICON_WARNING) == MESSAGE_ICON_WARNING) return true;
    return false;
}

std::string DialogAsText(const DialogTemplate& dialog, const std::map<int, std::string>& items)
{
    std::string text;
    const std::vector<DialogControl>& controls = dialog.controls;
    for (size_t c = 0; c < controls.size(); ++c) {
        const DialogControl& control = controls[c];
        if (control.kind == ControlKind::Static) {
            text += control.text;
            if (c + 1 < controls.size() && controls[c + 1].kind == ControlKind::Edit) {
                auto item = items.find(controls[c + 1].id);
                text += ": ";
                if (item != items.end()) text += item->second;
                ++c;
            }
            text += '\n';
        } else if (control.kind == ControlKind::Edit) {
            auto item = items.find(control.id);
            text += std::to_string(control.id) + ": " + (item != items.end() ? item->second : std::string()) + '\n';
        }
    }
    return text;
}
