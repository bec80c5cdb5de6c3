/*
 * Holds the scanner's number reading to strtod as the reference, over texts picked for their shape
 * and 200000 random decimals. One helper reads each text both ways and compares success, value and
 * the place where reading stopped.
 */
#include <delmesh/io/text_scanner.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

namespace delmesh {

namespace {

// What "%lf" reads: the same bits, and the same text consumed.
void ExpectReadAsStrtod(const std::string& text)
{
    TextScanner in(text.data(), text.data() + text.size(), 1);
    double value = 0.0;
    const bool read = in.Real(value);
    const char* start = text.c_str();
    // "+-3.5" keeps its plus: strtod then converts nothing and the scanner must refuse it too.
    // With the plus skipped, strtod would take -3.5.
    if (*start == '+' && start[1] != '-') ++start;
    char* stop = nullptr;
    const double want = std::strtod(start, &stop);
    ASSERT_EQ(read, stop != start) << '"' << text << '"';
    if (!read) return;
    // Bytes are compared because == would let 0.0 pass for "-0.000000" and would fail a nan
    // against itself.
    EXPECT_EQ(std::memcmp(&value, &want, sizeof value), 0) << '"' << text << "\": " << value << " against " << want;
    // Both distances count from the start of the text, so a skipped plus is included: "2.5x" must
    // stop after 3 characters.
    EXPECT_EQ(in.Position() - text.c_str(), stop - text.c_str()) << '"' << text << '"';
}

// The fast path for the files' plain decimals hands every other shape to
// from_chars; at its limits (2^53, 19 digits, 22 after the point) a number
// on the wrong side of a limit must not be rounded twice.
TEST(TextScanner, ReadsEveryDecimalAsStrtodDoes)
{
    const char* cases[] = {"0",
                           "-0.000000",
                           "0.000000",
                           "12.345678",
                           "-99.999999",
                           "+3.5",
                           "+-3.5",
                           "5.",
                           ".5",
                           "-.5",
                           "1e3",
                           "1.5E-2",
                           "2.5x",
                           "1.5.5",
                           "9007199254740992",
                           "9007199254740993",
                           "9007199254740991.0",
                           "900719925474099.3",
                           "1234567890123456789",
                           "12345678901234567890",
                           "0.1234567890123456789",
                           "0.0000000000000000000001",
                           "0.00000000000000000000001",
                           "123456.7890123456789012",
                           "0.30000000000000004",
                           "4.35",
                           "-",
                           "inf",
                           "nan",
                           "1,2"};
    for (const char* text : cases) ExpectReadAsStrtod(text);
    std::mt19937_64 random(7);
    char text[64];
    for (int n = 0; n < 200000; ++n) {
        const double v = std::uniform_real_distribution<double>(-1e6, 1e6)(random);
        // With "%.15f", six whole digits make 21 in all, past the 19-digit limit; the other
        // formats stay at 13 or fewer, below 2^53.
        std::snprintf(text, sizeof text, n % 3 == 0 ? "%.6f" : n % 3 == 1 ? "%.15f" : "%.3f", v);
        ExpectReadAsStrtod(text);
        // A failed ASSERT leaves only the helper, so the loop has to stop itself.
        if (HasFailure()) return;
    }
}

}  // namespace

}  // namespace delmesh
