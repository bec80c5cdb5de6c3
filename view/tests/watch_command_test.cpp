/*
 * Checks the two outcomes of a Watch command: a set over the bound is refused with one message and
 * no recording, and a smaller set returns a recording in the command's outcome. In both cases the
 * scene must stay as the load left it.
 */
#include <gtest/gtest.h>

#include <delmesh/view/resources.h>
#include <delmesh/view/tests/view_fixture.h>

namespace delmesh {

// Recording keeps every event, so Watch refuses a set beyond its bound with
// a message, before anything runs, and leaves the points and the picture.
TEST_F(ViewTest, WatchBeyondTheBoundIsRefusedPolitely)
{
    std::vector<std::pair<double, double>> many;
    many.reserve(MAX_WATCHED_POINTS + 1);
    // The <= makes one point more than the bound allows. Integer division lays them out in rows of
    // 1000, so all are distinct: i = 1234 becomes (234, 1).
    for (int32_t i = 0; i <= MAX_WATCHED_POINTS; ++i) many.emplace_back(i % 1000, i / 1000);
    Load(many);
    const uint64_t generation = view->scene.generation;
    for (int watch : {ID_WATCH_SWEEP, ID_WATCH_VEXA}) {
        dialogs.messages.clear();
        const std::optional<CommandOutcome> outcome = view->OnCommand(watch);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(outcome->recording, nullptr);
        ASSERT_EQ(dialogs.messages.size(), 1u);
        EXPECT_NE(dialogs.messages[0].text.find("200,000"), std::string::npos) << dialogs.messages[0].text;
        EXPECT_EQ(view->points.count, MAX_WATCHED_POINTS + 1);
        EXPECT_EQ(view->scene.generation, generation);
    }
}

TEST_F(ViewTest, WatchRecordsTheRunOnThePointsAsTheyAre)
{
    Load(Lattice(5, 1.0));
    const std::optional<CommandOutcome> outcome = view->OnCommand(ID_WATCH_VEXA);
    ASSERT_TRUE(outcome && outcome->recording);
    EXPECT_EQ(outcome->recording->Algorithm(), WatchedAlgorithm::Vexa);
    EXPECT_EQ(outcome->recording->InputPointCount(), 25);
    EXPECT_EQ(view->scene.content, Scene::Content::Crosses) << "watching leaves the picture to whoever plays it";
}

}  // namespace delmesh
