/*
 * Turns a scene into SVG text: one path element per layer, in pixel coordinates kept as fractions.
 * World coordinates go through one map to pixels, a test on pixel extents drops shapes outside the
 * view, and the rest are appended to a single string as move and line commands. SVG paints in
 * document order, so the order of appending is the stacking order: fill, edges, Voronoi lines,
 * then crosses. The complete document wraps these elements with a header and background before
 * them and the caller's own markup after them.
 */
#include <delmesh/view/scene_svg.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include <delmesh/texts/fixed_format.h>
#include <delmesh/mesh/clustering.h>
#include <delmesh/view/voronoi_drawing.h>

namespace delmesh {

namespace {

std::string Hex(Colour c)
{
    // Holds the hash, six digits and the terminating zero exactly; red, green and blue of 90 give
    // #5a5a5a.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
    return text;
}

// World to the view's pixels, y down, without rounding.
struct PixelMap {
    // The scales divide by the box's extents, so the box needs a positive width and height. With a
    // box from (0, 0) to (10, 5) and a view of 200 by 100, both scales are 20 and the point (2, 1)
    // lands on (40, 80).
    double minX, minY, sx, sy;
    int height;
    PixelMap(const WorldBox& box, int width, int height)
        : minX(box.minX),
          minY(box.minY),
          sx(width / (box.maxX - box.minX)),
          sy(height / (box.maxY - box.minY)),
          height(height)
    {
    }
    double X(double x) const { return (x - minX) * sx; }
    double Y(double y) const { return height - (y - minY) * sy; }
};

// Appends one path command. The space keeps the two numbers apart; nothing need follow y, because
// the next command's letter or the closing quote ends it.
void Point(std::string& out, char command, double x, double y)
{
    out += command;
    AppendShortest(out, x);
    out += ' ';
    AppendShortest(out, y);
}

// Whether a segment or triangle with these pixel extents misses the view.
bool Off(double minX, double minY, double maxX, double maxY, int width, int height, double slack)
{
    // Compares bounding extents only, so a slanted shape that passes a corner of the view may
    // still be kept. Extents lying exactly on the slack border count as inside.
    return maxX < -slack || maxY < -slack || minX > width + slack || minY > height + slack;
}

}  // namespace

// Returns bare elements without an svg root, and an empty string when there is nothing to show or
// the view has no area. A null Voronoi diagram just leaves that layer out.
std::string SceneSvgElements(const Scene& scene, const WorldBox& visible, int width, int height,
                             const SceneLayers& layers, const VoronoiDiagram* voronoi)
{
    std::string out;
    if (scene.content == Scene::Content::Nothing || width <= 0 || height <= 0) return out;
    const PixelMap map(visible, width, height);
    const CompactMesh& mesh = scene.mesh;
    const std::vector<double>& xs = mesh.xs;
    const std::vector<double>& ys = mesh.ys;

    if (scene.content == Scene::Content::Mesh) {
        const MeshStyle style = LayeredStyle(scene, layers);
        // The 0.0 is not used as a limit: the short-triangle test below runs only when a threshold
        // is set.
        const double squared = style.clusterThreshold ? *style.clusterThreshold * *style.clusterThreshold : 0.0;
        const int32_t n = mesh.TriangleCount();
        // The triangles drawn at all: in view, and short ones only for the
        // clusters.
        std::vector<uint8_t> drawn(static_cast<size_t>(n), 0);
        // Decided once, before any output, because the fill and edge passes must agree and the
        // edge pass also looks up a neighbour's flag, which may belong to a later triangle.
        for (int32_t t = 0; t < n; ++t) {
            const TriangleRecord& r = mesh.triangles[t];
            if (style.clusterThreshold &&
                !IsShortTriangle(xs[r.i], ys[r.i], xs[r.j], ys[r.j], xs[r.k], ys[r.k], squared))
                continue;
            const double px[3] = {map.X(xs[r.i]), map.X(xs[r.j]), map.X(xs[r.k])};
            const double py[3] = {map.Y(ys[r.i]), map.Y(ys[r.j]), map.Y(ys[r.k])};
            const double minX = std::min({px[0], px[1], px[2]}), maxX = std::max({px[0], px[1], px[2]});
            const double minY = std::min({py[0], py[1], py[2]}), maxY = std::max({py[0], py[1], py[2]});
            drawn[t] = !Off(minX, minY, maxX, maxY, width, height, 1.0);
        }
        if (style.fill) {
            out += "<path fill=\"" + Hex(style.fill->colour) + "\" stroke=\"none\" d=\"";
            for (int32_t t = 0; t < n; ++t) {
                if (!drawn[t]) continue;
                const TriangleRecord& r = mesh.triangles[t];
                Point(out, 'M', map.X(xs[r.i]), map.Y(ys[r.i]));
                Point(out, 'L', map.X(xs[r.j]), map.Y(ys[r.j]));
                Point(out, 'L', map.X(xs[r.k]), map.Y(ys[r.k]));
                out += 'Z';
            }
            out += "\"/>\n";
        }
        // A fill alone also gets outlines, since the fill path itself has no stroke.
        if (layers.edges || style.fill) {
            // Each edge once: from the triangle of the lower number, or from
            // the one drawn triangle beside it.
            out += "<path fill=\"none\" stroke=\"" + Hex(style.pen.colour) +
                   "\" stroke-width=\"1\" stroke-linecap=\"round\" d=\"";
            for (int32_t t = 0; t < n; ++t) {
                if (!drawn[t]) continue;
                const TriangleRecord& r = mesh.triangles[t];
                const int32_t corners[3] = {r.i, r.j, r.k};
                // Kept in step with the corners: entry e is the neighbour over the edge from
                // corner e to the next one, so the last entry belongs to the edge from k back to
                // i.
                const int32_t across[3] = {r.ij, r.jk, r.ki};
                for (int e = 0; e < 3; ++e) {
                    const int32_t other = across[e];
                    // If triangles 3 and 7 share an edge and both are drawn, 3 writes it and 7
                    // skips it; if 3 is not drawn, 7 writes it. A negative neighbour number never
                    // skips, so border edges are kept.
                    if (other >= 0 && other < n && drawn[other] && other < t) continue;
                    const int32_t a = corners[e], b = corners[(e + 1) % 3];
                    Point(out, 'M', map.X(xs[a]), map.Y(ys[a]));
                    Point(out, 'L', map.X(xs[b]), map.Y(ys[b]));
                }
            }
            out += "\"/>\n";
        }
        if (layers.voronoi && voronoi) {
            out += "<path fill=\"none\" stroke=\"" + Hex(VORONOI_PEN.colour) + "\" stroke-width=\"1\" d=\"";
            for (int32_t e = 0; e < voronoi->EdgeCount(); ++e) {
                // Edges are stored as pairs of vertex numbers: edge 3 reads entries 6 and 7.
                const int32_t a = voronoi->edges[2 * e], b = voronoi->edges[2 * e + 1];
                const double ax = map.X(voronoi->xs[a]), ay = map.Y(voronoi->ys[a]);
                const double bx = map.X(voronoi->xs[b]), by = map.Y(voronoi->ys[b]);
                if (Off(std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by), width, height, 1.0))
                    continue;
                Point(out, 'M', ax, ay);
                Point(out, 'L', bx, by);
            }
            // A ray reaches past the view from wherever it starts.
            const double reach = 4.0 * (width + height);
            for (int32_t r = 0; r < voronoi->RayCount(); ++r) {
                const int32_t t = voronoi->rayTriangles[r];
                const double ax = map.X(voronoi->xs[t]), ay = map.Y(voronoi->ys[t]);
                // Scaled per axis because the two scales may differ, and negated in y because
                // pixels run downwards. The length is therefore taken after mapping.
                const double dx = voronoi->rayDx[r] * map.sx, dy = -voronoi->rayDy[r] * map.sy;
                const double length = std::hypot(dx, dy);
                // Written as a negation so that a NaN length is skipped as well as a zero one,
                // before the division.
                if (!(length > 0)) continue;
                // Adding the start's own distance keeps the end beyond the view even for a far
                // start. In a view of 200 by 100, a ray from (-500, 50) heading right is 1200 +
                // 550 = 1750 long and ends at x = 1250.
                const double bx = ax + dx / length * (reach + std::abs(ax) + std::abs(ay));
                const double by = ay + dy / length * (reach + std::abs(ax) + std::abs(ay));
                Point(out, 'M', ax, ay);
                Point(out, 'L', bx, by);
            }
            out += "\"/>\n";
        }
    }
    // Outside the mesh branch, so a scene of points alone gets its crosses too.
    if (PointsShown(scene, layers)) {
        out += "<path fill=\"none\" stroke=\"" + Hex(DEFAULT_PEN.colour) + "\" stroke-width=\"1\" d=\"";
        for (int32_t p = 0; p < mesh.PointCount(); ++p) {
            // An empty placed list means that no point is left out.
            if (!mesh.placed.empty() && !mesh.placed[p]) continue;
            const double x = map.X(xs[p]), y = map.Y(ys[p]);
            // The slack covers the arms: a centre just outside the view can still reach into it.
            if (Off(x, y, x, y, width, height, CROSS_ARM + 1)) continue;
            Point(out, 'M', x - CROSS_ARM, y);
            Point(out, 'L', x + CROSS_ARM, y);
            Point(out, 'M', x, y - CROSS_ARM);
            Point(out, 'L', x, y + CROSS_ARM);
        }
        out += "\"/>\n";
    }
    return out;
}

std::string SceneSvg(const Scene& scene, const WorldBox& visible, int width, int height, const SceneLayers& layers,
                     const VoronoiDiagram* voronoi, const std::string& extra)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
    AppendInt(out, width);
    out += "\" height=\"";
    AppendInt(out, height);
    // The viewBox repeats the size, so one user unit is one pixel of the map above.
    out += "\" viewBox=\"0 0 ";
    AppendInt(out, width);
    out += ' ';
    AppendInt(out, height);
    out += "\">\n<title>Delmesh view</title>\n<rect width=\"100%\" height=\"100%\" fill=\"" + Hex(DEFAULT_BACKGROUND) +
           "\"/>\n";
    out += SceneSvgElements(scene, visible, width, height, layers, voronoi);
    // Inserted unescaped and painted over the scene, so it must be well-formed SVG markup in the
    // same pixel coordinates.
    out += extra;
    return out + "</svg>\n";
}

}  // namespace delmesh
