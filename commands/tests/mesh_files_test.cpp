// A triangulation written in each mesh format and read back gives the same
// triangles, counter-clockwise, on exactly the input's coordinates and
// heights, whichever algorithm made it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <delmesh/commands/mesh_to_file.h>
#include <delmesh/commands/tests/mesh_file_readers.h>
#include <delmesh/commands/triangulate.h>
#include <delmesh/geometry/exact_orientation.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/io/triangulation_file_writer.h>
#include <delmesh/points/point_kinds.h>
#include <delmesh/work/work_threads.h>

namespace delmesh {

namespace {

namespace fs = std::filesystem;

class MeshFiles : public ::testing::Test {
public:
    std::string Path(const std::string& name) const { return (dir / name).string(); }

protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("mesh_files_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
};

// Coordinates that "%lf" would round away (thirds, tiny and huge values),
// some points copied, heights on every point.
PointSet Awkward()
{
    PointSet points;
    ResetBox(points);
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int i = 0; i < 300; ++i) {
        double x = unit(random) / 3.0, y = unit(random) * 7.0 / 3.0;
        if (i % 50 == 49) x = points.xs[i - 7], y = points.ys[i - 7];  // a copy
        points.xs.push_back(x);
        points.ys.push_back(y);
        points.zs.push_back(unit(random) * 1e300);
        points.minX = std::min(points.minX, x), points.maxX = std::max(points.maxX, x);
        points.minY = std::min(points.minY, y), points.maxY = std::max(points.maxY, y);
    }
    points.count = 300;
    points.xs.push_back(0), points.ys.push_back(0), points.zs.push_back(0);
    WidenBox(points);
    return points;
}

using Face = std::array<int32_t, 3>;

// A face with its smallest vertex first, turning as it was given.
Face Canonical(Face f)
{
    std::rotate(f.begin(), std::min_element(f.begin(), f.end()), f.end());
    return f;
}

// The triangles of the view in input numbering, counter-clockwise.
std::multiset<Face> ExpectedFaces(const MeshView& mesh)
{
    std::multiset<Face> faces;
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        faces.insert(Canonical({mesh.InputIndex(r.i), mesh.InputIndex(r.k), mesh.InputIndex(r.j)}));
    });
    return faces;
}

void ExpectSameMesh(const std::string& what, const MeshReadBack& back, const PointSet& input,
                    const std::multiset<Face>& faces, bool heights)
{
    ASSERT_EQ(back.fault, "") << what;
    ASSERT_EQ(back.xs.size(), static_cast<size_t>(input.count)) << what;
    for (int32_t v = 0; v < input.count; ++v) {
        // Bit for bit: the shortest text must read back as the same double.
        ASSERT_EQ(back.xs[v], input.xs[v]) << what << " vertex " << v;
        ASSERT_EQ(back.ys[v], input.ys[v]) << what << " vertex " << v;
        if (heights) {
            ASSERT_EQ(back.zs[v], input.zs[v]) << what << " vertex " << v;
        }
    }
    if (!heights) {
        EXPECT_TRUE(std::all_of(back.zs.begin(), back.zs.end(), [](double z) { return z == 0.0; })) << what;
    }
    std::multiset<Face> read;
    for (const Face& f : back.faces) {
        for (int32_t v : f) ASSERT_TRUE(v >= 0 && v < input.count) << what;
        EXPECT_GT(ExactOrientationSign(input.xs[f[0]], input.ys[f[0]], input.xs[f[1]], input.ys[f[1]], input.xs[f[2]],
                                       input.ys[f[2]]),
                  0)
            << what << ": a face turns clockwise";
        read.insert(Canonical(f));
    }
    EXPECT_EQ(read, faces) << what;
}

// Every writer, each file read back.
void ExpectEveryFormatRoundTrips(const MeshFiles& test, const MeshView& mesh, const PointSet& input,
                                 const std::string& algorithm, bool heights)
{
    std::multiset<Face> faces = ExpectedFaces(mesh);
    ASSERT_EQ(faces.size(), static_cast<size_t>(mesh.triangleCount));
    ASSERT_GT(mesh.triangleCount, 0);
    struct Written {
        const char* name;
        MeshFileOptions options;
        MeshReadBack (*read)(const std::string&);
    };
    const Written files[] = {
        {"m.obj", {}, ReadObjBack},
        {"m.off", {}, ReadOffBack},
        {"m.ply", {}, ReadPlyBack},
        {"a.ply", {true}, ReadPlyBack},
        {"m.ele", {}, [](const std::string& p) { return ReadNodeEleBack(WithExtension(p, ".node"), p); }},
    };
    for (const Written& f : files) {
        std::string path = test.Path(algorithm + "_" + f.name), error;
        ASSERT_EQ(WriteMeshFile(mesh, path, f.options, &error), 1) << error;
        ExpectSameMesh(algorithm + " " + f.name, f.read(path), input, faces, heights);
    }
}

