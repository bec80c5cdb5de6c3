/*
 * Reads a GeoJSON document into a Pslg of vertices, segments and hole points. ReadGeoJsonFile
 * parses the text and hands the tree to GeoJsonReader, which walks down from features through
 * geometries to positions. Positions become vertex indices, one for each distinct place, and lines
 * and rings become segments between them. Rings are also kept until the walk is over, when a hole
 * point is sought for each inner one. The first fault ends the walk, and its message carries the
 * JSON path built up on the way down.
 */
#include <climits>
#include <cmath>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include <delmesh/io/pslg_file.h>
#include <delmesh/io/text_scanner.h>
#include <delmesh/io/utf8.h>
#include <delmesh/points/point_set.h>
#include <delmesh/pslg/ring_point.h>

namespace delmesh {

namespace {

using nlohmann::json;

// GeometryCollections may nest; deeper than this is a hostile file, not a map.
constexpr int MAX_COLLECTION_DEPTH = 16;

// A place as the bit patterns of its two coordinates. Equality is by bits, so Position has to turn
// -0 into 0 before it makes a key.
struct PlaceKey {
    uint64_t x, y;
    bool operator==(const PlaceKey& o) const { return x == o.x && y == o.y; }
};
struct PlaceHash {
    // The multiplication keeps x and y from cancelling out: with a plain x ^ y, every point whose
    // coordinates are equal would hash to the same value.
    size_t operator()(const PlaceKey& k) const { return std::hash<uint64_t>()(k.x * 0x9e3779b97f4a7c15ull ^ k.y); }
};

// Serves one document: vertices, rings and the choice about heights build up over all its
// features. A member that returns false, -1 or a null pointer has set fault, and its callers pass
// the failure straight up.
class GeoJsonReader {
public:
    Pslg read;
    std::string fault;  // "where: what", empty while all is well

    bool Top(const json& root)
    {
        if (!root.is_object()) return Fail("", "the document is not a JSON object");
        const std::string type = TypeOf(root, "");
        // The fault is tested rather than the type, because a "type" that is an empty string also
        // comes back empty, and that one is no fault yet.
        if (!fault.empty()) return false;
        if (type == "FeatureCollection") {
            auto features = root.find("features");
            if (features == root.end() || !features->is_array())
                return Fail("features", "a FeatureCollection needs an array of features");
            for (size_t i = 0; i < features->size(); ++i)
                if (!Feature((*features)[i], "features[" + std::to_string(i) + "]")) return false;
        } else if (type == "Feature") {
            if (!Feature(root, "")) return false;
        } else if (!Geometry(root, "", 0)) {
            return false;
        }
        // Comes last, so that the rings and segments of all features are there when the hole
        // points are sought.
        return HolePoints();
    }

private:
    // Shared by all geometries, so two polygons with a common border use the same vertices along
    // it.
    std::unordered_map<PlaceKey, int32_t, PlaceHash> vertexAt;
    std::vector<Ring> rings;
    // Grows in step with rings: entry r here belongs to rings[r].
    std::vector<std::string> innerRingPaths;  // per ring, empty for an outer ring
    bool heightsDecided = false;              // by the first position: whether every one has a height
    bool withHeights = false;

    static std::string Join(const std::string& path, const std::string& member)
    {
        // Join("features[3]", "geometry") gives "features[3].geometry"; at the root the path is
        // empty and the member stands without a dot.
        return path.empty() ? member : path + "." + member;
    }
    static std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

    bool Fail(const std::string& where, const std::string& what)
    {
        // Returns false so that a caller can write "return Fail(...)". With an empty path the
        // message goes without the "where: " part.
        fault = (where.empty() ? "" : where + ": ") + what;
        return false;
    }

    std::string TypeOf(const json& object, const std::string& path)
    {
        auto type = object.find("type");
        if (type == object.end() || !type->is_string()) {
            Fail(Join(path, "type"), "expected a \"type\" member naming what the object is");
            return {};
        }
        return type->get<std::string>();
    }

