#include "platform/qt/qt_dialogs.h"

#include <QFileInfo>
#include <QMessageBox>

#include "platform/qt/file_dialog.h"
#include "platform/qt/template_dialog.h"

QIcon QtDialogs::Icon(int resourceId) const
{
    auto found = icons.find(resourceId);
    return found == icons.end() ? QIcon() : found->second;
}

bool QtDialogs::RunFileDialog(const FileDialogRequest& request, std::string& path)
{
    fileRequests.push_back(request);
    if (!answers.empty()) {
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        if (!answer) return false;
        path = *answer;
        return true;
    }
    std::unique_ptr<QFileDialog> dialog = MakeFileDialog(request, owner);
    if (!folder.empty()) dialog->setDirectory(QString::fromStdString(folder));
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
    const QFileInfo chosen(dialog->selectedFiles().first());
    path = chosen.absoluteFilePath().toStdString();
    folder = chosen.absolutePath().toStdString();
    return true;
}

int QtDialogs::MessageBox(const std::string& text, unsigned style)
{
    const bool warning = (style & MESSAGE_ICON_WARNING) == MESSAGE_ICON_WARNING;
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::NoIcon, QString::fromStdString(caption),
                    QString::fromStdString(text), QMessageBox::Ok, owner);
    box.exec();
    // A box with only an OK button answers OK however it is closed.
    return IDOK;
}

int QtDialogs::DoModal(ModalDialog& dialog)
{
    TemplateDialog shown(
        dialog.Template(), [this](int id) { return Icon(id); }, owner);
    dialog.OnInitDialog(shown);
    return shown.exec();
}
