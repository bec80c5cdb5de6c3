/*
 * Pins down the limits of the clustering rule: edges are compared strictly with a threshold handed
 * over squared, and the threshold follows from the box's two x bounds.
 */
#include <gtest/gtest.h>

#include <delmesh/mesh/clustering.h>

namespace delmesh {

TEST(Clustering, AnEdgeExactlyAsLongAsTheThresholdIsLong)
{
    const double d = 5.0;
    struct Case {
        const char* what;
        double ax, ay, bx, by, cx, cy;
        int isShort;
    };
    // The coordinates make the limit exact: from (3, 4) to (0, 0) is 9 + 16 = 25, equal to d * d,
    // so not short.
    const Case cases[] = {
        {"all edges shorter", 0, 0, 1, 0, 0, 1, 1},
        {"i-j exactly d", 0, 0, 5, 0, 1, 1, 0},
        {"k-i exactly d", 0, 0, 1, 1, 3, 4, 0},
        {"j-k exactly d", 2.5, 1, 0, 0, 5, 0, 0},
        {"j-k just below d", 2.5, 1, 0, 0, 4.999999, 0, 1},
        {"one edge longer", 0, 0, 6, 0, 1, 1, 0},
        {"degenerate: all on one point", 2, 2, 2, 2, 2, 2, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsShortTriangle(c.ax, c.ay, c.bx, c.by, c.cx, c.cy, d * d), c.isShort) << c.what;
}

TEST(Clustering, ThresholdIsFivePercentOfTheBoxWidth)
{
    // The width is 19 - (-1) = 20.
    EXPECT_DOUBLE_EQ(ClusterThreshold(-1.0, 19.0), 1.0);
    EXPECT_EQ(IsShortTriangle(0, 0, 0, 0, 0, 0, 0.0), 0) << "a zero threshold draws nothing";
}

}  // namespace delmesh
