#pragma once
// Dialogs without a screen: file dialogs answered from a script (the command
// line's arguments, or a test), message boxes and result dialogs printed as
// text and remembered.

#include <cstdio>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <delmesh/platform/dialog_text.h>
#include <delmesh/platform/dialogs.h>

namespace delmesh {

class ScriptedDialogs : public Dialogs {
public:
    // Messages and dialogs go to out; messages with the warning icon go to
    // err, after errPrefix. Either may be null for silence.
    ScriptedDialogs(std::FILE* out = nullptr, std::FILE* err = nullptr, std::string errPrefix = "")
        : out(out), err(err), errPrefix(std::move(errPrefix))
    {
    }

    // The next file dialog picks this path; one not answered is cancelled.
    void AnswerFileDialog(const std::string& path) { answers.emplace_back(path); }
    void CancelFileDialog() { answers.emplace_back(std::nullopt); }

    bool RunFileDialog(const FileDialogRequest& request, std::string& path) override;
    int MessageBox(const std::string& text, unsigned style = MESSAGE_OK) override;
    int DoModal(ModalDialog& dialog) override;

    struct ShownMessage {
        std::string text;
        unsigned style;
    };
    struct ShownDialog {
        int templateId;
        std::map<int, std::string> items;  // edit box texts by control id
        std::string text;                  // as printed
    };

    std::vector<FileDialogRequest> fileRequests;
    std::vector<ShownMessage> messages;
    std::vector<ShownDialog> dialogs;

    bool WarningShown() const;

private:
    std::FILE* out;
    std::FILE* err;
    std::string errPrefix;
    std::deque<std::optional<std::string>> answers;
};

}  // namespace delmesh
