#include <QTest>

#include "workbench_fixture.h"

namespace {
std::string WriteFile(const std::string& name)
{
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

TEST_F(WorkbenchTest, CtrlOTakesAnyFileIntoTitleAndRecentListWithoutTouchingThePoints)
{
    LoadPoints(4);
    const QImage before = ViewPixels();
    const std::string path = WriteFile("notes.txt");
    app->Dialogs().AnswerFileDialog(path);

    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    QApplication::processEvents();

    ASSERT_EQ(app->Dialogs().fileRequests.size(), 2u) << "Ctrl+O opened no file dialog";
    EXPECT_EQ(app->Dialogs().fileRequests.back().kind, FileDialogKind::Open);
    EXPECT_EQ(Frame().windowTitle(), "notes.txt - Delmesh");
    EXPECT_EQ(app->RecentFiles().Files(), std::vector<std::string>{path});
    EXPECT_EQ(app->View().points.count, 16);
    EXPECT_EQ(app->View().drawPoints, 1);
    EXPECT_EQ(ViewPixels(), before);

    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(Frame().windowTitle(), "Untitled - Delmesh");
    EXPECT_EQ(app->View().points.count, 16);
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
    EXPECT_EQ(app->Dialogs().fileRequests.size(), 1u);
    EXPECT_EQ(Frame().windowTitle(), "Untitled - Delmesh");
    EXPECT_EQ(ViewPixels(), before);
    EXPECT_TRUE(answerer.unexpected.empty());
}

TEST_F(WorkbenchTest, RecentFileListKeepsTheFourLatestAndOutlivesTheApplication)
{
    std::vector<std::string> paths;
    for (const char* name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"}) paths.push_back(WriteFile(name));
    for (const std::string& p : paths) ASSERT_TRUE(app->OpenDocumentFile(p));
    ASSERT_TRUE(app->OpenDocumentFile(paths[2]));  // opened again: moves to the top
    const std::vector<std::string> expected = {paths[2], paths[4], paths[3], paths[1]};
    EXPECT_EQ(app->RecentFiles().Files(), expected);

    // A document that cannot be opened changes neither the title nor the list.
    EXPECT_FALSE(app->OpenDocumentFile((folder / "missing.txt").string()));
    EXPECT_EQ(Frame().windowTitle(), "c.txt - Delmesh");

    Start();
    EXPECT_EQ(app->RecentFiles().Files(), expected);
    QSettings settings(SETTINGS_KEY, APPLICATION_TITLE);
    EXPECT_EQ(settings.value("Recent File List/File1").toString().toStdString(), paths[2]);
    EXPECT_EQ(settings.value("Recent File List/File4").toString().toStdString(), paths[1]);
}

TEST_F(WorkbenchTest, DocumentOnTheCommandLineIsOpened)
{
    const std::string path = WriteFile("given.txt");
    Start({"delmesh-workbench", QString::fromStdString(path)});
    EXPECT_EQ(Frame().windowTitle(), "given.txt - Delmesh");
    EXPECT_EQ(app->RecentFiles().Files().front(), path);
}

TEST_F(WorkbenchTest, ExitClosesTheWindow)
{
    ASSERT_TRUE(Frame().isVisible());
    Choose("&File", "E&xit");
    EXPECT_FALSE(Frame().isVisible());
}
