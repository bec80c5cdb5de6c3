#pragma once
// A modal dialog built from a dialog template: its caption, a fixed size and
// every control at its place, converted from dialog units for the dialog's
// font. Controls with an id can be found by it (their object name is the id).

#include <QDialog>
#include <QIcon>
#include <functional>

#include <delmesh/platform/dialog_template.h>
#include <delmesh/platform/dialogs.h>

class QLineEdit;

namespace delmesh {

// The icon of a resource id, for the template's icon controls.
using IconLookup = std::function<QIcon(int resourceId)>;

class TemplateDialog : public QDialog, public DialogControls {
public:
    TemplateDialog(const DialogTemplate& dialogTemplate, const IconLookup& icons, QWidget* owner);

    void SetDlgItemText(int id, const std::string& text) override;

    // Closing from the title bar or with Escape answers "cancel".
    void reject() override;

    // Size of an icon control, whatever the template says, as the platform
    // shows icons at their own size.
    static constexpr int ICON_SIZE = 32;
};

QString ControlName(int id);
QLineEdit* FindEdit(const QWidget* dialog, int id);

}  // namespace delmesh