TEST_F(MeshFiles, EveryFormatGivesBackTheTrianglesCoordinatesAndHeightsOfBothAlgorithms)
{
    for (bool heights : {true, false}) {
        PointSet input = Awkward();
        if (!heights) input.zs.clear();
        PointSet points = input;
        ExpectEveryFormatRoundTrips(*this, RunSweep(points).Mesh(), input, "sweep", heights);

        // The Vexa triangulation shuffles the set: its heights must follow,
        // and the files still list the points in the order they came.
        VexaOptions options;
        options.seed = 9u;
        const VexaResult result = RunVexa(points, options);
        ASSERT_EQ(result.Mesh().counters.givenUp, 0);
        ExpectEveryFormatRoundTrips(*this, result.Mesh(), input, "vexa", heights);
        if (!heights) continue;
        TakeShuffledOrder(points, result.InputIndex());
        ASSERT_EQ(points.zs.size(), points.xs.size());
        for (int32_t p = 0; p < points.count; ++p) {
            int32_t q = result.InputIndex()[p];
            ASSERT_EQ(points.xs[p], input.xs[q]);
            ASSERT_EQ(points.zs[p], input.zs[q]) << "a height did not follow its point through the shuffle";
        }
    }
}

// Formatted in blocks on several threads, every file is the one a single
// thread writes: blocks of the Vexa mesh hold records of no triangle, and
// the ".ele" numbers run on across blocks.
TEST_F(MeshFiles, EveryFileIsTheSameWrittenOnOneThreadOrMany)
{
    PointSet points = MakeInput(InputKind::UNIFORM, 40000);
    points.zs.assign(points.xs.size(), 0.25);
    VexaOptions options;
    options.seed = 3u;
    const VexaResult result = RunVexa(points, options);
    ASSERT_GT(result.Mesh().recordCount, result.Mesh().triangleCount);
    const char* names[] = {"m.obj", "m.off", "m.ply", "a.ply", "m.node", "m.trn"};
    std::vector<std::string> first;
    for (int32_t threads : {1, 3}) {
        SetWorkThreads(threads);
        for (size_t n = 0; n < std::size(names); ++n) {
            const std::string name = names[n];
            const std::string path = Path(std::to_string(threads) + name);
            MeshFileOptions options;
            options.asciiPly = name[0] == 'a';
            std::string error;
            ASSERT_TRUE(name == "m.trn" ? WriteTriangulation(result.Mesh(), path, &error)
                                        : WriteMeshFile(result.Mesh(), path, options, &error) != 0)
                << error;
            std::string text = FileText(path);
            if (name == "m.node") {
                text += FileText(WithExtension(path, ".ele"));
                EXPECT_EQ(ReadNodeEleBack(path, WithExtension(path, ".ele")).fault, "") << threads << " threads";
            }
            if (threads == 1) {
                first.push_back(text);
            } else {
                EXPECT_TRUE(text == first[n]) << name;
            }
        }
    }
    SetWorkThreads(0);
}

