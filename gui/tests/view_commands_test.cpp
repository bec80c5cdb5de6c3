#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialog_templates.h"
#include "platform/qt/template_dialog.h"
#include "results/format_time.h"
#include "workbench_fixture.h"

TEST_F(WorkbenchTest, SweepDrawsRedTrianglesThatARepaintReplacesWithCrosses)
{
    LoadPoints(6);
    QImage loaded = ViewPixels();
    EXPECT_GT(CountPixels(loaded, BLACK_PIXEL), 36 * 8) << "a cross for every point";
    EXPECT_EQ(CountPixels(loaded, RED_PIXEL), 0);

    Choose("Triangulation", "Execute_Sweep");
    QImage swept = ViewPixels();
    EXPECT_GT(CountPixels(swept, RED_PIXEL), 1000);
    EXPECT_EQ(CountPixels(swept, BLACK_PIXEL), 0) << "the command cleared the crosses";

    // Resizing the window repaints it: only the crosses come back.
    Frame().resize(Frame().width() - 40, Frame().height() - 30);
    QApplication::processEvents();
    QImage repainted = ViewPixels();
    EXPECT_EQ(CountPixels(repainted, RED_PIXEL), 0);
    EXPECT_GT(CountPixels(repainted, BLACK_PIXEL), 36 * 8);
}

TEST_F(WorkbenchTest, VexaFillsGreenTrianglesAndARepaintLeavesTheViewBlank)
{
    LoadPoints(6);
    Choose("Triangulation", "Execute_Vexa");
    QImage drawn = ViewPixels();
    EXPECT_GT(CountPixels(drawn, GREEN_PIXEL), 1000);
    EXPECT_GT(CountPixels(drawn, RED_PIXEL), 100);

    Frame().ViewWindow().InvalidateRect(true);
    QImage repainted = ViewPixels();
    EXPECT_EQ(CountPixels(repainted, 0xffffff), repainted.width() * repainted.height());
}

TEST_F(WorkbenchTest, VexaWithoutPointsSaysPointsAreNotLoaded)
{
    ShownMessage shown;
    answerer.Expect(PressOk(shown));
    Choose("Triangulation", "Execute_Vexa");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(shown.caption, "Delmesh");
    EXPECT_EQ(shown.text, "Points are not loaded");
    EXPECT_EQ(app->View().points.count, 0);
}

namespace {

struct TimingCase {
    const char* item;
    std::vector<int> edits;
    const char* finalMessage;
};

}  // namespace

TEST_F(WorkbenchTest, TimingDialogsShowTheSixFiguresInTheirEditBoxes)
{
    const TimingCase cases[] = {
        {"CPU_Sweep", {1002, 1005, 1006, 1007, 1008, 1009}, "Terminated. See results in triangSweep.cpu"},
        {"CPU_Vexa", {1002, 1005, 1010, 1007, 1011, 1009}, "Terminated. See results in triangulationF.cpu"},
    };
    LoadPoints(5);
    for (const TimingCase& c : cases) {
        SCOPED_TRACE(c.item);
        std::map<int, QString> figures;
        QString caption;
        answerer.Expect([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            for (int id : c.edits)
                if (QLineEdit* edit = FindEdit(dialog, id)) figures[id] = edit->text();
            static_cast<QDialog*>(dialog)->done(IDOK);
        });
        ShownMessage done;
        answerer.Expect(PressOk(done));
        Choose("Meassurement", c.item);
        EXPECT_TRUE(answerer.AllAnswered());
        EXPECT_EQ(caption, "Dialog");
        ASSERT_EQ(figures.size(), c.edits.size()) << "an edit box is missing";
        EXPECT_EQ(figures[1002], "25");
        for (int id : c.edits) {
            bool number = false;
            figures[id].toDouble(&number);
            EXPECT_TRUE(number) << id << ": " << figures[id].toStdString();
        }
        EXPECT_GT(figures[c.edits[4]].toInt(), 0) << "triangles or point-in-triangle tests";
        EXPECT_EQ(done.text, c.finalMessage);
    }
}

TEST_F(WorkbenchTest, AboutBoxShowsItsTextsAndTheIcon)
{
    QString caption;
    QStringList texts;
    bool iconShown = false;
    answerer.Expect([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) texts << label->text();
            if (!label->pixmap().isNull()) iconShown = true;
        }
        dialog->findChild<QPushButton*>()->click();
    });
    Choose("&Help", "&About Delmesh...");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(caption, "About Delmesh");
    EXPECT_EQ(texts, QStringList(
                         {"Vexa Delaunay Triangulation Version 1.0", "Sweep-line Delaunay Triangulation Version 1.0"}));
    EXPECT_TRUE(iconShown);
}

TEST_F(WorkbenchTest, CommandsFromTheCommandLineRunInOrderAndKeepWhatTheyDraw)
{
    const std::string points = WritePoints("given.pnt", 5);
    Start({"delmesh-workbench", "--answer-file-dialog", QString::fromStdString(points), "--command", "32771",
           "--command", "32776"});
    QApplication::processEvents();
    EXPECT_EQ(app->View().points.count, 25);
    // The repaint the load asked for happened before the sweep drew, not after.
    EXPECT_GT(CountPixels(ViewPixels(), RED_PIXEL), 1000);
}

namespace {

// What a file dialog offered when it came up.
struct OfferedFileDialog {
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QStringList filters;
    QString defaultSuffix;
    QString selectedName;
    bool confirmsOverwrite = false;
};

// Notes what the dialog offers, then picks the file (in the current folder)
// or cancels when the name is empty.
ModalAnswerer::Handler PickFile(OfferedFileDialog& offered, const QString& name)
{
    return [&offered, name](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        if (!dialog) return static_cast<QDialog*>(widget)->reject();
        offered.mode = dialog->acceptMode();
        offered.filters = dialog->nameFilters();
        offered.defaultSuffix = dialog->defaultSuffix();
        offered.selectedName = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        offered.confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        if (name.isEmpty()) return dialog->reject();
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    };
}

}  // namespace

TEST_F(WorkbenchTest, LoadDatThroughTheFileDialog)
{
    std::ofstream("cloud.dat") << "4\n0 0\n10 0\n0 10\n10 10\n";
    OfferedFileDialog offered;
    answerer.Expect(PickFile(offered, "cloud.dat"));
    Choose("&File", "Load DAT");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(offered.mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(offered.filters, QStringList{"2D Points (*.dat)"});
    EXPECT_EQ(offered.defaultSuffix, "dat");
    EXPECT_EQ(app->View().points.count, 4);

    // Cancelled: the points stay.
    answerer.Expect(PickFile(offered, ""));
    Choose("&File", "Load PNT");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(offered.filters, QStringList{"2D Points (*.pnt)"});
    EXPECT_EQ(app->View().points.count, 4);
}

TEST_F(WorkbenchTest, GeneratePointsSavesThroughTheSaveDialogWithItsDefaultExtension)
{
    OfferedFileDialog offered;
    answerer.Expect(PickFile(offered, "generated"));
    Choose("Random", "Generate Points");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(offered.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(offered.selectedName, "input.pnt");
    EXPECT_TRUE(offered.confirmsOverwrite);
    EXPECT_TRUE(std::filesystem::exists("generated.pnt"));
    EXPECT_EQ(app->View().points.count, 500);
    EXPECT_GT(CountPixels(ViewPixels(), BLACK_PIXEL), 100) << "the new points are drawn";
}
