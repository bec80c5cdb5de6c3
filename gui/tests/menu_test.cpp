/*
 * Compares the window's menus and keys with tables written out in the tests. Titles, order and
 * command ids are read from the menu bar, keys from the window's own action list, and
 * CMainFrame::CommandId ties an action to its id in both. An item added, moved or renamed in a
 * popup therefore needs its row changed here too. The last two tests hold the stress run to the
 * command line: it must not turn up among the popups' items or the window's keys, yet must run
 * when asked for at the start.
 */
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <map>
#include <set>

#include "workbench_fixture.h"

namespace delmesh {

namespace {

// One expected row of a popup. A positive id is the command the item sends, 0 stands for an item
// that sends none, and the two negative constants below mark rows that are not commands.
struct Item {
    QString text;
    int id;  // SUBMENU: a submenu by that name
};
constexpr int SUBMENU = -1;
constexpr int SEPARATOR = -2;
struct Popup {
    QString title;
    std::vector<Item> items;
};

}  // namespace

TEST_F(WorkbenchTest, MenuBarHasThePopupsAndItemsInOrderWithTheirIds)
{
    // The workbench's own items (Open, the exports, the View menu) send no
    // command id of the view's.
    const std::vector<Popup> expected = {
        {"&File",
         {{"Load PNT", 32771},
          {"Load DAT", 32775},
          {"&Open...", 57601},
          {"Export &View...", 0},
          {"Export &Mesh...", 0},
          {"Save Points &As...", 0},
          {"Recent Files", SUBMENU},
          {"", SEPARATOR},
          {"E&xit", 57665}}},
        {"&Random", {{"Generate Points", 32772}}},
        {"&Triangulation",
         {{"Execute_&Vexa", 32773},
          {"Execute_&Sweep", 32776},
          {"Execute&AndStore", 32779},
          {"", SEPARATOR},
          {"Watch V&exa", 32787},
          {"&Watch Sweep", 32786}}},
        {"&Meassurement", {{"CPU_Vexa", 32774}, {"CPU_Sweep", 32777}}},
        {"C&lustering", {{"DoClustering", 32781}}},
        {"&Compare", {{"Compare on Loaded Points", 32782}, {"Compare Size Series", 32783}, {"Compare Meshes", 32785}}},
        {"&Edit", {{"&Undo", 57643}, {"&Redo", 0}, {"", SEPARATOR}, {"&Edit Points", 0}, {"&Delete Points", 0}}},
        {"&View",
         {{"&Points", 0},
          {"&Edges", 0},
          {"&Fill", 0},
          {"&Voronoi", 0},
          {"&Work per Point", 0},
          {"", SEPARATOR},
          {"Equal &Aspect", 0},
          {"&Legend and Scale", 0},
          {"&Circumcircle", 0},
          {"C&olour Triangles By", SUBMENU},
          {"&Selection Panel", 0},
          {"S&tatistics Panel", 0}}},
        {"&Help", {{"&Keys and Mouse", 32784}, {"&About Delmesh...", 57664}}},
    };
    const QList<QAction*> popups = Frame().menuBar()->actions();
    // ASSERT, because the loop indexes popups by the table's positions: a shorter list has to end
    // the test here.
    ASSERT_EQ(popups.size(), static_cast<int>(expected.size()));
    for (size_t p = 0; p < expected.size(); ++p) {
        SCOPED_TRACE(expected[p].title.toStdString());
        EXPECT_EQ(popups[p]->text(), expected[p].title);
        ASSERT_NE(popups[p]->menu(), nullptr);
        const QList<QAction*> items = popups[p]->menu()->actions();
        // Separators and submenus are actions of the menu too, so each needs its row: the File
        // popup counts nine.
        ASSERT_EQ(items.size(), static_cast<int>(expected[p].items.size()));
        for (size_t i = 0; i < expected[p].items.size(); ++i) {
            const Item& want = expected[p].items[i];
            if (want.id == SEPARATOR) {
                EXPECT_TRUE(items[i]->isSeparator());
                continue;
            }
            // Leaves before the id and key checks, which are for plain items; what the submenu
            // holds is not compared.
            if (want.id == SUBMENU) {
                EXPECT_EQ(items[i]->text(), want.text);
                EXPECT_NE(items[i]->menu(), nullptr);
                continue;
            }
            EXPECT_EQ(items[i]->text(), want.text);
            EXPECT_EQ(CMainFrame::CommandId(items[i]), want.id) << want.text.toStdString();
            EXPECT_FALSE(items[i]->shortcut().isEmpty()) << want.text.toStdString() << " shows no key";
        }
    }
}

TEST_F(WorkbenchTest, AcceleratorsAreTheStandardKeysOnly)
{
    const std::map<int, std::set<QString>> expected = {
        {57600, {"Ctrl+N"}},
        {57601, {"Ctrl+O"}},
        {57603, {"Ctrl+S"}},
        {57643, {"Ctrl+Z", "Alt+Backspace"}},
        {57635, {"Ctrl+X", "Shift+Del"}},
        {57634, {"Ctrl+C", "Ctrl+Ins"}},
        {57637, {"Ctrl+V", "Shift+Ins"}},
        {57680, {"F6"}},
        {57681, {"Shift+F6"}},
        // Moving about the picture, and stopping a command at work, send
        // no command.
        {0,
         {"+", "=", "-", "Home", "Left", "Right", "Up", "Down", "Esc", "Ctrl++", "Ctrl+=", "Ctrl+-", "Ctrl+0", "PgUp",
          "PgDown",
          // A run played back: play/pause, a step, a point, the ends.
          "Space", "Ctrl+Left", "Ctrl+Right", "Ctrl+Home", "Ctrl+End"}},
    };
    // Actions with the same id pool their keys, so all that send no command end up under 0. The
    // operator[] below makes an entry even for an action without keys, so an unexpected id shows
    // as a difference either way.
    std::map<int, std::set<QString>> found;
    for (QAction* action : Frame().actions()) {
        std::set<QString>& keys = found[CMainFrame::CommandId(action)];
        // toString gives the portable form by default, so the names match the table whatever the
        // platform.
        for (const QKeySequence& key : action->shortcuts()) keys.insert(key.toString());
    }
    EXPECT_EQ(found, expected);
}

TEST_F(WorkbenchTest, StressRunHasNeitherMenuItemNorKey)
{
    QList<QAction*> all = Frame().actions();
    for (QAction* top : Frame().menuBar()->actions())
        for (QAction* item : top->menu()->actions()) all.push_back(item);
    for (QAction* action : all) EXPECT_NE(CMainFrame::CommandId(action), ID_STRESS_RUN);
}

TEST_F(WorkbenchTest, StressRunIsReachedFromTheCommandLine)
{
    // The program name comes first, as in argv. Pending events are then run before the count of
    // passes is read.
    Start({"delmesh-workbench", "--command", "32778"});
    QApplication::processEvents();
    EXPECT_EQ(app->View().stressPassesDone, 3) << "the test's bounded stress run did not run";
}

}  // namespace delmesh
