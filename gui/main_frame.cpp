#include <delmesh/gui/main_frame.h>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenuBar>
#include <QStatusBar>
#include <map>

#include <delmesh/view/command_keys.h>
#include <delmesh/view/command_table.h>
#include <delmesh/view/resources.h>

namespace delmesh {

namespace {
// The client area of a new frame, before the user resizes it.
constexpr int INITIAL_WIDTH = 1024;
constexpr int INITIAL_HEIGHT = 768;
const QString RECENT_FILES_MENU = "Recent Files";
}  // namespace

CMainFrame::CMainFrame(CommandRouter router) : router(std::move(router)), view(new QtViewWidget(this))
{
    setCentralWidget(view);
    BuildMenu();
    BuildAccelerators();
    // The status bar comes below the view, not out of it: a new view is as
    // large as it always was.
    resize(INITIAL_WIDTH, INITIAL_HEIGHT + menuBar()->sizeHint().height() + statusBar()->sizeHint().height());
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::UpdateTitle(const std::string& documentTitle)
{
    setWindowTitle(QString::fromStdString(documentTitle + " - " + APPLICATION_TITLE));
}

int CMainFrame::CommandId(const QAction* action) { return action->data().toInt(); }

QAction* CMainFrame::CommandAction(const QString& text, int id)
{
    auto* action = new QAction(text, this);
    action->setData(id);
    if (const char* keys = CommandKey(id)) action->setShortcut(QKeySequence(QString::fromUtf8(keys)));
    connect(action, &QAction::triggered, this, [this, id] { router(id); });
    return action;
}

void CMainFrame::BuildMenu()
{
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
        for (const MenuItem& item : popup.items) {
            if (item.id == 0) {
                // The recent files go where a file menu keeps them: after
                // its commands, before Exit.
                if (!recentMenu && std::string(popup.title) == "&File") {
                    recentMenu = menu->addMenu(RECENT_FILES_MENU);
                    recentMenu->setEnabled(false);
                }
                menu->addSeparator();
            } else {
                menu->addAction(CommandAction(QString::fromUtf8(item.text), item.id));
            }
        }
    }
}

void CMainFrame::ShowRecentFiles(const std::vector<std::string>& paths,
                                 const std::function<void(const std::string&)>& open)
{
    recentMenu->clear();
    int n = 0;
    for (const std::string& path : paths) {
        // The name, then its folder: two files of one name are told apart.
        const QFileInfo file(QString::fromStdString(path));
        const QString folder = QFontMetrics(recentMenu->font())
                                   .elidedText(QDir::toNativeSeparators(file.absolutePath()), Qt::ElideMiddle, 360);
        QString text = QString("&%1 %2  (%3)").arg(++n).arg(file.fileName(), folder);
        QAction* action = recentMenu->addAction(text);
        action->setToolTip(QString::fromStdString(path));
        connect(action, &QAction::triggered, this, [open, path] { open(path); });
    }
    recentMenu->setEnabled(!paths.empty());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (mayClose && !mayClose()) {
        event->ignore();
        return;
    }
    if (closing) closing();
    QMainWindow::closeEvent(event);
}

void CMainFrame::BuildAccelerators()
{
    // One action per command, holding all of its keys; the keys act wherever
    // the focus is within the frame, as accelerators do.
    std::map<int, QList<QKeySequence>> keysOfCommand;
    std::vector<int> order;
    for (const Accelerator& accelerator : Accelerators()) {
        if (!keysOfCommand.count(accelerator.id)) order.push_back(accelerator.id);
        keysOfCommand[accelerator.id].append(QKeySequence(QString::fromUtf8(accelerator.keys)));
    }
    for (int id : order) {
        QAction* action = CommandAction(QString(), id);
        action->setShortcuts(keysOfCommand[id]);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

}  // namespace delmesh
