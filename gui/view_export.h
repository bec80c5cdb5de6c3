#pragma once
// Export View: what the view shows now (zoom, layers, the triangle under the
// pointer) as a PNG image of its pixels or an SVG drawing of its strokes,
// by the extension of the file chosen. The file appears whole or not at all.

#include <string>

#include <delmesh/gui/scene_navigator.h>
#include <delmesh/gui/triangle_under_pointer.h>
#include <delmesh/platform/qt/qt_view_widget.h>

namespace delmesh {

// True when written; otherwise *error names the file and what went wrong.
bool ExportView(const std::string& path, QtViewWidget& view, SceneNavigator& navigator,
                const TriangleUnderPointer& triangle, std::string* error);

}  // namespace delmesh