TEST_F(MeshFiles, SvgDrawsEachTriangleOnceInWorldCoordinates)
{
    PointSet points = Awkward();
    const SweepResult result = RunSweep(points);
    const MeshView mesh = result.Mesh();
    std::string path = Path("m.svg"), error;
    ASSERT_EQ(WriteMeshFile(mesh, path, {}, &error), 1) << error;
    std::string text = FileText(path);
    EXPECT_NE(text.find("scale(1,-1)"), std::string::npos) << "y must point up";
    // One page pixel wide in world units, for every renderer: the page is
    // 1024 wide, the view box as wide as the world it shows.
    EXPECT_EQ(text.find("vector-effect"), std::string::npos);
    std::smatch page, stroke;
    ASSERT_TRUE(
        std::regex_search(text, page, std::regex(R"re(width="([^"]+)" height="[^"]+" viewBox="\S+ \S+ (\S+) )re")));
    ASSERT_TRUE(std::regex_search(text, stroke, std::regex(R"re(stroke-width="([^"]+)")re")));
    EXPECT_DOUBLE_EQ(std::stod(stroke[1]) * std::stod(page[1]) / std::stod(page[2]), 1.0) << "pixels";
    // Each path's corners are the coordinates of one triangle's corners.
    std::multiset<std::vector<double>> drawn, expected;
    std::regex number(R"([-+0-9.eE]+)");
    std::regex pathData("<path d=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pathData); it != std::sregex_iterator(); ++it) {
        std::string d = (*it)[1];
        std::vector<double> corners;
        for (auto n = std::sregex_iterator(d.begin(), d.end(), number); n != std::sregex_iterator(); ++n)
            corners.push_back(std::stod(n->str()));
        drawn.insert(corners);
    }
    mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
        expected.insert({mesh.x[r.i], mesh.y[r.i], mesh.x[r.k], mesh.y[r.k], mesh.x[r.j], mesh.y[r.j]});
    });
    EXPECT_EQ(drawn, expected);
}

TEST_F(MeshFiles, RefusedWritesLeaveNoFileAndKeepTheOldPair)
{
    PointSet points = Awkward();
    const SweepResult result = RunSweep(points);
    const MeshView mesh = result.Mesh();
    std::string error;
    EXPECT_EQ(WriteMeshFile(mesh, Path("m.stl"), {}, &error), 0);
    EXPECT_NE(error.find("m.stl: no mesh format"), std::string::npos) << error;

    // The ".ele" of the pair cannot be written (a folder has its name): the
    // ".node" already there stays as it was and no temporary file remains.
    WriteTextFile(Path("pair.node"), "old\n");
    fs::create_directories(dir / "pair.ele");
    EXPECT_EQ(WriteMeshFile(mesh, Path("pair.node"), {}, &error), 0);
    EXPECT_NE(error.find("pair.ele"), std::string::npos) << error;
    EXPECT_EQ(FileText(Path("pair.node")), "old\n");
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find(".XXXX"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

// A stop asked while a mesh (or "Output.trn") is written ends the writing:
// the file of that name before stays as it was, and no temporary file is
// left. Unasked, the progress counts the items as they go.
TEST_F(MeshFiles, AStopWhileWritingKeepsTheOldFile)
{
    PointSet points = MakeInput(InputKind::UNIFORM, 20000);
    const SweepResult result = RunSweep(points);
    const MeshView mesh = result.Mesh();
    const std::vector<std::string> names = {"m.obj", "m.ply", "m.off", "m.node", "m.ele", "m.svg", "m.trn"};
    for (const std::string& name : names) WriteTextFile(Path(name), "old\n");
    auto write = [&](const std::string& name, WorkProgress& progress) {
        if (name == "m.trn") return WriteTriangulation(mesh, Path(name), nullptr, &progress);
        MeshFileOptions options;
        options.progress = &progress;
        return WriteMeshFile(mesh, Path(name), options) != 0;
    };
    for (const char* name : {"m.obj", "m.ply", "m.off", "m.node", "m.svg", "m.trn"}) {
        WorkProgress progress;
        progress.cancelRequested = true;
        EXPECT_THROW(write(name, progress), WorkCancelled) << name;
    }
    for (const std::string& name : names) EXPECT_EQ(FileText(Path(name)), "old\n") << name;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
              static_cast<std::ptrdiff_t>(names.size()));

    WorkProgress progress;
    ASSERT_TRUE(write("m.off", progress));
    EXPECT_EQ(progress.phase.load(), WorkPhase::Writing);
    EXPECT_GT(progress.done.load(), 0);
    EXPECT_EQ(progress.total.load(), int64_t{points.count} + mesh.triangleCount);
    EXPECT_NE(FileText(Path("m.off")), "old\n");
}

TEST_F(MeshFiles, MeshToFileRefusesNoPointsAndReportsWhatItWrote)
{
    PointSet none;
    MeshWritten written;
    EXPECT_EQ(MeshToFile(none, MeshAlgorithm::Sweep, {}, Path("m.ply"), {}, written).problem, CommandProblem::NoPoints);
    EXPECT_FALSE(fs::exists(dir / "m.ply"));
    PointSet points = Awkward();
    ASSERT_FALSE(MeshToFile(points, MeshAlgorithm::Vexa, 3u, Path("m.off"), {}, written));
    EXPECT_EQ(written.points, 300);
    MeshReadBack back = ReadOffBack(Path("m.off"));
    EXPECT_EQ(back.faces.size(), static_cast<size_t>(written.triangles));
    EXPECT_GT(written.triangles, 500);
}

}  // namespace

}  // namespace delmesh
