/*
 * Keeps the point file's name and title in step: both are set from the normalised absolute path,
 * so "runs/../a.pnt" gets the title "a.pnt", and a failed open changes neither.
 */
#include <delmesh/gui/delmesh_doc.h>

#include <filesystem>
#include <fstream>

namespace delmesh {

bool CDelmeshDoc::OnNewDocument()
{
    title = UNTITLED;
    pathName.clear();
    return true;
}

bool CDelmeshDoc::OnOpenDocument(const std::string& path)
{
    // A document is only what can be opened.
    if (std::filesystem::is_directory(path) || !std::ifstream(path, std::ios::binary)) return false;
    pathName = std::filesystem::absolute(path).lexically_normal().string();
    title = std::filesystem::path(pathName).filename().string();
    return true;
}

}  // namespace delmesh
