#pragma once
// The workbench's icon (resource 128), shown by the frame and the About box:
// a small Delaunay mesh in the colours the view draws with.

#include <QIcon>

namespace delmesh {

QIcon ApplicationIcon();

}  // namespace delmesh
