#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include <delmesh/sweep/front/front_dumps.h>

namespace delmesh {

namespace {

// The dumps write into the current directory, so each case runs in a
// directory of its own.
class FrontDumpsTest : public ::testing::Test {
protected:
    std::string dir;
    std::string previous;
    void SetUp() override
    {
        char cwd[4096];
        ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
        previous = cwd;
        char pattern[] = "/tmp/delmesh_front_dumps_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        ASSERT_EQ(chdir(dir.c_str()), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(previous.c_str()), 0);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    static std::string Slurp(const char* name)
    {
        std::ifstream in(name, std::ios::binary);
        EXPECT_TRUE(in.good()) << name;
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(FrontDumpsTest, BucketEntriesListEveryBucketAfterTheHeadLine)
{
    BucketedFront front(250, 0.0, 100.0);
    ASSERT_EQ(front.Insert(40.25, -1.5, 0, 0), 1);
    ASSERT_EQ(front.Insert(35.5, 2, 1, 0), 1);
    ASSERT_TRUE(DumpBucketEntries(front));
    EXPECT_EQ(Slurp("SkipEntries.txt"), "0 -xMax  \n1 35.500000 2.000000 \n2 NULL \n");
}

TEST_F(FrontDumpsTest, AFrontOfFewerThanAHundredPointsHasOnlyTheHeadLine)
{
    BucketedFront front(99, 0.0, 100.0);
    ASSERT_EQ(front.Insert(40, 1, 0, 0), 1);
    ASSERT_TRUE(DumpBucketEntries(front));
    EXPECT_EQ(Slurp("SkipEntries.txt"), "0 -xMax  \n");
}

TEST_F(FrontDumpsTest, FrontListsRealNodesWithTheLastNodesTriangleToo)
{
    BucketedFront empty(10, 0.0, 1.0);
    ASSERT_TRUE(DumpFront(empty));
    EXPECT_EQ(Slurp("AFLow.txt"), "");

    BucketedFront front(10, -5.0, 5.0);
    ASSERT_EQ(front.Insert(-5, 0.125, 3, 7), 1);
    ASSERT_EQ(front.Insert(4.25, -2, 12, 8), 1);
    ASSERT_TRUE(DumpFront(front));
    EXPECT_EQ(Slurp("AFLow.txt"),
              "v:3 x:-5.000000 y:0.125000 ti:8 \n"
              "v:12 x:4.250000 y:-2.000000 ti:8 \n");
}

TEST_F(FrontDumpsTest, LowerChainListsFirstToLast)
{
    LowerChain chain;
    ASSERT_TRUE(DumpLowerChain(chain));
    EXPECT_EQ(Slurp("DCL.txt"), "");

    chain.PushBack(1, 2, 0, 5);
    chain.PushBack(3, -4, 1, 6);
    chain.PushFront(0.5, 1e6, 2, 7);
    ASSERT_TRUE(DumpLowerChain(chain));
    EXPECT_EQ(Slurp("DCL.txt"),
              "0.500000 1000000.000000 7 \n"
              "1.000000 2.000000 6 \n"
              "3.000000 -4.000000 -1 \n");
}

TEST_F(FrontDumpsTest, ADumpReplacesTheFileOfAnEarlierOne)
{
    LowerChain chain;
    chain.PushBack(1, 2, 0, 5);
    ASSERT_TRUE(DumpLowerChain(chain));
    chain.Clear();
    ASSERT_TRUE(DumpLowerChain(chain));
    EXPECT_EQ(Slurp("DCL.txt"), "");
}

TEST_F(FrontDumpsTest, AFileThatCannotBeCreatedIsReportedNotWritten)
{
    // A directory that no longer exists refuses every new file, even to root.
    ASSERT_EQ(rmdir(dir.c_str()), 0);
    BucketedFront front(10, 0.0, 1.0);
    LowerChain chain;
    std::string error;
    EXPECT_FALSE(DumpBucketEntries(front, &error));
    EXPECT_NE(error.find("SkipEntries.txt"), std::string::npos) << error;
    EXPECT_FALSE(DumpFront(front, &error));
    EXPECT_NE(error.find("AFLow.txt"), std::string::npos) << error;
    EXPECT_FALSE(DumpLowerChain(chain));
}

}  // namespace

}  // namespace delmesh
