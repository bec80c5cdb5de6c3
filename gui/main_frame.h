#pragma once
// The main frame: the menu and the accelerators built from the command
// tables, the view, and a status bar below it. Every menu item and key sends its command id to the router, which
// offers it to the view, the document and the application in turn.

#include <QMainWindow>
#include <functional>
#include <string>
#include <vector>

#include <delmesh/platform/qt/qt_view_widget.h>

namespace delmesh {

class CMainFrame : public QMainWindow {
public:
    using CommandRouter = std::function<void(int id)>;

    explicit CMainFrame(CommandRouter router);
    ~CMainFrame() override;

    QtViewWidget& ViewWindow() { return *view; }

    // "<document title> - Delmesh".
    void UpdateTitle(const std::string& documentTitle);

    // The command id a menu item or accelerator sends.
    static int CommandId(const QAction* action);

    // The "Recent Files" submenu of File, most recent first; choosing one
    // hands its path to open.
    void ShowRecentFiles(const std::vector<std::string>& paths, const std::function<void(const std::string&)>& open);
    QMenu& RecentFilesMenu() { return *recentMenu; }

    // Asked before the window closes; false keeps it open.
    std::function<bool()> mayClose;
    // Told when the user closes the window, before it goes.
    std::function<void()> closing;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenu();
    void BuildAccelerators();
    QAction* CommandAction(const QString& text, int id);

    CommandRouter router;
    QtViewWidget* view;
    QMenu* recentMenu = nullptr;
};

}  // namespace delmesh
