/*
 * Exercises the two timing commands through the view fixture, then the result dialogs on their
 * own. The command tests load points, call the handler directly and inspect the recorded dialogs
 * and messages, and where a report is expected they read it back from disk. Measured times vary
 * from run to run, so the commands are checked for counts, line numbers and texts, while exact
 * time formatting is checked only with values set by hand.
 */
#include <algorithm>
#include <map>

#include "app/dialog_templates.h"
#include "app/resources.h"
#include "app/result_dialogs.h"
#include "app/tests/view_fixture.h"
#include "results/format_time.h"

namespace {
// Counts newline characters, so a last line without one would not be included.
int LineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }
}  // namespace

TEST_F(ViewTest, CpuSweepShowsItsFiguresWritesTheReportAndSaysWhere)
{
    Load({{0, 0}, {10, 0}, {0, 20}});
    // Taken after loading, so that only contexts requested by the command itself would raise the
    // number.
    int contexts = window.contextsTaken;
    view->OnCpuSweep();
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    const auto& shown = dialogs.dialogs[0];
    EXPECT_EQ(shown.templateId, IDD_SWEEP_DIALOG);
    EXPECT_EQ(shown.items.at(IDC_POINTS), "3");
    // Three points that are not on one line allow exactly one triangle, with no shared edge to
    // swap.
    EXPECT_EQ(shown.items.at(IDC_TRIANGLES), "1");
    EXPECT_EQ(shown.items.at(IDC_SWAPS), "0");
    EXPECT_EQ(
        shown.items.count(IDC_FIRST_PHASE) + shown.items.count(IDC_SWEEP_TIME) + shown.items.count(IDC_TOTAL_TIME), 3u);

    std::string report = ReadText("triangSweep.cpu");
    EXPECT_EQ(LineCount(report), 4);
    // The expected text is 15 characters long, including the space before the newline.
    EXPECT_EQ(report.substr(0, 15), "no of point 3 \n");
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].text, "Terminated. See results in triangSweep.CPU");
    EXPECT_EQ(view->drawPoints, 0);
    EXPECT_EQ(window.contextsTaken, contexts) << "nothing is drawn";
}

TEST_F(ViewTest, CpuVexaCountersAccumulateWhileTheSwapCountRestarts)
{
    Load(Lattice(6, 1.0));
    view->OnCpuVexa();
    view->OnCpuVexa();
    ASSERT_EQ(dialogs.dialogs.size(), 2u);
    EXPECT_EQ(dialogs.dialogs[0].templateId, IDD_VEXA_DIALOG);
    int64_t firstTests = std::stoll(dialogs.dialogs[0].items.at(IDC_TESTS));
    int64_t secondTests = std::stoll(dialogs.dialogs[1].items.at(IDC_TESTS));
    EXPECT_GT(firstTests, 0);
    EXPECT_GT(secondTests, firstTests) << "the test count runs on over every Vexa run";
    int64_t secondSwaps = std::stoll(dialogs.dialogs[1].items.at(IDC_SWAPS));
    // The bound is 216, six swaps for each of the 36 points.
    EXPECT_LT(secondSwaps, 2 * 36 * 3) << "the swap count belongs to the run alone";
    EXPECT_EQ(dialogs.dialogs[0].items.at(IDC_POINTS), "36");

    std::string report = ReadText("triangulationF.cpu");
    EXPECT_EQ(LineCount(report), 7);
    EXPECT_NE(report.find("No of point in triangle tests " + std::to_string(secondTests) + " \n"), std::string::npos)
        << report;
    EXPECT_EQ(dialogs.messages.back().text, "Terminated. See results in triangulationF.CPU");
}

TEST_F(ViewTest, AReportThatCannotBeWrittenIsReportedNotAnnounced)
{
    Load({{0, 0}, {10, 0}, {0, 20}, {4, 4}});
    // Directories occupy the report names, so the files cannot be opened for writing.
    std::filesystem::create_directory("triangSweep.cpu");
    std::filesystem::create_directory("triangulationF.cpu");
    view->OnCpuSweep();
    view->OnCpuVexa();
    EXPECT_EQ(dialogs.dialogs.size(), 2u) << "the dialogs are still shown";
    ASSERT_EQ(dialogs.messages.size(), 2u);
    for (const auto& m : dialogs.messages) {
        // Masking ignores the other style bits, such as the OK button.
        EXPECT_EQ(m.style & MESSAGE_ICON_WARNING, MESSAGE_ICON_WARNING) << m.text;
        EXPECT_EQ(m.text.find("Terminated"), std::string::npos) << m.text;
        // The search is case-sensitive: the failure text carries the lower-case file name, while
        // the success texts end in .CPU.
        EXPECT_NE(m.text.find(".cpu"), std::string::npos) << m.text;
    }
}

TEST(ResultDialogs, OnInitDialogFillsTheSixEditBoxesOfItsTemplate)
{
    // Stands in for a real dialog by recording the text set for each control id.
    struct Texts : DialogControls {
        std::map<int, std::string> items;
        void SetDlgItemText(int id, const std::string& text) override { items[id] = text; }
    };
    SweepDialog1 sweep;
    sweep.numPoints = 1000;
    // Small times gain decimals to keep three significant digits: 0.5 gives 0.500, 0.05 gives
    // 0.0500 and 0.005 gives 0.00500.
    sweep.sortTime = 0.05;
    sweep.sweepTime = 25;
    sweep.totalTime = 25.05;
    sweep.numTriangles = 1990;
    sweep.numSwaps = 7;
    Texts texts;
    EXPECT_EQ(sweep.OnInitDialog(texts), 1);
    const std::map<int, std::string> expected = {{IDC_POINTS, "1000"},       {IDC_FIRST_PHASE, "0.0500"},
                                                 {IDC_SWEEP_TIME, "25.000"}, {IDC_TOTAL_TIME, "25.050"},
                                                 {IDC_TRIANGLES, "1990"},    {IDC_SWAPS, "7"}};
    // Comparing whole maps also catches a control that was filled but not expected.
    EXPECT_EQ(texts.items, expected);
    for (const auto& item : texts.items) {
        bool inTemplate = false;
        // An id match is not enough; the control must be an edit box as well, or the text would
        // have no proper place.
        for (const DialogControl& c : sweep.Template().controls)
            inTemplate |= c.id == item.first && c.kind == ControlKind::Edit;
        EXPECT_TRUE(inTemplate) << item.first;
    }

    VexaDialog1 vexa;
    vexa.numPoints = 3;
    vexa.initTime = 0.5;
    vexa.triangulationTime = 0.005;
    vexa.totalTime = 0.505;
    vexa.numTests = 12;
    vexa.numSwaps = 0;
    Texts vexaTexts;
    EXPECT_EQ(vexa.OnInitDialog(vexaTexts), 1);
    const std::map<int, std::string> vexaExpected = {
        {IDC_POINTS, "3"},         {IDC_FIRST_PHASE, "0.500"}, {IDC_TRIANGULATION_TIME, "0.00500"},
        {IDC_TOTAL_TIME, "0.505"}, {IDC_TESTS, "12"},          {IDC_SWAPS, "0"}};
    EXPECT_EQ(vexaTexts.items, vexaExpected);
}
