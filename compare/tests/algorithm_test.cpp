// The algorithms' one set of names: each reads back as its algorithm, and
// nothing else reads as any.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include <delmesh/compare/algorithm.h>

namespace delmesh {

namespace {

TEST(Algorithm, EveryNameReadsBackAsItsAlgorithm)
{
    std::set<std::string> names;
    for (CompareAlgorithm a : COMPARE_ALGORITHMS) {
        std::string name = CompareAlgorithmName(a);
        names.insert(name);
        // Starts as some other algorithm, so a parse that returns true without writing its result
        // fails the comparison below.
        CompareAlgorithm read = a == CompareAlgorithm::Sweep ? CompareAlgorithm::Vexa : CompareAlgorithm::Sweep;
        ASSERT_TRUE(ParseCompareAlgorithm(name, read)) << name;
        EXPECT_EQ(read, a) << name;
    }
    // Being a set, it also shows that the names differ: two algorithms sharing one would leave it
    // an element short.
    EXPECT_EQ(names, (std::set<std::string>{"sweep", "vexa", "cgal", "cgal-random"}));
}

TEST(Algorithm, OtherNamesAreRefusedAndLeaveTheAlgorithm)
{
    // Near misses in case, separator and trailing space, besides the empty string, so matching has
    // to be exact. The value set beforehand must survive each refusal.
    for (const char* name : {"", "Sweep", "cgal_random", "cgal random", "bulk", "hierarchy", "?", "sweep "}) {
        CompareAlgorithm read = CompareAlgorithm::Vexa;
        EXPECT_FALSE(ParseCompareAlgorithm(name, read)) << name;
        EXPECT_EQ(read, CompareAlgorithm::Vexa) << name;
    }
}

TEST(Algorithm, OnlyOursCountTheirWork)
{
    EXPECT_TRUE(HasWorkCounters(CompareAlgorithm::Sweep));
    EXPECT_TRUE(HasWorkCounters(CompareAlgorithm::Vexa));
    EXPECT_FALSE(HasWorkCounters(CompareAlgorithm::Cgal));
    EXPECT_FALSE(HasWorkCounters(CompareAlgorithm::CgalRandom));
}

}  // namespace

}  // namespace delmesh