    bool Feature(const json& feature, const std::string& path)
    {
        if (!feature.is_object()) return Fail(path, "a feature is not a JSON object");
        const std::string type = TypeOf(feature, path);
        if (!fault.empty()) return false;
        if (type != "Feature") return Fail(Join(path, "type"), "expected a \"Feature\", found \"" + type + "\"");
        auto geometry = feature.find("geometry");
        if (geometry == feature.end()) return Fail(path, "a Feature without a \"geometry\" member");
        if (geometry->is_null()) return true;  // a feature of no place
        return Geometry(*geometry, Join(path, "geometry"), 0);
    }

    // The array under "coordinates", nesting levels deep below the positions.
    const json* Coordinates(const json& geometry, const std::string& path)
    {
        auto coordinates = geometry.find("coordinates");
        if (coordinates == geometry.end() || !coordinates->is_array()) {
            Fail(Join(path, "coordinates"), "expected an array of coordinates");
            return nullptr;
        }
        // Points into the parsed document, so it is good only while that document lives.
        return &*coordinates;
    }

    bool Geometry(const json& geometry, const std::string& path, int depth)
    {
        if (!geometry.is_object()) return Fail(path, "a geometry is not a JSON object");
        const std::string type = TypeOf(geometry, path);
        if (!fault.empty()) return false;
        if (type == "GeometryCollection") {
            // The outermost geometry has depth 0, so collections at depths 0 to 15 are read and
            // one at depth 16 is refused. This also bounds the recursion.
            if (depth >= MAX_COLLECTION_DEPTH)
                return Fail(path,
                            "GeometryCollections nested more than " + std::to_string(MAX_COLLECTION_DEPTH) + " deep");
            auto geometries = geometry.find("geometries");
            if (geometries == geometry.end() || !geometries->is_array())
                return Fail(Join(path, "geometries"), "a GeometryCollection needs an array of geometries");
            for (size_t i = 0; i < geometries->size(); ++i)
                if (!Geometry((*geometries)[i], Index(Join(path, "geometries"), i), depth + 1)) return false;
            return true;
        }
        const std::string at = Join(path, "coordinates");
        if (type == "Point") {
            const json* c = Coordinates(geometry, path);
            // Position gives an index, 0 included, so success is >= 0. The vertex is recorded with
            // no segment attached.
            return c && Position(*c, at) >= 0;
        }
        if (type == "MultiPoint")
            return Each(geometry, path, [&](const json& p, const std::string& w) { return Position(p, w) >= 0; });
        if (type == "LineString") {
            const json* c = Coordinates(geometry, path);
            return c && Line(*c, at);
        }
        if (type == "MultiLineString")
            return Each(geometry, path, [&](const json& l, const std::string& w) { return Line(l, w); });
        if (type == "Polygon") {
            const json* c = Coordinates(geometry, path);
            return c && Polygon(*c, at);
        }
        if (type == "MultiPolygon")
            return Each(geometry, path, [&](const json& p, const std::string& w) { return Polygon(p, w); });
        return Fail(Join(path, "type"), "unknown geometry type \"" + type + "\"");
    }

    // Applies part to each element under "coordinates" and stops at the first refusal. An empty
    // array succeeds and adds nothing.
    template <class Part> bool Each(const json& geometry, const std::string& path, const Part& part)
    {
        const json* c = Coordinates(geometry, path);
        if (!c) return false;
        const std::string at = Join(path, "coordinates");
        for (size_t i = 0; i < c->size(); ++i)
            if (!part((*c)[i], Index(at, i))) return false;
        return true;
    }

