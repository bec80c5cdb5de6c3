#pragma once
// The dialogs the commands open: the open and save file dialogs, the message
// box and modal dialogs built from a template.

#include <string>
#include <vector>

#include <delmesh/platform/dialog_template.h>

namespace delmesh {

enum class FileDialogKind { Open, Save };

// File dialog flags.
constexpr unsigned FILE_DIALOG_HIDE_READ_ONLY = 0x0004;
// A save dialog asks before it lets the user pick an existing file.
constexpr unsigned FILE_DIALOG_OVERWRITE_PROMPT = 0x0002;

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    std::string defaultExtension;  // without the dot, added to a name typed without one
    std::string fileName;          // initial name
    std::string filter;            // "description|pattern|description|pattern..."
    unsigned flags = 0;
};

struct FileFilterEntry {
    std::string description;
    std::string pattern;  // patterns of one entry are separated by ';'
};

// Splits the bar-separated filter notation into its entries; a trailing bar
// or a description without a pattern ends the list.
std::vector<FileFilterEntry> ParseFileFilter(const std::string& filter);

// Message box styles: the buttons, plus an icon.
constexpr unsigned MESSAGE_OK = 0x0000;
constexpr unsigned MESSAGE_YES_NO_CANCEL = 0x0003;
constexpr unsigned MESSAGE_ICON_WARNING = 0x0030;
// What a Yes/No/Cancel box answers (with IDCANCEL).
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The controls of a dialog that is being opened.
class DialogControls {
public:
    virtual ~DialogControls() = default;
    virtual void SetDlgItemText(int id, const std::string& text) = 0;
};

// A modal dialog of the system: its template and what it puts into its
// controls before it is shown.
class ModalDialog {
public:
    virtual ~ModalDialog() = default;
    virtual const DialogTemplate& Template() const = 0;
    // Returns 1 when the platform is to set the focus itself.
    virtual int OnInitDialog(DialogControls& controls) = 0;
};

// A few values asked for at once: each field a whole number typed in, or
// one of its choices.
struct FormField {
    std::string label;
    std::vector<std::string> choices;  // empty: a number typed in
    std::string value;                 // shown first; what the user left on OK
};
struct FormRequest {
    std::string title;
    std::vector<FormField> fields;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Shows the form; true with the values as the user left them when
    // confirmed, false when cancelled. Without a screen the form is accepted
    // as it is shown.
    virtual bool RunForm(FormRequest&) { return true; }

    // Returns true and the full path of the chosen file when the user
    // confirmed; false when the dialog was cancelled.
    virtual bool RunFileDialog(const FileDialogRequest& request, std::string& path) = 0;

    // The caption is always the application's title. Returns the id of the
    // button that closed it.
    virtual int MessageBox(const std::string& text, unsigned style = MESSAGE_OK) = 0;

    // Shows the dialog and waits until it is closed; returns the id of the
    // button that closed it.
    virtual int DoModal(ModalDialog& dialog) = 0;
};

}  // namespace delmesh
