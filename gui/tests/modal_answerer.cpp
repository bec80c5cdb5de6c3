/*
 * Polls every 5 ms for the active modal dialog, which works because a modal dialog's own event
 * loop still fires timers, and hands each new one to the oldest waiting handler.
 */
#include "modal_answerer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

namespace delmesh {

ModalAnswerer::ModalAnswerer()
{
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::Poll);
    timer.start(5);
}

void ModalAnswerer::Poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == answered.data()) return;
    answered = modal;
    if (handlers.empty()) {
        unexpected.push_back(modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
        return;
    }
    // Taken off the queue before it runs, so a dialog opened from inside the handler gets the next
    // one.
    Handler handler = std::move(handlers.front());
    handlers.pop_front();
    handler(modal);
}

ModalAnswerer::Handler PressOk(ShownMessage& shown)
{
    return [&shown](QWidget* dialog) {
        shown.caption = dialog->windowTitle();
        auto* box = qobject_cast<QMessageBox*>(dialog);
        if (!box) return static_cast<QDialog*>(dialog)->reject();
        shown.text = box->text();
        box->button(QMessageBox::Ok)->click();
    };
}

}  // namespace delmesh
