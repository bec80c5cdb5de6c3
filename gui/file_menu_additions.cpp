/*
 * Adds Open, Export View and Export Mesh to the frame's File menu and carries out the two exports.
 * A cancelled file dialog ends either export without a message. The view is written here and a
 * failure shown in a message box, while a mesh is handed to the targets' exportMesh. The frame's
 * menu and its recent files submenu must exist before the items are added.
 */
#include <delmesh/gui/file_menu_additions.h>

#include <delmesh/gui/action_names.h>

#include <QAction>
#include <QMenu>

#include <delmesh/view/resources.h>
#include <delmesh/gui/view_export.h>

namespace delmesh {

namespace {

const FileDialogRequest EXPORT_VIEW_REQUEST{FileDialogKind::Save, "png", "view",
                                            "PNG Image (*.png)|*.png|SVG Drawing (*.svg)|*.svg|",
                                            FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT};
const FileDialogRequest EXPORT_MESH_REQUEST{
    FileDialogKind::Save, "ply", "mesh",
    "PLY (*.ply)|*.ply|OBJ (*.obj)|*.obj|OFF (*.off)|*.off|Triangle (*.node)|*.node|SVG Drawing (*.svg)|*.svg|",
    FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT};

void ShowFailure(QtDialogs& dialogs, const std::string& text)
{
    dialogs.MessageBox(text, MESSAGE_OK | MESSAGE_ICON_WARNING);
}

}  // namespace

void ExportViewCommand(const FileMenuTargets& targets)
{
    std::string path, error;
    if (!targets.dialogs.RunFileDialog(EXPORT_VIEW_REQUEST, path)) return;
    if (!ExportView(path, targets.frame.ViewWindow(), targets.navigator, targets.triangle, &error))
        ShowFailure(targets.dialogs, error);
}

void ExportMeshCommand(const FileMenuTargets& targets)
{
    // As the commands that need points say so before anything else.
    if (targets.pointCount() == 0) {
        targets.dialogs.MessageBox(POINTS_NOT_LOADED);
        return;
    }
    // Checked before the dialog, so that nobody picks a file for a mesh that is not there.
    if (targets.scene.content != Scene::Content::Mesh) {
        targets.dialogs.MessageBox(NO_MESH_TO_EXPORT);
        return;
    }
    std::string path;
    if (!targets.dialogs.RunFileDialog(EXPORT_MESH_REQUEST, path)) return;
    // Written as the command line writes a fresh run, from the result the
    // scene kept.
    targets.exportMesh(path);
}

void AddFileMenuItems(const FileMenuTargets& targets)
{
    // The File menu created this submenu and is therefore its parent, so it need not be searched
    // for by title.
    QMenu* file = qobject_cast<QMenu*>(targets.frame.RecentFilesMenu().parent());
    if (!file) return;
    QAction* before = targets.frame.RecentFilesMenu().menuAction();
    // Ctrl+O is the frame's standard key; the menu item is that same action,
    // so the key shows beside it and still acts once.
    for (QAction* action : targets.frame.actions()) {
        // Accelerator actions start without a text; giving this one a text also makes WindowKeys
        // list it.
        if (CMainFrame::CommandId(action) != ID_FILE_OPEN) continue;
        action->setText("&Open...");
        file->insertAction(before, action);
        break;
    }
    // Each item goes in just before the recent files, so the items stand in the order they are
    // added. The lambdas copy the targets, but the references inside must outlive the menu's
    // actions.
    auto add = [&](const QString& text, const char* name, const char* keys, std::function<void()> run) {
        auto* action = new QAction(text, file);
        action->setObjectName(name);
        action->setShortcut(QKeySequence(QString::fromUtf8(keys)));
        QObject::connect(action, &QAction::triggered, file, std::move(run));
        file->insertAction(before, action);
    };
    add("Export &View...", EXPORT_VIEW_ACTION, "Ctrl+Shift+P", [targets] { ExportViewCommand(targets); });
    add("Export &Mesh...", EXPORT_MESH_ACTION, "Ctrl+Shift+M", [targets] { ExportMeshCommand(targets); });
}

}  // namespace delmesh
