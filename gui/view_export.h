#pragma once
// Export View: what the view shows now (zoom, layers, the triangle under the
// pointer) as a PNG image of its pixels or an SVG drawing of its strokes,
// by the extension of the file chosen. The file appears whole or not at all.

#include <QByteArray>
#include <string>

#include <delmesh/gui/scene_navigator.h>
#include <delmesh/gui/triangle_under_pointer.h>
#include <delmesh/platform/qt/qt_view_widget.h>

namespace delmesh {

// True when written; otherwise *error names the file and what went wrong.
// Writes bytes (a picture) as the command line writes its files: whole under
// the name or not at all, and a device or a pipe in place. QSaveFile renamed
// its temporary file over a character device or a FIFO (as root it replaced
// /dev/full with a PNG). False with *why set to the reason alone.
bool WritePictureFile(const std::string& path, const QByteArray& bytes, std::string* why);

bool ExportView(const std::string& path, QtViewWidget& view, SceneNavigator& navigator,
                const TriangleUnderPointer& triangle, std::string* error);

}  // namespace delmesh
