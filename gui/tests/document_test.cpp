/*
 * Drives the workbench through menus, shortcuts, start arguments and restarts, and reads the
 * outcome from the window title, the loaded point count, the recent-files list and the stored
 * settings. A test that meets a file dialog or a message queues the answer before the action that
 * opens it. Input files are written by bare name and opened through folder, so the working
 * directory and folder have to be the same place. Calling Start() in the middle of a test begins
 * the application again, which shows what was kept outside it.
 */
#include <QTest>

#include "workbench_fixture.h"

namespace delmesh {

namespace {
std::string WriteFile(const std::string& name)
{
    // The unnamed stream closes at the end of this statement, so the text is on disk before a
    // dialog is given the path.
    std::ofstream(name) << "not points at all\n";
    return (std::filesystem::current_path() / name).string();
}
}  // namespace

TEST_F(WorkbenchTest, NewDocumentIsUntitled)
{
    EXPECT_EQ(Frame().windowTitle(), "Untitled - Delmesh");
    app->Dialogs().CancelFileDialog();
    app->OnCmdMsg(ID_FILE_OPEN);
    EXPECT_EQ(Frame().windowTitle(), "Untitled - Delmesh");
}

TEST_F(WorkbenchTest, CtrlOLoadsThePointFileItNamesByItsExtension)
{
    LoadPoints(4);
    // The leading 4 is the point count. LoadPoints(4) left 4 * 4 = 16 points in the view, so the
    // count of 4 checked below can come only from this file.
    std::ofstream("cloud.dat") << "4\n0 0\n10 0\n0 10\n10 10\n";
    const std::string path = (folder / "cloud.dat").string();
    app->Dialogs().AnswerFileDialog(path);
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(app->Dialogs().fileRequests.size(), 2u) << "Ctrl+O opened no file dialog";
    EXPECT_EQ(app->Dialogs().fileRequests.back().kind, FileDialogKind::Open);
    EXPECT_EQ(app->View().points.count, 4);
    EXPECT_EQ(Frame().windowTitle(), "cloud.dat - Delmesh");
    EXPECT_EQ(app->RecentFiles().Files().front(), path);

    // Not points: the warning, and the title, list and points stay.
    ShownMessage shown;
    answerer.Expect(PressOk(shown));
    app->Dialogs().AnswerFileDialog(WriteFile("notes.doc"));
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_NE(shown.text.indexOf("notes.doc"), -1) << shown.text.toStdString();
    EXPECT_EQ(Frame().windowTitle(), "cloud.dat - Delmesh");
    // Still points.pnt and cloud.dat: a file that fails to load is not entered in the list.
    EXPECT_EQ(app->RecentFiles().Files().size(), 2u);
}

TEST_F(WorkbenchTest, OtherStandardKeysDoNothing)
{
    LoadPoints(3);
    const QImage before = ViewPixels();
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_S, Qt::ControlModifier},      {Qt::Key_Z, Qt::ControlModifier},
        {Qt::Key_Backspace, Qt::AltModifier},  {Qt::Key_X, Qt::ControlModifier},
        {Qt::Key_Delete, Qt::ShiftModifier},   {Qt::Key_C, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ControlModifier}, {Qt::Key_V, Qt::ControlModifier},
        {Qt::Key_Insert, Qt::ShiftModifier},   {Qt::Key_F6, Qt::NoModifier},
        {Qt::Key_F6, Qt::ShiftModifier},
    };
    for (const auto& [key, modifiers] : keys) QTest::keyClick(&Frame(), static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
    // The single request is the one LoadPoints made, so none of the keys opened a file dialog.
    EXPECT_EQ(app->Dialogs().fileRequests.size(), 1u);
    EXPECT_EQ(Frame().windowTitle(), "points.pnt - Delmesh");
    EXPECT_EQ(ViewPixels(), before);
    EXPECT_TRUE(answerer.unexpected.empty());
}

TEST_F(WorkbenchTest, RecentFilesKeepTheEightLatestLoadsAndOutliveTheApplication)
{
    std::vector<std::string> paths;
    // Even n gives 3 * 3 = 9 points and odd n gives 4 * 4 = 16, so neighbouring files can be told
    // apart by their count.
    for (int n = 0; n < 9; ++n) paths.push_back(WritePoints("set" + std::to_string(n) + ".pnt", 3 + n % 2));
    for (const std::string& p : paths) ASSERT_TRUE(app->OpenDocumentFile(p));
    app->Dialogs().AnswerFileDialog(paths[3]);
    Choose("&File", "Load PNT");  // loaded again: moves to the top
    // Nine loads leave 8 down to 1, as set0 falls off the end. Loading set3 again moves it to the
    // front without a second entry, so the list stays at eight.
    std::vector<std::string> expected = {paths[3], paths[8], paths[7], paths[6],
                                         paths[5], paths[4], paths[2], paths[1]};
    EXPECT_EQ(app->RecentFiles().Files(), expected);
    EXPECT_EQ(Frame().windowTitle(), "set3.pnt - Delmesh");

    Start();
    EXPECT_EQ(app->RecentFiles().Files(), expected);
    // Reads the stored keys directly: they count from 1, with File1 the latest load and File8 the
    // oldest.
    QSettings settings(SETTINGS_KEY, APPLICATION_TITLE);
    EXPECT_EQ(settings.value("Recent File List/File1").toString().toStdString(), paths[3]);
    EXPECT_EQ(settings.value("Recent File List/File8").toString().toStdString(), paths[1]);

    // The submenu of File lists them; choosing one loads it.
    QMenu& recent = Frame().RecentFilesMenu();
    ASSERT_TRUE(recent.isEnabled());
    ASSERT_EQ(recent.actions().size(), 8);
    EXPECT_TRUE(recent.actions()[1]->text().startsWith("&2 set8.pnt  (")) << recent.actions()[1]->text().toStdString();
    recent.actions()[1]->trigger();
    QApplication::processEvents();
    // set3, loaded before the restart, has 16 points and set8 has 9, so the count also shows which
    // file the menu item opened.
    EXPECT_EQ(app->View().points.count, 9);
    EXPECT_EQ(Frame().windowTitle(), "set8.pnt - Delmesh");
    EXPECT_EQ(app->RecentFiles().Files().front(), paths[8]);
}

