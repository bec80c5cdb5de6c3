/*
 * Turns a mesh file into vertex and corner arrays, refusing it at the first fault. ReadMeshFile
 * picks a reader by the path's extension; the text readers here pass a lambda to EachLine, which
 * feeds it one scanner per line with content, and the lambda tells header, vertex and face lines
 * apart by what has been read so far. Faults travel up as strings, "" meaning none; EachLine puts
 * the line number before them and ReadMeshFile the file name. Vertices must come before the faces
 * that use them, as corners are checked against the vertices known at that point.
 */
#include <delmesh/io/mesh_file.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string_view>

#include <delmesh/io/line_source.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/io/node_rows.h>
#include <delmesh/io/text_scanner.h>
#include <delmesh/io/utf8.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

namespace {

// Runs each line (without comment, not blank) of a text file through take,
// which returns a fault or "". The first fault refuses the file.
template <class Take> std::string EachLine(const std::string& path, char comment, const Take& take)
{
    LineSource source;
    std::string why;
    if (!source.Open(path, why)) return why;
    std::string_view text;
    while (source.Next(text)) {
        if (source.Line() == 1 && text.substr(0, 3) == UTF8_BYTE_ORDER_MARK) text.remove_prefix(3);
        const size_t cut = text.find(comment);
        std::string_view line = cut == std::string_view::npos ? text : text.substr(0, cut);
        if (IsBlank(line)) continue;
        // The scanner points into the source's buffer, which the next Next() may overwrite, so
        // take has to copy what it keeps.
        TextScanner in(line.data(), line.data() + line.size(), source.Line());
        std::string fault = take(in, source.Line());
        if (!fault.empty()) return "line " + std::to_string(source.Line()) + ": " + fault;
    }
    // Next() returns false for a failed read as well as for the end; without this check a partly
    // read file would pass as a complete one.
    if (!source.Failure().empty()) return source.Failure();
    return {};
}

std::string Line(int64_t line) { return "line " + std::to_string(line); }

// A face's vertex given as a number from base, among count vertices.
std::string FaceVertex(TextScanner& in, long long base, int64_t count, int32_t& vertex)
{
    long long number = 0;
    if (!WholeNumber(in, number)) return "expected a vertex number, found " + in.Sample();
    // With base 1 and 3 vertices, 1 to 3 become 0 to 2, while 0 and 4 are refused. The check runs
    // on the wide number, before it is narrowed to int32_t.
    if (number < base || number - base >= count) {
        return "vertex " + std::to_string(number) + " does not exist (there are " + std::to_string(count) +
               ", numbered from " + std::to_string(base) + ")";
    }
    vertex = static_cast<int32_t>(number - base);
    return {};
}

// Reads "x y" or "x y z" up to the end of the line and appends one vertex. z has to be a number
// but is then dropped, as MeshFile keeps x and y alone. A fourth value, such as a colour after the
// coordinates, refuses the file.
std::string Vertex(TextScanner& in, MeshFile& mesh)
{
    double x = 0, y = 0, z = 0;
    if (!Number(in, x) || !Number(in, y)) return "expected the vertex's x and y, found " + in.Sample();
    in.SkipSpace();
    if (!in.AtEnd() && !Number(in, z)) return "expected the vertex's z, found " + in.Sample();
    in.SkipSpace();
    if (!in.AtEnd()) return "more than three coordinates, found " + in.Sample();
    if (const char* fault = CoordinateFault(x, y)) return fault;
    // Corners are stored as int32_t, so the vertex count must stay within that range. OBJ
    // announces no count in advance, which leaves this as its limit.
    if (mesh.xs.size() >= static_cast<size_t>(INT32_MAX - 1)) return "too many vertices";
    mesh.xs.push_back(x);
    mesh.ys.push_back(y);
    return {};
}

std::string ReadObj(const std::string& path, MeshFile& mesh)
{
    return EachLine(path, '#', [&](TextScanner& in, int64_t line) -> std::string {
        in.SkipSpace();
        const char* start = in.Position();
        // The token must end after the letter, or "vn" and "vt" lines would be read as vertices.
        if (in.Take('v') && in.AtTokenEnd()) return Vertex(in, mesh);
        in.Rewind(start);
        if (!(in.Take('f') && in.AtTokenEnd())) return {};  // normals, groups, materials: no part of the mesh
        int32_t corners[3];
        // The fourth round reads no vertex: it just looks whether the line ends after three.
        // Leaving the loop by the break therefore means that all three corners are set.
        for (int k = 0; k < 4; ++k) {
            in.SkipSpace();
            if (in.AtEnd()) {
                if (k == 3) break;
                return "a face of " + std::to_string(k) + " vertices: only triangles are read";
            }
            if (k == 3) return "a face of more than three vertices: only triangles are read";
            // "v", "v/vt", "v//vn", "v/vt/vn": the vertex comes first.
            const std::string sample = in.Sample();
            long long v = 0;
            bool overflow = false;
            if (!in.Integer(v, overflow) || overflow || !(in.AtTokenEnd() || in.Peek('/')))
                return "expected a vertex number, found " + sample;
            while (!in.AtTokenEnd()) in.Rewind(in.Position() + 1);
            const int64_t count = static_cast<int64_t>(mesh.xs.size());
            // With 5 vertices read, -1 becomes 5 and -5 becomes 1; -6 becomes 0 and is refused
            // below, as is a written 0. The count is taken anew for each corner, from the vertices
            // above this line, so a face cannot name a vertex that follows it.
            if (v < 0) v += count + 1;  // counted back from the last vertex so far
            if (v < 1 || v > count) {
                return "vertex " + std::to_string(v) + " does not exist (there are " + std::to_string(count) +
                       " so far)";
            }
            corners[k] = static_cast<int32_t>(v - 1);
        }
        // Corners and where grow together, three entries to one, so that where[i] describes
        // corners 3i to 3i + 2. They are appended after the whole face has passed.
        mesh.corners.insert(mesh.corners.end(), corners, corners + 3);
        mesh.where.push_back(Line(line));
        return {};
    });
}

std::string ReadOff(const std::string& path, MeshFile& mesh)
{
    // The -1 in vertices marks the counts as not yet read, and it is still there at the end if the
    // file held none.
    long long vertices = -1, faces = -1;
    bool named = false;
    std::string fault = EachLine(path, '#', [&](TextScanner& in, int64_t line) -> std::string {
        if (!named) {
            // "OFF" on a line of its own, or with the counts after it.
            named = true;
            in.SkipSpace();
            const char* start = in.Position();
            if (in.Take('O') && in.Take('F') && in.Take('F') && in.AtTokenEnd()) {
                in.SkipSpace();
                if (in.AtEnd()) return {};
            } else {
                // The keyword may be missing: the scanner goes back and the same line is read as
                // the counts. After "OFF 4 2 0" it stays behind the keyword instead and goes on
                // with 4.
                in.Rewind(start);
            }
        }
        if (vertices < 0) {
            // Checked to be a number if it is there, then not used.
            long long edges = 0;
            if (!WholeNumber(in, vertices) || !WholeNumber(in, faces))
                return "expected the numbers of vertices and faces, found " + in.Sample();
            in.SkipSpace();
            if (!in.AtEnd() && !WholeNumber(in, edges)) return "expected the number of edges, found " + in.Sample();
            // The limit on faces is a third of the vertex limit because a face takes three
            // corners, so the number of corners also fits an int32_t.
            if (vertices < 0 || faces < 0 || vertices >= INT32_MAX - 1 || faces >= INT32_MAX / 3)
                return "the numbers of vertices and faces must be 0 to 2^31";
            return {};
        }
        // The file's order decides what a line is: the first lines after the counts are vertices
        // until the announced number is reached, and the rest are faces.
        if (static_cast<long long>(mesh.xs.size()) < vertices) return Vertex(in, mesh);
        if (static_cast<long long>(mesh.where.size()) == faces)
            return "more faces than the " + std::to_string(faces) + " the header announces";
        long long n = 0;
        if (!WholeNumber(in, n)) return "expected the face's number of vertices, found " + in.Sample();
        if (n != 3) return "a face of " + std::to_string(n) + " vertices: only triangles are read";
        // Zero is OFF's first vertex number. All announced vertices have been read by now, so the
        // header's count is also the size of xs. What follows the third corner, such as a face
        // colour, is not looked at.
        int32_t corners[3];
        for (int32_t& c : corners) {
            std::string bad = FaceVertex(in, 0, vertices, c);
            if (!bad.empty()) return bad;
        }
        mesh.corners.insert(mesh.corners.end(), corners, corners + 3);
        mesh.where.push_back(Line(line));
        return {};
    });
    if (!fault.empty()) return fault;
    if (vertices < 0) return "expected \"OFF\" and the numbers of vertices and faces";
    // Too many lines were refused as they came; too few can be told only at the end.
    if (static_cast<long long>(mesh.xs.size()) < vertices || static_cast<long long>(mesh.where.size()) < faces) {
        return "the file ends after " + std::to_string(mesh.xs.size()) + " of " + std::to_string(vertices) +
               " vertices and " + std::to_string(mesh.where.size()) + " of " + std::to_string(faces) + " faces";
    }
    return {};
}

// The ".node" of the pair; *first gets its first vertex number.
std::string ReadNode(const std::string& path, MeshFile& mesh, long long& first)
{
    NodeHeader header;
    bool headerRead = false;
    std::string fault = EachLine(path, '#', [&](TextScanner& in, int64_t) -> std::string {
        // The first line with content is the header, and the lines after it are vertices.
        if (!headerRead) {
            headerRead = true;
            return ReadNodeHeader(in, header);
        }
        const int32_t n = static_cast<int32_t>(mesh.xs.size());
        // Checked before the row is read, so a surplus line is reported as such and not as a bad
        // row.
        if (n == header.vertices) return "more vertices than the " + std::to_string(header.vertices) + " announced";
        NodeRow row;
        std::string bad = ReadNodeRow(in, header, n, first, row);
        if (!bad.empty()) return bad;
        mesh.xs.push_back(row.x);
        mesh.ys.push_back(row.y);
        return {};
    });
    if (!fault.empty()) return fault;
    if (!headerRead) return "expected the number of vertices";
    if (static_cast<long long>(mesh.xs.size()) < header.vertices)
        return "the file ends after " + std::to_string(mesh.xs.size()) + " of the vertices it announces";
    return {};
}

std::string ReadEle(const std::string& path, MeshFile& mesh, long long base)
{
    // The values that stand when the header gives just the number of triangles: three nodes each
    // and no attributes. A triangles of -1 means that the header is still to come.
    long long triangles = -1, corners = 3, attributes = 0, first = 0;
    std::string fault = EachLine(path, '#', [&](TextScanner& in, int64_t line) -> std::string {
        if (triangles < 0) {
            if (!WholeNumber(in, triangles)) return "expected the number of triangles, found " + in.Sample();
            in.SkipSpace();
            if (!in.AtEnd() && !WholeNumber(in, corners))
                return "expected the nodes per triangle, found " + in.Sample();
            in.SkipSpace();
            if (!in.AtEnd() && !WholeNumber(in, attributes))
                return "expected the number of attributes, found " + in.Sample();
            if (triangles < 0 || triangles >= INT32_MAX / 3) return "the number of triangles must be 0 to 2^31 / 3";
            if (corners != 3) return "triangles of " + std::to_string(corners) + " nodes: only 3 are read";
            // Each announced attribute is parsed on each triangle line, so the limit also bounds
            // that loop.
            if (attributes < 0 || attributes > 1000) return "the number of attributes must be 0 to 1000";
            return {};
        }
        const long long n = static_cast<long long>(mesh.where.size());
        if (n == triangles) return "more triangles than the " + std::to_string(triangles) + " announced";
        long long number = 0;
        if (!WholeNumber(in, number)) return "expected the triangle number, found " + in.Sample();
        // The first triangle sets where the numbering starts, often 0 or 1. If it starts at 1, the
        // third triangle (n = 2) must be number 3.
        if (n == 0) first = number;
        if (number != first + n) return "triangle numbers run consecutively, expected " + std::to_string(first + n);
        int32_t c[3];
        for (int32_t& v : c) {
            // Corners count from the first vertex number of the ".node" file, not from that of the
            // triangles, so ReadNode has to fill mesh and base before this runs.
            std::string bad = FaceVertex(in, base, static_cast<int64_t>(mesh.xs.size()), v);
            if (!bad.empty()) return bad;
        }
        // Read to check that they are numbers and to reach the end of the line; the values are
        // dropped.
        for (long long a = 0; a < attributes; ++a) {
            double value = 0;
            if (!Number(in, value)) return "expected attribute " + std::to_string(a + 1) + ", found " + in.Sample();
        }
        in.SkipSpace();
        if (!in.AtEnd()) return "more numbers than the header announces, found " + in.Sample();
        mesh.corners.insert(mesh.corners.end(), c, c + 3);
        mesh.where.push_back(Line(line));
        return {};
    });
    if (!fault.empty()) return fault;
    if (triangles < 0) return "expected the number of triangles";
    if (static_cast<long long>(mesh.where.size()) < triangles)
        return "the file ends after " + std::to_string(mesh.where.size()) + " of the triangles it announces";
    return {};
}

}  // namespace

