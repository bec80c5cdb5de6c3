#pragma once
// A mesh read back from a file Delmesh writes (OBJ, PLY in text or binary,
// OFF, Triangle's ".node" + ".ele"), for the exact check: its vertices in
// file order and its faces as written, counter-clockwise. An SVG is a
// drawing and is not read back.

#include <cstdint>
#include <string>
#include <vector>

namespace delmesh {

struct MeshFile {
    std::vector<double> xs, ys;
    std::vector<int32_t> corners;    // 3 per face, vertices from 0 in file order
    std::vector<std::string> where;  // per face, where it stands ("line 12", "face 3")
};

// Reads the mesh of the format the path's extension names (for ".node" or
// ".ele", both files of the pair). Returns true, or false with *error
// naming the file, where and what is wrong: a face that is no triangle, a
// vertex that does not exist, a coordinate that is not a number, counts that
// do not match.
bool ReadMeshFile(const std::string& path, MeshFile& mesh, std::string* error = nullptr);

}  // namespace delmesh
