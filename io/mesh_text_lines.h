#pragma once
// The vertex and face lines that the text mesh formats share, differing only
// in what starts a line and where face numbering begins.

#include <cstdint>

#include <delmesh/io/text_file_writer.h>
#include <delmesh/mesh/mesh_view.h>
#include <delmesh/io/vertex_order.h>

namespace delmesh {

// "<prefix>x y z\n" for every vertex in the file's order. False when a flush
// failed.
bool AppendVertexLines(TextFileWriter& writer, const MeshView& mesh, const VertexOrder& order, const char* prefix);
// "<prefix> a b c\n" for every face, counter-clockwise, vertices numbered
// from firstVertex. False when a flush failed.
bool AppendFaceLines(TextFileWriter& writer, const MeshView& mesh, const VertexOrder& order, char prefix,
                     int64_t firstVertex);

}  // namespace delmesh
