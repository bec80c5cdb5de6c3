/*
 * Turns a Pslg into ".poly" text in the order vertices, segments, holes, regions. The callback
 * given to WriteFileWith appends to the writer's buffer, and each finished row asks FlushIfLarge
 * whether to go on; a false there ends the callback with false. Vertices count from 0 in the
 * record and from 1 in the file, so row numbers and segment ends are both shifted by one.
 */
#include <delmesh/io/pslg_file.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/texts/fixed_format.h>

namespace delmesh {

bool WritePolyFile(const std::string& path, const Pslg& pslg, std::string* error, WorkProgress* progress)
{
    const int64_t vertices = pslg.VertexCount();
    const bool heights = pslg.HasHeights();
    const bool markers = !pslg.vertexMarkers.empty();
    // Rows only, without the section headers: 4 vertices, 4 segments and 1 hole give 9.
    const int64_t lines =
        vertices + static_cast<int64_t>(pslg.segments.size() + pslg.holes.size() + pslg.regions.size());
    return WriteFileWith(
        path, error,
        [&](TextFileWriter& writer) {
            std::string& out = writer.Buffer();
            auto line = [&]() {
                out += '\n';
                return writer.FlushIfLarge();
            };
            // Each value brings its own leading space, so a row starts with its bare number and
            // has no blank at its end.
            auto fixed = [&](double v) {
                out += ' ';
                AppendFixed6(out, v);
            };
            auto whole = [&](int64_t v) {
                out += ' ';
                AppendInt(out, v);
            };
            AppendInt(out, vertices);
            // Heights go out as the one attribute of a vertex: four vertices with heights and no
            // markers give the header "4 2 1 0".
            out += heights ? " 2 1" : " 2 0";
            out += markers ? " 1\n" : " 0\n";
            for (int64_t v = 0; v < vertices; ++v) {
                AppendInt(out, v + 1);
                fixed(pslg.xs[v]);
                fixed(pslg.ys[v]);
                if (heights) fixed(pslg.zs[v]);
                if (markers) whole(pslg.vertexMarkers[v]);
                if (!line()) return false;
            }
            AppendInt(out, static_cast<int64_t>(pslg.segments.size()));
            out += " 1\n";
            for (size_t s = 0; s < pslg.segments.size(); ++s) {
                AppendInt(out, static_cast<int64_t>(s) + 1);
                // A first segment from vertex 0 to vertex 1 with marker 3 becomes "1 1 2 3".
                whole(pslg.segments[s].a + 1);
                whole(pslg.segments[s].b + 1);
                whole(pslg.segments[s].marker);
                if (!line()) return false;
            }
            AppendInt(out, static_cast<int64_t>(pslg.holes.size()));
            out += '\n';
            for (size_t h = 0; h < pslg.holes.size(); ++h) {
                AppendInt(out, static_cast<int64_t>(h) + 1);
                fixed(pslg.holes[h].x);
                fixed(pslg.holes[h].y);
                if (!line()) return false;
            }
            // The hole count is written even when it is 0, as it holds the place before the
            // optional regions; without regions the file ends here.
            if (pslg.regions.empty()) return true;
            AppendInt(out, static_cast<int64_t>(pslg.regions.size()));
            out += '\n';
            for (size_t r = 0; r < pslg.regions.size(); ++r) {
                AppendInt(out, static_cast<int64_t>(r) + 1);
                fixed(pslg.regions[r].x);
                fixed(pslg.regions[r].y);
                fixed(pslg.regions[r].attribute);
                fixed(pslg.regions[r].maxArea);
                if (!line()) return false;
            }
            return true;
        },
        progress, lines);
}

}  // namespace delmesh
