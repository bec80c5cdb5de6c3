#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QThread>
#include <QPushButton>
#include <map>
#include <set>

#include <delmesh/view/dialog_templates.h>
#include <delmesh/platform/qt/template_dialog.h>
#include <delmesh/commands/generate_points.h>
#include <delmesh/commands/tests/mesh_file_readers.h>
#include <delmesh/measure/format_time.h>
#include <delmesh/points/point_kinds.h>
#include "workbench_fixture.h"

namespace delmesh {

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

        // Enlarged: the picture fills the window, not its old corner. (With
        // the legend and scale's room, the six points' square can end at
        // the old width.)
        Choose("&View", "&Legend and Scale");
        Frame().resize(size + QSize(200, 150));
        QApplication::processEvents();
        const QImage enlarged = ViewPixels();
        const QImage newPart = enlarged.copy(drawn.width(), 0, enlarged.width() - drawn.width(), enlarged.height());
        EXPECT_GT(CountPixels(newPart, c.colour), 20) << "nothing drawn beyond the old width";
        Choose("&View", "&Legend and Scale");
        Frame().resize(size);
        QApplication::processEvents();
    }
}

TEST_F(WorkbenchTest, VexaWithoutPointsSaysPointsAreNotLoaded)
{
    ShownMessage shown;
    answerer.Expect(PressOk(shown));
    // No LoadPoints before this: the fixture's new application has no points, which is the state
    // under test.
    Choose("Triangulation", "Execute_Vexa");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(shown.caption, "Delmesh");
    EXPECT_EQ(shown.text, "Points are not loaded");
    EXPECT_EQ(app->View().points.count, 0);
}

namespace {

struct TimingCase {
    const char* item;
    // The order matters: the first id is the box with the point count, and the fifth is the one
    // that must hold a count above zero, 1008 for the sweep and 1011 for Vexa.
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
        std::set<int> columns;
        bool readOnly = true;
        answerer.Expect([&](QWidget* dialog) {
            caption = dialog->windowTitle();
            for (int id : c.edits)
                if (QLineEdit* edit = FindEdit(dialog, id)) {
                    figures[id] = edit->text();
                    columns.insert(edit->x());
                    readOnly = readOnly && edit->isReadOnly();
                }
            static_cast<QDialog*>(dialog)->done(IDOK);
        });
        ShownMessage done;
        answerer.Expect(PressOk(done));
        Choose("Meassurement", c.item);
        EXPECT_TRUE(answerer.AllAnswered());
        // Titled by its command, its figures in one column, to be read.
        EXPECT_EQ(caption, c.item);
        EXPECT_EQ(columns.size(), 1u);
        EXPECT_TRUE(readOnly);
        ASSERT_EQ(figures.size(), c.edits.size()) << "an edit box is missing";
        EXPECT_EQ(figures[1002], "25");
        for (int id : c.edits) {
            bool number = false;
            figures[id].toDouble(&number);
            EXPECT_TRUE(number) << id << ": " << figures[id].toStdString();
        }
        EXPECT_GT(figures[c.edits[4]].toInt(), 0) << "triangles or point-in-triangle tests";
        EXPECT_TRUE(done.text.startsWith(c.finalMessage)) << done.text.toStdString();
    }
}

TEST_F(WorkbenchTest, AboutBoxShowsItsTextsAndTheIcon)
{
    QString caption;
    QStringList texts;
    bool iconShown = false;
    std::set<int> lefts;
    int lowest = 0, gapAbove = 0, gapBelow = 0;
    answerer.Expect([&](QWidget* dialog) {
        caption = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            if (!label->text().isEmpty()) {
                texts << label->text();
                lefts.insert(label->x());
                lowest = std::max(lowest, label->geometry().bottom());
            }
            if (!label->pixmap().isNull()) iconShown = true;
        }
        QPushButton* ok = dialog->findChild<QPushButton*>();
        // No empty lower half: the button right below the texts, the box
        // right below the button.
        gapAbove = ok->y() - lowest;
        gapBelow = dialog->height() - ok->geometry().bottom();
        ok->click();
    });
    Choose("&Help", "&About Delmesh...");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(caption, "About Delmesh");
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], "Vexa Delaunay Triangulation Version 1.0");
    EXPECT_EQ(texts[1], "Sweep-line Delaunay Triangulation Version 1.0");
    // What the program is: what it does, with which algorithms, which version.
    for (const char* words : {"Delaunay triangulation", "points in the plane", "sweep-line", "Vexa", "CGAL"})
        EXPECT_TRUE(texts[2].contains(words)) << words << " in " << texts[2].toStdString();
    EXPECT_TRUE(QRegularExpression("^Delmesh \\d+\\.\\d+\\.\\d+$").match(texts[3]).hasMatch())
        << texts[3].toStdString();
    EXPECT_TRUE(iconShown);
    EXPECT_EQ(lefts.size(), 1u) << "the texts out of line";
    EXPECT_LT(gapAbove, 60);
    EXPECT_LT(gapBelow, 40);
}