    // The vertex at a position, made when it is the first at its place; -1
    // when the position is refused.
    int32_t Position(const json& p, const std::string& path)
    {
        if (!p.is_array() || p.size() < 2) {
            Fail(path, "a position is an array of two or three numbers");
            return -1;
        }
        double c[3] = {0, 0, 0};
        // Elements after the third are ignored: [1, 2, 3, 99] is read as x 1, y 2 and height 3.
        const size_t given = p.size() < 3 ? p.size() : 3;
        for (size_t k = 0; k < given; ++k) {
            if (!p[k].is_number()) {
                Fail(Index(path, k), "a coordinate is not a number");
                return -1;
            }
            c[k] = p[k].get<double>();
        }
        if (const char* coordinate = CoordinateFault(c[0], c[1])) {
            Fail(path, coordinate);
            return -1;
        }
        const bool height = given == 3;
        if (height && !std::isfinite(c[2])) {
            Fail(Index(path, 2), "the height is not a finite number");
            return -1;
        }
        // The first position of the whole document decides for all later ones. That keeps zs
        // either empty or as long as xs and ys.
        if (!heightsDecided) {
            heightsDecided = true;
            withHeights = height;
        } else if (height != withHeights) {
            Fail(path, withHeights ? "a position without a height, where the first had one"
                                   : "a position with a height, where the first had none");
            return -1;
        }
        // -0 and 0 are one place.
        const double x = c[0] == 0 ? 0.0 : c[0], y = c[1] == 0 ? 0.0 : c[1];
        PlaceKey key;
        std::memcpy(&key.x, &x, sizeof x);
        std::memcpy(&key.y, &y, sizeof y);
        auto found = vertexAt.find(key);
        // The height takes no part in the match: a position at a known place gets the existing
        // vertex, which keeps the height it was made with.
        if (found != vertexAt.end()) return found->second;
        const int32_t v = read.VertexCount();
        // Indices are int32_t and -1 means refusal, so the count is checked before a vertex is
        // added; it can reach INT32_MAX - 1 and no more.
        if (v >= INT32_MAX - 1) {
            Fail(path, "too many vertices");
            return -1;
        }
        // The index v is the count before these appends, so the arrays and the map entry have to
        // grow together.
        read.xs.push_back(c[0]);
        read.ys.push_back(c[1]);
        if (withHeights) read.zs.push_back(c[2]);
        vertexAt.emplace(key, v);
        return v;
    }

    // Vertices of an array of positions; false when one is refused.
    bool Positions(const json& positions, const std::string& path, std::vector<int32_t>& vertices)
    {
        if (!positions.is_array()) return Fail(path, "expected an array of positions");
        // Polygon passes the same vector for each of its rings, so what the previous ring left
        // must go.
        vertices.clear();
        for (size_t i = 0; i < positions.size(); ++i) {
            const int32_t v = Position(positions[i], Index(path, i));
            if (v < 0) return false;
            // Indices are compared, not numbers, so 0 and -0 count as the same place. Only
            // neighbours are checked: a path may return to an earlier place, as a closed ring
            // does.
            if (!vertices.empty() && vertices.back() == v)
                return Fail(Index(path, i), "the same place as the position before it, a segment of no length");
            vertices.push_back(v);
        }
        return true;
    }

    bool Line(const json& positions, const std::string& path)
    {
        std::vector<int32_t> vertices;
        if (!Positions(positions, path, vertices)) return false;
        if (vertices.size() < 2) return Fail(path, "a LineString needs two positions or more");
        // Joins each vertex to the next: vertices 4, 7, 9 give the segments 4-7 and 7-9, and the
        // line stays open.
        for (size_t i = 0; i + 1 < vertices.size(); ++i) read.segments.push_back({vertices[i], vertices[i + 1], 0});
        return true;
    }

