#pragma once
// The workbench's command line: an optional document to open, and commands
// to send to the window once it is up, in their order, as if chosen from the
// menu. This is the only way to reach a command without a menu item, such as
// the stress run (--command 32778).
//
// Two options serve scripted runs (screenshots): --answer-file-dialog PATH
// answers the next file dialog with PATH instead of showing it, and
// --save-window-image PNG saves the window once the commands are done and
// ends the application.

#include <QStringList>
#include <string>
#include <vector>

namespace delmesh {

struct WorkbenchCommandLine {
    std::string documentPath;
    std::vector<int> commands;
    std::vector<std::string> fileDialogAnswers;
    std::string windowImagePath;
};

bool WantsHelp(const QStringList& arguments);
std::string WorkbenchUsage();

// False with *error set when the arguments are not understood.
bool ParseWorkbenchCommandLine(const QStringList& arguments, WorkbenchCommandLine& parsed, std::string* error);

}  // namespace delmesh
