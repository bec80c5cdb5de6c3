#pragma once
// The main frame: the menu and the accelerators built from the command
// tables, and the view filling the whole client area (no toolbar, no status
// bar). Every menu item and key sends its command id to the router, which
// offers it to the view, the document and the application in turn.

#include <QMainWindow>
#include <functional>
#include <string>

#include "platform/qt/qt_view_widget.h"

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

private:
    void BuildMenu();
    void BuildAccelerators();
    QAction* CommandAction(const QString& text, int id);

    CommandRouter router;
    QtViewWidget* view;
};
