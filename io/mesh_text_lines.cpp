#include "io/mesh_text_lines.h"

#include "io/fixed_format.h"

bool AppendVertexLines(TextFileWriter& writer, const MeshView& mesh, const VertexOrder& order, const char* prefix)
{
    std::string& out = writer.Buffer();
    for (int32_t v = 0; v < order.Count(); ++v) {
        int32_t p = order.Point(v);
        out += prefix;
        AppendShortest(out, mesh.x[p]);
        out += ' ';
        AppendShortest(out, mesh.y[p]);
        out += ' ';
        AppendShortest(out, mesh.Height(p));
        out += '\n';
        if (!writer.FlushIfLarge()) return false;
    }
    return true;
}

bool AppendFaceLines(TextFileWriter& writer, const MeshView& mesh, const VertexOrder& order, char prefix,
                     int64_t firstVertex)
{
    std::string& out = writer.Buffer();
    bool ok = true;
    ForEachFace(mesh, order, [&](int32_t a, int32_t b, int32_t c) {
        out += prefix;
        for (int32_t v : {a, b, c}) {
            out += ' ';
            AppendInt(out, int64_t{v} + firstVertex);
        }
        out += '\n';
        ok = ok && writer.FlushIfLarge();
    });
    return ok;
}
