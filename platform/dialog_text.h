#pragma once
// A dialog as plain text, for front ends without windows: each static text
// with the contents of the edit box after it, one per line.

#include <map>
#include <string>

#include <delmesh/platform/dialogs.h>

namespace delmesh {

// Collects what a dialog writes into its edit boxes.
class DialogItemTexts : public DialogControls {
public:
    void SetDlgItemText(int id, const std::string& text) override { items[id] = text; }
    std::map<int, std::string> items;
};

// A filled-in dialog as lines of text: each label with the edit box that
// follows it as "label: value", any other label on its own line.
std::string DialogAsText(const DialogTemplate& dialog, const std::map<int, std::string>& items);

// Initialises the dialog on collected controls and renders it.
std::string DialogText(ModalDialog& dialog);

}  // namespace delmesh
