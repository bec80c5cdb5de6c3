// Large point files are read on several threads: every file must give the
// same points, box and heights as on one thread, and every fault the same
// message, wherever in the file it lies.

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/io/point_file.h>
#include <delmesh/io/tests/temp_folder_test.h>
#include <delmesh/work/work_threads.h>

namespace delmesh {

namespace {

class SharedReadingTest : public TempFolderTest {
protected:
    void TearDown() override
    {
        SetWorkThreads(0);
        TempFolderTest::TearDown();
    }
};

// Lines enough for several pieces on three threads (a file past 1 MiB).
constexpr int LINES = 60000;

std::string Number(std::mt19937_64& random)
{
    std::uniform_real_distribution<double> unit(-1000.0, 1000.0);
    char text[40];
    std::snprintf(text, sizeof text, "%.6f", unit(random));
    return text;
}

struct Read {
    bool ok = false;
    std::string error;
    PointSet points;
};

Read ReadWith(int32_t threads, const std::string& path)
{
    SetWorkThreads(threads);
    Read r;
    ResetBox(r.points);
    r.ok = ReadPointFile(r.points, path, PointFormatForPath(path), &r.error) != 0;
    return r;
}

void ExpectSame(const Read& one, const Read& many, const std::string& what)
{
    ASSERT_EQ(one.ok, many.ok) << what << ": " << one.error << " / " << many.error;
    EXPECT_EQ(one.error, many.error) << what;
    ASSERT_EQ(one.points.count, many.points.count) << what;
    EXPECT_TRUE(one.points.xs == many.points.xs && one.points.ys == many.points.ys && one.points.zs == many.points.zs)
        << what;
    EXPECT_EQ(std::memcmp(&one.points.minX, &many.points.minX, sizeof(double)), 0) << what;
    EXPECT_EQ(one.points.maxX, many.points.maxX) << what;
    EXPECT_EQ(one.points.minY, many.points.minY) << what;
    EXPECT_EQ(one.points.maxY, many.points.maxY) << what;
}

// Line n of a file of the format, and a fault put into one line.
struct Shape {
    const char* name;
    std::string (*header)(int lines);
    std::string (*line)(std::mt19937_64&, int n);
};

const Shape shapes[] = {
    {"a.pnt", [](int lines) { return std::to_string(lines) + " \n"; },
     [](std::mt19937_64& r, int) { return Number(r) + ", " + Number(r) + " \n"; }},
    {"a.dat", [](int lines) { return std::to_string(lines) + "\n"; },
     [](std::mt19937_64& r, int) { return Number(r) + "\t" + Number(r) + "\n"; }},
    {"a.xyz", [](int) { return std::string("\xEF\xBB\xBFx y z\n# a comment\n\n"); },
     [](std::mt19937_64& r, int n) {
         return Number(r) + " " + Number(r) + " " + Number(r) + (n % 7 == 0 ? " # seven\r\n" : "\n");
     }},
    {"a.csv", [](int) { return std::string("x;y\n"); },
     [](std::mt19937_64& r, int n) { return Number(r) + ";" + Number(r) + (n % 1000 == 0 ? "\n\n" : "\r\n"); }},
};

// The shape's file of LINES lines from the seed; with spoil, line at spoilt.
std::string FileText(const Shape& shape, uint64_t seed, int at = -1,
                     std::string (*spoil)(const std::string& line) = nullptr)
{
    std::mt19937_64 random(seed);
    std::string text = shape.header(LINES);
    for (int n = 0; n < LINES; ++n) {
        std::string line = shape.line(random, n);
        text += n == at && spoil ? spoil(line) : line;
    }
    return text;
}

TEST_F(SharedReadingTest, GoodFilesGiveTheSamePointsOnEveryThreadCount)
{
    for (const Shape& shape : shapes) {
        const std::string path = Write(shape.name, FileText(shape, 3));
        const Read one = ReadWith(1, path);
        ASSERT_TRUE(one.ok) << shape.name << ": " << one.error;
        ASSERT_EQ(one.points.count, LINES) << shape.name;
        for (int32_t threads : {2, 3}) ExpectSame(one, ReadWith(threads, path), shape.name);
    }
}

// Each fault near the start, in the middle and at the end of the file: the
// threads must give way to the message of the line-by-line reading.
TEST_F(SharedReadingTest, FaultsGiveTheSameMessageWhereverTheyLie)
{
    const struct {
        const char* what;
        std::string (*spoil)(const std::string& line);
    } faults[] = {
        {"a word", [](const std::string&) { return std::string("1.5 abc\n"); }},
        {"a pair across a line break",
         [](const std::string& line) { return line.substr(0, line.find_first_of(",;\t ") + 1) + "\n" + line; }},
        {"too large", [](const std::string&) { return std::string("1e400, 2\n"); }},
        {"one number", [](const std::string&) { return std::string("7\n"); }},
        {"four numbers", [](const std::string&) { return std::string("1 2 3 4\n"); }},
        {"a NUL byte",
         [](const std::string& line) { return line.substr(0, 3) + std::string(1, '\0') + line.substr(3); }},
    };
    for (const Shape& shape : shapes) {
        for (const auto& fault : faults) {
            for (int at : {5, LINES / 2, LINES - 1}) {
                const std::string path = Write(shape.name, FileText(shape, 4, at, fault.spoil));
                const std::string what = std::string(shape.name) + ", " + fault.what + " at " + std::to_string(at);
                const Read one = ReadWith(1, path);
                ExpectSame(one, ReadWith(3, path), what);
            }
        }
    }
    // Announced counts that the pairs do not meet, or pass.
    for (int declared : {LINES + 1, LINES - 1, LINES / 3}) {
        std::mt19937_64 random(5);
        std::string text = std::to_string(declared) + "\n";
        for (int n = 0; n < LINES; ++n) text += shapes[0].line(random, n);
        text += "not points\n";
        const std::string path = Write("count.pnt", text);
        ExpectSame(ReadWith(1, path), ReadWith(3, path), "count " + std::to_string(declared));
    }
}

// A stop asked for while the pieces are read ends the reading at once, by
// WorkCancelled, and the points loaded before stay.
TEST_F(SharedReadingTest, AStopEndsTheReadingAndKeepsThePoints)
{
    for (const Shape& shape : shapes) {
        const std::string path = Write(shape.name, FileText(shape, 6));
        SetWorkThreads(3);
        PointSet points;
        points.count = 1;
        points.xs = {5, 0};
        points.ys = {6, 0};
        WorkProgress progress;
        progress.cancelRequested = true;
        EXPECT_THROW(ReadPointFile(points, path, PointFormatForPath(path), nullptr, &progress), WorkCancelled)
            << shape.name;
        EXPECT_EQ(points.count, 1) << shape.name;
        EXPECT_EQ(points.xs, (std::vector<double>{5, 0})) << shape.name;
    }
}

}  // namespace

}  // namespace delmesh
