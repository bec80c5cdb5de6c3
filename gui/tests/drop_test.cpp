/*
 * Sends made-up drag and drop events straight to the main window, then checks that a local point
 * file is loaded and that other data changes nothing.
 */
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "workbench_fixture.h"

namespace delmesh {

namespace {

// Sends a drag over the window and drops it; true when the window took it.
bool Drop(QWidget& window, const QMimeData& data)
{
    const QPointF at(300, 300);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    QApplication::processEvents();
    // Qt creates both events as not accepted, so true means that the window accepted each of them
    // itself.
    return enter.isAccepted() && drop.isAccepted();
}

}  // namespace

TEST_F(WorkbenchTest, ADroppedPointFileLoadsAsOpenLoadsItAndOtherDropsAreIgnored)
{
    std::ofstream("dropped.xyz") << "0 0\n10 0\n0 10\n10 10\n5 5\n";
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile((folder / "dropped.xyz").c_str())});
    EXPECT_TRUE(Drop(Frame(), file));
    EXPECT_EQ(app->View().points.count, 5);
    EXPECT_EQ(Frame().windowTitle(), "dropped.xyz - Delmesh");
    EXPECT_EQ(app->RecentFiles().Files().front(), (folder / "dropped.xyz").string());

    // Both come close to valid input: text that reads as two points, and a web address ending in
    // .xyz. Neither names a local file, so the five dropped points must stay.
    QMimeData text, web;
    text.setText("1 2\n3 4\n");
    web.setUrls({QUrl("https://example.org/points.xyz")});
    for (const QMimeData* data : {&text, &web}) {
        EXPECT_FALSE(Drop(Frame(), *data));
        EXPECT_EQ(app->View().points.count, 5);
        EXPECT_EQ(Frame().windowTitle(), "dropped.xyz - Delmesh");
    }
    EXPECT_TRUE(answerer.unexpected.empty());
}

}  // namespace delmesh
