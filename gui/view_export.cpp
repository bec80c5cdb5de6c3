#include <delmesh/gui/view_export.h>

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

#include <delmesh/io/text_file_writer.h>
#include <delmesh/view/scene_svg.h>

namespace delmesh {

namespace {

// The window's own marks over the picture (the triangle under the pointer)
// as SVG elements, in the view's pixels.
std::string MarksSvg(QtViewWidget& view, const TriangleUnderPointer& triangle)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(view.size());
        svg.setViewBox(QRect(QPoint(0, 0), view.size()));
        QPainter painter(&svg);
        if (!painter.isActive()) return {};
        triangle.Paint(painter);
    }
    // What the generator drew, without its own document around it.
    const QByteArray text = buffer.data();
    const int from = text.indexOf("</defs>");
    const int to = text.lastIndexOf("</svg>");
    if (from < 0 || to < from) return {};
    return text.mid(from + 7, to - from - 7).trimmed().toStdString() + "\n";
}

// The picture's strokes in the view's pixels at full precision, each edge
// once, so that every renderer draws them one pixel wide.
bool DrawSvg(QIODevice& file, QtViewWidget& view, SceneNavigator& navigator, const TriangleUnderPointer& triangle)
{
    navigator.FollowScene();
    const std::string svg = SceneSvg(navigator.ShownScene(), navigator.ShownBox(), view.width(), view.height(),
                                     navigator.Layers(), navigator.Voronoi(), MarksSvg(view, triangle));
    return file.write(svg.data(), static_cast<qint64>(svg.size())) == static_cast<qint64>(svg.size());
}

}  // namespace

bool ExportView(const std::string& path, QtViewWidget& view, SceneNavigator& navigator,
                const TriangleUnderPointer& triangle, std::string* error)
{
    const QString name = QString::fromStdString(path);
    const QString extension = QFileInfo(name).suffix().toLower();
    if (extension != "png" && extension != "svg") {
        *error = path + ": a view is exported as .png or .svg";
        return false;
    }
    QBuffer picture;
    picture.open(QIODevice::WriteOnly);
    bool drawn;
    if (extension == "png") {
        view.UpdateWindow();
        drawn = view.grab().save(&picture, "png");
    } else {
        drawn = DrawSvg(picture, view, navigator, triangle);
    }
    std::string why = "cannot be drawn";
    if (drawn && WritePictureFile(path, picture.data(), &why)) return true;
    *error = path + ": cannot export the view: " + why;
    return false;
}

bool WritePictureFile(const std::string& path, const QByteArray& bytes, std::string* why)
{
    std::string error;
    if (WriteTextFile(path, std::string(bytes.constData(), static_cast<size_t>(bytes.size())), &error)) return true;
    // The writer's message begins with the name, which the callers say
    // their own way.
    const std::string named = path + ": ";
    *why = error.compare(0, named.size(), named) == 0 ? error.substr(named.size()) : error;
    return false;
}

}  // namespace delmesh
