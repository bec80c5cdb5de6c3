#pragma once
// The mesh the scene shows, read again as a result: what the workbench's
// mesh files are written from once the algorithm that made it has released
// its own arrays. Vertices keep their input positions and heights, so a file
// written from here equals the one the command line writes for the same run.

#include <string>
#include <vector>

#include "view/scene.h"
#include "commands/command_error.h"
#include "mesh/mesh_view.h"

// A view over the scene's arrays and the records made for it in *records;
// valid while both live unchanged. An empty view when no mesh is shown.
MeshView SceneMeshView(const Scene& scene, std::vector<TriangleRecord>& records);

// Writes the shown mesh in the format the path's extension names
// (results/mesh_files.h). NoPoints when the scene holds no mesh.
CommandError WriteSceneMesh(const Scene& scene, const std::string& path);
