#pragma once
// A transparent layer over the view, following its size, that the pointer
// passes through: what is drawn over the picture (the triangle under the
// pointer, the selection) without repainting the picture.

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <utility>

namespace delmesh {

class PaintLayer : public QWidget {
public:
    PaintLayer(QWidget& view, std::function<void(QPainter&)> paint) : QWidget(&view), paint(std::move(paint))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setGeometry(view.rect());
        view.installEventFilter(this);
        show();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paint(painter);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == parent() && event->type() == QEvent::Resize) setGeometry(parentWidget()->rect());
        return false;
    }

private:
    std::function<void(QPainter&)> paint;
};

}  // namespace delmesh
