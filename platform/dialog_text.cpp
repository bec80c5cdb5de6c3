/*
 * Renders a dialog as text by walking its controls in order and looking up edit contents by id.
 * Buttons and icons leave no trace in the output.
 */
#include <delmesh/platform/dialog_text.h>

namespace delmesh {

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
                // The edit box was consumed with its label; without this skip it would be printed
                // again as "id: value".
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

std::string DialogText(ModalDialog& dialog)
{
    DialogItemTexts controls;
    // Must run before rendering, since it fills the items that DialogAsText looks up.
    dialog.OnInitDialog(controls);
    return DialogAsText(dialog.Template(), controls.items);
}

}  // namespace delmesh
