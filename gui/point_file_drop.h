#pragma once
// Point files dropped on the window load as Open loads them, by extension.
// Only local files are taken; text, links and anything else dropped are
// refused, so the pointer shows that nothing would happen.

#include <QObject>
#include <QWidget>
#include <functional>
#include <string>

namespace delmesh {

class PointFileDrop : public QObject {
public:
    using Open = std::function<void(const std::string& path)>;

    // Takes the drops on the window and on every widget in it that does not
    // take them itself.
    PointFileDrop(QWidget& window, Open open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Open open;
};

}  // namespace delmesh
