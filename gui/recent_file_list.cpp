/*
 * Moves a used file to the front of a bounded list and carries the list to and from numbered
 * settings keys.
 */
#include <delmesh/gui/recent_file_list.h>

#include <algorithm>

namespace delmesh {

namespace {
QString EntryKey(int i) { return QString("File%1").arg(i + 1); }
}  // namespace

void RecentFileList::Add(const std::string& path)
{
    files.erase(std::remove(files.begin(), files.end(), path), files.end());
    files.insert(files.begin(), path);
    if (static_cast<int>(files.size()) > size) files.resize(size);
}

void RecentFileList::ReadList(QSettings& settings)
{
    files.clear();
    settings.beginGroup(SECTION);
    for (int i = 0; i < size; ++i) {
        // Empty or absent entries are skipped, so with File2 missing, File3 becomes the second
        // file.
        const QString file = settings.value(EntryKey(i)).toString();
        if (!file.isEmpty()) files.push_back(file.toStdString());
    }
    settings.endGroup();
}

void RecentFileList::WriteList(QSettings& settings) const
{
    settings.beginGroup(SECTION);
    for (int i = 0; i < size; ++i) {
        // Keys past the end are removed, or a shorter list would leave old files to be read back
        // next time.
        if (i < static_cast<int>(files.size()))
            settings.setValue(EntryKey(i), QString::fromStdString(files[i]));
        else
            settings.remove(EntryKey(i));
    }
    settings.endGroup();
    settings.sync();
}

}  // namespace delmesh
