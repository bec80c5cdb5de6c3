// The incident sets: 30 inline slots, then links, and the refill of a freed
// slot from the links.

#include <gtest/gtest.h>

#include <delmesh/vexa/tests/vexa_test_support.h>

namespace delmesh {

namespace {

class IncidentSet : public testing::Test {
protected:
    void SetUp() override
    {
        double xs[2] = {0.0, 1.0}, ys[2] = {0.0, 1.0};
        vexa.BuildVexa(2, xs, ys, 0.0, 0.0, 1.0, 1.0);
    }
    void TearDown() override { vexa.ReleaseVexa(); }
    const delmesh::IncidentSet& point() const { return vexa.incidentSets[0]; }
    std::vector<int32_t> Held() const { return HeldTriangles(vexa, 0); }
    size_t Count() const { return Held().size(); }
    VexaInternals vexa;
};

TEST_F(IncidentSet, ThirtyFirstTriangleGoesToALinkAndRefillsAFreedSlot)
{
    for (int32_t t = 100; t < 130; ++t) vexa.AddIncident(0, t);
    EXPECT_EQ(Count(), 30u);
    EXPECT_EQ(point().overflow, -1);

    vexa.AddIncident(0, 130);
    EXPECT_EQ(Count(), 31u);
    ASSERT_GE(point().overflow, 0);
    EXPECT_EQ(vexa.triangleLinks[point().overflow].triangle, 130);

    vexa.RemoveIncident(0, 105);
    EXPECT_EQ(Count(), 30u);
    EXPECT_EQ(point().overflow, -1);
    EXPECT_EQ(point().slots[5], 130);
    EXPECT_EQ(point().used >> 5 & 1u, 1u);

    // The next add takes the lowest free slot again.
    vexa.RemoveIncident(0, 101);
    vexa.RemoveIncident(0, 103);
    vexa.AddIncident(0, 200);
    EXPECT_EQ(point().slots[1], 200);
    EXPECT_EQ(Count(), 29u);
}

TEST_F(IncidentSet, RemovingWhatIsNotInASlotChangesNothing)
{
    // A freed slot still holds its old triangle: only the mask says it is free.
    vexa.AddIncident(0, 7);
    vexa.AddIncident(0, 8);
    vexa.RemoveIncident(0, 7);
    vexa.RemoveIncident(0, 7);
    EXPECT_EQ(Held(), std::vector<int32_t>({8}));
    vexa.RemoveIncident(0, 8);
    EXPECT_EQ(point().used, 0u);

    for (int32_t t = 0; t < 32; ++t) vexa.AddIncident(0, t);
    std::vector<int32_t> before = Held();
    vexa.RemoveIncident(0, 31);   // held by a link: stays
    vexa.RemoveIncident(0, 999);  // not held at all
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(Count(), 32u);
}

TEST_F(IncidentSet, SuperTriangleCornersHaveNone)
{
    // Only the input points have a set: a write for a corner would land past
    // the end, where the address sanitizer sees it.
    ASSERT_EQ(vexa.incidentSets.size(), 2u);
    for (int32_t corner = 2; corner < 5; ++corner) {
        vexa.AddIncident(corner, 7);
        vexa.RemoveIncident(corner, 7);
    }
    vexa.AddIncident(-1, 7);  // out of range: ignored
    for (const delmesh::IncidentSet& set : vexa.incidentSets) {
        EXPECT_EQ(set.used, 0u);
        EXPECT_EQ(set.overflow, -1);
    }
}

}  // namespace

}  // namespace delmesh
