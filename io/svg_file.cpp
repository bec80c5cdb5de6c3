#include <algorithm>
#include <cmath>

#include <delmesh/texts/fixed_format.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/io/mesh_files.h>

namespace delmesh {

namespace {

// Width of the drawing as a page shows it at first; the height follows the
// mesh's proportions.
constexpr double PAGE_WIDTH = 1024.0;

}  // namespace

bool WriteSvg(const MeshView& mesh, const std::string& path, std::string* error, WorkProgress* progress)
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int32_t p = 0; p < mesh.pointCount; ++p) {
        double x = mesh.x[p], y = mesh.y[p];
        if (p == 0 || x < minX) minX = x;
        if (p == 0 || x > maxX) maxX = x;
        if (p == 0 || y < minY) minY = y;
        if (p == 0 || y > maxY) maxY = y;
    }
    // A margin of 1% on each side, as the view's box has; a set of no extent
    // still needs a window of some size.
    double width = maxX - minX, height = maxY - minY;
    double margin = 0.01 * std::max(width, height);
    if (!(margin > 0)) margin = std::max({1.0, std::abs(minX), std::abs(minY)}) * 1e-3;
    minX -= margin, minY -= margin, width += 2 * margin, height += 2 * margin;
    double pageHeight = std::clamp(PAGE_WIDTH * height / width, 1.0, 16 * PAGE_WIDTH);

    return WriteFileWith(
        path, error,
        [&](TextFileWriter& writer) {
            std::string& out = writer.Buffer();
            out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"";
            AppendShortest(out, PAGE_WIDTH);
            out += "\" height=\"";
            AppendShortest(out, pageHeight);
            // y up: the picture is the mesh mirrored in the x axis, so the window
            // runs from -maxY down to -minY.
            out += "\" viewBox=\"";
            AppendShortest(out, minX);
            out += ' ';
            AppendShortest(out, -(minY + height));
            out += ' ';
            AppendShortest(out, width);
            out += ' ';
            AppendShortest(out, height);
            out += "\">\n<title>Delaunay triangulation by delmesh: ";
            AppendInt(out, mesh.triangleCount);
            // The stroke is in world units, as wide as one pixel of the page:
            // every renderer draws it so, also one that knows no
            // non-scaling-stroke rule.
            out += " triangles</title>\n<g transform=\"scale(1,-1)\" fill=\"none\" stroke=\"#c00000\" stroke-width=\"";
            AppendShortest(out, width / PAGE_WIDTH);
            out += "\" stroke-linejoin=\"round\">\n";
            bool ok = true;
            mesh.ForEachTriangle([&](int32_t, const TriangleRecord& r) {
                out += "<path d=\"M";
                const int32_t corners[] = {r.i, r.k, r.j};
                for (int c = 0; c < 3; ++c) {
                    if (c > 0) out += " L";
                    AppendShortest(out, mesh.x[corners[c]]);
                    out += ' ';
                    AppendShortest(out, mesh.y[corners[c]]);
                }
                out += "Z\"/>\n";
                ok = ok && writer.FlushIfLarge();
            });
            out += "</g>\n</svg>\n";
            return ok;
        },
        progress, mesh.triangleCount);
}

}  // namespace delmesh
