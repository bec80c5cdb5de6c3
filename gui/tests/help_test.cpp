// The way into the workbench: an Alt letter on every menu, a page of every
// key and mouse action read from the window itself, and the view's
// right-click menu of the actions it already has.

#include <QMenuBar>
#include <QTest>
#include <QTextBrowser>
#include <set>

#include <delmesh/gui/keys_and_mouse.h>
#include "workbench_fixture.h"

namespace delmesh {

// The letter after the first & is the Alt letter, and the title without its & goes into plain. For
// "C&lustering", at is 1, the letter kept is l and the plain title is "Clustering", so it does not
// clash with the c of "&Compare".
TEST_F(WorkbenchTest, EveryMenuHasAnAltLetterOfItsOwnAndReadsAsBefore)
{
    QStringList plain;
    std::set<QChar> letters;
    for (QAction* popup : Frame().menuBar()->actions()) {
        const QString text = popup->text();
        SCOPED_TRACE(text.toStdString());
        const int at = text.indexOf('&');
        ASSERT_GE(at, 0) << "no Alt letter";
        // Checked before the letter is read, since a title ending in & has nothing at at + 1.
        ASSERT_LT(at + 1, text.size());
        EXPECT_TRUE(text[at + 1].isLetter());
        // second is false when the letter is already in the set; lower case first, because Alt+F
        // and Alt+f are one key.
        EXPECT_TRUE(letters.insert(text[at + 1].toLower()).second) << "a letter two menus share";
        plain << QString(text).remove('&');
    }
    EXPECT_EQ(plain, QStringList({"File", "Random", "Triangulation", "Meassurement", "Clustering", "Compare", "Edit",
                                  "View", "Help"}));
}

TEST_F(WorkbenchTest, KeysAndMousePageListsEveryKeyTheWindowAnswers)
{
    QString page;
    // Queued before Choose, because the dialog is modal and holds Choose up until this handler
    // closes it. If no browser is found, page stays empty and the checks below fail.
    answerer.Expect([&](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Keys and Mouse");
        if (auto* browser = dialog->findChild<QTextBrowser*>()) page = browser->toPlainText();
        static_cast<QDialog*>(dialog)->reject();
    });
    Choose("&Help", "&Keys and Mouse");
    ASSERT_TRUE(answerer.AllAnswered());
    // Every named action with a key, wherever it lives, and its key.
    QList<QAction*> all = Frame().actions();
    // A std::function rather than auto, so that the lambda can call itself for submenus at any
    // depth. Separators land in the list as well, but have no text and are skipped below.
    std::function<void(QMenu*)> collect = [&](QMenu* menu) {
        for (QAction* item : menu->actions()) {
            if (item->menu())
                collect(item->menu());
            else
                all << item;
        }
    };
    for (QAction* popup : Frame().menuBar()->actions()) collect(popup->menu());
    int listed = 0;
    for (QAction* action : all) {
        if (action->text().isEmpty() || action->shortcuts().isEmpty()) continue;
        const QString what = QString(action->text()).remove('&');
        for (const QKeySequence& key : action->shortcuts()) {
            const QString keys = key.toString(QKeySequence::NativeText);
            EXPECT_TRUE(page.contains(keys)) << keys.toStdString() << " for " << what.toStdString();
        }
        EXPECT_TRUE(page.contains(what)) << what.toStdString();
        ++listed;
    }
    // Keeps the loop from passing on a nearly empty list.
    EXPECT_GE(listed, 20);
    for (const char* words : {"Execute_Sweep", "Zoom In", "Fit", "Look Left", "Voronoi", "Keys and Mouse", "Esc"})
        EXPECT_TRUE(page.contains(words)) << words;
    for (const QString& line : MouseActions()) EXPECT_TRUE(page.contains(line)) << line.toStdString();
    EXPECT_TRUE(answerer.unexpected.empty());
}

TEST_F(WorkbenchTest, RightClickOnTheViewOffersFitLayersSelectionAndExport)
{
    QtViewWidget& view = Frame().ViewWindow();
    EXPECT_EQ(view.contextMenuPolicy(), Qt::ActionsContextMenu);
    QStringList texts;
    for (QAction* action : view.actions())
        if (!action->isSeparator()) texts << action->text();
    EXPECT_EQ(texts, QStringList({"&Fit", "&Points", "&Edges", "&Fill", "&Voronoi", "Clear &Selection",
                                  "Export &View...", "&Delete Points"}));
    // The layers are the View menu's own items: one tick for both.
    auto inView = [&](const QString& text) {
        for (QAction* action : view.actions())
            if (action->text() == text) return action;
        return static_cast<QAction*>(nullptr);
    };
    // Compares pointers, not texts: a second action with the same title would keep a tick of its
    // own and fail here.
    EXPECT_EQ(inView("&Voronoi"), MenuItem("&View", "&Voronoi"));
    EXPECT_EQ(inView("Export &View..."), MenuItem("&File", "Export &View..."));

    LoadPoints(6);
    Choose("Triangulation", "Execute_Sweep");
    // Zooms away from the fit first; otherwise Fit would have nothing to change and its check
    // would prove nothing.
    QTest::keyClick(&Frame(), Qt::Key_Plus);
    ASSERT_FALSE(IsFit(app->Navigator().Camera()));
    inView("&Fit")->trigger();
    EXPECT_TRUE(IsFit(app->Navigator().Camera()));

    const Scene& scene = app->View().scene;
    // The mean of the three corners lies inside the triangle: (0,0), (3,0) and (0,3) give (1,1).
    // The sweep run above has to come first to make the triangle.
    const TriangleRecord& t = scene.mesh.triangles[0];
    app->Selection().Click({(scene.mesh.xs[t.i] + scene.mesh.xs[t.j] + scene.mesh.xs[t.k]) / 3,
                            (scene.mesh.ys[t.i] + scene.mesh.ys[t.j] + scene.mesh.ys[t.k]) / 3});
    ASSERT_NE(app->Selection().Picked(), SelectionPanel::Kind::None);
    inView("Clear &Selection")->trigger();
    EXPECT_EQ(app->Selection().Picked(), SelectionPanel::Kind::None);
}

}  // namespace delmesh
