/*
 * Tests ReadGeoJsonFile on small documents written to a temporary folder. Feature and Collection
 * build the JSON text, and the tests then check the vertices, segments and hole points of the Pslg
 * that was read. Vertex numbers in the expected rings follow the order in which new places first
 * appear in the file. The last test runs a table of bad documents and checks both the message and
 * that the record was left alone.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/io/pslg_file.h>
#include <delmesh/pslg/ring_point.h>

#include "temp_folder_test.h"

namespace delmesh {
namespace {

using GeoJsonFileTest = TempFolderTest;

// The coordinates are pasted in as raw JSON text, unchecked, so a test can pass malformed ones
// such as a string among the numbers.
std::string Feature(const std::string& type, const std::string& coordinates)
{
    return R"({"type":"Feature","properties":{},"geometry":{"type":")" + type + R"(","coordinates":)" + coordinates +
           "}}";
}

std::string Collection(const std::vector<std::string>& features)
{
    std::string text = R"({"type":"FeatureCollection","features":[)";
    for (size_t i = 0; i < features.size(); ++i) text += (i ? "," : "") + features[i];
    return text + "]}";
}

TEST_F(GeoJsonFileTest, PointsLinesAndAPolygonWithAHoleSharingTheirPlaces)
{
    // The last feature has a null geometry: it must be accepted and add nothing to the counts
    // below.
    const std::string path = Write(
        "survey.geojson", Collection({Feature("Point", "[5, 5, 1]"), Feature("MultiPoint", "[[6, 6, 2], [5, 5, 9]]"),
                                      Feature("LineString", "[[0, 0, 0], [10, 10, 3]]"),
                                      Feature("Polygon",
                                              "[[[0,0,0],[10,0,0],[10,10,3],[0,10,0],[0,0,0]],"
                                              "[[2,2,0],[2,4,0],[4,4,0],[4,2,0],[2,2,0]]]"),
                                      R"({"type":"Feature","geometry":null,"properties":{}})"}));
    Pslg pslg;
    std::string error;
    ASSERT_TRUE(ReadGeoJsonFile(pslg, path, &error)) << error;
    // (5,5) given twice, (0,0) and (10,10) shared by the line and the ring.
    EXPECT_EQ(pslg.VertexCount(), 2 + 2 + 2 + 4);
    ASSERT_TRUE(pslg.HasHeights());
    EXPECT_EQ(pslg.zs[0], 1);  // the first height at a place stays
    // One segment from the line and four from each ring: a ring's fifth position repeats its first
    // and closes it without adding a vertex.
    EXPECT_EQ(pslg.segments.size(), 1u + 4 + 4);
    // An ASSERT, since holes[0] is read right after it.
    ASSERT_EQ(pslg.holes.size(), 1u);
    const PslgPoint hole = pslg.holes[0];
    // Vertices 0 and 1 are the points, 2 and 3 the line's ends, 4 and 5 the outer ring's two new
    // corners, so the inner ring starts at 6.
    Ring inner = {6, 7, 8, 9};
    // RingSide gives 1 for a point inside the ring and -1 for one outside. This ring runs
    // clockwise and the lake of the next test counterclockwise; 1 is expected for both.
    EXPECT_EQ(RingSide(pslg.xs.data(), pslg.ys.data(), inner, hole.x, hole.y), 1);
    // A closing position turned into a segment of its own would join a vertex to itself.
    for (const PslgSegment& s : pslg.segments) EXPECT_NE(s.a, s.b);
}

TEST_F(GeoJsonFileTest, AnIslandInAHoleKeepsTheHolePointOffIt)
{
    // A lake with an island filling all but its rim: the hole's point must
    // be on the water.
    const std::string path = Write(
        "lake.geojson", Collection({Feature("MultiPolygon",
                                            "[[[[0,0],[10,0],[10,10],[0,10],[0,0]],[[1,1],[9,1],[9,9],[1,9],[1,1]]],"
                                            "[[[1.01,1.01],[8.99,1.01],[8.99,8.99],[1.01,8.99],[1.01,1.01]]]]")}));
    Pslg pslg;
    std::string error;
    ASSERT_TRUE(ReadGeoJsonFile(pslg, path, &error)) << error;
    EXPECT_FALSE(pslg.HasHeights());
    // The island is the outer ring of a second polygon, so it bounds domain again and brings no
    // hole of its own.
    ASSERT_EQ(pslg.holes.size(), 1u);
    // No places are shared here: the outer ring is 0 to 3, the lake 4 to 7 and the island 8 to 11.
    Ring island = {8, 9, 10, 11};
    Ring lake = {4, 5, 6, 7};
    EXPECT_EQ(RingSide(pslg.xs.data(), pslg.ys.data(), lake, pslg.holes[0].x, pslg.holes[0].y), 1);
    // The water is a rim only 0.01 wide, from 1 to 1.01 on the low sides. The lake's centre (5,5)
    // would pass the check before this one but fails here, as it lies on the island.
    EXPECT_EQ(RingSide(pslg.xs.data(), pslg.ys.data(), island, pslg.holes[0].x, pslg.holes[0].y), -1);
}

TEST_F(GeoJsonFileTest, BadFilesAreRefusedNamingTheJsonPathAndLoseNothing)
{
    // The name serves as file name and as label in failure output. The message need only occur
    // somewhere in the error, so the syntax case can stop before the column number.
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"ring_not_closed", Collection({Feature("Point", "[0,0]"), Feature("Polygon", "[[[0,0],[1,0],[1,1],[0,1]]]")}),
         "features[1].geometry.coordinates[0]: the ring is not closed"},
        {"text_coordinate", Collection({Feature("LineString", R"([[0,0],[1,"2"]])")}),
         "features[0].geometry.coordinates[1][1]: a coordinate is not a number"},
        {"unknown_type", Collection({Feature("Point", "[0,0]"), Feature("Circle", "[0,0]")}),
         "features[1].geometry.type: unknown geometry type \"Circle\""},
        {"repeated_position", Collection({Feature("LineString", "[[0,0],[1,1],[1,1]]")}),
         "features[0].geometry.coordinates[2]: the same place as the position before it"},
        {"short_ring", Collection({Feature("Polygon", "[[[0,0],[1,0],[0,0]]]")}),
         "features[0].geometry.coordinates[0]: a ring needs four positions or more"},
        {"mixed_heights", Collection({Feature("MultiPoint", "[[0,0,1],[1,1]]")}),
         "features[0].geometry.coordinates[1]: a position without a height, where the first had one"},
        {"one_number", Collection({Feature("Point", "[3]")}),
         "features[0].geometry.coordinates: a position is an array of two or three numbers"},
        {"no_features", R"({"type":"FeatureCollection"})", "features: a FeatureCollection needs an array"},
        {"syntax", R"({"type": "FeatureCollection", "features": [})", "parse error at line 1, column "},
        {"not_geojson", "[1, 2]", "the document is not a JSON object"},
        {"crossing_hole",
         Collection({Feature("Polygon",
                             "[[[0,0],[9,0],[9,9],[0,9],[0,0]],"
                             "[[1,1],[2,1],[1,2],[2,2],[1,1]]]")}),
         ""},
        {"nested_collections",
         std::string(40, ' ') +
             [] {
                 std::string g = R"({"type":"Point","coordinates":[0,0]})";
                 // Wraps the point in 20 collections, past the 16 levels the expected message
                 // names.
                 for (int i = 0; i < 20; ++i) g = R"({"type":"GeometryCollection","geometries":[)" + g + "]}";
                 return g;
             }(),
         "nested more than 16 deep"},
    };
    for (const Case& c : cases) {
        const std::string path = Write(std::string(c.name) + ".geojson", c.text);
        Pslg pslg;
        // A vertex set beforehand shows whether a refused file touched the record.
        pslg.xs = {42};
        pslg.ys = {43};
        std::string error;
        const bool read = ReadGeoJsonFile(pslg, path, &error);
        if (std::string(c.name) == "crossing_hole") {
            // A bow tie as a hole: its point is inside one of its lobes or
            // refused, never outside it.
            if (read) {
                // The outer ring takes 0 to 3 and the bow tie 4 to 7, which holds only if a
                // successful read replaces the vertex set above.
                Ring bow = {4, 5, 6, 7};
                EXPECT_EQ(RingSide(pslg.xs.data(), pslg.ys.data(), bow, pslg.holes[0].x, pslg.holes[0].y), 1);
            }
            continue;
        }
        EXPECT_FALSE(read) << c.name;
        // rfind with position 0 can match only at the start, so the error must begin with the
        // path.
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << c.name << ": " << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(pslg.xs, std::vector<double>{42}) << c.name;
    }
}

}  // namespace
}  // namespace delmesh
