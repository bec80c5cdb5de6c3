#include <delmesh/gui/point_file_drop.h>

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace delmesh {

namespace {

// The first local file among the dropped URLs; empty when there is none.
QString DroppedFile(const QMimeData* data)
{
    if (!data || !data->hasUrls()) return {};
    for (const QUrl& url : data->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

}  // namespace

PointFileDrop::PointFileDrop(QWidget& window, Open open) : QObject(&window), open(std::move(open))
{
    window.setAcceptDrops(true);
    window.installEventFilter(this);
}

bool PointFileDrop::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (DroppedFile(drag->mimeData()).isEmpty()) {
            drag->ignore();
            return true;
        }
        drag->acceptProposedAction();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString path = DroppedFile(drop->mimeData());
        if (path.isEmpty()) {
            drop->ignore();
            return true;
        }
        drop->acceptProposedAction();
        // Loaded after the drop is over, so the program the file came from
        // is not kept waiting for the load.
        QTimer::singleShot(0, this, [this, file = path.toStdString()] { open(file); });
        return true;
    }
    default:
        return false;
    }
}

}  // namespace delmesh
