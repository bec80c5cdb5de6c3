/*
 * Keeps four text fields of the status bar, each overwritten by its own setter. The command field
 * is shared: SetCommand, SetRefused and SetWorking all write it, and SetWorking saves its text at
 * the start of work and puts it back at the end.
 */
#include <delmesh/gui/workbench_status.h>

#include <QFileInfo>

namespace delmesh {

WorkbenchStatus::WorkbenchStatus(QStatusBar& bar)
    : file(new QLabel(&bar)), counts(new QLabel(&bar)), command(new QLabel(&bar)), pointer(new QLabel(&bar))
{
    // File, counts and command sit on the left and can be selected for copying; the pointer field
    // is a permanent widget, which Qt puts on the right, where temporary messages do not cover it.
    for (QLabel* label : {file, counts, command}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        bar.addWidget(label);
    }
    bar.addPermanentWidget(pointer);
}

void WorkbenchStatus::SetFile(const std::string& path)
{
    file->setText(QFileInfo(QString::fromStdString(path)).fileName());
    file->setToolTip(QString::fromStdString(path));
}

void WorkbenchStatus::SetCounts(int64_t points, int64_t triangles, const std::string& merged)
{
    // The note starts with "; " to follow a line of its own.
    const QString note = merged.size() > 2 ? ", " + QString::fromStdString(merged.substr(2)) : QString();
    counts->setText(QString("%1 points, %2 triangles%3")
                        .arg(static_cast<qlonglong>(points))
                        .arg(static_cast<qlonglong>(triangles))
                        .arg(note));
}

void WorkbenchStatus::SetCommand(const std::string& name, double seconds, const std::string& written)
{
    QString text = QString("%1: %2 s").arg(QString::fromStdString(name)).arg(seconds, 0, 'f', 3);
    if (!written.empty()) text += ", wrote " + QString::fromStdString(written);
    command->setText(text);
}

void WorkbenchStatus::SetRefused(const std::string& name)
{
    command->setText(QString::fromStdString(name) + " refused: nothing changed");
}

void WorkbenchStatus::SetPointer(std::optional<WorldPoint> at)
{
    // Up to ten significant digits, without trailing zeros: 1234.5 shows as "x 1234.5". No value
    // clears the field.
    pointer->setText(at ? QString("x %1  y %2").arg(at->x, 0, 'g', 10).arg(at->y, 0, 'g', 10) : QString());
}

void WorkbenchStatus::SetWorking(const std::string& name)
{
    // A call with a name must be followed by one with an empty name, since beforeWork has room for
    // one text. A command's verdict has to be set after that second call, which would otherwise
    // overwrite it with the saved text.
    pointer->setVisible(name.empty());
    if (!name.empty()) {
        beforeWork = command->text();
        command->setText(QString::fromStdString(name) + ": working");
    } else {
        command->setText(beforeWork);
    }
}

QString WorkbenchStatus::Text() const
{
    // Reads the labels' texts, so the pointer's coordinates are included even while the field is
    // hidden.
    return QStringList{file->text(), counts->text(), command->text(), pointer->text()}.join(" | ");
}

}  // namespace delmesh
