/*
 * Opens the timing dialog of a sweep run, copies one figure and the label naming it with Ctrl+C,
 * and checks the copied texts once the command has returned.
 */
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <delmesh/platform/qt/template_dialog.h>
#include "workbench_fixture.h"

namespace delmesh {

TEST_F(WorkbenchTest, TimingFiguresAndTheirNamesCanBeSelectedAndCopied)
{
    LoadPoints(5);
    QString copiedFigure, copiedName, figure;
    answerer.Expect([&](QWidget* dialog) {
        // The number of points: its figure, then the words before it.
        if (QLineEdit* edit = FindEdit(dialog, 1002)) {
            figure = edit->text();
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
            copiedFigure = QApplication::clipboard()->text();
        }
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (label->text() != "No of points") continue;
            EXPECT_TRUE(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            label->setSelection(0, static_cast<int>(label->text().size()));
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            // The clipboard still holds the figure's "25" at this point, so a label that ignores
            // Ctrl+C leaves "25" in copiedName and fails the last check.
            copiedName = QApplication::clipboard()->text();
        }
        static_cast<QDialog*>(dialog)->done(IDOK);
    });
    ShownMessage done;
    // The handlers are queued in the order the windows appear, the timing dialog first and the
    // closing message second, and before Choose, which brings both up.
    answerer.Expect(PressOk(done));
    Choose("Meassurement", "CPU_Sweep");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(figure, "25") << "the figure itself is unchanged";
    EXPECT_EQ(copiedFigure, "25");
    EXPECT_EQ(copiedName, "No of points");
}

}  // namespace delmesh
