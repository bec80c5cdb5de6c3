/*
 * These tests pin the exact text FormatTime gives, number by number, since the dialogs show that
 * string as it stands. One table covers magnitudes from zero to six figures, one covers a negative
 * reading, and one covers sums that carry binary rounding error.
 */
#include <gtest/gtest.h>

#include <delmesh/measure/format_time.h>

namespace delmesh {

TEST(FormatTime, ShowsFiveSignificantDigitsWithAtMostThreeDecimals)
{
    struct Case {
        double seconds;
        const char* text;
    };
    // Surplus digits are cut, yet a carry in the fifth significant digit still counts: 1.2345678
    // gives 1.234, while 9.99996 becomes 10.000.
    const Case cases[] = {
        {0.0, "0.000"},       {1.5, "1.500"},      {25.0, "25.000"},    {250.0, "250.00"},
        {2500.0, "2500.0"},   {25000.0, "25000."}, {0.5, "0.500"},      {0.25, "0.250"},
        {0.05, "0.0500"},     {0.005, "0.00500"},  {0.001, "0.00100"},  {0.012, "0.0120"},
        {1.2345678, "1.234"}, {9.99996, "10.000"}, {0.123456, "0.123"}, {123456.0, "123456."},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatTime(c.seconds), c.text) << c.seconds;
}

TEST(FormatTime, AFailedClockReadingStaysReadable) { EXPECT_EQ(FormatTime(-0.001), "-0.00100"); }

TEST(FormatTime, ASumThatRoundsUpToAPowerOfTenKeepsItsMagnitude)
{
    // The timing dialogs' totals: phases in milliseconds whose sum lands a
    // rounding error below 0.01 or 0.1.
    struct Case {
        double first, second;
        const char* total;
    };
    const Case cases[] = {
        {0.009, 0.001, "0.0100"},    {0.010, 0.090, "0.100"},     {0.014, 0.086, "0.100"},
        {0.029, 0.071, "0.100"},     {0.0009, 0.0001, "0.00100"}, {0.0999996, 0.0, "0.100"},
        {0.00999996, 0.0, "0.0100"}, {0.0099994, 0.0, "0.00999"},
    };
    // The sum is formed in doubles here, so its rounding error reaches FormatTime; 0.0099994 is
    // too far below 0.01 to be lifted and stays 0.00999.
    for (const Case& c : cases) EXPECT_EQ(FormatTime(c.first + c.second), c.total) << c.first << " + " << c.second;
}

}  // namespace delmesh
