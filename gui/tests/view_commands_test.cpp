#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QThread>
#include <QPushButton>

#include "view/dialog_templates.h"
#include "platform/qt/template_dialog.h"
#include "measure/format_time.h"
#include "workbench_fixture.h"

TEST_F(WorkbenchTest, EveryPictureSurvivesRepaintsAndResizesAtTheWindowsSize)
{
    const struct {
        const char* item;
        QRgb colour;
    } cases[] = {{"Execute_Sweep", RED_PIXEL}, {"Execute_Vexa", GREEN_PIXEL}, {"Load PNT", BLACK_PIXEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        LoadPoints(6);
        if (std::string(c.item) != "Load PNT") Choose("Triangulation", c.item);
        const QImage drawn = ViewPixels();
        ASSERT_GT(CountPixels(drawn, c.colour), 300);

        Frame().ViewWindow().InvalidateRect(true);
        EXPECT_EQ(ViewPixels(), drawn) << "a repaint draws the same picture";

        // Shrunk by 68 pixels and back: the picture at the old size is the
        // one the command drew, not part of it.
        const QSize size = Frame().size();
        Frame().resize(size - QSize(68, 68));
        QApplication::processEvents();
        const QImage shrunk = ViewPixels();
        EXPECT_GT(CountPixels(shrunk, c.colour), 300) << "the shrunk window shows the picture";
        Frame().resize(size);
        QApplication::processEvents();
        EXPECT_EQ(ViewPixels(), drawn);

        // Enlarged: the picture fills the window, not its old corner.
        Frame().resize(size + QSize(200, 150));
        QApplication::processEvents();
        const QImage enlarged = ViewPixels();
        const QImage newPart = enlarged.copy(drawn.width(), 0, enlarged.width() - drawn.width(), enlarged.height());
        EXPECT_GT(CountPixels(newPart, c.colour), 20) << "nothing drawn beyond the old width";
        Frame().resize(size);
        QApplication::processEvents();
    }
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

TEST_F(WorkbenchTest, TheFirstFileDialogOpensInTheFolderOfTheFileGivenOnTheCommandLine)
{
    const std::filesystem::path far = folder / "far";
    std::filesystem::create_directory(far);
    const std::string path = WritePoints((far / "given.pnt").string(), 3);
    Start({"delmesh-workbench", QString::fromStdString(path)});
    ASSERT_EQ(app->View().points.count, 9);
    QString offeredFolder;
    answerer.Expect([&](QWidget* widget) {
        if (auto* dialog = qobject_cast<QFileDialog*>(widget)) offeredFolder = dialog->directory().absolutePath();
        static_cast<QDialog*>(widget)->reject();
    });
    Choose("&File", "Load PNT");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(QFileInfo(offeredFolder).canonicalFilePath(),
              QString::fromStdString(std::filesystem::canonical(far).string()));
}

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

// The points on show are the new file's: the title and the status bar name
// it, not the file loaded before; a generation declined at its dialog did
// nothing and reports nothing.
TEST_F(WorkbenchTest, GeneratedPointsAreNamedByTheirFileAndADeclinedGenerationReportsNothing)
{
    LoadPoints(3);
    const QString before = app->Status().Text();
    OfferedFileDialog declined;
    answerer.Expect(PickFile(declined, ""));
    Choose("Random", "Generate Points");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(app->Status().Text(), before) << "a cancelled save dialog reported a generation";

    OfferedFileDialog offered;
    answerer.Expect(PickFile(offered, "generated"));
    Choose("Random", "Generate Points");
    EXPECT_EQ(Frame().windowTitle(), "generated.pnt - Delmesh");
    EXPECT_TRUE(app->Status().Text().startsWith("generated.pnt | 500 points, 0 triangles | Generate Points: "))
        << app->Status().Text().toStdString();
}

// The time in the status bar is the run's: a result dialog left open for
// seconds does not count.
TEST_F(WorkbenchTest, StatusBarTimesTheRunNotTheDialogsAfterIt)
{
    LoadPoints(5);
    answerer.Expect([](QWidget* dialog) {
        QThread::msleep(1500);
        static_cast<QDialog*>(dialog)->done(IDOK);
    });
    ShownMessage done;
    answerer.Expect(PressOk(done));
    Choose("Meassurement", "CPU_Sweep");
    EXPECT_TRUE(answerer.AllAnswered());
    const QString text = app->Status().Text();
    const int at = text.indexOf("CPU_Sweep: ");
    ASSERT_GE(at, 0) << text.toStdString();
    const double seconds = text.mid(at + 11).section(' ', 0, 0).toDouble();
    EXPECT_LT(seconds, 1.0) << text.toStdString();
}
