/*
 * Builds the Keys and Mouse page and shows it in a modal dialog. WindowKeys walks the menu bar and
 * then the window's own actions, AddKeysOf turns them into lines, and KeysAndMouseText joins those
 * lines with the mouse list as HTML. The keys are read afresh for each page, but the mouse texts
 * are fixed and must be edited when the view's gestures change.
 */
#include <delmesh/gui/keys_and_mouse.h>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <set>

#include <delmesh/gui/screen_fit.h>

namespace delmesh {

namespace {

QString Plain(QString text) { return text.remove('&'); }

// Goes down into submenus and gives an action one line however many keys it has. The set keeps an
// action that is both in a menu and on the window, such as Open, at its first place only.
void AddKeysOf(QAction* action, std::vector<KeyLine>& lines, std::set<QAction*>& seen)
{
    if (action->isSeparator() || !seen.insert(action).second) return;
    if (QMenu* menu = action->menu()) {
        for (QAction* item : menu->actions()) AddKeysOf(item, lines, seen);
        return;
    }
    // The frame's accelerators have no text of their own, so they are left out here unless one is
    // set later.
    if (action->shortcuts().isEmpty() || action->text().isEmpty()) return;
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::NativeText);
    lines.push_back({keys.join(", "), Plain(action->text())});
}

}  // namespace

std::vector<KeyLine> WindowKeys(QMainWindow& window)
{
    std::vector<KeyLine> lines;
    std::set<QAction*> seen;
    for (QAction* popup : window.menuBar()->actions()) AddKeysOf(popup, lines, seen);
    for (QAction* action : window.actions()) AddKeysOf(action, lines, seen);
    return lines;
}

const QStringList& MouseActions()
{
    static const QStringList actions = {
        "Wheel: zoom in or out at the pointer",
        "Drag with the left button: move the picture",
        "Click: select the triangle under the pointer, or the point when close to one",
        "Right click: the view's menu (fit, layers, clear the selection, export the view, delete the points "
        "selected in Edit mode)",
        "Hover: the status bar shows the pointer's coordinates and the triangle under it",
        "Drop a point file on the window: open it",
        "In Edit mode (F2): click on a point to select it, elsewhere to insert one; drag from empty space to "
        "select the points in a rectangle (Shift+drag, Shift+click add to the selection); drag a selected point "
        "to move the whole selection; Delete or a right click on a point removes the selection (each gesture "
        "undone as one); Esc clears the selection",
    };
    return actions;
}

QString KeysAndMouseText(QMainWindow& window)
{
    QString html = "<h3>Keys</h3><table cellspacing=\"2\">";
    // Both texts are escaped because a key can be "<" or "&". One arg call fills both places, so a
    // "%2" inside the first text would stay as it is.
    for (const KeyLine& line : WindowKeys(window))
        html += QString("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;%2</td></tr>")
                    .arg(line.keys.toHtmlEscaped(), line.what.toHtmlEscaped());
    html += "<tr><td><b>Alt+letter</b></td><td>&nbsp;&nbsp;open the menu with that letter underlined</td></tr>";
    html += "</table><h3>Mouse</h3><ul>";
    for (const QString& action : MouseActions()) html += "<li>" + action.toHtmlEscaped() + "</li>";
    return html + "</ul>";
}

void ShowKeysAndMouse(QMainWindow& window)
{
    QDialog dialog(&window);
    dialog.setWindowTitle("Keys and Mouse");
    auto* layout = new QVBoxLayout(&dialog);
    auto* page = new QTextBrowser(&dialog);
    page->setHtml(KeysAndMouseText(window));
    layout->addWidget(page);
    // Close has the reject role, so a click on it arrives as rejected, not accepted.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    FitOnScreen(dialog, {560, 780});
    dialog.exec();
}

}  // namespace delmesh
