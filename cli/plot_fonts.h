#pragma once
// Text in a drawn plot needs Qt's font database, which only a GUI
// application opens; the offscreen platform needs no display.

#include <QGuiApplication>
#include <memory>

namespace delmesh {

// The application that opens the fonts, or none when one is running
// already; keep it while drawing.
std::unique_ptr<QGuiApplication> OpenPlotFonts();

}  // namespace delmesh
