#pragma once
// The About box (dialog 100): two lines of text, the application icon and an
// OK button; it binds nothing.

#include "platform/dialogs.h"

class CAboutDlg : public ModalDialog {
public:
    const DialogTemplate& Template() const override;
    int OnInitDialog(DialogControls&) override { return 1; }
};
