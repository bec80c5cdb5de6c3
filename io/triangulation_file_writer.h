#pragma once
// A triangulation result as files, read through its mesh view; nothing in it
// changes.

#include <string>

#include <delmesh/mesh/mesh_view.h>
#include <delmesh/texts/program_texts.h>
#include <delmesh/work/work_progress.h>

namespace delmesh {

// The triangulation file layout ("Output.trn"): the points in output order
// with their input index, then each mesh triangle's three vertex positions in
// stored (clockwise) order. An empty or released result writes two zero
// counts. Returns true, or false with *error naming the file and what went wrong;
// a failed write leaves no partial file under the name. Given a progress
// record, it reports the lines written to it, and a stop asked through it
// ends the writing by WorkCancelled, leaving any earlier file as it was.
bool WriteTriangulation(const MeshView& mesh, const std::string& path, std::string* error = nullptr,
                        WorkProgress* progress = nullptr);

// Lists every mesh triangle's record with its neighbours, for inspection:
//   "r. i:%ld j:%ld k:%ld ij:%ld jk:%ld ki:%ld BTF:%d\n"
// The neighbours are printed by edge name, jk before ki.
bool DumpTriangles(const MeshView& mesh, const std::string& path = TRIANGLE_DUMP_FILE, std::string* error = nullptr);

}  // namespace delmesh
