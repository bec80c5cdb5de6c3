#pragma once
// What the workbench's File menu offers beyond the point loads: Open... (any
// point format, by extension, on Ctrl+O), Export View... (PNG or SVG of the
// view as it is) and Export Mesh... (the last result as OBJ, PLY, OFF,
// .node/.ele or SVG). They go after the loads, before the recent files.

#include <functional>
#include <string>

#include <delmesh/view/scene.h>
#include <delmesh/gui/main_frame.h>
#include <delmesh/gui/scene_navigator.h>
#include <delmesh/gui/triangle_under_pointer.h>
#include <delmesh/platform/qt/qt_dialogs.h>

namespace delmesh {

struct FileMenuTargets {
    CMainFrame& frame;
    QtDialogs& dialogs;
    const Scene& scene;
    SceneNavigator& navigator;
    TriangleUnderPointer& triangle;
    // How many points are loaded: without any, an export says so as the
    // commands do.
    std::function<int32_t()> pointCount;
    // Writes the result to the file chosen, as a command: on the worker, the
    // status bar naming the file once it is written.
    std::function<void(const std::string& path)> exportMesh;
};

// The Open filter: every point format the workbench reads.
constexpr const char* POINT_FILES_FILTER =
    "Point Files (*.pnt;*.dat;*.xyz;*.txt;*.csv;*.node)|*.pnt;*.dat;*.xyz;*.txt;*.csv;*.node|All Files (*)|*|";
constexpr const char* NO_MESH_TO_EXPORT = "No triangulation to export: run Execute_Sweep or Execute_Vexa first";

void AddFileMenuItems(const FileMenuTargets& targets);

// The two exports, with their file dialogs and messages.
void ExportViewCommand(const FileMenuTargets& targets);
void ExportMeshCommand(const FileMenuTargets& targets);

}  // namespace delmesh