TEST_F(WorkbenchTest, AFileOnTheCommandLineIsLoadedAndAMissingOneReportedInTheWindow)
{
    std::ofstream("cloud.dat") << "3\n0 0\n10 0\n0 10\n";
    std::ofstream("survey.xyz") << "x y z\n0 0 1\n10 0 2\n0 10 3\n10 10 4\n";
    // A count of 0 marks the missing file and selects the checks for it in the loop. The two text
    // files differ in their first line: cloud.dat starts with a count, survey.xyz with column
    // names.
    const struct {
        std::string file;
        int32_t points;
        const char* title;
    } cases[] = {
        {WritePoints("given.pnt", 5), 25, "given.pnt - Delmesh"},
        {(folder / "cloud.dat").string(), 3, "cloud.dat - Delmesh"},
        {(folder / "survey.xyz").string(), 4, "survey.xyz - Delmesh"},
        {(folder / "missing.pnt").string(), 0, "Untitled - Delmesh"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ShownMessage shown;
        bool windowShown = false;
        // Queued before Start() because the message appears while Start() is still running. The
        // lambda notes whether the window is visible at that moment, then presses OK.
        if (c.points == 0)
            answerer.Expect([&](QWidget* dialog) {
                windowShown = Frame().isVisible();
                PressOk(shown)(dialog);
            });
        Start({"delmesh-workbench", QString::fromStdString(c.file)});
        EXPECT_TRUE(answerer.AllAnswered());
        EXPECT_EQ(app->View().points.count, c.points);
        EXPECT_EQ(Frame().windowTitle(), c.title);
        if (c.points == 0) {
            EXPECT_TRUE(windowShown) << "the message came before the window";
            EXPECT_NE(shown.text.indexOf("missing.pnt"), -1) << shown.text.toStdString();
        } else {
            // The bound grows with the input: 25 points need more than 200 black pixels, 3 points
            // more than 24.
            EXPECT_GT(CountPixels(ViewPixels(), BLACK_PIXEL), c.points * 8) << "the crosses are drawn";
        }
    }
}

TEST_F(WorkbenchTest, WindowPlaceAndLastFolderOutliveTheApplication)
{
    Frame().move(40, 30);
    Frame().resize(700, 500);
    QApplication::processEvents();
    // The size is read back after the events have run, not taken as 700 x 500, since the platform
    // may adjust what was asked for.
    const QSize size = Frame().size();
    app->Dialogs().SetFolder(folder.string());
    Choose("Triangulation", "Execute_Sweep");  // every command keeps the folder
    Frame().close();
    Start();
    EXPECT_EQ(Frame().size(), size);
    EXPECT_EQ(app->Dialogs().Folder(), folder.string());
}

TEST_F(WorkbenchTest, ExitClosesTheWindow)
{
    ASSERT_TRUE(Frame().isVisible());
    Choose("&File", "E&xit");
    EXPECT_FALSE(Frame().isVisible());
}

// Recent Files showed base names only: two files of one name in two
// folders could not be told apart.
TEST_F(WorkbenchTest, RecentFilesOfOneNameAreToldApartByTheirFolders)
{
    // The paths need not exist, as the menu is only filled here; no item is triggered, so the
    // callback can be empty.
    Frame().ShowRecentFiles({"/data/monday/points.pnt", "/data/tuesday/points.pnt"}, [](const std::string&) {});
    const QList<QAction*> items = Frame().RecentFilesMenu().actions();
    ASSERT_EQ(items.size(), 2);
    // Skips the three characters of "&1 " and "&2 ", whose numbers would otherwise make the two
    // texts differ even with equal names.
    EXPECT_NE(items[0]->text().mid(3), items[1]->text().mid(3));
    EXPECT_TRUE(items[0]->text().contains("monday")) << items[0]->text().toStdString();
    EXPECT_TRUE(items[1]->text().contains("tuesday")) << items[1]->text().toStdString();
}

}  // namespace delmesh
