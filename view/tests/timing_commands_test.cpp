/*
 * Runs the timing commands through the view and follows their figures to the places where they
 * come out: the result dialog, the report file in the current directory and the closing message.
 * The fixture records dialogs and messages instead of showing them, and those records grow until a
 * test clears them. The last test needs no view and fills the dialogs directly, which lets it
 * check exact texts for times that would differ from run to run.
 */
#include <algorithm>
#include <filesystem>
#include <map>

#include <delmesh/view/dialog_templates.h>
#include <delmesh/view/resources.h>
#include <delmesh/view/result_dialogs.h>
#include <delmesh/view/tests/view_fixture.h>
#include <delmesh/measure/format_time.h>

namespace delmesh {

namespace {
// Counts line ends, so a last line without one is not counted.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
}  // namespace

TEST_F(ViewTest, EachTimingCommandShowsItsFiguresWritesItsReportAndSaysWhere)
{
    struct Case {
        int id;
        std::vector<std::pair<double, double>> points;
        int templateId;
        std::map<int, std::string> exactItems;
        // Measured times vary, so these items are checked for being there and not for their text.
        std::vector<int> timeItems;
        const char* report;
        int reportLines;
        const char* done;
    };
    // Three points give one triangle with no neighbour to swap an edge with, hence the exact 1 and
    // 0.
    const Case cases[] = {
        {ID_CPU_SWEEP,
         {{0, 0}, {10, 0}, {0, 20}},
         IDD_SWEEP_DIALOG,
         {{IDC_POINTS, "3"}, {IDC_TRIANGLES, "1"}, {IDC_SWAPS, "0"}},
         {IDC_FIRST_PHASE, IDC_SWEEP_TIME, IDC_TOTAL_TIME},
         "triangSweep.cpu",
         4,
         "Terminated. See results in triangSweep.cpu"},
        {ID_CPU_VEXA,
         Lattice(6, 1.0),
         IDD_VEXA_DIALOG,
         {{IDC_POINTS, "36"}},
         {IDC_FIRST_PHASE, IDC_TRIANGULATION_TIME, IDC_TOTAL_TIME},
         "triangulationF.cpu",
         7,
         "Terminated. See results in triangulationF.cpu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.report);
        Load(c.points);
        // Both records would otherwise still hold the previous case, and the checks for exactly
        // one entry would fail.
        dialogs.dialogs.clear();
        dialogs.messages.clear();
        // Read after Load, so that a context taken while loading is not put down to the command.
        int contexts = window.contextsTaken;
        ASSERT_TRUE(view->OnCommand(c.id));

        ASSERT_EQ(dialogs.dialogs.size(), 1u);
        const auto& shown = dialogs.dialogs[0];
        EXPECT_EQ(shown.templateId, c.templateId);
        for (const auto& item : c.exactItems) EXPECT_EQ(shown.items.at(item.first), item.second) << item.first;
        for (int id : c.timeItems) EXPECT_EQ(shown.items.count(id), 1u) << id;

        std::string report = ReadText(c.report);
        EXPECT_EQ(LineCount(report), c.reportLines);
        // The space before the line end is part of the report's format: three points give "no of
        // point 3 " and then the break.
        const std::string firstLine = "no of point " + std::to_string(c.points.size()) + " \n";
        EXPECT_EQ(report.substr(0, firstLine.size()), firstLine);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        // The words as always, then where the report went.
        EXPECT_EQ(dialogs.messages[0].text.rfind(c.done, 0), 0u) << dialogs.messages[0].text;
        // The report is opened by its bare name, so the message has to name the current directory
        // for the user to find it.
        EXPECT_NE(dialogs.messages[0].text.find(std::filesystem::current_path().string()), std::string::npos)
            << dialogs.messages[0].text;
        EXPECT_EQ(view->drawPoints, 0);
        EXPECT_EQ(window.contextsTaken, contexts) << "nothing is drawn";
    }
}

TEST_F(ViewTest, CpuVexaCountersAccumulateWhileTheSwapCountRestarts)
{
    Load(Lattice(6, 1.0));
    view->OnCpuVexa();
    view->OnCpuVexa();
    ASSERT_EQ(dialogs.dialogs.size(), 2u);
    // The first count may already include runs made earlier in the same process, so it is compared
    // with the second and not with a fixed number.
    int64_t firstTests = std::stoll(dialogs.dialogs[0].items.at(IDC_TESTS));
    int64_t secondTests = std::stoll(dialogs.dialogs[1].items.at(IDC_TESTS));
    EXPECT_GT(firstTests, 0);
    EXPECT_GT(secondTests, firstTests) << "the test count runs on over every Vexa run";
    int64_t secondSwaps = std::stoll(dialogs.dialogs[1].items.at(IDC_SWAPS));
    // A loose bound, 216 for the 36 points, since the exact number of swaps is not what is tested.
    EXPECT_LT(secondSwaps, 2 * 36 * 3) << "the swap count belongs to the run alone";

    std::string report = ReadText("triangulationF.cpu");
    // The report carries the same running total as the second dialog, not the tests of that run
    // alone.
    EXPECT_NE(report.find("No of point in triangle tests " + std::to_string(secondTests) + " \n"), std::string::npos)
        << report;
}

TEST_F(ViewTest, AReportThatCannotBeWrittenIsReportedNotAnnounced)
{
    Load({{0, 0}, {10, 0}, {0, 20}, {4, 4}});
    // A directory that already has the report's name makes opening the file for writing fail, even
    // for a user whom file permissions would not stop.
    std::filesystem::create_directory("triangSweep.cpu");
    std::filesystem::create_directory("triangulationF.cpu");
    view->OnCpuSweep();
    view->OnCpuVexa();
    EXPECT_EQ(dialogs.dialogs.size(), 2u) << "the dialogs are still shown";
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto& m : dialogs.messages) {
        // Compared with the whole constant and not just with zero, so an icon that shares only
        // some of its bits does not pass.
        EXPECT_EQ(m.style & MESSAGE_ICON_WARNING, MESSAGE_ICON_WARNING) << m.text;
        EXPECT_EQ(m.text.find("Terminated"), std::string::npos) << m.text;
        EXPECT_NE(m.text.find(".cpu"), std::string::npos) << m.text;
    }
}

TEST(ResultDialogs, OnInitDialogFillsTheSixEditBoxesOfItsTemplate)
{
    // Stands in for the window: it keeps the last text set for each id, so the dialogs can be
    // filled without one.
    struct Texts : DialogControls {
        std::map<int, std::string> items;
        void SetDlgItemText(int id, const std::string& text) override { items[id] = text; }
    };
    SweepDialog1 sweep;
    sweep.numPoints = 1000;
    sweep.sortTime = 0.05;
    sweep.sweepTime = 25;
    sweep.totalTime = 25.05;
    sweep.numTriangles = 1990;
    sweep.numSwaps = 7;
    VexaDialog1 vexa;
    vexa.numPoints = 3;
    vexa.initTime = 0.5;
    vexa.triangulationTime = 0.005;
    vexa.totalTime = 0.505;
    vexa.numTests = 12;
    vexa.numSwaps = 0;

    struct Case {
        const char* name;
        // A reference, so each dialog keeps its own type and OnInitDialog runs the version that
        // belongs to it.
        ModalDialog& dialog;
        std::map<int, std::string> expected;
    };
    // Times have at least three decimals, and more below 0.1 to keep three significant digits: 25
    // becomes 25.000, 0.05 becomes 0.0500 and 0.005 becomes 0.00500. Both dialogs use
    // IDC_FIRST_PHASE, one for sortTime and the other for initTime.
    const Case cases[] = {
        {"sweep",
         sweep,
         {{IDC_POINTS, "1000"},
          {IDC_FIRST_PHASE, "0.0500"},
          {IDC_SWEEP_TIME, "25.000"},
          {IDC_TOTAL_TIME, "25.050"},
          {IDC_TRIANGLES, "1990"},
          {IDC_SWAPS, "7"}}},
        {"vexa",
         vexa,
         {{IDC_POINTS, "3"},
          {IDC_FIRST_PHASE, "0.500"},
          {IDC_TRIANGULATION_TIME, "0.00500"},
          {IDC_TOTAL_TIME, "0.505"},
          {IDC_TESTS, "12"},
          {IDC_SWAPS, "0"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texts texts;
        EXPECT_EQ(c.dialog.OnInitDialog(texts), 1);
        // Whole maps are compared, so an item too many fails as surely as a missing or wrong one.
        EXPECT_EQ(texts.items, c.expected);
        for (const auto& item : texts.items) {
            bool inTemplate = false;
            // The id must belong to an edit box of this dialog's own template; a label with the
            // same id does not count.
            for (const DialogControl& control : c.dialog.Template().controls)
                inTemplate |= control.id == item.first && control.kind == ControlKind::Edit;
            EXPECT_TRUE(inTemplate) << item.first;
        }
    }
}

}  // namespace delmesh
