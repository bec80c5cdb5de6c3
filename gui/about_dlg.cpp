/*
 * Supplies the About box's template as a reference, without copying it.
 */
#include <delmesh/gui/about_dlg.h>

#include <delmesh/view/dialog_templates.h>

namespace delmesh {

const DialogTemplate& CAboutDlg::Template() const { return AboutDialogTemplate(); }

}  // namespace delmesh
