#include "gui/delmesh_app.h"

#include <cstdio>

#include <QCoreApplication>
#include <QSaveFile>
#include <QSettings>
#include <QTimer>

#include "app/resources.h"
#include "gui/about_dlg.h"
#include "gui/application_icon.h"
#include "gui/workbench_command_line.h"

namespace {
// Open takes any file: its content is never read.
const FileDialogRequest OPEN_DOCUMENT_REQUEST{FileDialogKind::Open, "", "", "All Files (*)|*|",
                                              FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT};
}  // namespace

CDelmeshApp::CDelmeshApp(ViewSettings settings)
    : viewSettings(std::move(settings)), dialogs(APPLICATION_TITLE), recentFiles(RECENT_FILE_COUNT)
{
}

CDelmeshApp::~CDelmeshApp() = default;

bool CDelmeshApp::InitInstance(const QStringList& arguments, std::string* error)
{
    SetRegistryKey(SETTINGS_KEY);
    LoadStdProfileSettings();

    frame = std::make_unique<CMainFrame>([this](int id) { OnCmdMsg(id); });
    const QIcon icon = ApplicationIcon();
    frame->setWindowIcon(icon);
    dialogs.SetIcon(IDI_APPLICATION_ICON, icon);
    dialogs.SetOwner(frame.get());
    view = std::make_unique<CDelmeshView>(frame->ViewWindow(), dialogs, viewSettings);
    frame->ViewWindow().SetPaintClient(view.get());

    WorkbenchCommandLine commandLine;
    if (!ParseWorkbenchCommandLine(arguments, commandLine, error)) return false;
    for (const std::string& answer : commandLine.fileDialogAnswers) dialogs.AnswerFileDialog(answer);
    if (commandLine.documentPath.empty()) {
        OnFileNew();
    } else if (!OpenDocumentFile(commandLine.documentPath)) {
        *error = commandLine.documentPath + ": cannot open the document";
        return false;
    }

    frame->show();
    RunCommandsLater(commandLine.commands, commandLine.windowImagePath);
    return true;
}

void CDelmeshApp::SetRegistryKey(const char* key)
{
    QCoreApplication::setOrganizationName(key);
    QCoreApplication::setApplicationName(APPLICATION_TITLE);
}

void CDelmeshApp::LoadStdProfileSettings()
{
    QSettings settings;
    recentFiles.ReadList(settings);
}

void CDelmeshApp::RunCommandsLater(const std::vector<int>& commands, const std::string& windowImagePath)
{
    if (commands.empty() && windowImagePath.empty()) return;
    // Delivered through the event loop once the window is up, as command
    // messages posted to the frame would be.
    QTimer::singleShot(0, frame.get(), [this, commands, windowImagePath] {
        for (int id : commands) {
            // A user chooses the next command from a window that has caught
            // up with its repaints; a repaint still pending would otherwise
            // wipe out what the command draws.
            frame->ViewWindow().UpdateWindow();
            OnCmdMsg(id);
        }
        if (!windowImagePath.empty()) {
            // Through a temporary file renamed on success, as every file we
            // write: a failed save leaves no half image under the name.
            QSaveFile image(QString::fromStdString(windowImagePath));
            if (!image.open(QIODevice::WriteOnly) || !frame->grab().save(&image, "png") || !image.commit()) {
                std::fprintf(stderr, "delmesh-workbench: %s: cannot save the window image: %s\n",
                             windowImagePath.c_str(), image.errorString().toLocal8Bit().constData());
                QCoreApplication::exit(1);
                return;
            }
            OnAppExit();
        }
    });
}

bool CDelmeshApp::OnCmdMsg(int id)
{
    if (view && view->OnCommand(id)) return true;
    switch (id) {
    case ID_FILE_NEW:
        OnFileNew();
        return true;
    case ID_FILE_OPEN:
        OnFileOpen();
        return true;
    case ID_APP_ABOUT:
        OnAppAbout();
        return true;
    case ID_APP_EXIT:
        OnAppExit();
        return true;
    default:
        return false;
    }
}

void CDelmeshApp::OnFileNew()
{
    document.OnNewDocument();
    frame->UpdateTitle(document.GetTitle());
}

void CDelmeshApp::OnFileOpen()
{
    std::string path;
    if (dialogs.RunFileDialog(OPEN_DOCUMENT_REQUEST, path)) OpenDocumentFile(path);
}

bool CDelmeshApp::OpenDocumentFile(const std::string& path)
{
    if (!document.OnOpenDocument(path)) return false;
    frame->UpdateTitle(document.GetTitle());
    recentFiles.Add(document.GetPathName());
    QSettings settings;
    recentFiles.WriteList(settings);
    return true;
}

void CDelmeshApp::OnAppAbout()
{
    CAboutDlg about;
    dialogs.DoModal(about);
}

void CDelmeshApp::OnAppExit() { frame->close(); }
