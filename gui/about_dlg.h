#pragma once
// The About box (dialog 100): two lines of text, the application icon and an
// OK button; it binds nothing.

#include <delmesh/platform/dialogs.h>

namespace delmesh {

class CAboutDlg : public ModalDialog {
public:
    const DialogTemplate& Template() const override;
    int OnInitDialog(DialogControls&) override { return 1; }
};

}  // namespace delmesh
