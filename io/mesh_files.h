#pragma once
// A triangulation result in the formats of the tools people take meshes to:
// OBJ, PLY and OFF (MeshLab, Blender), Triangle's ".node" + ".ele", and SVG
// for a drawing. Read through the mesh view; nothing in it changes.
//
// Vertices are written in input order, so a file's vertex v is point v of
// the input whichever algorithm ran; every point is a vertex, also one that
// no triangle uses (a copy of another, or one the Vexa triangulation gave
// up). Faces turn counter-clockwise with y up, as these formats expect (the
// records turn clockwise). Numbers as text are the shortest that read back
// exactly, so nothing is lost that "Output.trn" rounds. Heights, where the
// points have them, are z (OBJ, PLY, OFF) or the one attribute (".node");
// without heights z is 0 and ".node" has no attribute.
//
// Each writer returns true, or false with *error naming the file and the fault; a
// file appears under its name only when it is complete. Given a progress
// record, a writer reports the vertices and faces written to it, and a stop
// asked through it ends the writing by WorkCancelled within a few thousand
// of them, leaving any earlier file of the name as it was.

#include <optional>
#include <string>

#include <delmesh/mesh/mesh_view.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

enum class MeshFormat { Obj, Ply, Off, Node, Svg };

// By the extension: ".obj", ".ply", ".off", ".node" or ".ele" (both files of
// the pair), ".svg". False for any other.
bool MeshFormatForPath(const std::string& path, MeshFormat& format);

struct MeshFileOptions {
    bool asciiPly = false;  // PLY as text instead of binary little-endian
    WorkProgress* progress = nullptr;
    // The format whatever the path's extension (a stream has none); unset:
    // by the extension.
    std::optional<MeshFormat> format = std::nullopt;
};

// Writes the mesh in the format the path's extension names, or the one
// options name. For ".node" or ".ele" both files of the pair are written,
// beside each other (for a format named, path's extension is replaced by
// both). Refuses a path of no mesh format.
bool WriteMeshFile(const MeshView& mesh, const std::string& path, const MeshFileOptions& options = {},
                   std::string* error = nullptr);

bool WriteObj(const MeshView& mesh, const std::string& path, std::string* error = nullptr,
              WorkProgress* progress = nullptr);
bool WritePly(const MeshView& mesh, const std::string& path, bool ascii, std::string* error = nullptr,
              WorkProgress* progress = nullptr);
bool WriteOff(const MeshView& mesh, const std::string& path, std::string* error = nullptr,
              WorkProgress* progress = nullptr);
// Vertices and triangles numbered from 1, as Triangle numbers them.
bool WriteNodeEle(const MeshView& mesh, const std::string& nodePath, const std::string& elePath,
                  std::string* error = nullptr, WorkProgress* progress = nullptr);
// The mesh in world coordinates with y up, a path per triangle, its edges
// one pixel wide on the page as first shown.
bool WriteSvg(const MeshView& mesh, const std::string& path, std::string* error = nullptr,
              WorkProgress* progress = nullptr);

// The path with its extension (if any) replaced: "a/b.node" -> "a/b.ele".
std::string WithExtension(const std::string& path, const std::string& extension);

// The two files of a ".node"/".ele" pair named by either: the one named as
// it was given, the other in the case of its extension ("m.NODE" ->
// "m.NODE" and "m.ELE", "m.Ele" -> "m.Node" and "m.Ele").
struct NodeElePaths {
    std::string node, ele;
};
NodeElePaths NodeElePair(const std::string& path);
// The pair for a path of any extension: NodeElePair for ".node" or ".ele",
// else the path with each of them in place of its extension.
NodeElePaths NodeElePairOf(const std::string& path);

}  // namespace delmesh
