/*
 * Hands the dialog base the template that describes the About box.
 */
#include "gui/about_dlg.h"

#include "view/dialog_templates.h"

const DialogTemplate& CAboutDlg::Template() const { return AboutDialogTemplate(); }
