// Inputs that are not ordinary files, and files too large for the memory the
// process may use: each is refused with a message naming it, quickly, and the
// loaded points stay.

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

#include <delmesh/io/tests/temp_folder_test.h>

#include <delmesh/io/point_file.h>
#include <delmesh/io/text_scanner.h>

namespace delmesh {

#if defined(__SANITIZE_ADDRESS__)
#define DELMESH_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DELMESH_ASAN 1
#endif
#endif

namespace {

class InputFilesTest : public TempFolderTest {
protected:
    std::string Write(const std::string& name, const std::string& text) const
    {
        std::ofstream(dir + "/" + name) << text;
        return dir + "/" + name;
    }
    static PointSet Loaded()
    {
        PointSet p;
        p.count = 1;
        p.xs = {5, 0};
        p.ys = {6, 0};
        return p;
    }
    static void ExpectRefused(const std::string& path, const std::string& says)
    {
        PointSet p = Loaded();
        std::string error;
        EXPECT_EQ(ReadPointFile(p, path, PointFormat::Pnt, &error), 0) << path;
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(says), std::string::npos) << error;
        EXPECT_EQ(p.count, 1);
        EXPECT_EQ(p.xs, Loaded().xs);
    }
};

// A device never ends; reading it whole would take all memory.
TEST_F(InputFilesTest, DevicesAreRefused)
{
    ExpectRefused("/dev/zero", "is not a regular file");
    ExpectRefused("/dev/urandom", "is not a regular file");
    std::string text, why;
    EXPECT_FALSE(ReadTextFile("/dev/zero", text, why));
    EXPECT_EQ(why, "is not a regular file");
}

// A pipe that nobody writes to reads as an empty file instead of blocking the
// program (and the workbench's window) for ever.
TEST_F(InputFilesTest, APipeWithoutWriterReadsAsEmpty)
{
    std::string pipe = dir + "/waiting.pnt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    ExpectRefused(pipe, "expected the number of points first, found end of file");
}

TEST_F(InputFilesTest, APipeWithAWriterIsReadToItsEnd)
{
    std::string pipe = dir + "/fed.pnt";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The writer holds the pipe open before the reader comes and writes in
    // pieces with pauses, so the reader must wait for the rest; it sees the
    // end once the writer closes.
    int writer = open(pipe.c_str(), O_RDWR);
    ASSERT_GE(writer, 0);
    std::thread feed([writer] {
        const char* pieces[] = {"3\n0, 0\n", "1, 0\n", "0, 1\n"};
        for (const char* piece : pieces) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (write(writer, piece, std::strlen(piece)) < 0) break;
        }
        close(writer);
    });
    PointSet p;
    ResetBox(p);
    std::string error;
    int ok = ReadPointFile(p, pipe, PointFormat::Pnt, &error);
    feed.join();
    ASSERT_EQ(ok, 1) << error;
    EXPECT_EQ(p.count, 3);
    EXPECT_EQ(p.xs[1], 1.0);
}

// Numbers beyond the double's range: too large is refused, too small reads as
// zero or the nearest subnormal, as "%lf" reads them.
TEST_F(InputFilesTest, NumbersTooSmallForADoubleReadAsZero)
{
    std::string path = dir + "/tiny.pnt";
    std::ofstream(path) << "3\n1e-400, 5\n-0.5e-999, 1e-320\n0." << std::string(400, '0') << "1, 7\n";
    PointSet p;
    ResetBox(p);
    std::string error;
    ASSERT_EQ(ReadPointFile(p, path, PointFormat::Pnt, &error), 1) << error;
    EXPECT_EQ(p.xs[0], 0.0);
    EXPECT_EQ(p.xs[1], 0.0);
    EXPECT_TRUE(std::signbit(p.xs[1]));
    EXPECT_EQ(p.ys[1], 1e-320);
    EXPECT_EQ(p.xs[2], 0.0);
    ExpectRefused(Write("huge.pnt", "1\n1" + std::string(400, '0') + ", 2\n"), "coordinate is not a finite number");
}

// More points than memory allows: refused with a message, never an abort
// from the allocator. The sanitizers' allocator aborts on any failed
// allocation by design, so this runs in the plain builds only.
TEST_F(InputFilesTest, AFileLargerThanMemoryIsRefusedWithoutAbort)
{
#ifdef DELMESH_ASAN
    GTEST_SKIP() << "the address sanitizer's allocator aborts instead of throwing";
#else
    std::string path = dir + "/big.pnt";
    {
        std::ofstream out(path);
        out << "4000000\n";
        for (int i = 0; i < 4000000; ++i) out << "0,0\n";
    }
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Room for the 16 MB of text, not for the two arrays of 32 MB each.
        // The data limit counts only memory in use, not the address space
        // other threads' malloc arenas have reserved.
        long dataKb = 0;
        std::ifstream status("/proc/self/status");
        for (std::string key; status >> key;) {
            if (key == "VmData:") {
                status >> dataKb;
                break;
            }
        }
        rlim_t limit = static_cast<rlim_t>(dataKb) * 1024 + (48u << 20);
        rlimit r{limit, limit};
        setrlimit(RLIMIT_DATA, &r);
        PointSet p = Loaded();
        std::string error;
        int ok = ReadPointFile(p, path, PointFormat::Pnt, &error);
        bool refused = ok == 0 && error == path + ": not enough memory for 4000000 points" && p.count == 1;
        if (!refused) std::fprintf(stderr, "ok %d, error \"%s\"\n", ok, error.c_str());
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the reader died instead of refusing the file";
    EXPECT_EQ(WEXITSTATUS(status), 0);
#endif
}

}  // namespace

}  // namespace delmesh
