/*
 * Parses OBJ, OFF, PLY and ".node"/".ele" files back into one plain structure of coordinates and
 * triangles. Each reader hands out vertex numbers from 0 whatever the file counts from, and
 * reports the trouble it finds as a fault text. OFF and ASCII PLY share one body reader, while
 * binary PLY is decoded byte by byte after its size is checked.
 */
#pragma once
// Small readers of the mesh formats, written from the formats' public
// descriptions and nothing else, so that a file the writers get wrong in
// layout, numbering or byte order does not read back as what was meant.

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <delmesh/io/point_file.h>

namespace delmesh {

// A fault does not empty the other fields: a reader may return partly filled arrays beside it, so
// look at fault first. A later fault replaces an earlier one. zs stays empty when a ".node" file
// gave no z.
struct MeshReadBack {
    std::vector<double> xs, ys, zs;
    std::vector<std::array<int32_t, 3>> faces;  // vertex numbers from 0
    std::string fault;                          // empty when the file parsed
};

inline std::string FileText(const std::string& path)
{
    // Binary mode keeps the bytes as they are, which the size check of binary PLY depends on. A
    // file that cannot be opened yields an empty string.
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The lines of a text format, '#' comments and blank lines dropped.
inline std::vector<std::string> ContentLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        if (line.find_first_not_of(" \t\r") != std::string::npos) lines.push_back(line);
    }
    return lines;
}

inline MeshReadBack ReadObjBack(const std::string& path)
{
    MeshReadBack m;
    for (const std::string& line : ContentLines(FileText(path))) {
        std::istringstream in(line);
        std::string kind;
        in >> kind;
        if (kind == "v") {
            double x, y, z;
            in >> x >> y >> z;
            m.xs.push_back(x), m.ys.push_back(y), m.zs.push_back(z);
        } else if (kind == "f") {
            std::array<int32_t, 3> f;
            in >> f[0] >> f[1] >> f[2];
            // OBJ counts vertices from 1, so "f 1 2 3" is stored as 0 1 2.
            for (int32_t& v : f) --v;
            m.faces.push_back(f);
        } else {
            m.fault = "unknown line " + line;
        }
        if (!in && !in.eof()) m.fault = "bad line " + line;
    }
    return m;
}

// The vertex and face lines OFF and ASCII PLY share: "x y z" per vertex,
// "3 a b c" per face, nothing after them.
inline MeshReadBack ReadTextVerticesAndFaces(std::istream& in, size_t vertices, size_t faces, MeshReadBack& m)
{
    for (size_t v = 0; v < vertices; ++v) {
        double x, y, z;
        in >> x >> y >> z;
        m.xs.push_back(x), m.ys.push_back(y), m.zs.push_back(z);
    }
    for (size_t f = 0; f < faces; ++f) {
        int n;
        std::array<int32_t, 3> face;
        in >> n >> face[0] >> face[1] >> face[2];
        if (n != 3) m.fault = "face of " + std::to_string(n);
        m.faces.push_back(face);
    }
    std::string rest;
    // The stream has failed when a number was missing or malformed. If it still holds, reading one
    // more word must fail, or the file has content beyond its counts.
    if (!in || (in >> rest)) m.fault = "bad or extra content";
    return m;
}

inline MeshReadBack ReadOffBack(const std::string& path)
{
    MeshReadBack m;
    std::istringstream in(FileText(path));
    std::string magic;
    size_t vertices = 0, faces = 0, edges = 0;
    in >> magic >> vertices >> faces >> edges;
    if (magic != "OFF") m.fault = "no OFF";
    return ReadTextVerticesAndFaces(in, vertices, faces, m);
}

