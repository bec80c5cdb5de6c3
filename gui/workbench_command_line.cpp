/*
 * Turns the argument list into a WorkbenchCommandLine, or into a help text or an error message.
 * Each of the three functions builds its own parser and fills it through WorkbenchOptions, so
 * parsing and help work from one set of options. They call parse, which reports errors to the
 * caller, where Qt's process would end the application itself.
 */
#include <delmesh/gui/workbench_command_line.h>

#include <QCommandLineParser>

namespace delmesh {

namespace {

struct WorkbenchOptions {
    QCommandLineOption help{{"h", "help"}, "Shows this help."};
    QCommandLineOption command{"command", "Sends the command <id> to the window after start; repeatable.", "id"};
    QCommandLineOption answer{"answer-file-dialog", "Answers the next file dialog with <path>.", "path"};
    QCommandLineOption image{"save-window-image", "Saves the window to <png> after the commands and exits.", "png"};

    explicit WorkbenchOptions(QCommandLineParser& parser)
    {
        // Flags are set before addOptions because the parser keeps copies; a change made later
        // would not reach the help text.
        answer.setFlags(QCommandLineOption::HiddenFromHelp);
        image.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.setApplicationDescription("Delmesh: Delaunay triangulations of planar point sets.");
        parser.addOptions({help, command, answer, image});
        parser.addPositionalArgument("document", "A document to open instead of a new one.", "[document]");
    }
};

}  // namespace

bool WantsHelp(const QStringList& arguments)
{
    QCommandLineParser parser;
    WorkbenchOptions options(parser);
    // Arguments that do not parse count as no wish for help, which leaves the error to
    // ParseWorkbenchCommandLine.
    return parser.parse(arguments) && parser.isSet(options.help);
}

std::string WorkbenchUsage()
{
    QCommandLineParser parser;
    WorkbenchOptions options(parser);
    return parser.helpText().toStdString();
}

bool ParseWorkbenchCommandLine(const QStringList& arguments, WorkbenchCommandLine& parsed, std::string* error)
{
    QCommandLineParser parser;
    WorkbenchOptions options(parser);
    if (!parser.parse(arguments)) {
        *error = parser.errorText().toStdString();
        return false;
    }
    const QStringList documents = parser.positionalArguments();
    if (documents.size() > 1) {
        *error = "only one document can be opened";
        return false;
    }
    // Values of an earlier call are dropped here. A bad --command below still returns false with
    // the ids before it already stored, so parsed counts only when the result is true.
    parsed = WorkbenchCommandLine{};
    if (!documents.isEmpty()) parsed.documentPath = documents.first().toStdString();
    for (const QString& value : parser.values(options.command)) {
        bool ok = false;
        const int id = value.toInt(&ok);
        // An id is a whole positive number: "0", "-5" and "12x" are all refused.
        if (!ok || id <= 0) {
            *error = "--command: not a command id: " + value.toStdString();
            return false;
        }
        parsed.commands.push_back(id);
    }
    for (const QString& path : parser.values(options.answer)) parsed.fileDialogAnswers.push_back(path.toStdString());
    // Of a repeated option, value gives the last one; without the option it gives an empty string,
    // and so an empty path.
    parsed.windowImagePath = parser.value(options.image).toStdString();
    return true;
}

}  // namespace delmesh
