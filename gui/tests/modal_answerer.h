#pragma once
// Answers the modal dialogs a command opens while it runs: each dialog that
// comes up is handed to the next handler in line, which looks at it and
// closes it. A dialog nobody expected is recorded and cancelled, so a test
// fails instead of hanging.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <vector>

namespace delmesh {

class ModalAnswerer : public QObject {
public:
    using Handler = std::function<void(QWidget* dialog)>;

    ModalAnswerer();

    void Expect(Handler handler) { handlers.push_back(std::move(handler)); }
    bool AllAnswered() const { return handlers.empty(); }

    // Window titles of the dialogs that came up with no handler waiting.
    std::vector<QString> unexpected;

private:
    void Poll();

    QTimer timer;
    std::deque<Handler> handlers;
    QPointer<QWidget> answered;
};

// What a message box showed.
struct ShownMessage {
    QString caption;
    QString text;
};

// A handler that notes the message box's caption and text and presses OK.
ModalAnswerer::Handler PressOk(ShownMessage& shown);

}  // namespace delmesh
