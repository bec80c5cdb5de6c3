#pragma once
// The dialogs on Qt widgets: QFileDialog, QMessageBox with the application's
// title as caption, and modal dialogs built from their templates. File
// dialogs can be answered from a script instead (tests, and the workbench's
// command line), exactly as the scripted dialogs answer them.

#include <QIcon>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <delmesh/platform/dialogs.h>

namespace delmesh {

class QtDialogs : public Dialogs {
public:
    explicit QtDialogs(std::string caption) : caption(std::move(caption)) {}

    // The window the dialogs stay in front of.
    void SetOwner(QWidget* window) { owner = window; }
    void SetIcon(int resourceId, const QIcon& icon) { icons[resourceId] = icon; }
    QIcon Icon(int resourceId) const;

    // The folder the next file dialog opens in; the one a file was last
    // chosen from. Empty: the current directory.
    void SetFolder(const std::string& path) { folder = path; }
    const std::string& Folder() const { return folder; }

    // The next file dialog is not shown but picks this path, or is cancelled.
    void AnswerFileDialog(const std::string& path) { answers.emplace_back(path); }
    void CancelFileDialog() { answers.emplace_back(std::nullopt); }

    bool RunFileDialog(const FileDialogRequest& request, std::string& path) override;
    int MessageBox(const std::string& text, unsigned style = MESSAGE_OK) override;
    int DoModal(ModalDialog& dialog) override;
    // Accepted as shown while scripted file answers wait: a script that
    // chooses a command with a form gets the command's defaults.
    bool RunForm(FormRequest& form) override;

    // Every file dialog asked for, shown or answered from the script.
    std::vector<FileDialogRequest> fileRequests;

private:
    std::string caption;
    QPointer<QWidget> owner;
    std::map<int, QIcon> icons;
    std::deque<std::optional<std::string>> answers;
    std::string folder;
};

}  // namespace delmesh
