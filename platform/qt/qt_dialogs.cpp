/*
 * Answers the program's requests for files, messages, template dialogs and forms with Qt widgets,
 * each shown modally so that the call returns once the user has answered. A queue of scripted
 * answers goes first: while it holds one, a file dialog takes it unshown and a form is accepted
 * unshown. Message boxes and template dialogs do not look at the queue. The folder of a file
 * chosen by hand is kept for the next file dialog.
 */
#include <delmesh/platform/qt/qt_dialogs.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>

#include <delmesh/platform/qt/file_dialog.h>
#include <delmesh/platform/qt/template_dialog.h>

namespace delmesh {

QIcon QtDialogs::Icon(int resourceId) const
{
    // Looked up with find because operator[] would insert and cannot be used in a const method; an
    // unknown id gives a null icon.
    auto found = icons.find(resourceId);
    return found == icons.end() ? QIcon() : found->second;
}

bool QtDialogs::RunFileDialog(const FileDialogRequest& request, std::string& path)
{
    fileRequests.push_back(request);
    if (!answers.empty()) {
        // Copied out before pop_front destroys the element. A scripted path is handed back exactly
        // as queued and leaves the remembered folder alone.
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
    // Both are written only after acceptance, so cancelling keeps the caller's path and the last
    // folder. Choosing /data/a.pnt gives the path /data/a.pnt and the folder /data.
    path = chosen.absoluteFilePath().toStdString();
    folder = chosen.absolutePath().toStdString();
    return true;
}

int QtDialogs::MessageBox(const std::string& text, unsigned style)
{
    const bool warning = (style & MESSAGE_ICON_WARNING) == MESSAGE_ICON_WARNING;
    if ((style & MESSAGE_YES_NO_CANCEL) == MESSAGE_YES_NO_CANCEL) {
        // Save / Discard / Cancel: closing the box cancels.
        QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Question, QString::fromStdString(caption),
                        QString::fromStdString(text), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                        owner);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        // Alt+S and Alt+D answer as the underlined letters say; the style's
        // own texts carry no mnemonics on every desktop.
        box.button(QMessageBox::Save)->setText("&Save");
        box.button(QMessageBox::Discard)->setText("&Discard");
        box.exec();
        // Escape and the title bar count as the escape button, so they fall through both
        // comparisons to IDCANCEL.
        QAbstractButton* chosen = box.clickedButton();
        if (chosen == box.button(QMessageBox::Save)) return IDYES;
        if (chosen == box.button(QMessageBox::Discard)) return IDNO;
        return IDCANCEL;
    }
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
    // Filled before exec, so the dialog first appears with its figures in place. The result is the
    // id given to done(): the default button's own, or IDCANCEL.
    dialog.OnInitDialog(shown);
    return shown.exec();
}

bool QtDialogs::RunForm(FormRequest& form)
{
    // The waiting answer is not consumed; it stays for the next file dialog.
    if (!answers.empty()) return true;
    QDialog dialog(owner);
    dialog.setWindowTitle(QString::fromStdString(form.title));
    // Wide enough for its title and a ten-digit seed.
    dialog.setMinimumWidth(320);
    auto* layout = new QFormLayout(&dialog);
    std::vector<QWidget*> inputs;
    for (const FormField& field : form.fields) {
        QWidget* input = nullptr;
        if (field.choices.empty()) {
            auto* edit = new QLineEdit(QString::fromStdString(field.value), &dialog);
            input = edit;
        } else {
            auto* combo = new QComboBox(&dialog);
            for (const std::string& choice : field.choices) combo->addItem(QString::fromStdString(choice));
            // The box is not editable, so a value missing from the choices leaves the first one
            // selected.
            combo->setCurrentText(QString::fromStdString(field.value));
            input = combo;
        }
        input->setObjectName(QString::fromStdString(field.label));
        layout->addRow(QString::fromStdString(field.label), input);
        // One input per field in the same order, so inputs[f] belongs to fields[f] below. The
        // dialog owns the widgets.
        inputs.push_back(input);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addRow(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    for (size_t f = 0; f < form.fields.size(); ++f) {
        if (auto* edit = qobject_cast<QLineEdit*>(inputs[f]))
            form.fields[f].value = edit->text().trimmed().toStdString();
        else if (auto* combo = qobject_cast<QComboBox*>(inputs[f]))
            form.fields[f].value = combo->currentText().toStdString();
    }
    return true;
}

}  // namespace delmesh
