#pragma once
// The names the shell finds its own actions by (QObject::objectName), so
// that a menu's wording can change without losing them. The menu commands
// proper are found by their command ids (CMainFrame::CommandId).

namespace delmesh {

constexpr const char* POINTS_LAYER_ACTION = "pointsLayer";
constexpr const char* EDGES_LAYER_ACTION = "edgesLayer";
constexpr const char* FILL_LAYER_ACTION = "fillLayer";
constexpr const char* VORONOI_LAYER_ACTION = "voronoiLayer";
constexpr const char* EXPORT_VIEW_ACTION = "exportView";
constexpr const char* EXPORT_MESH_ACTION = "exportMesh";

}  // namespace delmesh
