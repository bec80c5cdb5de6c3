#pragma once
// The status bar's fields: the point file, the points and the triangles of
// the last result, the last command with the time it took, and the world
// coordinates under the pointer.

#include <QLabel>
#include <QStatusBar>
#include <optional>
#include <string>

#include <delmesh/gui/scene_camera.h>

namespace delmesh {

class WorkbenchStatus {
public:
    explicit WorkbenchStatus(QStatusBar& bar);

    void SetFile(const std::string& path);
    // merged: the result's MergedNote, said after the counts.
    void SetCounts(int64_t points, int64_t triangles, const std::string& merged = {});
    // written: the file the command wrote, said after its time.
    void SetCommand(const std::string& name, double seconds, const std::string& written = {});
    // A command that was refused and changed nothing.
    void SetRefused(const std::string& name);
    void SetPointer(std::optional<WorldPoint> at);
    // While a command works: its name instead of the last one's verdict, and
    // the pointer's coordinates hidden, so that the progress beside them is
    // read whole in a narrow window. Empty: the work is over.
    void SetWorking(const std::string& name);

    QString Text() const;

private:
    QLabel* file;
    QLabel* counts;
    QLabel* command;
    // What the command field said before work began: work that no command
    // reports on afterwards (the work layer's count) gives it back.
    QString beforeWork;
    QLabel* pointer;
};

}  // namespace delmesh
