#include <cstring>

#include "io/fixed_format.h"
#include "io/text_file_writer.h"
#include "io/mesh_files.h"
#include "io/vertex_order.h"

namespace {

// Little-endian whatever the machine's order, as the header declares.
void AppendLittleEndian(std::string& out, uint64_t bits, int bytes)
{
    for (int b = 0; b < bytes; ++b) out += static_cast<char>((bits >> (8 * b)) & 0xFF);
}

void AppendDouble(std::string& out, double v)
{
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    AppendLittleEndian(out, bits, 8);
}

}  // namespace

bool WritePly(const MeshView& mesh, const std::string& path, bool ascii, std::string* error, WorkProgress* progress)
{
    VertexOrder order(mesh);
    return WriteFileWith(
        path, error,
        [&](TextFileWriter& writer) {
            std::string& out = writer.Buffer();
            out += "ply\nformat ";
            out += ascii ? "ascii" : "binary_little_endian";
            out += " 1.0\ncomment Delaunay triangulation by delmesh\nelement vertex ";
            AppendInt(out, order.Count());
            out += "\nproperty double x\nproperty double y\nproperty double z\nelement face ";
            AppendInt(out, mesh.triangleCount);
            out += "\nproperty list uchar int vertex_indices\nend_header\n";
            for (int32_t v = 0; v < order.Count(); ++v) {
                int32_t p = order.Point(v);
                const double xyz[] = {mesh.x[p], mesh.y[p], mesh.Height(p)};
                if (ascii) {
                    AppendShortest(out, xyz[0]);
                    out += ' ';
                    AppendShortest(out, xyz[1]);
                    out += ' ';
                    AppendShortest(out, xyz[2]);
                    out += '\n';
                } else {
                    for (double c : xyz) AppendDouble(out, c);
                }
                if (!writer.FlushIfLarge()) return false;
            }
            bool ok = true;
            ForEachFace(mesh, order, [&](int32_t a, int32_t b, int32_t c) {
                if (ascii) {
                    out += '3';
                    for (int32_t v : {a, b, c}) {
                        out += ' ';
                        AppendInt(out, v);
                    }
                    out += '\n';
                } else {
                    out += '\3';
                    for (int32_t v : {a, b, c}) AppendLittleEndian(out, static_cast<uint32_t>(v), 4);
                }
                ok = ok && writer.FlushIfLarge();
            });
            return ok;
        },
        progress, int64_t{order.Count()} + mesh.triangleCount);
}
