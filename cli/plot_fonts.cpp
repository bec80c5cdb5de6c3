#include <delmesh/cli/plot_fonts.h>

namespace delmesh {

std::unique_ptr<QGuiApplication> OpenPlotFonts()
{
    static int argc = 3;
    static char name[] = "delmesh", platform[] = "-platform", offscreen[] = "offscreen";
    static char* argv[] = {name, platform, offscreen, nullptr};
    std::unique_ptr<QGuiApplication> fonts;
    // Its start-up notes (no runtime folder, and the like) are no concern
    // of a user who asked for a file.
    QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    if (!QCoreApplication::instance()) fonts = std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return fonts;
}

}  // namespace delmesh
