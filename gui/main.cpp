// delmesh-workbench: the desktop window of Delmesh.

#include <QApplication>
#include <cstdio>
#include <cstring>

#include <delmesh/gui/delmesh_app.h>
#include <delmesh/io/text_file_writer.h>
#include <delmesh/gui/workbench_command_line.h>

using namespace delmesh;

// Returns 0 after printing the version or the help, 2 when start-up fails with the reason on
// stderr, and otherwise the event loop's own exit code.
int main(int argc, char** argv)
{
    // Answered before Qt starts, so that it needs no display.
    for (int a = 1; a < argc; ++a) {
        if (std::strcmp(argv[a], "--version") == 0) {
            std::printf("delmesh-workbench %s\n", DELMESH_VERSION);
            return 0;
        }
    }
    InstallTemporaryFileCleanup();
    QApplication qt(argc, argv);
    if (WantsHelp(QApplication::arguments())) {
        std::fputs(WorkbenchUsage().c_str(), stdout);
        return 0;
    }
    // Made after the QApplication, which its widgets need, and as a later local it is destroyed
    // before it.
    CDelmeshApp app;
    std::string error;
    if (!app.InitInstance(QApplication::arguments(), &error)) {
        std::fprintf(stderr, "delmesh-workbench: %s\n", error.c_str());
        return 2;
    }
    return QApplication::exec();
}
