/*
 * Checks that ParseFileFilter cuts a bar-separated filter into pairs of description and pattern,
 * where trailing bars add no entry and a description without a pattern yields none.
 */
#include <gtest/gtest.h>

#include <delmesh/platform/dialogs.h>

namespace delmesh {

TEST(ParseFileFilter, SplitsDescriptionsFromPatterns)
{
    struct Case {
        const char* filter;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    const Case cases[] = {
        {"2D Points (*.pnt)|*.pnt", {{"2D Points (*.pnt)", "*.pnt"}}},
        {"2D Points (*.dat)|*.dat||", {{"2D Points (*.dat)", "*.dat"}}},
        {"A|*.a|B|*.b;*.c|", {{"A", "*.a"}, {"B", "*.b;*.c"}}},
        {"", {}},
        {"no pattern", {}},
    };
    for (const Case& c : cases) {
        std::vector<FileFilterEntry> entries = ParseFileFilter(c.filter);
        // Stops the test on a different count, since the loop indexes the expected entries by the
        // parsed ones' size.
        ASSERT_EQ(entries.size(), c.entries.size()) << c.filter;
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].description, c.entries[i].first) << c.filter;
            EXPECT_EQ(entries[i].pattern, c.entries[i].second) << c.filter;
        }
    }
}

}  // namespace delmesh
