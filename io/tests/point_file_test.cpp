/*
 * Writes point files into a temporary folder, reads them back through ReadPointFile and compares
 * points, box and message. A good file gives count + 1 coordinates and a box widened by one
 * percent; a refused one gives 0, a message naming the path, and a set that is as it was before
 * the call. One test moves numbers and a faulty word across the ends of the reader's blocks. The
 * last two cover WritePointFile: its exact text, and what remains on disk when it fails.
 */
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <delmesh/io/point_file.h>
#include <delmesh/io/tests/temp_folder_test.h>

namespace delmesh {

namespace {

class PointFileTest : public TempFolderTest {
protected:
    static std::string Slurp(const std::string& path)
    {
        // Binary mode hands over the bytes as they lie on disk, so a comparison with the result
        // covers the line ends too.
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static PointSet Loaded()
    {
        // A set that was loaded before: what a refused file must leave alone.
        PointSet p;
        p.count = 2;
        p.xs = {1, 2, 0};
        p.ys = {3, 4, 0};
        p.minX = 0.99, p.maxX = 2.01, p.minY = 2.98, p.maxY = 4.02;
        return p;
    }
};

TEST_F(PointFileTest, ReadsBothFormatsWithTheOnePercentMargin)
{
    // x spans 0 to 10, so one percent is 0.1 and the box runs from -0.1 to 10.1; y spans 20 and
    // gets 0.2 on both sides. Line breaks are plain white space in these formats: "d.dat" is a
    // single line, and "b.pnt" breaks a pair after its comma. The mark is a separate literal
    // because \xBF would otherwise take in the digit "3" after it.
    const std::string files[][2] = {
        {"a.pnt", "3\n0, 0\n10, 0\n0, 20\n"},
        {"b.pnt", "  3 \n0.0 ,\n 0\n1e1,0\n 0 , 2.0e+1 \n"},
        {"c.dat", "3\n0 0\n10 0\n0 20\n"},
        {"d.dat", "3 0 0 10 0 0 20"},
        // The mark some editors put first: no part of the text.
        {"e.pnt",
         "\xEF\xBB\xBF"
         "3\n0, 0\n10, 0\n0, 20\n"},
        {"f.dat",
         "\xEF\xBB\xBF"
         "3 0 0 10 0 0 20"},
    };
    for (const auto& f : files) {
        PointSet p;
        ResetBox(p);
        std::string path = Write(f[0], f[1]);
        std::string error;
        ASSERT_EQ(ReadPointFile(p, path, PointFormatForPath(path), &error), 1) << error;
        EXPECT_EQ(p.count, 3);
        ASSERT_EQ(p.xs.size(), 4u);
        EXPECT_EQ(p.xs[1], 10.0);
        EXPECT_EQ(p.ys[2], 20.0);
        // The margin is calculated and may be off by a rounding step, hence the tolerant
        // comparison; the coordinates above must match exactly.
        EXPECT_DOUBLE_EQ(p.minX, -0.1);
        EXPECT_DOUBLE_EQ(p.maxX, 10.1);
        EXPECT_DOUBLE_EQ(p.minY, -0.2);
        EXPECT_DOUBLE_EQ(p.maxY, 20.2);
    }
}

TEST_F(PointFileTest, SinglePointAndEmptySetBoxes)
{
    PointSet p;
    ResetBox(p);
    ASSERT_EQ(ReadPointFile(p, Write("one.pnt", "1\n3.5, 4\n"), PointFormat::Pnt), 1);
    // One point has no extent, and one percent of 0 is 0, so the box is the point itself.
    EXPECT_EQ(p.minX, 3.5);
    EXPECT_EQ(p.maxX, 3.5);
    EXPECT_EQ(p.minY, 4.0);
    EXPECT_EQ(p.maxY, 4.0);

    // The set is used a second time, so the box of the single point is cleared before the next
    // read.
    ResetBox(p);
    ASSERT_EQ(ReadPointFile(p, Write("none.pnt", "0\n"), PointFormat::Pnt), 1);
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(p.xs.size(), 1u);
    // With no points the box stays inside out, its minimum at +infinity and its maximum at
    // -infinity.
    EXPECT_TRUE(std::isinf(p.minX) && p.minX > 0);
    EXPECT_TRUE(std::isinf(p.maxY) && p.maxY < 0);
}

TEST_F(PointFileTest, MalformedFilesAreRefusedNamingFileAndPlaceAndLoseNothing)
{
    struct Case {
        const char* name;
        const char* text;
        const char* says;
    };
    // The count is checked against the pairs that follow: "absurd.pnt" announces 2000000000
    // points, holds one, and must be refused for the missing rest. 1e999 is past the range of a
    // double and is refused like a written "inf". In a ".dat" file a comma is no separator, which
    // makes "pnt_as_dat.dat" fail at its first point.
    const Case cases[] = {
        {"empty.pnt", "", "line 1: expected the number of points"},
        {"nocount.pnt", "abc\n", "line 1: expected the number of points"},
        {"negative.pnt", "-3\n1, 2\n", "negative"},
        {"huge.pnt", "99999999999999999999\n", "too large"},
        {"absurd.pnt", "2000000000\n1, 2\n", "ends after 1 of the 2000000000 points"},
        {"short.pnt", "3\n1, 2\n3, 4\n", "line 4: the file ends after 2 of the 3"},
        {"garbage.pnt", "2\n1, 2\nfoo, 4\n", "line 3: point 2 of 2"},
        {"nocomma.pnt", "1\n1 2\n", "comma"},
        {"noy.pnt", "1\n1,\n", "expected a y coordinate"},
        {"nan.pnt", "2\n1, 2\nnan, 4\n", "line 3: point 2 of 2: coordinate is not a finite number"},
        {"inf.dat", "1\n1 inf\n", "not a finite number"},
        {"overflow.dat", "1\n1 1e999\n", "not a finite number"},
        {"pnt_as_dat.dat", "2\n1, 2\n3, 4\n", "point 1 of 2"},
    };
    for (const Case& c : cases) {
        PointSet p = Loaded();
        std::string path = Write(c.name, c.text);
        std::string error;
        EXPECT_EQ(ReadPointFile(p, path, PointFormatForPath(path), &error), 0) << c.name;
        EXPECT_NE(error.find(path + ":"), std::string::npos) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        PointSet before = Loaded();
        EXPECT_EQ(p.count, before.count);
        EXPECT_EQ(p.xs, before.xs);
        EXPECT_EQ(p.ys, before.ys);
        EXPECT_EQ(p.minX, before.minX);
        EXPECT_EQ(p.maxY, before.maxY);
    }
}

// The system's files are read in blocks of 64 KiB: a number, a run of white
// space or a quoted refusal that crosses from one block into the next reads
// as it would from the whole text. Every number is placed across a block's
// end in one of the files, the long ones across several.
TEST_F(PointFileTest, NumbersAndRefusalsAcrossTheReadingBlocksReadAsFromTheWholeText)
{
    const size_t block = 1 << 16;
    for (size_t shift = 0; shift < 24; shift += 3) {
        // The text so far is block - 4 - shift characters long, and two line breaks follow, so the
        // first number starts at block - 2 - shift. With shift 0 its "-1" ends the first block and
        // "234.5678e-3" opens the second; with shift 15 it is the "0.5" after it that is cut.
        std::string text = "5\n" + std::string(block - 2 - 4 - shift, ' ');
        // The fourth number has 3 * 65536 zeros after its point, so it runs over more than three
        // blocks, and its value is too small for a double and reads as 0. 1e-320 is a subnormal.
        const std::string numbers[] = {
            "-1234.5678e-3", "0.5",   "7", "0." + std::string(3 * block, '0') + "25", "42", "-9e-2", "3",
            "1e-320",        "0.125", "6"};
        text += "\n\n" + numbers[0] + ", " + numbers[1] + "\n" + numbers[2] + ",\n" + numbers[3] + "\n" + numbers[4] +
                std::string(block + shift, ' ') + "," + numbers[5] + "\r\n" + numbers[6] + "," + numbers[7] + "\n" +
                numbers[8] + " , " + numbers[9];
        PointSet p;
        ResetBox(p);
        std::string error;
        ASSERT_EQ(ReadPointFile(p, Write("blocks.pnt", text), PointFormat::Pnt, &error), 1) << shift << ": " << error;
        ASSERT_EQ(p.count, 5);
        // Point i has numbers 2 * i and 2 * i + 1. The expected value comes from strtod on the
        // same text and is compared exactly, so a digit lost at a block's end would show.
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(p.xs[i], std::strtod(numbers[2 * i].c_str(), nullptr)) << shift << ", point " << i;
            EXPECT_EQ(p.ys[i], std::strtod(numbers[2 * i + 1].c_str(), nullptr)) << shift << ", point " << i;
        }

        // A refusal quotes twenty characters, here from both sides of a
        // block's end, and names the line after more than a block of breaks.
        const size_t breaks = 2 * block - 19 + shift / 2;
        // The "x" lies at 2 * block - 10 + shift / 2. With shift 0 ten of the quoted characters
        // fall before the block's end and ten after it; with shift 21 the quote starts right at
        // the new block.
        std::string bad = "2\n1, 2" + std::string(breaks, '\n') + "3, x_" + std::string(30, 'y') + "\n";
        p = Loaded();
        std::string path = Write("bad.pnt", bad);
        EXPECT_EQ(ReadPointFile(p, path, PointFormat::Pnt, &error), 0);
        EXPECT_EQ(error, path + ": line " + std::to_string(breaks + 2) +
                             ": point 2 of 2: expected a y coordinate, found \"x_" + std::string(18, 'y') + "\"");
        EXPECT_EQ(p.xs, Loaded().xs);
    }
}

TEST_F(PointFileTest, UnreadablePathsAreRefused)
{
    // Forty folders of 201 characters make over 8000, past the 4096 that Linux allows for a path,
    // while a single name stays below its limit of 255.
    std::string longPath = dir;
    for (int i = 0; i < 40; ++i) longPath += "/" + std::string(200, 'd');
    const std::string paths[] = {dir + "/missing.pnt", dir, longPath + ".pnt"};
    for (const std::string& path : paths) {
        PointSet p = Loaded();
        std::string error;
        EXPECT_EQ(ReadPointFile(p, path, PointFormat::Pnt, &error), 0);
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_EQ(p.count, 2);
    }
}

TEST_F(PointFileTest, WritesTheGeneratorsLayoutAndReadsItBack)
{
    const double xs[] = {12, -0.5, 100};
    const double ys[] = {-7, 0, 1e-7};
    std::string path = dir + "/out.pnt";
    ASSERT_EQ(WritePointFile(path, 3, xs, ys), 1);
    // Six decimals are written, so 1e-7 becomes 0.000000 and is lost on reading back; -0.5
    // survives exactly. A space stands before each line end.
    EXPECT_EQ(Slurp(path), "3 \n12.000000, -7.000000 \n-0.500000, 0.000000 \n100.000000, 0.000000 \n");
    PointSet p;
    ResetBox(p);
    ASSERT_EQ(ReadPointFile(p, path, PointFormat::Pnt), 1);
    EXPECT_EQ(p.count, 3);
    EXPECT_EQ(p.xs[1], -0.5);
}

TEST_F(PointFileTest, AFailedWriteLeavesNoFileAndKeepsTheOldOne)
{
    const double xs[] = {1}, ys[] = {2};
    std::string error;
    // "/dev/full" is a device and not a folder, so no file can be created beneath it, whoever runs
    // the test.
    EXPECT_EQ(WritePointFile("/dev/full/x.pnt", 1, xs, ys, &error), 0);
    EXPECT_NE(error.find("/dev/full/x.pnt"), std::string::npos);

    // A read-only folder (unless we are root, who may write anyway).
    std::string ro = dir + "/ro";
    mkdir(ro.c_str(), 0555);
    // Asks whether the folder really refuses writing, instead of comparing user numbers; where it
    // does not, the two checks are left out.
    if (access(ro.c_str(), W_OK) != 0) {
        EXPECT_EQ(WritePointFile(ro + "/p.pnt", 1, xs, ys, &error), 0);
        EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    }

    // Writing onto a directory fails without touching it.
    std::string target = dir + "/taken";
    mkdir(target.c_str(), 0755);
    EXPECT_EQ(WritePointFile(target, 1, xs, ys, &error), 0);
    struct stat info {};
    // The folder must still be there, and still be a folder, after the refused write.
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(std::system(("ls '" + dir + "' | grep -q XXXX").c_str()) != 0, true);
}

}  // namespace

}  // namespace delmesh