// Declared outside the unnamed namespace, since inside it this would name another function, local
// to this source.
std::string ReadPlyMesh(const std::string& path, MeshFile& mesh);  // ply_file_reader.cpp

bool ReadMeshFile(const std::string& path, MeshFile& mesh, std::string* error)
{
    MeshFormat format;
    auto refuse = [&](const std::string& file, const std::string& message) {
        if (error) *error = file + ": " + message;
        return false;
    };
    if (!MeshFormatForPath(path, format)) return refuse(path, "not a mesh format (.obj, .ply, .off, .node and .ele)");
    // Filled in place of the caller's mesh and moved over at the very end, so a refused file
    // leaves mesh as it was, however far the reading came.
    MeshFile read;
    std::string fault;
    switch (format) {
    case MeshFormat::Obj:
        fault = ReadObj(path, read);
        break;
    case MeshFormat::Off:
        fault = ReadOff(path, read);
        break;
    case MeshFormat::Ply:
        fault = ReadPlyMesh(path, read);
        break;
    case MeshFormat::Node: {
        const NodeElePaths pair = NodeElePair(path);
        long long base = 0;
        fault = ReadNode(pair.node, read, base);
        // Refused here rather than after the switch, so that the message names the file of the
        // pair at fault, which may not be the path given.
        if (!fault.empty()) return refuse(pair.node, fault);
        fault = ReadEle(pair.ele, read, base);
        if (!fault.empty()) return refuse(pair.ele, fault);
        break;
    }
    case MeshFormat::Svg:
        return refuse(path, "an SVG is a drawing, not read back: check the mesh as OBJ, PLY, OFF or .node/.ele");
    }
    if (!fault.empty()) return refuse(path, fault);
    mesh = std::move(read);
    return true;
}

}  // namespace delmesh
