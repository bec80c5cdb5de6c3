#pragma once
// Where a window of its own opens: at the size it asks for where the screen
// holds it, smaller where not, and placed so that all of it, the window
// manager's frame included, lies on the screen's free area. A window larger
// than the screen hid its buttons beyond the bottom edge.

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace delmesh {

// The frame a window manager puts around a window not yet shown: a title
// bar and borders, about what common desktops draw.
constexpr QMargins LIKELY_FRAME{6, 32, 6, 6};

// The outer rectangle (frame included) of a window that asks for wanted
// (inside its frame) on a screen whose free area is available: as large as
// asked where that fits, and as near the middle of the free area as fits.
QRect PlaceOnScreen(const QRect& available, QSize wanted, const QMargins& frame);

// Resizes and moves the window so; one already shown keeps its place where
// the screen lets it.
void FitOnScreen(QWidget& window, QSize wanted);

}  // namespace delmesh
