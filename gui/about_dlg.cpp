#include "gui/about_dlg.h"

#include "app/dialog_templates.h"

const DialogTemplate& CAboutDlg::Template() const { return AboutDialogTemplate(); }
