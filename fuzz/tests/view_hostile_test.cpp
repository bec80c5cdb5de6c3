// Every hostile file loaded into the workbench's view through its load
// commands: one warning naming the file and the fault, and the points, their
// box and the draw flag exactly as before, still fit for both triangulations.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <delmesh/view/tests/view_fixture.h>

namespace delmesh {

namespace {

struct Refusal {
    std::string path;
    std::string phrase;
};

// The fixture files with the text their refusal must contain; the command
// line tests read the same table.
std::vector<Refusal> FixtureRefusals()
{
    std::vector<Refusal> rows;
    std::ifstream table(std::string(HOSTILE_INPUTS) + "/refusals.txt");
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        size_t tab = line.find('\t');
        rows.push_back({std::string(HOSTILE_INPUTS) + "/" + line.substr(0, tab), line.substr(tab + 1)});
    }
    return rows;
}

class ViewHostileTest : public ViewTest {
protected:
    void LoadRefused(const std::string& path, const std::string& phrase, bool asDat)
    {
        PointSet before = view->points;
        const int32_t drawPointsBefore = view->drawPoints;
        dialogs.messages.clear();
        dialogs.AnswerFileDialog(path);
        if (asDat) {
            view->OnLoadDat();
        } else {
            view->OnLoadPnt();
        }
        ASSERT_EQ(dialogs.messages.size(), 1u) << path;
        const std::string& text = dialogs.messages[0].text;
        EXPECT_EQ(dialogs.messages[0].style & MESSAGE_ICON_WARNING, MESSAGE_ICON_WARNING) << text;
        EXPECT_NE(text.find(path + ": "), std::string::npos) << text;
        EXPECT_NE(text.find(phrase), std::string::npos) << "wanted \"" << phrase << "\" in " << text;
        EXPECT_EQ(view->points.count, before.count) << path;
        EXPECT_EQ(view->points.xs, before.xs) << path;
        EXPECT_EQ(view->points.ys, before.ys) << path;
        EXPECT_EQ(view->points.minX, before.minX) << path;
        EXPECT_EQ(view->points.minY, before.minY) << path;
        EXPECT_EQ(view->points.maxX, before.maxX) << path;
        EXPECT_EQ(view->points.maxY, before.maxY) << path;
        EXPECT_EQ(view->drawPoints, drawPointsBefore) << path;
    }

    // The kept points still triangulate: nothing of the refused file leaked
    // into them.
    void ExpectStillUsable()
    {
        dialogs.messages.clear();
        view->OnExecuteSweep();
        view->OnExecuteVexa();
        EXPECT_TRUE(dialogs.messages.empty());
    }
};

TEST_F(ViewHostileTest, EveryMalformedFileIsRefusedAndTheLoadedPointsStay)
{
    Load(Lattice(4, 1.0));
    std::vector<Refusal> rows = FixtureRefusals();
    ASSERT_FALSE(rows.empty()) << "no table in " << HOSTILE_INPUTS;
    for (const Refusal& row : rows) {
        bool dat = row.path.size() > 4 && row.path.compare(row.path.size() - 4, 4, ".dat") == 0;
        LoadRefused(row.path, row.phrase, dat);
    }
    ExpectStillUsable();
}

// Paths that are not a readable point file at all, through both commands.
TEST_F(ViewHostileTest, PathsThatAreNoReadableFileAreRefusedAndTheLoadedPointsStay)
{
    Load(Lattice(4, 1.0));
    std::filesystem::create_directory("folder.pnt");
    ASSERT_EQ(mkfifo("nobody_writes.pnt", 0600), 0);
    std::string tooLong = folder.string();
    for (int i = 0; i < 24; ++i) tooLong += "/" + std::string(200, 'd');
    const Refusal rows[] = {
        {(folder / "missing.pnt").string(), "cannot open file: No such file or directory"},
        {(folder / "folder.pnt").string(), "is a directory"},
        {tooLong + ".pnt", "cannot open file: File name too long"},
        {"/dev/zero", "is not a regular file"},
        {(folder / "nobody_writes.pnt").string(), "expected the number of points first, found end of file"},
    };
    for (const Refusal& row : rows) {
        LoadRefused(row.path, row.phrase, false);
        LoadRefused(row.path, row.phrase, true);
    }
    ExpectStillUsable();
}

// The original kept the chosen path in 80 characters; a longer one is taken
// whole.
TEST_F(ViewHostileTest, APathLongerThanEightyCharactersLoads)
{
    std::filesystem::path deep = folder / std::string(120, 'p') / std::string(120, 'q');
    std::filesystem::create_directories(deep);
    WriteText((deep / "three.pnt").string(), "3\n0, 0\n10, 0\n0, 20\n");
    dialogs.AnswerFileDialog((deep / "three.pnt").string());
    view->OnLoadPnt();
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view->points.count, 3);
    EXPECT_EQ(view->drawPoints, 1);
}

}  // namespace

}  // namespace delmesh
