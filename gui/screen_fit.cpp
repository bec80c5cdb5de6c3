#include <delmesh/gui/screen_fit.h>

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace delmesh {

QRect PlaceOnScreen(const QRect& available, QSize wanted, const QMargins& frame)
{
    const int width = std::min(wanted.width() + frame.left() + frame.right(), available.width());
    const int height = std::min(wanted.height() + frame.top() + frame.bottom(), available.height());
    return {available.left() + (available.width() - width) / 2, available.top() + (available.height() - height) / 2,
            width, height};
}

void FitOnScreen(QWidget& window, QSize wanted)
{
    const QWidget* parent = window.parentWidget();
    QScreen* screen = parent ? parent->screen() : window.screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) {
        window.resize(wanted);
        return;
    }
    // Once shown, the frame the window manager drew is known.
    const QRect outer = window.frameGeometry(), inner = window.geometry();
    const QMargins frame = window.isVisible() && outer != inner
                               ? QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                                          outer.right() - inner.right(), outer.bottom() - inner.bottom())
                               : LIKELY_FRAME;
    const QRect available = screen->availableGeometry();
    QRect placed = PlaceOnScreen(available, wanted, frame);
    // A window already open stays where the user put it, as far as the
    // screen lets it.
    if (window.isVisible()) {
        placed.moveTopLeft({std::clamp(outer.left(), available.left(), available.right() + 1 - placed.width()),
                            std::clamp(outer.top(), available.top(), available.bottom() + 1 - placed.height())});
    }
    window.resize(placed.width() - frame.left() - frame.right(), placed.height() - frame.top() - frame.bottom());
    // A top-level window's position is that of its frame.
    window.move(placed.topLeft());
}

}  // namespace delmesh
