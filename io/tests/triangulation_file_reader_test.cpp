// The ".trn" reader refuses what is not the layout, quoting the token at
// fault with its line.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include <delmesh/io/text_scanner.h>
#include <delmesh/io/triangulation_file.h>

namespace delmesh {

namespace {

std::string Refusal(const std::string& text)
{
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("delmesh_trn_" + std::to_string(::getpid()) + ".trn");
    std::ofstream(path, std::ios::binary) << text;
    TriangulationFile file;
    std::string error;
    int read = ReadTriangulationFile(path.string(), file, &error);
    std::filesystem::remove(path);
    return read ? "accepted" : error.substr(error.find(": ") + 2);
}

const char* const POINTS = "3\n0, 0, 0\n1, 1, 0\n2, 0, 1\n";

}  // namespace

TEST(TriangulationFileReader, PartialTokensTrailingTextAndBadVerticesAreRefusedQuotingTheToken)
{
    struct Case {
        std::string triangles;
        const char* refusal;
    };
    const Case cases[] = {
        {"1\n2, 0, 1\n", "accepted"},
        {"1\n2, 0, 1\n\n", "accepted"},
        {"1\n2, 0, 1.9\n", "line 6: triangle 0: expected a vertex number, found \"1.9\""},
        {"1\n0x1, 0, 2\n", "line 6: triangle 0: expected a vertex number, found \"0x1, 0, 2\""},
        {"1\n2, 0, 1\nmore\n", "line 7: text after the last triangle: \"more\""},
        {"1\n2, 0, 1 1\n", "line 6: text after the last triangle: \"1\""},
        {"1\n2, -1, 1\n", "line 6: triangle 0: expected a vertex number, found \"-1, 1\""},
        {"1\n2, 99999999999, 1\n", "line 6: triangle 0: expected a vertex number, found \"99999999999, 1\""},
        {"1.5\n2, 0, 1\n", "line 5: expected the number of triangles, found \"1.5\""},
        {"1\n2, 0, 1\n\x01\n", "line 7: text after the last triangle: \"\\x01\""},
        {"1\n2, 0, 1\n\xff\xfe\n", "line 7: text after the last triangle: \"\\xff\\xfe\""},
        // A fourth vertex is the fault of its line, not of the next triangle.
        {"2\n2, 0, 1, 5\n0, 1, 2\n", "line 6: triangle 0: more than three vertices, found \", 5\""},
        {"1\n2, 0, 1, 5\n", "line 6: triangle 0: more than three vertices, found \", 5\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Refusal(POINTS + c.triangles), c.refusal) << c.triangles;
}

TEST(TriangulationFileReader, AByteOrderMarkIsSkippedAndAPointWithMoreNumbersIsBlamedOnItsLine)
{
    EXPECT_EQ(Refusal("\xEF\xBB\xBF" + std::string(POINTS) + "1\n2, 0, 1\n"), "accepted");
    EXPECT_EQ(Refusal("3\n0, 0, 0, 9\n1, 1, 0\n2, 0, 1\n1\n2, 0, 1\n"),
              "line 2: point 0: more than \"index, x, y\", found \", 9\"");
    EXPECT_EQ(Refusal("1\n0, 0, 0, 9\n0\n"), "line 2: point 0: more than \"index, x, y\", found \", 9\"");
}

TEST(TriangulationFileReader, ANulByteInABadTokenIsShownNotCutShort)
{
    EXPECT_EQ(Refusal(POINTS + std::string("1\n2, 0, x\0y\n", 12)),
              "line 6: triangle 0: expected a vertex number, found \"x\\x00y\"");
}

TEST(TextScanner, CountsLinesBeyondTwoToTheThirtyOne)
{
    // Files of more than 2^31 lines are read whole; their messages must name
    // the line, not a negative number.
    EXPECT_GE(std::numeric_limits<decltype(TextScanner(std::string()).Line())>::max(), int64_t{1} << 40);
}

// Each point and triangle remembers the line it starts on, so a verdict on
// one can name it; a file laid out by hand puts them on other lines than
// the writer does.
TEST(TriangulationFileReader, KeepsTheLineOfEachPointAndTriangle)
{
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("delmesh_trn_lines_" + std::to_string(::getpid()) + ".trn");
    std::ofstream(path, std::ios::binary) << "3\n0, 0, 0\n\n1, 1, 0\n2, 0, 1\n2\n2, 0, 1\n\n\n1,\n 0, 2\n";
    TriangulationFile file;
    std::string error;
    ASSERT_EQ(ReadTriangulationFile(path.string(), file, &error), 1) << error;
    std::filesystem::remove(path);
    EXPECT_EQ(file.pointLines, (std::vector<int64_t>{2, 4, 5}));
    EXPECT_EQ(file.triangleLines, (std::vector<int64_t>{7, 10}));
}

}  // namespace delmesh