TEST_F(WorkbenchTest, CommandsFromTheCommandLineRunInOrderAndKeepWhatTheyDraw)
{
    const std::string points = WritePoints("given.pnt", 5);
    // Replaces the application that SetUp started. The answer to the file dialog is given among
    // the arguments, so no handler is queued in this test.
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
        // selectFile leaves the name field alone while it has the focus, so
        // as not to overwrite what the user types there, and whether the
        // window system has focused it yet when the answerer comes round is
        // a matter of timing: without the focus the name always lands.
        if (QWidget* focused = dialog->focusWidget()) focused->clearFocus();
        dialog->selectFile(name);
        static_cast<QDialog*>(dialog)->accept();  // as the dialog's own button does
    };
}

// The Generate Points form: notes what it offered, sets the fields given
// (by label) and presses OK, or Cancel when told to.
struct OfferedForm {
    QString title;
    std::map<QString, QString> values;  // by label, as first shown
    // Each fill appends to this list while values are overwritten by label. A form passed to
    // FillForm twice therefore holds the three kinds twice, so the list is compared after the
    // first fill.
    QStringList kinds;
};
ModalAnswerer::Handler FillForm(OfferedForm& offered, std::map<QString, QString> set = {}, bool cancel = false)
{
    return [&offered, set, cancel](QWidget* widget) {
        auto* dialog = static_cast<QDialog*>(widget);
        offered.title = dialog->windowTitle();
        for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
            // Read before the new text is set, so that values holds what the form offered and not
            // what the test typed. The object name serves as the label.
            offered.values[edit->objectName()] = edit->text();
            if (set.count(edit->objectName())) edit->setText(set.at(edit->objectName()));
        }
        for (QComboBox* combo : dialog->findChildren<QComboBox*>()) {
            offered.values[combo->objectName()] = combo->currentText();
            for (int i = 0; i < combo->count(); ++i) offered.kinds << combo->itemText(i);
            // For a combo box that cannot be edited this selects the item with that text, and
            // changes nothing if there is none.
            if (set.count(combo->objectName())) combo->setCurrentText(set.at(combo->objectName()));
        }
        if (cancel) return dialog->reject();
        dialog->accept();
    };
}

}  // namespace

TEST_F(WorkbenchTest, TheFirstFileDialogOpensInTheFolderOfTheFileGivenOnTheCommandLine)
{
    const std::filesystem::path far = folder / "far";
    std::filesystem::create_directory(far);
    // The name is already absolute, and joining an absolute path to the current folder yields that
    // path unchanged, so the result still points into "far".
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
    // Both sides are made canonical, because the temporary folder may be reached through a
    // symbolic link and then have two spellings.
    EXPECT_EQ(QFileInfo(offeredFolder).canonicalFilePath(),
              QString::fromStdString(std::filesystem::canonical(far).string()));
}

TEST_F(WorkbenchTest, LoadDatThroughTheFileDialog)
{
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the command reads it.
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
    // The same struct was filled with "*.dat" above, so the new filter shows that this second
    // dialog really came up.
    EXPECT_EQ(offered.filters, QStringList{"2D Points (*.pnt)"});
    EXPECT_EQ(app->View().points.count, 4);
}

