#include "gui/view_export.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QSvgGenerator>

#include "platform/image/image_device_context.h"

namespace {

bool DrawSvg(QIODevice& file, QtViewWidget& view, SceneNavigator& navigator, const TriangleUnderPointer& triangle)
{
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setSize(view.size());
    svg.setViewBox(QRect(QPoint(0, 0), view.size()));
    svg.setTitle("Delmesh view");
    // The same strokes the window drew, through the same device context.
    ImageDeviceContext dc(svg);
    if (!dc.Painter().isActive()) return false;
    navigator.DrawShown(dc);
    triangle.Paint(dc.Painter());
    return true;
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
    // Written to a temporary file renamed on success, as every file we
    // write: a failed export leaves no half image under the name.
    QSaveFile file(name);
    bool drawn = file.open(QIODevice::WriteOnly);
    if (drawn) {
        if (extension == "png") {
            view.UpdateWindow();
            drawn = view.grab().save(&file, "png");
        } else {
            drawn = DrawSvg(file, view, navigator, triangle);
        }
    }
    if (drawn && file.commit()) return true;
    const QString why = file.errorString().isEmpty() ? QString("cannot be written") : file.errorString();
    *error = path + ": cannot export the view: " + why.toStdString();
    return false;
}
