#pragma once
// The status bar's fields: the point file, the points and the triangles of
// the last result, the last command with the time it took, and the world
// coordinates under the pointer.

#include <QLabel>
#include <QStatusBar>
#include <optional>
#include <string>

#include "gui/scene_camera.h"

class WorkbenchStatus {
public:
    explicit WorkbenchStatus(QStatusBar& bar);

    void SetFile(const std::string& path);
    // merged: the result's MergedNote, said after the counts.
    void SetCounts(int64_t points, int64_t triangles, const std::string& merged = {});
    void SetCommand(const std::string& name, double seconds);
    void SetPointer(std::optional<WorldPoint> at);

    QString Text() const;

private:
    QLabel* file;
    QLabel* counts;
    QLabel* command;
    QLabel* pointer;
};
