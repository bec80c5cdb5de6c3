#include <delmesh/platform/qt/file_dialog.h>

#include <QDir>

namespace delmesh {

QStringList NameFilters(const std::string& filter)
{
    QStringList filters;
    for (const FileFilterEntry& entry : ParseFileFilter(filter)) {
        QString description = QString::fromStdString(entry.description);
        const QString listed = QString::fromStdString(entry.pattern);
        const QString patterns = QString(listed).replace(';', ' ');
        const QString suffix = " (" + patterns + ")";
        // Qt reads the patterns from the last parentheses; "2D Points (*.pnt)"
        // already names them, and repeating them would only clutter the list
        // (and, named with semicolons, be repeated in full and cut short).
        if (description.endsWith("(" + listed + ")")) description.chop(static_cast<int>(listed.size()) + 2);
        if (description.endsWith("(" + patterns + ")"))
            filters << description;
        else
            filters << description.trimmed() + suffix;
    }
    return filters;
}

std::unique_ptr<QFileDialog> MakeFileDialog(const FileDialogRequest& request, QWidget* owner)
{
    auto dialog = std::make_unique<QFileDialog>(owner);
    const bool save = request.kind == FileDialogKind::Save;
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The overwrite question stays on only for a save request that carries the prompt flag.
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !save || !(request.flags & FILE_DIALOG_OVERWRITE_PROMPT));
    // A starting folder only; QtDialogs::RunFileDialog replaces it when it remembers one.
    dialog->setDirectory(QDir::current());
    const QStringList filters = NameFilters(request.filter);
    if (!filters.isEmpty()) dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    if (!request.fileName.empty()) dialog->selectFile(QString::fromStdString(request.fileName));
    return dialog;
}

}  // namespace delmesh