inline MeshReadBack ReadPlyBack(const std::string& path)
{
    MeshReadBack m;
    std::string text = FileText(path);
    size_t end = text.find("end_header\n");
    if (end == std::string::npos) return m.fault = "no end_header", m;
    std::istringstream header(text.substr(0, end));
    std::string word, format;
    size_t vertices = 0, faces = 0;
    std::vector<std::string> properties;
    for (std::string line; std::getline(header, line);) {
        std::istringstream in(line);
        in >> word;
        if (word == "format") in >> format;
        if (word == "element") {
            std::string name;
            in >> name >> (name == "vertex" ? vertices : faces);
        }
        if (word == "property") properties.push_back(line);
    }
    // Names, types and order must match exactly, since the binary branch below reads fixed-size
    // fields without consulting the property lines again.
    const std::vector<std::string> expected = {"property double x", "property double y", "property double z",
                                               "property list uchar int vertex_indices"};
    if (properties != expected) return m.fault = "unexpected properties", m;
    // 11 is the length of "end_header" and its newline, so p stands on the first byte of the body.
    const char* p = text.data() + end + 11;
    const char* stop = text.data() + text.size();
    if (format == "ascii") {
        std::istringstream in(std::string(p, stop));
        return ReadTextVerticesAndFaces(in, vertices, faces, m);
    }
    if (format != "binary_little_endian") return m.fault = "format " + format, m;
    // A vertex takes three 8-byte doubles, a face one count byte and three 4-byte integers: 4
    // vertices and 2 faces need 96 + 26 = 122 bytes. The exact match keeps the reads below from
    // running past stop.
    if (static_cast<size_t>(stop - p) != vertices * 24 + faces * 13) return m.fault = "wrong size", m;
    // Builds the value from the lowest byte up, so the result does not depend on the machine's
    // byte order: bytes 01 02 give 0x0201. Each call moves p on.
    auto little = [&](int bytes) {
        uint64_t bits = 0;
        for (int b = 0; b < bytes; ++b) bits |= uint64_t{static_cast<unsigned char>(*p++)} << (8 * b);
        return bits;
    };
    auto real = [&] {
        uint64_t bits = little(8);
        double v;
        std::memcpy(&v, &bits, 8);
        return v;
    };
    for (size_t v = 0; v < vertices; ++v) {
        m.xs.push_back(real());
        m.ys.push_back(real());
        m.zs.push_back(real());
    }
    for (size_t f = 0; f < faces; ++f) {
        if (little(1) != 3) m.fault = "face not of three";
        std::array<int32_t, 3> face;
        for (int32_t& v : face) v = static_cast<int32_t>(static_cast<uint32_t>(little(4)));
        m.faces.push_back(face);
    }
    return m;
}

// The ".node" goes back through the program's own reader, the ".ele" through
// this one.
inline MeshReadBack ReadNodeEleBack(const std::string& nodePath, const std::string& elePath)
{
    MeshReadBack m;
    PointSet points;
    ResetBox(points);
    std::string error;
    if (!ReadNodeFile(points, nodePath, &error)) return m.fault = error, m;
    // The last entry of each coordinate array is left out, as the arrays run one past the point
    // count.
    m.xs.assign(points.xs.begin(), points.xs.end() - 1);
    m.ys.assign(points.ys.begin(), points.ys.end() - 1);
    if (!points.zs.empty()) m.zs.assign(points.zs.begin(), points.zs.end() - 1);
    std::vector<std::string> lines = ContentLines(FileText(elePath));
    if (lines.empty()) return m.fault = "empty .ele", m;
    std::istringstream header(lines[0]);
    size_t count = 0, corners = 0, attributes = 0;
    header >> count >> corners >> attributes;
    // One line per triangle must follow the header, which keeps lines[t] below in range for each t
    // up to count.
    if (corners != 3 || attributes != 0 || lines.size() != count + 1) return m.fault = "bad .ele header", m;
    for (size_t t = 1; t <= count; ++t) {
        std::istringstream in(lines[t]);
        size_t number;
        std::array<int32_t, 3> face;
        in >> number >> face[0] >> face[1] >> face[2];
        if (number != t) m.fault = "triangle numbered " + std::to_string(number);
        for (int32_t& v : face) --v;
        m.faces.push_back(face);
    }
    return m;
}

}  // namespace delmesh
