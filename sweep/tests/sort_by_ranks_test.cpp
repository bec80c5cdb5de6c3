/*
 * Holds SortByYRanks to the record order that SortPointsByY gives. Each generated input is sorted
 * once by the quicksort, then by the distribution on one, two and three threads, each time in a
 * fresh SweepInternals, and the records are compared field by field. A second test feeds inputs
 * that the distribution has to decline. The thread count set through SetWorkThreads outlives the
 * sweeps, so each case puts it back to 0 when its comparisons end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include <delmesh/work/work_threads.h>
#include <delmesh/sweep/tests/sweep_internals.h>

namespace delmesh {

namespace {

// The records the quicksort gives for the same input: the reference.
std::vector<SweepPoint> ExchangeSorted(const std::vector<double>& xs, const std::vector<double>& ys)
{
    const int32_t n = static_cast<int32_t>(xs.size());
    SweepInternals sweep;
    sweep.sweepPoints = NewLargeArray<SweepPoint>(n);
    // The index is the input position, so comparing it later shows how points of equal y were
    // ordered, which y alone would hide.
    for (int32_t t = 0; t < n; ++t) sweep.sweepPoints[t] = SweepPoint{t, xs[t], ys[t]};
    sweep.SortPointsByY(0, n - 1);
    return std::vector<SweepPoint>(sweep.sweepPoints.get(), sweep.sweepPoints.get() + n);
}

void ExpectSameRecords(const SweepPoint* got, const std::vector<SweepPoint>& want, const char* what)
{
    for (size_t t = 0; t < want.size(); ++t) {
        ASSERT_EQ(got[t].index, want[t].index) << what << " at " << t;
        ASSERT_EQ(got[t].x, want[t].x) << what << " at " << t;
        ASSERT_EQ(got[t].y, want[t].y) << what << " at " << t;
        // -0.0 == 0.0 holds, so the comparison of y above passes when one zero stands for the
        // other; only the sign bit tells them apart.
        ASSERT_EQ(std::signbit(got[t].y), std::signbit(want[t].y)) << what << " at " << t;
    }
}

}  // namespace

// The distribution must give exactly the quicksort's records, whatever the
// spread of the values and however many of them are equal.
TEST(SortByYRanks, GivesTheExchangeSortsOrder)
{
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::normal_distribution<double> normal(0.0, 1.0);
    struct Case {
        const char* name;
        int32_t count;
        // A plain function pointer: the lambdas in the table convert to it only while they capture
        // nothing, so the generators come in as arguments.
        double (*y)(std::mt19937_64&, std::uniform_real_distribution<double>&, std::normal_distribution<double>&,
                    int32_t);
    };
    // Repeats come in very different amounts: "six decimals" draws 60000 points from at most 10001
    // values, "lattice rows" spreads 50000 over 200, and the tent gives 1 to 49999 twice each, at
    // t and at 100000 - t.
    const Case cases[] = {
        {"uniform", 5000, [](auto& r, auto& u, auto&, int32_t) { return 1000.0 * u(r); }},
        {"clustered", 5000, [](auto& r, auto&, auto& g, int32_t) { return 0.001 * g(r); }},
        {"one far outlier", 3000, [](auto& r, auto& u, auto&, int32_t t) { return t == 7 ? 1e12 : u(r); }},
        {"descending", 4000, [](auto&, auto&, auto&, int32_t t) { return -0.5 * t; }},
        {"negative and tiny", 4000, [](auto& r, auto& u, auto&, int32_t) { return -1e-300 * (1.0 + u(r)); }},
        {"two points", 2, [](auto&, auto&, auto&, int32_t t) { return 1.0 - t; }},
        {"six decimals", 60000, [](auto& r, auto& u, auto&, int32_t) { return std::round(1e4 * u(r)) / 1e6; }},
        {"lattice rows", 50000, [](auto& r, auto& u, auto&, int32_t) { return std::floor(200.0 * u(r)) - 100.0; }},
        {"two values", 5000, [](auto& r, auto& u, auto&, int32_t) { return u(r) < 0.5 ? 1.0 : 2.0; }},
        {"grid by columns", 40000, [](auto&, auto&, auto&, int32_t t) { return double(t % 200); }},
        // Past the quicksort's budget, where the rest is sorted by (y, index).
        {"tent", 100000, [](auto&, auto&, auto&, int32_t t) { return double(t < 50000 ? t : 100000 - t); }},
        {"circle in angle order", 100000,
         [](auto&, auto&, auto&, int32_t t) {
             // Rounding makes mirrored angles give one y: t = 10000 and t = 40000 both come to
             // 0.587785.
             return std::round(1e6 * std::sin(6.283185307179586 * t / 100000)) / 1e6;
         }},
        {"zero and minus zero", 3000,
         [](auto&, auto&, auto&, int32_t t) { return t % 3 == 0   ? -0.0
                                                     : t % 3 == 1 ? 0.0
                                                                  : 1.0; }},
    };
    for (const Case& c : cases) {
        std::vector<double> xs, ys;
        for (int32_t t = 0; t < c.count; ++t) {
            xs.push_back(unit(random));
            ys.push_back(c.y(random, unit, normal, t));
        }
        std::vector<SweepPoint> want = ExchangeSorted(xs, ys);
        // Split among threads, the same records as on one.
        for (int32_t threads : {1, 2, 3}) {
            SetWorkThreads(threads);
            SweepInternals sweep;
            ASSERT_TRUE(sweep.SortByYRanks(c.count, xs.data(), ys.data())) << c.name;
            ExpectSameRecords(sweep.sweepPoints.get(), want, c.name);
        }
        SetWorkThreads(0);
    }
}

// NaN, one value or an unmeasurable range build nothing: the quicksort on
// the records decides such orders.
TEST(SortByYRanks, RefusesNaNOneValueAndInfinities)
{
    const double nan = std::nan("");
    const double inf = INFINITY;
    struct Case {
        const char* name;
        std::vector<double> ys;
    };
    // In the last case each y is finite, but 1.7e308 - (-1.7e308) = 3.4e308 overflows to infinity.
    const Case cases[] = {
        {"NaN", {1.0, nan, 2.0}},
        {"infinity", {1.0, inf, 2.0}},
        {"all equal", {4.0, 4.0, 4.0}},
        {"range beyond the largest double", {-1.7e308, 1.7e308, 0.0}},
    };
    for (const Case& c : cases) {
        std::vector<double> xs(c.ys.size(), 0.0);
        SweepInternals sweep;
        EXPECT_FALSE(sweep.SortByYRanks(static_cast<int32_t>(c.ys.size()), xs.data(), c.ys.data())) << c.name;
        // A refusal must also leave no array behind, not a partly filled one.
        EXPECT_FALSE(sweep.sweepPoints) << c.name;
    }
}

}  // namespace delmesh
