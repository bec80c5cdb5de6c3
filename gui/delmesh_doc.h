#pragma once
// The document the single-document shell needs: the name and title of the
// point file the view last loaded. The points themselves are the view's.

#include <string>

namespace delmesh {

class CDelmeshDoc {
public:
    virtual ~CDelmeshDoc() = default;

    bool OnNewDocument();
    // False, with nothing changed, when the file cannot be read.
    bool OnOpenDocument(const std::string& path);

    const std::string& GetTitle() const { return title; }
    const std::string& GetPathName() const { return pathName; }

    static constexpr const char* UNTITLED = "Untitled";

private:
    std::string title = UNTITLED;
    std::string pathName;
};

}  // namespace delmesh
