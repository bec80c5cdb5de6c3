#pragma once
// The document the single-document shell needs: it holds no data. A new
// document is "Untitled"; opening a file only takes its name, never its
// content, so the view's points stay as they are.

#include <string>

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
