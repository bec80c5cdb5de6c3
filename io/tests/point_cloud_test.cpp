// The point clouds and Triangle's ".node" files people bring: what they may
// hold, what is refused and where, and that a refused file loses nothing.

#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include <delmesh/io/point_file.h>
#include <delmesh/io/tests/temp_folder_test.h>

namespace delmesh {

namespace {

class PointCloudTest : public TempFolderTest {
protected:
    // A set as an earlier load leaves it, heights included: the arrays hold count + 1 elements,
    // three for two points. Each call builds it anew, so a test can hand one copy to the reader
    // and compare it with another.
    static PointSet Loaded()
    {
        PointSet p;
        p.count = 2;
        p.xs = {1, 2, 0};
        p.ys = {3, 4, 0};
        p.zs = {5, 6, 0};
        p.minX = 0.99, p.maxX = 2.01, p.minY = 2.98, p.maxY = 4.02;
        return p;
    }
};

struct Accepted {
    const char* name;
    const char* text;
    std::vector<double> xs, ys, zs;  // zs empty: no heights
};

// A failing ASSERT returns from this helper alone, so the caller's loop still goes on to the next
// file.
void ExpectRead(const std::string& path, const Accepted& c)
{
    PointSet p;
    ResetBox(p);
    std::string error;
    ASSERT_EQ(ReadPointFile(p, path, PointFormatForPath(path), &error), 1) << c.name << ": " << error;
    // The count is settled before the values. The ranges below leave out the last element with
    // end() - 1, which needs a vector that is not empty; for "empty.txt" xs has one element and
    // the range to compare is empty.
    ASSERT_EQ(p.count, static_cast<int32_t>(c.xs.size())) << c.name;
    // count + 1 elements, as every loaded set has.
    EXPECT_EQ(std::vector<double>(p.xs.begin(), p.xs.end() - 1), c.xs) << c.name;
    EXPECT_EQ(std::vector<double>(p.ys.begin(), p.ys.end() - 1), c.ys) << c.name;
    // No heights means an empty zs, not zeros, so a file of two columns stays distinct from one
    // whose heights are 0.
    if (c.zs.empty()) {
        EXPECT_TRUE(p.zs.empty()) << c.name;
    } else {
        // Checked before the range below, since end() - 1 on an empty zs would be undefined
        // behaviour.
        ASSERT_EQ(p.zs.size(), p.xs.size()) << c.name;
        EXPECT_EQ(std::vector<double>(p.zs.begin(), p.zs.end() - 1), c.zs) << c.name;
    }
}

TEST_F(PointCloudTest, CloudsWithAnySeparatorHeaderCommentsAndLineEnds)
{
    // The vectors are compared with ==, so 0.1 and 1e-300 must be read as the very doubles the
    // compiler makes of these literals.
    const std::vector<double> x = {0, 10, 0.1}, y = {0, -2.5, 1e-300}, z = {7, 8, -9};
    // The byte order mark in "flat.xyz" is a literal of its own because a \x escape takes in the
    // hex digits that follow it, and the "e" of "easting" is one. "commas.csv" has no line end
    // after its last point, and a file of comments alone is a valid cloud of no points.
    const Accepted cases[] = {
        {"spaces.xyz", "0 0 7\n10 -2.5 8\n0.1 1e-300 -9\n", x, y, z},
        {"commas.csv", "x,y,z\n0,0,7\n10, -2.5 ,8\n0.1,1e-300,-9", x, y, z},
        {"semicolons.txt", "X;Y;Z\r\n0;0;7\r\n10;-2.5;8\r\n0.1 ; 1e-300 ; -9\r\n", x, y, z},
        {"tabs.xyz", "# survey 2024\n\n0\t0\t7 # first\n\t10\t-2.5\t8\n#\n0.1\t1e-300\t-9\n\n", x, y, z},
        {"flat.xyz",
         "\xEF\xBB\xBF"
         "easting northing\n0 0\n10 -2.5\n+0.1 1e-300\n",
         x,
         y,
         {}},
        {"quoted.csv", "\"east coord\",\"north coord\"\n0,0\n10,-2.5\n0.1,1e-300\n", x, y, {}},
        {"empty.txt", "# nothing measured yet\n", {}, {}, {}},
    };
    for (const Accepted& c : cases) ExpectRead(Write(c.name, c.text), c);
}

TEST_F(PointCloudTest, NodeFilesWithAttributesMarkersAndEitherFirstNumber)
{
    const std::vector<double> x = {0, 10, 0.5}, y = {0, 0, 3};
    // The header gives the vertices, dimension, attributes and markers; "3" alone leaves out the
    // last three. In "heights.node" the header "3 2 2 1" announces two attributes: the first, -4
    // for vertex 1, becomes the height, while the 99 and the marker do not show in the arrays.
    const Accepted cases[] = {
        {"plain.node", "3 2 0 0\n1 0 0\n2 10 0\n3 0.5 3\n", x, y, {}},
        {"zero_based.node", "# from triangle -z\n3 2 0 1\n0 0 0 1\n1 10 0 1\n2 0.5 3 0  # inside\n", x, y, {}},
        {"heights.node", "3 2 2 1\n1 0 0 -4 99 1\n\n2 10 0 5.5 99 1\n3 0.5 3 6 99 0\n", x, y, {-4, 5.5, 6}},
        {"short_header.node", "3\n1 0 0\n2 10 0\n3 0.5 3\n", x, y, {}},
        {"byte_order_mark.node", "\xEF\xBB\xBF# a mark as clouds have it\n3 2 0 0\n1 0 0\n2 10 0\n3 0.5 3\n", x, y, {}},
    };
    for (const Accepted& c : cases) ExpectRead(Write(c.name, c.text), c);
}

TEST_F(PointCloudTest, MalformedFilesAreRefusedNamingLineAndFaultAndLoseNothing)
{
    struct Case {
        const char* name;
        const char* text;
        // A piece of the message, looked for as a substring, so the text around it may change
        // without touching the table.
        const char* says;
    };
    const Case cases[] = {
        {"word.xyz", "x y\n1 2\n3 oops\n", "line 3: expected a number, found \"oops\""},
        {"second_header.csv", "x,y\nx,y\n1,2\n", "line 2: expected a number"},
        // A first line that is no line of names is a point, however malformed.
        {"hex_first.xyz", "0x10 2\n1 2\n", "line 1: expected a number"},
        {"two_dots_first.xyz", "1.2.3 4\n1 2\n", "line 1: expected a number"},
        {"glued_first.xyz", "1e5x 2\n1 2\n", "line 1: expected a number"},
        {"letter_for_one_first.xyz", "l.5 2\n1 2\n", "line 1: expected a number"},
        {"lone_sign_first.xyz", "- 1\n1 2\n", "line 1: expected a number"},
        {"leading_comma_first.csv", ",0,0\n1,2\n", "line 1: expected a number"},
        {"number_among_names.csv", "x,y,2\n1,2\n", "line 1: expected a number"},
        {"one.xyz", "1 2\n3\n", "line 2: only one number"},
        {"four.xyz", "1 2 3 4\n", "line 1: more than three numbers"},
        {"mixed.xyz", "1 2 3\n4 5\n", "line 2: 2 numbers where line 1 has 3"},
        {"empty_field.csv", "1,,2\n", "line 1: a separator without a number after it"},
        {"trailing.csv", "1,2,\n", "line 1: a separator without a number after it"},
        {"glued.xyz", "1 2x\n", "line 1: expected a number"},
        {"nan.xyz", "1 2\nnan 4\n", "line 2: coordinate is not a finite number"},
        {"far.csv", "1,2\n3,2e60\n", "line 2: coordinate beyond +-1e60"},
        {"height.xyz", "1 2 inf\n", "line 1: height is not a finite number"},
        {"noheader.node", "# nothing\n", "expected the number of vertices"},
        {"count.node", "two 2 0 0\n", "line 1: expected the number of vertices first"},
        {"huge_count.node", "99999999999999999999 2 0 0\n",
         "line 1: the number of vertices is too large, found \"99999999999999999999\""},
        {"glued_count.node", "3x 2 0 0\n", "line 1: expected the number of vertices first, found \"3x 2 0 0\""},
        {"glued_number.node", "1 2 0 0\n1x 0 0\n",
         "line 2: vertex 1 of 1: expected the vertex number, found \"1x 0 0\""},
        {"latin1.node", "1 2 0 0\n1 \xe9t\xe9 0\n", "expected \"number x y\", found \"\\xe9t\\xe9 0\""},
        {"utf8.node", "1 2 0 0\n1 \xc3\xa9t\xc3\xa9 0\n", "expected \"number x y\", found \"\xc3\xa9t\xc3\xa9 0\""},
        {"negative.node", "-1 2 0 0\n", "line 1: the number of vertices is negative"},
        {"three_d.node", "1 3 0 0\n1 0 0 0\n", "line 1: dimension 3"},
        {"markers.node", "1 2 0 2\n1 0 0\n", "line 1: the number of boundary markers must be 0 or 1"},
        {"first.node", "2 2 0 0\n2 0 0\n3 1 1\n", "line 2: vertices are numbered from 0 or 1"},
        {"gap.node", "3 2 0 0\n1 0 0\n3 1 1\n", "line 3: vertex 2 of 3: vertex numbers run consecutively"},
        {"short.node", "3 2 0 0\n1 0 0\n2 1 1\n", "line 4: the file ends after 2 of the 3 vertices"},
        {"long.node", "1 2 0 0\n1 0 0\n2 1 1\n", "line 3: more vertices than the 1"},
        {"no_marker.node", "1 2 1 1\n1 0 0 5\n", "line 2: vertex 1 of 1: expected the boundary marker"},
        // Short of a number at the end of its line: said so, not "end of file".
        {"short_attribute.node", "2 2 1 0\n1 0 0\n2 1 1 7\n",
         "line 2: vertex 1 of 2: expected attribute 1 of 1, found the end of the line"},
        {"short_marker.node", "1 2 0 1\n1 0 0\n",
         "line 2: vertex 1 of 1: expected the boundary marker, found the end of the line"},
        {"extra.node", "1 2 0 0\n1 0 0 5\n", "line 2: vertex 1 of 1: more numbers than the header announces"},
        {"no_y.node", "1 2 0 0\n1 0\n", "line 2: vertex 1 of 1: expected \"number x y\""},
        {"nan.node", "1 2 0 0\n1 nan 0\n", "line 2: vertex 1 of 1: coordinate is not a finite number"},
        {"height.node", "1 2 1 0\n1 0 0 inf\n", "its height, is not a finite number"},
    };
    for (const Case& c : cases) {
        // Loaded anew for each case, so that damage done by one file cannot hide in or spill over
        // to the next.
        PointSet p = Loaded();
        std::string path = Write(c.name, c.text);
        std::string error;
        EXPECT_EQ(ReadPointFile(p, path, PointFormatForPath(path), &error), 0) << c.name;
        // With a start of 0, rfind can match at the very beginning alone, so a result of 0 means
        // the message starts with the path.
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
        PointSet before = Loaded();
        EXPECT_EQ(p.count, before.count);
        EXPECT_EQ(p.xs, before.xs);
        // The heights are part of the promise: a reader that emptied zs before it met the fault
        // would still pass on count and xs.
        EXPECT_EQ(p.zs, before.zs);
        EXPECT_EQ(p.minX, before.minX);
        EXPECT_EQ(p.maxY, before.maxY);
    }
}

TEST_F(PointCloudTest, ALineWithoutEndIsRefusedBeforeItFillsMemory)
{
    PointSet p = Loaded();
    std::string error;
    // 3 << 20 is 3,145,728 digits without a line break. They are plain digits, so the refusal has
    // to come from the length of the line and not from a character that fits no number.
    std::string path = Write("binary.xyz", "1 2\n" + std::string(3 << 20, '7'));
    EXPECT_EQ(ReadPointCloud(p, path, &error), 0);
    EXPECT_NE(error.find("line 2 is longer than"), std::string::npos) << error;
    EXPECT_EQ(p.count, 2);
}

TEST_F(PointCloudTest, FormatsByExtensionOrName)
{
    // Case does not matter in an extension, an unknown one such as ".ply" falls back to Pnt, and a
    // dot in a folder's name does not count: "dir.node/a" has no extension.
    const std::pair<const char*, PointFormat> byPath[] = {
        {"a.pnt", PointFormat::Pnt}, {"a.DAT", PointFormat::Dat},     {"a.xyz", PointFormat::Xyz},
        {"a.Txt", PointFormat::Xyz}, {"a.csv", PointFormat::Xyz},     {"a.node", PointFormat::Node},
        {"a.ply", PointFormat::Pnt}, {"dir.node/a", PointFormat::Pnt}};
    for (const auto& [path, format] : byPath) EXPECT_EQ(PointFormatForPath(path), format) << path;
    // Starts at a format other than the one expected, so the check after the call shows that the
    // call has set it.
    PointFormat named = PointFormat::Pnt;
    EXPECT_TRUE(PointFormatNamed("node", named));
    EXPECT_EQ(named, PointFormat::Node);
    // A format given by name has no fallback, unlike a path: "ply" is refused here, while "a.ply"
    // above is taken as Pnt.
    EXPECT_FALSE(PointFormatNamed("ply", named));
}

TEST_F(PointCloudTest, APointFileLoadedAfterACloudDropsItsHeights)
{
    // The set begins with a zs of three elements, and ".pnt" carries no heights. If zs were left
    // as it is, the two new points would appear to have the heights of the old cloud.
    PointSet p = Loaded();
    ResetBox(p);
    ASSERT_EQ(ReadPointFile(p, Write("two.pnt", "2\n1, 2\n3, 4\n"), PointFormat::Pnt), 1);
    EXPECT_TRUE(p.zs.empty());
}

}  // namespace

}  // namespace delmesh
