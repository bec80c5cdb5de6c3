/*
 * Loads a PLY mesh of triangles from one string in two steps: the header's lines become a list of
 * elements with typed properties, and that list then drives the reading of the body. The body
 * carries no names, so each declared value has to be consumed in order, wanted or not, through a
 * Values cursor that hides whether it is text or bytes. Vertices must precede faces because
 * indices are checked against the points read so far. An empty result means success; after a
 * message, the mesh may hold part of the file.
 */
#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <delmesh/io/mesh_file.h>
#include <delmesh/io/node_rows.h>
#include <delmesh/io/text_scanner.h>
#include <delmesh/points/point_set.h>

namespace delmesh {

namespace {

// None stands for an unknown type name and, as a count type, for a property that is not a list.
enum class Scalar { Int8, UInt8, Int16, UInt16, Int32, UInt32, Float32, Float64, None };

// Both spellings of a type, such as "uchar" and "uint8", give the same Scalar. The match is exact,
// so "Float" gives None.
Scalar ScalarNamed(const std::string& name)
{
    static const struct {
        const char* name;
        Scalar type;
    } names[] = {{"char", Scalar::Int8},      {"int8", Scalar::Int8},       {"uchar", Scalar::UInt8},
                 {"uint8", Scalar::UInt8},    {"short", Scalar::Int16},     {"int16", Scalar::Int16},
                 {"ushort", Scalar::UInt16},  {"uint16", Scalar::UInt16},   {"int", Scalar::Int32},
                 {"int32", Scalar::Int32},    {"uint", Scalar::UInt32},     {"uint32", Scalar::UInt32},
                 {"float", Scalar::Float32},  {"float32", Scalar::Float32}, {"double", Scalar::Float64},
                 {"float64", Scalar::Float64}};
    for (const auto& n : names)
        if (name == n.name) return n.type;
    return Scalar::None;
}

size_t SizeOf(Scalar type)
{
    switch (type) {
    case Scalar::Int8:
    case Scalar::UInt8:
        return 1;
    case Scalar::Int16:
    case Scalar::UInt16:
        return 2;
    case Scalar::Int32:
    case Scalar::UInt32:
    case Scalar::Float32:
        return 4;
    case Scalar::Float64:
        return 8;
    case Scalar::None:
        break;
    }
    return 0;
}

struct Property {
    std::string name;
    Scalar type = Scalar::None;
    Scalar countType = Scalar::None;  // a list's count; None for a scalar
};

// properties keeps the order of the header lines, which is the order of the values in the body.
struct Element {
    std::string name;
    long long count = 0;
    std::vector<Property> properties;
};

// The values of a PLY body one at a time, as text or as bytes.
class Values {
public:
    // The text is held by reference and the scanner points into it, so the string must outlive
    // this object and stay unchanged.
    Values(const std::string& text, size_t start, int format, int64_t line)
        : text(text), at(start), format(format), scanner(text.data() + start, text.data() + text.size(), line)
    {
    }
    // False with *fault set when there is no value of the type.
    bool Next(Scalar type, double& value, std::string& fault)
    {
        // Text values are parsed alike whatever type was declared, so a uchar may come out as 300
        // here; checks of range are the caller's.
        if (format == 0) {
            if (!Number(scanner, value)) {
                fault = "line " + std::to_string(scanner.Line()) + ": expected a number, found " + scanner.Sample();
                return false;
            }
            return true;
        }
        const size_t size = SizeOf(type);
        if (text.size() - at < size) {
            fault = "the file ends inside its data, at byte " + std::to_string(at);
            return false;
        }
        unsigned char b[8];
        // b gets the least significant byte first in both formats. Big-endian 00 00 01 02 is
        // picked up backwards as 02 01 00 00, from which the loop below makes 258.
        for (size_t i = 0; i < size; ++i)
            b[i] = static_cast<unsigned char>(text[at + (format == 1 ? i : size - 1 - i)]);
        at += size;
        uint64_t bits = 0;
        for (size_t i = 0; i < size; ++i) bits |= uint64_t{b[i]} << (8 * i);
        // The narrowing casts bring the sign back: the byte FF is 255 in bits, then -1 as Int8 but
        // 255 as UInt8.
        switch (type) {
        case Scalar::Int8:
            value = static_cast<int8_t>(bits);
            break;
        case Scalar::UInt8:
            value = static_cast<uint8_t>(bits);
            break;
        case Scalar::Int16:
            value = static_cast<int16_t>(bits);
            break;
        case Scalar::UInt16:
            value = static_cast<uint16_t>(bits);
            break;
        case Scalar::Int32:
            value = static_cast<int32_t>(bits);
            break;
        case Scalar::UInt32:
            value = static_cast<uint32_t>(bits);
            break;
        case Scalar::Float32: {
            float f;
            // A Float32 fills only the low 32 bits, so it goes through a word of its own size
            // before it is widened to double.
            const uint32_t word = static_cast<uint32_t>(bits);
            std::memcpy(&f, &word, sizeof f);
            value = f;
            break;
        }
        case Scalar::Float64:
            std::memcpy(&value, &bits, sizeof value);
            break;
        case Scalar::None:
            // ReadPlyMesh does not get here, as its header step refuses unknown types.
            return false;
        }
        return true;
    }
    // Where the value just read stands, for messages.
    std::string Where() const
    {
        return format == 0 ? "line " + std::to_string(scanner.Line()) : "byte " + std::to_string(at);
    }
    bool AtEnd()
    {
        // Bytes must stop exactly where the last element does; text may go on with white space.
        if (format != 0) return at == text.size();
        scanner.SkipSpace();
        return scanner.AtEnd();
    }

private:
    const std::string& text;
    size_t at;
    int format;  // 0 text, 1 little-endian, 2 big-endian
    TextScanner scanner;
};

}  // namespace

std::string ReadPlyMesh(const std::string& path, MeshFile& mesh)
{
    std::string text, why;
    if (!ReadTextFile(path, text, why)) return why;
    // The header: lines up to "end_header".
    std::vector<Element> elements;
    int format = -1;
    size_t at = 0;
    int64_t line = 0;
    bool ended = false;
    while (at < text.size() && !ended) {
        size_t eol = text.find('\n', at);
        if (eol == std::string::npos) eol = text.size();
        std::string row = text.substr(at, eol - at);
        // With CR LF line ends, the CR would otherwise spoil the comparison with "ply" and stick
        // to the last word of each line.
        if (!row.empty() && row.back() == '\r') row.pop_back();
        at = eol + 1;
        ++line;
        const std::string where = "line " + std::to_string(line) + ": ";
        TextScanner in(row);
        std::vector<std::string> words;
        // Runs of blanks and tabs part the words and leave no empty ones.
        for (size_t i = 0; i < row.size();) {
            while (i < row.size() && (row[i] == ' ' || row[i] == '\t')) ++i;
            size_t j = i;
            while (j < row.size() && row[j] != ' ' && row[j] != '\t') ++j;
            if (j > i) words.push_back(row.substr(i, j - i));
            i = j;
        }
        if (line == 1) {
            if (row != "ply") return "line 1: not a PLY file: it does not start with \"ply\"";
            continue;
        }
        if (words.empty() || words[0] == "comment" || words[0] == "obj_info") continue;
        if (words[0] == "end_header") {
            ended = true;
        } else if (words[0] == "format") {
            if (words.size() != 3) return where + "expected \"format TYPE 1.0\"";
            format = words[1] == "ascii"                  ? 0
                     : words[1] == "binary_little_endian" ? 1
                     : words[1] == "binary_big_endian"    ? 2
                                                          : -1;
            if (format < 0) return where + "unknown format \"" + words[1] + "\"";
        } else if (words[0] == "element") {
            if (words.size() != 3) return where + "expected \"element NAME COUNT\"";
            Element e;
            e.name = words[1];
            TextScanner count(words[2]);
            // The bound keeps three corners per face within int32_t: the largest count accepted,
            // 715827881, gives 2147483643.
            if (!WholeNumber(count, e.count) || e.count < 0 || e.count >= INT32_MAX / 3)
                return where + "the count of " + e.name + " must be a whole number 0 to 2^31 / 3";
            elements.push_back(e);
        } else if (words[0] == "property") {
            if (elements.empty()) return where + "a property before any element";
            Property p;
            if (words.size() == 3) {
                p.type = ScalarNamed(words[1]);
                p.name = words[2];
            } else if (words.size() == 5 && words[1] == "list") {
                p.countType = ScalarNamed(words[2]);
                p.type = ScalarNamed(words[3]);
                p.name = words[4];
                if (p.countType == Scalar::None || p.countType == Scalar::Float32 || p.countType == Scalar::Float64)
                    return where + "a list's count must be of a whole-number type";
            } else {
                return where + "expected \"property TYPE NAME\" or \"property list COUNT ITEM NAME\"";
            }
            if (p.type == Scalar::None) return where + "unknown property type";
            // A property belongs to the latest element line above it, so the order of the header
            // lines matters.
            elements.back().properties.push_back(p);
        } else {
            return where + "unknown header line \"" + words[0] + "\"";
        }
    }
    if (!ended) return "the header has no \"end_header\"";
    if (format < 0) return "the header has no \"format\" line";

    Values values(text, at, format, line + 1);
    std::string fault;
    bool sawVertices = false, sawFaces = false;
    for (const Element& e : elements) {
        // Positions of the wanted properties, -1 while absent. Of two with the same name the later
        // one counts, and a list called x is no coordinate.
        int x = -1, y = -1, list = -1;
        for (size_t k = 0; k < e.properties.size(); ++k) {
            const Property& p = e.properties[k];
            if (p.countType == Scalar::None && p.name == "x") x = static_cast<int>(k);
            if (p.countType == Scalar::None && p.name == "y") y = static_cast<int>(k);
            if (p.countType != Scalar::None && (p.name == "vertex_indices" || p.name == "vertex_index"))
                list = static_cast<int>(k);
        }
        const bool vertices = e.name == "vertex", faces = e.name == "face";
        // These checks come before any value of the element is read, so they hold for a count of 0
        // too.
        if (vertices && (x < 0 || y < 0)) return "the vertices have no x and y properties";
        if (faces && list < 0) return "the faces have no vertex_indices list";
        if (faces && !sawVertices) return "the faces come before the vertices";
        sawVertices = sawVertices || vertices;
        sawFaces = sawFaces || faces;
        // For faces, this is the number of points an index may name. It counts everything in
        // mesh.xs, so the mesh has to arrive empty for the indices to fit.
        const int64_t vertexCount = static_cast<int64_t>(mesh.xs.size());
        for (long long i = 0; i < e.count; ++i) {
            double px = 0, py = 0;
            int32_t corners[3] = {0, 0, 0};
            std::string where;
            for (size_t k = 0; k < e.properties.size(); ++k) {
                const Property& p = e.properties[k];
                double value = 0;
                if (p.countType == Scalar::None) {
                    if (!values.Next(p.type, value, fault)) return fault;
                    // Other scalars, z among them, are read only to move the cursor on, and then
                    // dropped.
                    if (static_cast<int>(k) == x) px = value;
                    if (static_cast<int>(k) == y) py = value;
                    continue;
                }
                double n = 0;
                if (!values.Next(p.countType, n, fault)) return fault;
                where = values.Where();
                // Tested before the items are read; it also keeps corners[j] below within its
                // three places. Lists of other names may have other lengths.
                if (static_cast<int>(k) == list && n != 3)
                    return where + ": face " + std::to_string(i) + " has " + std::to_string(static_cast<long long>(n)) +
                           " vertices: only triangles are read";
                // Written as a negation so that NaN, which a text body can supply, fails as well.
                // The limit comes to 16581375 items.
                if (!(n >= 0 && n <= 255 * 255 * 255)) return where + ": a list of " + std::to_string(n) + " items";
                for (long long j = 0; j < static_cast<long long>(n); ++j) {
                    if (!values.Next(p.type, value, fault)) return fault;
                    if (static_cast<int>(k) != list) continue;
                    // With 4 vertices, 0 to 3 pass, while -1, 4 and 1.5 are refused. The floor
                    // test matters when the indices are written as fractions.
                    if (!(value >= 0 && value < static_cast<double>(vertexCount)) || value != std::floor(value)) {
                        return values.Where() + ": face " + std::to_string(i) + " names vertex " +
                               std::to_string(value) + ", which does not exist (there are " +
                               std::to_string(vertexCount) + ")";
                    }
                    corners[j] = static_cast<int32_t>(value);
                }
            }
            // Elements of other names have been read through by now and leave nothing in the mesh.
            if (vertices) {
                if (const char* bad = CoordinateFault(px, py))
                    return values.Where() + ": vertex " + std::to_string(i) + ": " + bad;
                mesh.xs.push_back(px);
                mesh.ys.push_back(py);
            } else if (faces) {
                // One entry of where goes with three of corners: entry f describes corners 3 * f
                // to 3 * f + 2, so the two must grow together.
                mesh.corners.insert(mesh.corners.end(), corners, corners + 3);
                mesh.where.push_back("face " + std::to_string(i) + " (" + where + ")");
            }
        }
    }
    if (!sawVertices) return "the header declares no vertex element";
    // Anything left over means that the header and the body disagree, so the file is refused
    // although its elements were read.
    if (!values.AtEnd()) return values.Where() + ": data after the last element";
    return {};
}

}  // namespace delmesh
