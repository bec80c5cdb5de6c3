/*
 * Writes ".poly" files, reads them through ReadPolyFile and compares the Pslg that comes out:
 * vertices, segments, holes and regions. Numbers in a file may start at 0 or 1, while the Pslg
 * counts from 0. The vertices may also lie in a ".node" file of the same name, which then has to
 * exist before the ".poly" is read. Refused files must name the place and leave the Pslg as it
 * was, and a Pslg that is written and read again must come back equal to six decimals.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/io/pslg_file.h>

#include "temp_folder_test.h"

namespace delmesh {
namespace {

using PolyFileTest = TempFolderTest;

TEST_F(PolyFileTest, ReadsEverySectionNumberedFromOne)
{
    // The sections follow in a fixed order: vertices, segments, holes, regions, each opened by its
    // count. "4 2 1 1" announces four vertices in two dimensions with one attribute, read as the
    // height, and one marker; "4 1" announces four segments with a marker.
    const std::string path = Write("square.poly",
                                   "# a square with a hole\n"
                                   "4 2 1 1\n"
                                   "1 0 0 10.5 1\n"
                                   "2 4 0 11 1\n"
                                   "3 4 4 12 2\n"
                                   "4 0 4 13 2\n"
                                   "4 1\n"
                                   "1 1 2 5\n"
                                   "2 2 3 5\n"
                                   "3 3 4 6\n"
                                   "4 4 1 6\n"
                                   "1\n"
                                   "1 2 2\n"
                                   "2\n"
                                   "1 1 1 7 0.5\n"
                                   "2 3 3 8\n");
    Pslg pslg;
    std::string error;
    ASSERT_TRUE(ReadPolyFile(pslg, path, &error)) << error;
    EXPECT_EQ(pslg.xs, (std::vector<double>{0, 4, 4, 0}));
    EXPECT_EQ(pslg.ys, (std::vector<double>{0, 0, 4, 4}));
    EXPECT_EQ(pslg.zs, (std::vector<double>{10.5, 11, 12, 13}));
    EXPECT_EQ(pslg.vertexMarkers, (std::vector<int32_t>{1, 1, 2, 2}));
    ASSERT_EQ(pslg.segments.size(), 4u);
    // The line "4 4 1 6" is segment 4 from vertex 4 to vertex 1 with marker 6. Counted from 0, its
    // ends are 3 and 0.
    EXPECT_EQ(pslg.segments[3].a, 3);
    EXPECT_EQ(pslg.segments[3].b, 0);
    EXPECT_EQ(pslg.segments[3].marker, 6);
    ASSERT_EQ(pslg.holes.size(), 1u);
    EXPECT_EQ(pslg.holes[0].x, 2);
    ASSERT_EQ(pslg.regions.size(), 2u);
    // The line "1 1 1 7 0.5" is region 1 at the point 1, 1 with attribute 7 and a largest area of
    // 0.5.
    EXPECT_EQ(pslg.regions[0].attribute, 7);
    EXPECT_EQ(pslg.regions[0].maxArea, 0.5);
    EXPECT_EQ(pslg.regions[1].maxArea, -1);  // left out: no bound
}

TEST_F(PolyFileTest, TakesTheVerticesOfTheNodeFileOfTheSameNameNumberedFromZero)
{
    // Has to be on disk before the read below: the "0" that opens "shape.poly" says that its
    // vertices are in this file.
    Write("shape.node", "3 2 0 0\n0 0 0\n1 1 0\n2 0 1\n");
    const std::string path = Write("shape.poly", "0 2 0 0\n3 0\n0 0 1\n1 1 2\n2 2 0\n0\n");
    Pslg pslg;
    std::string error;
    ASSERT_TRUE(ReadPolyFile(pslg, path, &error)) << error;
    EXPECT_EQ(pslg.VertexCount(), 3);
    EXPECT_FALSE(pslg.HasHeights());
    ASSERT_EQ(pslg.segments.size(), 3u);
    // The vertices start at number 0, so the segment "2 2 0" keeps its ends 2 and 0 with nothing
    // taken off.
    EXPECT_EQ(pslg.segments[2].a, 2);
    EXPECT_EQ(pslg.segments[2].b, 0);
    // The file ends after the number of holes; the section of regions may be missing.
    EXPECT_TRUE(pslg.regions.empty());
}

TEST_F(PolyFileTest, MalformedFilesAreRefusedNamingFileLineAndFaultAndLoseNothing)
{
    const std::string vertices = "3\n1 0 0\n2 1 0\n3 0 1\n";
    // A file's text after which the reader must give up, and a part of what it has to say. Two
    // segment cases look alike but differ: one repeats a vertex number, the other joins vertices 2
    // and 3, which have different numbers and the same coordinates.
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"missing_vertex", vertices + "1 0\n1 1 4\n0\n",
         "line 6: segment 1 of 1: vertex 4 does not exist (vertices are numbered 1 to 3)"},
        {"vertex_zero_when_from_one", vertices + "1 0\n1 0 2\n0\n", "line 6: segment 1 of 1: vertex 0 does not exist"},
        {"segment_to_itself", vertices + "1 0\n1 2 2\n0\n",
         "line 6: segment 1 of 1: both ends are vertex 2, a segment of no length"},
        {"segment_between_copies", "3\n1 0 0\n2 1 0\n3 1 0\n1 0\n1 2 3\n0\n",
         "line 6: segment 1 of 1: vertices 2 and 3 lie at one place, a segment of no length"},
        {"non_numeric_coordinate", "3\n1 0 0\n2 1 zero\n3 0 1\n0 0\n0\n",
         "line 3: vertex 2 of 3: expected \"number x y\", found \"zero\""},
        {"non_numeric_hole", vertices + "0\n1\n1 0.2 y\n", "line 7: hole 1 of 1: expected \"number x y\", found \"y\""},
        {"infinite_hole", vertices + "0\n1\n1 0.2 1e999\n", "line 7: hole 1 of 1: "},
        {"too_few_vertices", "3\n1 0 0\n2 1 0\n", "line 4: the file ends after 2 of the 3 vertices it announces"},
        {"too_few_segments", vertices + "2 0\n1 1 2\n", "line 7: the file ends after 1 of the 2 segments it announces"},
        {"no_hole_count", vertices + "1 0\n1 1 2\n", "line 7: the file ends before the number of holes"},
        {"too_few_holes", vertices + "0\n2\n1 0.1 0.1\n", "the file ends after 1 of the 2 holes it announces"},
        {"too_few_regions", vertices + "0\n0\n2\n1 0.1 0.1 1 -1\n",
         "the file ends after 1 of the 2 regions it announces"},
        {"lines_beyond_the_sections", vertices + "0\n0\n0\n7\n",
         "line 8: more lines than the file's sections announce, found \"7\""},
        {"segment_numbers_skip", vertices + "2 0\n1 1 2\n3 2 3\n0\n",
         "line 7: segment 2 of 2: numbers run consecutively, expected 2, found 3"},
        {"segment_marker_missing", vertices + "1 1\n1 1 2\n0\n",
         "line 6: segment 1 of 1: expected the boundary marker, found end of file"},
        {"segment_marker_count", vertices + "1 2\n1 1 2\n0\n",
         "line 5: the number of boundary markers must be 0 or 1, found 2"},
        {"negative_segment_count", vertices + "-1\n", "line 5: the number of segments is negative"},
        {"no_node_beside", "0 2 0 0\n0 0\n0\n", "line 1: no vertices here, and those of "},
    };
    for (const Case& c : cases) {
        // Each case has a file name of its own, so "no_node_beside" finds no ".node" file left by
        // another case and is refused for want of vertices.
        const std::string path = Write(std::string(c.name) + ".poly", c.text);
        Pslg pslg;
        // Contents from before the call. Together with the empty segments they show a reader that
        // stores its sections one by one and stops halfway.
        pslg.xs = {42};
        pslg.ys = {43};
        std::string error;
        EXPECT_FALSE(ReadPolyFile(pslg, path, &error)) << c.name;
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(pslg.xs, std::vector<double>{42}) << c.name;
        EXPECT_TRUE(pslg.segments.empty()) << c.name;
    }
}

TEST_F(PolyFileTest, AFaultInTheNodeFileBesideNamesThatFile)
{
    const std::string node = Write("bad.node", "2\n0 0 0\n1 x 1\n");
    const std::string path = Write("bad.poly", "0\n0 0\n0\n");
    Pslg pslg;
    std::string error;
    EXPECT_FALSE(ReadPolyFile(pslg, path, &error));
    // The place given is the one in the ".node" file, though the call was for "bad.poly"; the
    // ".poly" itself has no fault.
    EXPECT_NE(error.find(node + ": line 3: vertex 2 of 2: expected \"number x y\""), std::string::npos) << error;
    // The extension is looked for in the last part of the path alone: "/a.b/c" has none, so
    // ".node" is appended and the dot in the folder's name stays.
    EXPECT_EQ(NodeFileBeside("/a.b/c.poly"), "/a.b/c.node");
    EXPECT_EQ(NodeFileBeside("/a.b/c"), "/a.b/c.node");
}

TEST_F(PolyFileTest, WhatIsWrittenReadsBackAsItWasAtSixDecimals)
{
    Pslg written;
    // 0.1234564 has a seventh decimal and comes back as 0.123456. The other values fit into six
    // decimals, down to 0.000001, and return as the same doubles.
    written.xs = {0, 1000, 0.1234564, -2.5};
    written.ys = {0, 0.000001, 999.999999, 7};
    written.zs = {1, 2, 3, 4.25};
    written.vertexMarkers = {0, 1, 1, 2};
    // Ends are counted from 0 here, and a negative marker is a value like any other: the -1 of the
    // last segment must come back.
    written.segments = {{0, 1, 3}, {1, 2, 0}, {3, 0, -1}};
    written.holes = {{0.5, 0.25}};
    // The second region has no bound on its area, given as -1, and must still have none after the
    // round trip.
    written.regions = {{1, 1, 2, 0.125}, {2, 2, 3, -1}};
    const std::string path = dir + "/written.poly";
    std::string error;
    ASSERT_TRUE(WritePolyFile(path, written, &error)) << error;
    Pslg read;
    ASSERT_TRUE(ReadPolyFile(read, path, &error)) << error;
    EXPECT_EQ(read.xs, (std::vector<double>{0, 1000, 0.123456, -2.5}));
    EXPECT_EQ(read.ys, written.ys);
    EXPECT_EQ(read.zs, written.zs);
    EXPECT_EQ(read.vertexMarkers, written.vertexMarkers);
    ASSERT_EQ(read.segments.size(), 3u);
    EXPECT_EQ(read.segments[2].a, 3);
    EXPECT_EQ(read.segments[2].marker, -1);
    EXPECT_EQ(read.holes[0].y, 0.25);
    ASSERT_EQ(read.regions.size(), 2u);
    EXPECT_EQ(read.regions[1].maxArea, -1);
    // The folder does not exist, so the write has to fail and name the path.
    EXPECT_FALSE(WritePolyFile(dir + "/no/such/folder.poly", written, &error));
    EXPECT_NE(error.find("no/such/folder.poly"), std::string::npos) << error;
}

}  // namespace
}  // namespace delmesh
