#pragma once
// The View menu: which layers of the last result are drawn (points, edges,
// fill, Voronoi diagram), whether a world unit keeps one size on both axes,
// whether the triangle under the pointer shows its circumcircle, and which
// measure of quality, if any, the triangles are coloured by. Each is
// a check item with a key; none changes the result itself.

#include <QMainWindow>
#include <QMenu>

#include <delmesh/gui/scene_navigator.h>
#include <delmesh/gui/triangle_under_pointer.h>

#include <functional>

namespace delmesh {

// Adds the menu before Help and returns it; equalAspectChosen is told each
// choice of Equal Aspect, to remember it.
QMenu* AddViewMenu(QMainWindow& frame, SceneNavigator& navigator, TriangleUnderPointer& triangle,
                   std::function<void(bool)> equalAspectChosen = {}, std::function<void()> workWanted = {});

}  // namespace delmesh
