// The incident sets: 30 inline slots, then links, and the refill of a freed
// slot from the links.

#include <gtest/gtest.h>

#include "grid/tests/vexa_test_support.h"

namespace {

// Exercises the record of which triangles touch a point, calling AddIncident and RemoveIncident
// directly with made-up triangle numbers. SetUp builds over two points, and the tests mostly watch
// point 0. Held lists its slots first and then its links, so comparing two lists checks the order
// as well as the contents. TearDown releases the arrays after each test.
class IncidentSet : public testing::Test {
protected:
    void SetUp() override
    {
        double xs[2] = {0.0, 1.0}, ys[2] = {0.0, 1.0};
        vexa.BuildVexa(2, xs, ys, 0.0, 0.0, 1.0, 1.0);
    }
    void TearDown() override { vexa.ReleaseVexa(); }
    const GridPoint& point() const { return vexa.pointRecords[0]; }
    std::vector<int32_t> Held() const
    {
        std::vector<int32_t> held;
        for (int32_t s = 0; s < INCIDENT_SLOTS; ++s)
            if (point().slotUsed[s]) held.push_back(point().slots[s]);
        // A negative index ends the chain, so an empty overflow adds nothing.
        for (int32_t l = point().overflow; l >= 0; l = vexa.triangleLinks[l].next)
            held.push_back(vexa.triangleLinks[l].triangle);
        return held;
    }
    VexaInternals vexa;
};

TEST_F(IncidentSet, ThirtyFirstTriangleGoesToALinkAndRefillsAFreedSlot)
{
    for (int32_t t = 100; t < 130; ++t) vexa.AddIncident(0, t);
    EXPECT_EQ(point().incidentCount, 30);
    EXPECT_EQ(point().overflow, -1);

    vexa.AddIncident(0, 130);
    EXPECT_EQ(point().incidentCount, 31);
    ASSERT_GE(point().overflow, 0);
    EXPECT_EQ(vexa.triangleLinks[point().overflow].triangle, 130);

    vexa.RemoveIncident(0, 105);
    EXPECT_EQ(point().incidentCount, 30);
    EXPECT_EQ(point().overflow, -1);
    // 105 was the sixth added, so it sat in slot 5, which 130 now fills from the link.
    EXPECT_EQ(point().slots[5], 130);
    EXPECT_EQ(point().slotUsed[5], 1);

    // The next add takes the lowest free slot again.
    vexa.RemoveIncident(0, 101);
    vexa.RemoveIncident(0, 103);
    vexa.AddIncident(0, 200);
    // Slots 1 and 3 are free, and the count goes 30, 28, 29.
    EXPECT_EQ(point().slots[1], 200);
    EXPECT_EQ(point().incidentCount, 29);
}

TEST_F(IncidentSet, RemovingWhatIsNotInASlotChangesNothing)
{
    // 0 to 29 fill the slots; 30 and 31 go to links.
    for (int32_t t = 0; t < 32; ++t) vexa.AddIncident(0, t);
    std::vector<int32_t> before = Held();
    vexa.RemoveIncident(0, 31);   // held by a link: stays
    vexa.RemoveIncident(0, 999);  // not held at all
    EXPECT_EQ(Held(), before);
    EXPECT_EQ(point().incidentCount, 32);
}

TEST_F(IncidentSet, SuperTriangleCornersHaveNone)
{
    // Input points are 0 and 1, so the corners are 2 to 4.
    for (int32_t corner = 2; corner < 5; ++corner) {
        vexa.AddIncident(corner, 7);
        vexa.RemoveIncident(corner, 7);
        EXPECT_EQ(vexa.pointRecords[corner].incidentCount, 0);
    }
    vexa.AddIncident(-1, 7);  // out of range: ignored
}

}  // namespace
