#include <QAction>
#include <QMenu>
#include <QTest>
#include <map>
#include <set>

#include "workbench_fixture.h"

namespace delmesh {

namespace {

// Every action a key can reach: the menus' items and the frame's own keys,
// each once however many places show it.
std::set<QAction*> KeyedActions(CMainFrame& frame)
{
    std::set<QAction*> all;
    for (QAction* action : frame.actions()) all.insert(action);
    for (QAction* top : frame.menuBar()->actions())
        for (QAction* item : top->menu()->actions())
            if (!item->isSeparator() && !item->menu()) all.insert(item);
    return all;
}

}  // namespace

TEST_F(WorkbenchTest, EachKeyReachesOneCommandAndSparesNavigationAndCancel)
{
    // Esc stops a running command; the rest move about the picture.
    const std::set<QString> reserved = {"Esc", "+", "=", "-", "Home", "Left", "Right", "Up", "Down"};
    std::map<QString, int> uses;
    for (QAction* action : KeyedActions(Frame())) {
        // The frame's own keys that send no command: moving about, and Esc.
        const bool navigation = CMainFrame::CommandId(action) == 0 && Frame().actions().contains(action);
        for (const QKeySequence& key : action->shortcuts()) {
            ++uses[key.toString()];
            if (!navigation) {
                EXPECT_EQ(reserved.count(key.toString()), 0u) << action->text().toStdString();
            }
        }
    }
    // Qt runs neither action of a key two of them hold.
    for (const auto& [key, count] : uses) EXPECT_EQ(count, 1) << key.toStdString();
}

TEST_F(WorkbenchTest, CommandKeysRunTheirCommands)
{
    app->Dialogs().AnswerFileDialog(WritePoints("keys.pnt", 6));
    QTest::keyClick(&Frame(), Qt::Key_L, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(app->View().points.count, 36) << "Ctrl+L did not load";

    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* command;
        bool filled;
        bool clusters;
    };
    const Case cases[] = {
        {Qt::Key_E, Qt::ControlModifier, "Execute_Sweep", false, false},
        {Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier, "Execute_Vexa", true, false},
        {Qt::Key_K, Qt::ControlModifier, "DoClustering", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const uint64_t before = app->View().scene.generation;
        QTest::keyClick(&Frame(), c.key, c.modifiers);
        QApplication::processEvents();
        const Scene& scene = app->View().scene;
        EXPECT_NE(scene.generation, before);
        EXPECT_EQ(scene.content, Scene::Content::Mesh);
        EXPECT_EQ(scene.style.fill.has_value(), c.filled);
        EXPECT_EQ(scene.style.clusterThreshold.has_value(), c.clusters);
        EXPECT_TRUE(app->Status().Text().contains(QString(c.command) + ": ")) << app->Status().Text().toStdString();
    }
    EXPECT_TRUE(answerer.unexpected.empty());
}

}  // namespace delmesh