    bool Polygon(const json& polygon, const std::string& path)
    {
        if (!polygon.is_array()) return Fail(path, "a polygon is an array of rings");
        std::vector<int32_t> vertices;
        for (size_t r = 0; r < polygon.size(); ++r) {
            const std::string at = Index(path, r);
            if (!Positions(polygon[r], at, vertices)) return false;
            // The closing position counts here, so a triangle comes as four positions, A B C A.
            if (vertices.size() < 4) return Fail(at, "a ring needs four positions or more, the last as the first");
            // Positions at one place share an index, so comparing indices tells whether the ring
            // closes.
            if (vertices.front() != vertices.back())
                return Fail(at, "the ring is not closed: its last position is not its first");
            // Drops the repeated corner; the modulo below closes the ring again. Positions with
            // vertices 0, 1, 2, 0 become corners 0, 1, 2 and segments 0-1, 1-2, 2-0.
            vertices.pop_back();
            if (vertices.size() < 3) return Fail(at, "a ring needs three corners or more");
            for (size_t i = 0; i < vertices.size(); ++i)
                read.segments.push_back({vertices[i], vertices[(i + 1) % vertices.size()], 0});
            rings.push_back(vertices);
            // The first ring of a polygon is its outer border and the later ones are inner rings.
            // The path is kept because HolePoints reports its failures after the walk has left the
            // document.
            innerRingPaths.push_back(r > 0 ? at : std::string());
        }
        return true;
    }

    bool HolePoints()
    {
        for (size_t r = 0; r < rings.size(); ++r) {
            // An empty path marks an outer ring, which needs no hole point.
            if (innerRingPaths[r].empty()) continue;
            PslgPoint point;
            // Given all rings, not just this one, because the point must also lie outside the
            // rings within ring r.
            if (!PointInsideRing(read.xs.data(), read.ys.data(), rings, r, read.segments, point)) {
                return Fail(innerRingPaths[r],
                            "no point found inside the inner ring and outside the rings within it (do rings cross?)");
            }
            read.holes.push_back(point);
        }
        return true;
    }
};

// The library quotes what it last read as it came, bytes of no character
// too; shown as escapes, they keep the message one line of text.
std::string Printable(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[i]);
        const size_t n = Utf8Length(text, i);
        // Characters of several bytes and printable ASCII pass unchanged. Any other byte is
        // escaped alone and the scan goes on at the next one, so a line feed becomes \x0a and a
        // broken sequence costs only its bad bytes.
        if (n > 1 || (n == 1 && b >= 0x20 && b != 0x7f)) {
            out.append(text, i, n);
            i += n;
            continue;
        }
        static const char hex[] = "0123456789abcdef";
        out += "\\x";
        out += hex[b >> 4];
        out += hex[b & 15];
        ++i;
    }
    return out;
}

}  // namespace

bool ReadGeoJsonFile(Pslg& pslg, const std::string& path, std::string* error)
{
    // The error pointer may be null; the message is then dropped and the result is still false.
    auto refuse = [&](const std::string& message) {
        if (error) *error = path + ": " + message;
        return false;
    };
    std::string text, why;
    if (!ReadTextFile(path, text, why)) return refuse(why);
    try {
        json root = json::parse(text);
        // The tree holds its own copies of the strings, so the text is released before the graph
        // is built and the two do not add up in memory. clear alone would keep the allocation,
        // hence shrink_to_fit.
        text.clear();
        text.shrink_to_fit();
        GeoJsonReader reader;
        if (!reader.Top(root)) return refuse(reader.fault);
        // Reached only when the whole document was accepted, so after a refusal pslg is as the
        // caller left it.
        pslg = std::move(reader.read);
        return true;
    } catch (const json::exception& e) {
        // A syntax error, or a number beyond the doubles ("1e999"); its text
        // starts with the library's own tag in brackets.
        std::string what = e.what();
        size_t tag = what.find("] ");
        // Skips the "] " that ends the tag; a text without one is shown whole.
        return refuse(Printable(tag == std::string::npos ? what : what.substr(tag + 2)));
    } catch (const std::bad_alloc&) {
        // Covers the parse as well as the growth of the reader's arrays, both of which lie inside
        // the try.
        return refuse("not enough memory for the graph");
    }
}

}  // namespace delmesh