TEST_F(WorkbenchTest, GeneratePointsSavesThroughTheSaveDialogWithItsDefaultExtension)
{
    OfferedForm form;
    answerer.Expect(FillForm(form));
    OfferedFileDialog offered;
    // Given without an extension: the dialog's default suffix has to turn it into the
    // "generated.pnt" looked for below.
    answerer.Expect(PickFile(offered, "generated"));
    Choose("Random", "Generate Points");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(offered.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(offered.selectedName, "input.pnt");
    EXPECT_TRUE(offered.confirmsOverwrite);
    EXPECT_TRUE(std::filesystem::exists("generated.pnt"));
    // The count comes from generateCount, which the fixture sets to 500.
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
    OfferedForm form;
    answerer.Expect(FillForm(form));
    OfferedFileDialog declined;
    // The empty name makes PickFile cancel, so the form is accepted and the generation stops at
    // the save dialog.
    answerer.Expect(PickFile(declined, ""));
    Choose("Random", "Generate Points");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(app->Status().Text(), before) << "a cancelled save dialog reported a generation";

    answerer.Expect(FillForm(form));
    OfferedFileDialog offered;
    answerer.Expect(PickFile(offered, "generated"));
    Choose("Random", "Generate Points");
    EXPECT_EQ(Frame().windowTitle(), "generated.pnt - Delmesh");
    // Compares only the start, since the measured time that follows varies. The new points have no
    // mesh yet, hence 0 triangles.
    EXPECT_TRUE(app->Status().Text().startsWith("generated.pnt | 500 points, 0 triangles | Generate Points: "))
        << app->Status().Text().toStdString();
}

// The time in the status bar is the run's: a result dialog left open for
// seconds does not count.
TEST_F(WorkbenchTest, StatusBarTimesTheRunNotTheDialogsAfterIt)
{
    LoadPoints(5);
    answerer.Expect([](QWidget* dialog) {
        // Longer than the one-second limit checked below, so a time that included this dialog
        // would be at least 1.5 and fail.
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
    // "CPU_Sweep: " is 11 characters long, so mid() starts at the number and section() cuts it off
    // at the next space: "0.02 s" would give 0.02.
    const double seconds = text.mid(at + 11).section(' ', 0, 0).toDouble();
    EXPECT_LT(seconds, 1.0) << text.toStdString();
}

// The form offers today's generation: OK alone makes exactly the points and
// the file the command made without it; another kind, count and seed make
// those points; Cancel or a count that is no number make nothing.
TEST_F(WorkbenchTest, GeneratePointsAsksForCountKindAndSeedAndKeepsTodaysDefault)
{
    const std::string expected = (folder / "expected.pnt").string();
    OfferedForm form;
    answerer.Expect(FillForm(form));
    app->Dialogs().fileRequests.clear();
    OfferedFileDialog offered;
    answerer.Expect(PickFile(offered, "default"));
    Choose("Random", "Generate Points");
    ASSERT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(form.title, "Generate Points");
    EXPECT_EQ(form.values["Points"], "500");  // the test workbench's count; GENERATED_POINT_COUNT otherwise
    EXPECT_EQ(form.values["Kind"], "lattice");
    EXPECT_EQ(form.values["Seed"], "4321");
    EXPECT_EQ(form.kinds, QStringList({"lattice", "uniform", "clusters"}));
    EXPECT_EQ(offered.selectedName, "input.pnt");
    PointSet made;
    // GeneratePoints is called directly with the form's defaults, as the reference for both the
    // file and the points in the view. A false result is the one expected here.
    ASSERT_FALSE(GeneratePoints(made, expected, 500, 4321));
    EXPECT_EQ(FileText("default.pnt"), FileText(expected));
    EXPECT_EQ(app->View().points.xs, made.xs);

    answerer.Expect(FillForm(form, {{"Points", "700"}, {"Kind", "uniform"}, {"Seed", "7"}}));
    answerer.Expect(PickFile(offered, "uniform"));
    Choose("Random", "Generate Points");
    ASSERT_TRUE(answerer.AllAnswered());
    const PointSet uniform = MakeInput(InputKind::UNIFORM, 700, 7);
    EXPECT_EQ(app->View().points.count, 700);
    EXPECT_EQ(app->View().points.xs, uniform.xs);
    EXPECT_EQ(Frame().windowTitle(), "uniform.pnt - Delmesh");
    EXPECT_TRUE(std::filesystem::exists("uniform.pnt"));

    // Points is left out, so the form's own count applies. The 500 expected below shows that it
    // offers the default again and not the 700 entered last.
    answerer.Expect(FillForm(form, {{"Kind", "clusters"}, {"Seed", "9"}}));
    answerer.Expect(PickFile(offered, "clusters"));
    Choose("Random", "Generate Points");
    EXPECT_EQ(app->View().points.xs, MakeInput(InputKind::CLUSTERS, 500, 9).xs);

    // Cancelled, or refused: no file dialog, the points as they were.
    const size_t asked = app->Dialogs().fileRequests.size();
    // No file dialog handler is queued for this choice or the next, as neither may get that far.
    answerer.Expect(FillForm(form, {}, true));
    Choose("Random", "Generate Points");
    ShownMessage refused;
    // The form itself is accepted with "many"; the refusal comes as a message afterwards, which
    // the second handler closes.
    answerer.Expect(FillForm(form, {{"Points", "many"}}));
    answerer.Expect(PressOk(refused));
    Choose("Random", "Generate Points");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_TRUE(refused.text.contains("number of points")) << refused.text.toStdString();
    EXPECT_EQ(app->Dialogs().fileRequests.size(), asked);
    // These are the 500 points of the clusters run, the last generation that went through.
    EXPECT_EQ(app->View().points.count, 500);
    EXPECT_TRUE(answerer.unexpected.empty());
}

}  // namespace delmesh
