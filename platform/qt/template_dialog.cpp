/*
 * Builds a dialog's child widgets from a template in one pass, naming those that have an id after
 * it. SetDlgItemText later finds them by that name, which is how a dialog's code fills in its
 * figures without knowing the widgets. The dialog ends through done() with a control id, so exec
 * returns that id and not Qt's accepted or rejected code.
 */
#include <delmesh/platform/qt/template_dialog.h>

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include <delmesh/platform/qt/dialog_units.h>

namespace delmesh {

QString ControlName(int id) { return QString::number(id); }

// Null when no line edit among the dialog's immediate children has this id, including when the id
// belongs to a label or button.
QLineEdit* FindEdit(const QWidget* dialog, int id)
{
    return dialog->findChild<QLineEdit*>(ControlName(id), Qt::FindDirectChildrenOnly);
}

TemplateDialog::TemplateDialog(const DialogTemplate& dialogTemplate, const IconLookup& icons, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString::fromStdString(dialogTemplate.caption));
    // The font has to be set before the units are made, since every size and position below is
    // converted with them.
    setFont(QFont(QString::fromStdString(dialogTemplate.fontName), dialogTemplate.fontPoints));
    const DialogUnits units(font());
    setFixedSize(units.ToPixelsX(dialogTemplate.width), units.ToPixelsY(dialogTemplate.height));

    for (const DialogControl& control : dialogTemplate.controls) {
        const QRect place = units.ToPixels(control.x, control.y, control.width, control.height);
        const QString text = QString::fromStdString(control.text);
        QWidget* widget = nullptr;
        switch (control.kind) {
        case ControlKind::Static: {
            // Labels read from their top left and wrap at word ends, as a
            // template's static texts do. Their text can be selected and
            // copied, as the figures beside them can.
            auto* label = new QLabel(text, this);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            widget = label;
            break;
        }
        case ControlKind::Edit: {
            // The dialog's code fills it: a figure to read and copy, not a
            // field to type in, and drawn as one.
            auto* edit = new QLineEdit(text, this);
            edit->setReadOnly(true);
            edit->setFrame(false);
            QPalette flat = edit->palette();
            // The field's background takes the window's colour, so that without its frame it looks
            // like plain text.
            flat.setColor(QPalette::Base, flat.color(QPalette::Window));
            edit->setPalette(flat);
            widget = edit;
            break;
        }
        case ControlKind::DefaultButton: {
            auto* button = new QPushButton(text, this);
            button->setDefault(true);
            // Copied, because the click comes long after the loop's reference is gone, and
            // possibly the template too.
            const int id = control.id;
            connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
            widget = button;
            break;
        }
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            // An icon control carries its resource id as text: "128" asks for icon 128. Without a
            // lookup the label stays blank.
            if (icons) label->setPixmap(icons(text.toInt()).pixmap(ICON_SIZE, ICON_SIZE));
            widget = label;
            break;
        }
        }
        widget->setGeometry(control.kind == ControlKind::Icon ? QRect(place.topLeft(), QSize(ICON_SIZE, ICON_SIZE))
                                                              : place);
        // Controls without an id get no name, so SetDlgItemText cannot reach them.
        if (control.id != ID_NONE) widget->setObjectName(ControlName(control.id));
    }
}

void TemplateDialog::SetDlgItemText(int id, const std::string& text)
{
    const QString name = ControlName(id);
    // Tried as an edit, then a label, then a button; an id that matches none of them is ignored.
    if (QLineEdit* edit = FindEdit(this, id)) {
        edit->setText(QString::fromStdString(text));
        // Long figures are read from their start, not their end.
        edit->setCursorPosition(0);
    } else if (auto* label = findChild<QLabel*>(name, Qt::FindDirectChildrenOnly)) {
        label->setText(QString::fromStdString(text));
    } else if (auto* button = findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly)) {
        button->setText(QString::fromStdString(text));
    }
}

// QDialog's own reject would end with 0, which callers comparing with IDCANCEL would not
// recognise.
void TemplateDialog::reject() { done(IDCANCEL); }

}  // namespace delmesh
