/*
 * Checks how the workbench's arguments are parsed: what a valid line fills in, which lines are
 * refused with a message, and what the help text reveals.
 */
#include <gtest/gtest.h>

#include <delmesh/gui/workbench_command_line.h>

namespace delmesh {

TEST(WorkbenchCommandLine, ReadsDocumentCommandsAndScriptedAnswers)
{
    WorkbenchCommandLine parsed;
    std::string error;
    // The first entry is the program's name. Repeated --command options add up in the order given,
    // and the bare argument becomes the document.
    ASSERT_TRUE(ParseWorkbenchCommandLine({"delmesh-workbench", "--answer-file-dialog", "a.pnt", "--command", "32771",
                                           "--command", "32776", "--save-window-image", "w.png", "doc.txt"},
                                          parsed, &error))
        << error;
    EXPECT_EQ(parsed.documentPath, "doc.txt");
    EXPECT_EQ(parsed.commands, (std::vector<int>{32771, 32776}));
    EXPECT_EQ(parsed.fileDialogAnswers, std::vector<std::string>{"a.pnt"});
    EXPECT_EQ(parsed.windowImagePath, "w.png");
}

TEST(WorkbenchCommandLine, RefusesWhatItDoesNotUnderstand)
{
    // In turn: a command that is no number, a negative one, a missing value, an unknown option and
    // a second document.
    const QStringList cases[] = {
        {"delmesh-workbench", "--command", "sweep"}, {"delmesh-workbench", "--command", "-5"},
        {"delmesh-workbench", "--command"},          {"delmesh-workbench", "--colour", "red"},
        {"delmesh-workbench", "one.txt", "two.txt"},
    };
    for (const QStringList& arguments : cases) {
        WorkbenchCommandLine parsed;
        std::string error;
        EXPECT_FALSE(ParseWorkbenchCommandLine(arguments, parsed, &error)) << arguments.join(' ').toStdString();
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(WantsHelp({"delmesh-workbench", "--help"}));
    EXPECT_NE(WorkbenchUsage().find("--command"), std::string::npos);
    // The option is left out of the help although the parser accepts it, as the test above shows.
    EXPECT_EQ(WorkbenchUsage().find("--answer-file-dialog"), std::string::npos) << "scripting options stay hidden";
}

}  // namespace delmesh
