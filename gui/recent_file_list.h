#pragma once
// The recently used files, most recent first, as kept in the application's
// settings under "Recent File List" with the keys File1, File2, ...

#include <QSettings>
#include <string>
#include <vector>

namespace delmesh {

class RecentFileList {
public:
    explicit RecentFileList(int size) : size(size) {}

    // Puts the path first; one already listed moves up instead of appearing
    // twice, and the oldest beyond the size falls off.
    void Add(const std::string& path);

    void ReadList(QSettings& settings);
    void WriteList(QSettings& settings) const;

    const std::vector<std::string>& Files() const { return files; }

    static constexpr const char* SECTION = "Recent File List";

private:
    int size;
    std::vector<std::string> files;
};

}  // namespace delmesh
