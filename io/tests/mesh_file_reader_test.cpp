/*
 * Writes small mesh files as text into the fixture's folder and reads them back through
 * ReadMeshFile, which gets the path and no format. One test gives a single triangle in four
 * formats and expects equal arrays from each. The other feeds broken files and checks the refusal,
 * the start and wording of the message, and that the mesh passed in keeps its contents.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <delmesh/io/mesh_file.h>

#include "temp_folder_test.h"

namespace delmesh {
namespace {

using MeshFileReaderTest = TempFolderTest;

TEST_F(MeshFileReaderTest, EachTextFormatReadsTheSameTriangle)
{
    // This goes first because "t.ele" holds corner numbers alone and takes its vertices from the
    // ".node" file of the same name. Both number from 1, so the corners 1 2 3 come out as 0, 1, 2.
    Write("t.node", "3 2 0 0\n1 0 0\n2 1 0\n3 0 1\n");
    // In the ".obj" face, -1 counts back from the last vertex read: with three vertices it is
    // index 2.
    const std::string paths[] = {
        Write("t.obj", "# a triangle\nv 0 0 0\nv 1 0 0\nv 0 1 0\nvn 0 0 1\nf 1//1 2//1 -1//1\n"),
        Write("t.off", "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n"),
        Write("t.ply",
              "ply\nformat ascii 1.0\nelement vertex 3\nproperty float x\nproperty float y\nelement face 1\n"
              "property list uchar int vertex_indices\nend_header\n0 0\n1 0\n0 1\n3 0 1 2\n"),
        Write("t.ele", "1 3 0\n1 1 2 3\n"),
    };
    for (const std::string& path : paths) {
        MeshFile mesh;
        std::string error;
        ASSERT_TRUE(ReadMeshFile(path, mesh, &error)) << error;
        EXPECT_EQ(mesh.xs, (std::vector<double>{0, 1, 0})) << path;
        EXPECT_EQ(mesh.corners, (std::vector<int32_t>{0, 1, 2})) << path;
    }
}

TEST_F(MeshFileReaderTest, MalformedMeshesAreRefusedNamingFileAndPlace)
{
    const std::string plyHeader =
        "ply\nformat ascii 1.0\nelement vertex 3\nproperty double x\nproperty double y\n"
        "element face 1\nproperty list uchar int vertex_indices\nend_header\n";
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    } cases[] = {
        {"short.off", "OFF\n3 2 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 2\n", "the file ends after 3 of 3 vertices and 1 of 2"},
        {"quad.off", "OFF\n4 1 0\n0 0 0\n1 0 0\n1 1 0\n0 1 0\n4 0 1 2 3\n", "line 7: a face of 4 vertices"},
        {"beyond.off", "OFF\n3 1 0\n0 0 0\n1 0 0\n0 1 0\n3 0 1 3\n", "line 6: vertex 3 does not exist"},
        {"nan.obj", "v 0 nan 0\n", "line 1: coordinate is not a finite number"},
        {"beyond.ply", plyHeader + "0 0\n1 0\n0 1\n3 0 1 7\n", "face 0 names vertex 7"},
        {"quad.ply", plyHeader + "0 0\n1 0\n0 1\n4 0 1 2 0\n", "face 0 has 4 vertices"},
        {"format.ply", "ply\nformat binary_middle_endian 1.0\nend_header\n", "line 2: unknown format"},
        {"extra.ply", plyHeader + "0 0\n1 0\n0 1\n3 0 1 2\n5\n", "data after the last element"},
        {"text.ply", plyHeader + "0 0\n1 zero\n", "line 10: expected a number, found \"zero\""},
    };
    for (const Case& c : cases) {
        const std::string path = Write(c.name, c.text);
        MeshFile mesh;
        // The 42 stands for a mesh loaded earlier; a reader that cleared or filled the mesh before
        // it met the fault would lose it.
        mesh.xs = {42};
        std::string error;
        EXPECT_FALSE(ReadMeshFile(path, mesh, &error)) << c.name;
        EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(mesh.xs, std::vector<double>{42}) << c.name;
    }
    // A fault in the ".ele" of a pair names that file.
    Write("pair.node", "3 2 0 0\n1 0 0\n2 1 0\n3 0 1\n");
    const std::string ele = Write("pair.ele", "1 3 0\n1 1 2 4\n");
    MeshFile mesh;
    std::string error;
    // The call names the ".node" file, yet the message has to start with the path of the ".ele",
    // where the fault lies.
    EXPECT_FALSE(ReadMeshFile(dir + "/pair.node", mesh, &error));
    EXPECT_EQ(error.rfind(ele + ": line 2: vertex 4 does not exist", 0), 0u) << error;
}

}  // namespace
}  // namespace delmesh
