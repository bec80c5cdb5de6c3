/*
 * Chooses the mesh format for a path and hands the mesh to that format's writer. MeshFormatForPath
 * is the one place where extensions are tied to formats, and the ".node"/".ele" functions build on
 * it to derive two paths from one. WriteMeshFile lets a format set in the options win over the
 * extension.
 */
#include <delmesh/io/mesh_files.h>

namespace delmesh {

namespace {

// The extension with its dot and in lower case, "" if there is none. A dot before the last slash
// belongs to a directory: "a.b/mesh" has no extension, "a.b/M.OBJ" has ".obj". Only A to Z are
// lowered, whatever the locale.
std::string Extension(const std::string& path)
{
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return ext;
}

}  // namespace

// Compares the whole extension and leaves format untouched when it returns false.
bool MeshFormatForPath(const std::string& path, MeshFormat& format)
{
    static const struct {
        const char* extension;
        MeshFormat format;
    } formats[] = {{".obj", MeshFormat::Obj},   {".ply", MeshFormat::Ply},  {".off", MeshFormat::Off},
                   {".node", MeshFormat::Node}, {".ele", MeshFormat::Node}, {".svg", MeshFormat::Svg}};
    std::string ext = Extension(path);
    for (const auto& f : formats) {
        if (ext == f.extension) {
            format = f.format;
            return true;
        }
    }
    return false;
}

// Finds the extension by the same rule as Extension(), and the two must stay in step. With none to
// replace it appends: "a.b/mesh" and ".ele" give "a.b/mesh.ele". An empty extension strips the old
// one.
std::string WithExtension(const std::string& path, const std::string& extension)
{
    size_t dot = path.find_last_of('.');
    size_t slash = path.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + extension;
    return path.substr(0, dot) + extension;
}

NodeElePaths NodeElePairOf(const std::string& path)
{
    MeshFormat typed = MeshFormat::Obj;
    if (MeshFormatForPath(path, typed) && typed == MeshFormat::Node) return NodeElePair(path);
    return {WithExtension(path, ".node"), WithExtension(path, ".ele")};
}

NodeElePaths NodeElePair(const std::string& path)
{
    // The extension as typed, dot included: what is left of the path behind its stripped form.
    const std::string typed = path.substr(WithExtension(path, "").size());
    bool upper = typed.size() > 1, capital = typed.size() > 1 && typed[1] >= 'A' && typed[1] <= 'Z';
    // ".ELE" leaves upper true and gives ".NODE"; ".Ele" clears it at 'l' but keeps capital,
    // giving ".Node"; ".eLE" has neither and gives ".node".
    for (size_t i = 1; i < typed.size(); ++i) upper = upper && typed[i] >= 'A' && typed[i] <= 'Z';
    auto inCase = [&](std::string extension) {
        for (size_t i = 1; i < extension.size(); ++i)
            if (upper || (capital && i == 1)) extension[i] = static_cast<char>(extension[i] - 'a' + 'A');
        return extension;
    };
    MeshFormat format = MeshFormat::Node;
    const bool isNode = MeshFormatForPath(path, format) && Extension(path) == ".node";
    // A path that is not ".node" is taken for the ".ele" file, so callers must pass one of the
    // two; NodeElePairOf checks that first.
    return {isNode ? path : WithExtension(path, inCase(".node")), isNode ? WithExtension(path, inCase(".ele")) : path};
}

bool WriteMeshFile(const MeshView& mesh, const std::string& path, const MeshFileOptions& options, std::string* error)
{
    MeshFormat format = MeshFormat::Ply;
    if (options.format) {
        format = *options.format;
    } else if (!MeshFormatForPath(path, format)) {
        if (error) *error = path + ": no mesh format has this extension (.obj .ply .off .node .ele .svg)";
        return 0;
    }
    switch (format) {
    case MeshFormat::Obj:
        return WriteObj(mesh, path, error, options.progress);
    case MeshFormat::Ply:
        return WritePly(mesh, path, options.asciiPly, error, options.progress);
    case MeshFormat::Off:
        return WriteOff(mesh, path, error, options.progress);
    case MeshFormat::Node: {
        // A format named in the options can come with any extension, so "mesh.out" must also yield
        // a pair: "mesh.node" and "mesh.ele".
        const NodeElePaths pair = NodeElePairOf(path);
        return WriteNodeEle(mesh, pair.node, pair.ele, error, options.progress);
    }
    case MeshFormat::Svg:
        return WriteSvg(mesh, path, error, options.progress);
    }
    return 0;
}

}  // namespace delmesh
