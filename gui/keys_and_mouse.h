#pragma once
// Help > Keys and Mouse: every key the window answers, read from its actions
// (menu items and the view's own keys) so that the page stays true when a
// key changes, and what the mouse does over the view.

#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <vector>

namespace delmesh {

struct KeyLine {
    QString keys;  // as the platform writes them: "Ctrl+E", "+, =, PgUp"
    QString what;  // the action's text, without its Alt marker
};

// The keys of every named action in the window's menus and on the window
// itself, in menu order, then the window's own.
std::vector<KeyLine> WindowKeys(QMainWindow& window);
// What the mouse does over the view.
const QStringList& MouseActions();

// The page as rich text, and the page shown in a dialog over the window.
QString KeysAndMouseText(QMainWindow& window);
void ShowKeysAndMouse(QMainWindow& window);

}  // namespace delmesh
