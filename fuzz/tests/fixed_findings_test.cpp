// Point sets on which a triangulation once went wrong (found by fuzzing or the
// soak), kept so it never does again: both triangulations run on each and the
// exact checker must accept every result that has triangles.

#include <algorithm>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/check/mesh_check.h>
#include <delmesh/io/point_file.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/vexa/vexa.h>

namespace delmesh {

namespace {

// A finding of the Vexa triangulation depends on its shuffle: the name ends
// in "_seedN" for the seed it was found with.
uint32_t ShuffleSeed(const std::string& path)
{
    size_t at = path.rfind("_seed");
    return at == std::string::npos ? 1 : static_cast<uint32_t>(std::stoul(path.substr(at + 5)));
}

std::vector<std::string> PointSets()
{
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(FIXED_FINDINGS))
        if (entry.path().extension() == ".pnt") paths.push_back(entry.path().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

PointSet Load(const std::string& path)
{
    PointSet points;
    ResetBox(points);
    std::string error;
    EXPECT_EQ(ReadPointFile(points, path, PointFormat::Pnt, &error), 1) << error;
    return points;
}

void ExpectAccepted(const std::string& what, const MeshView& mesh)
{
    if (mesh.triangleCount == 0) return;
    CheckReport report = CheckMesh(mesh);
    EXPECT_TRUE(report.ok) << what << ": " << report.failure;
}

TEST(FixedFindingsTest, BothTriangulationsPassTheExactCheckerOnEveryOldFinding)
{
    std::vector<std::string> paths = PointSets();
    ASSERT_FALSE(paths.empty()) << "no point sets in " << FIXED_FINDINGS;
    for (const std::string& path : paths) {
        PointSet points = Load(path);

        const PointArrays arrays{points.xs.data(), points.ys.data(), nullptr, points.count};
        ExpectAccepted("sweep on " + path, TriangulateSweep(arrays).Mesh());
        // The grid over the box a load gives, which is the entry's own.
        VexaOptions options;
        options.seed = ShuffleSeed(path);
        ExpectAccepted("vexa on " + path, TriangulateVexa(arrays, options).Mesh());
    }
}

}  // namespace

}  // namespace delmesh
