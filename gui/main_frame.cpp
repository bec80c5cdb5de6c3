#include "gui/main_frame.h"

#include <QAction>
#include <QMenuBar>
#include <map>

#include "app/command_table.h"
#include "app/resources.h"

namespace {
// The client area of a new frame, before the user resizes it.
constexpr int INITIAL_WIDTH = 1024;
constexpr int INITIAL_HEIGHT = 768;
}  // namespace

CMainFrame::CMainFrame(CommandRouter router) : router(std::move(router)), view(new QtViewWidget(this))
{
    setCentralWidget(view);
    BuildMenu();
    BuildAccelerators();
    resize(INITIAL_WIDTH, INITIAL_HEIGHT + menuBar()->sizeHint().height());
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
    connect(action, &QAction::triggered, this, [this, id] { router(id); });
    return action;
}

void CMainFrame::BuildMenu()
{
    for (const MenuPopup& popup : MainMenu()) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(popup.title));
        for (const MenuItem& item : popup.items) {
            if (item.id == 0)
                menu->addSeparator();
            else
                menu->addAction(CommandAction(QString::fromUtf8(item.text), item.id));
        }
    }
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
