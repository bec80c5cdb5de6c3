// The Qt platform's own parts: file dialogs set up from a request, dialogs
// laid out from their templates, and the view window's backing image.

#include <gtest/gtest.h>

#include <functional>

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QLineEdit>
#include <QPushButton>

#include <delmesh/platform/qt/dialog_units.h>
#include <delmesh/platform/qt/file_dialog.h>
#include <delmesh/platform/qt/qt_dialogs.h>
#include <delmesh/platform/qt/qt_view_widget.h>
#include <delmesh/platform/qt/template_dialog.h>

namespace delmesh {

// Patterns joined by semicolons must come out separated by spaces, as Qt expects them. A trailing
// bar adds no entry, and an empty filter gives an empty list.
TEST(NameFilters, FromTheBarSeparatedNotation)
{
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"2D Points (*.pnt)|*.pnt", {"2D Points (*.pnt)"}},
        {"2D Points (*.dat)|*.dat|", {"2D Points (*.dat)"}},
        {"Points|*.pnt;*.dat|All Files (*)|*|", {"Points (*.pnt *.dat)", "All Files (*)"}},
        // Named with semicolons, the patterns were repeated after them.
        {"Point Files (*.pnt;*.dat)|*.pnt;*.dat|", {"Point Files (*.pnt *.dat)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(NameFilters(c.filter), c.expected) << c.filter;
}

// The first two rows differ only in the overwrite flag, so that flag alone must decide whether the
// dialog confirms. The third row covers opening, which needs an existing file.
TEST(FileDialog, TakesTheRequestsKindFilterExtensionNameAndOverwritePrompt)
{
    const struct {
        FileDialogRequest request;
        QFileDialog::AcceptMode acceptMode;
        QFileDialog::FileMode fileMode;
        bool confirmsOverwrite;
        QStringList nameFilters;
    } cases[] = {
        {{FileDialogKind::Save, "pnt", "input", "2D Points (*.pnt)|*.pnt",
          FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT},
         QFileDialog::AcceptSave,
         QFileDialog::AnyFile,
         true,
         {"2D Points (*.pnt)"}},
        {{FileDialogKind::Save, "pnt", "input", "2D Points (*.pnt)|*.pnt", FILE_DIALOG_HIDE_READ_ONLY},
         QFileDialog::AcceptSave,
         QFileDialog::AnyFile,
         false,
         {"2D Points (*.pnt)"}},
        {{FileDialogKind::Open, "dat", "input", "2D Points (*.dat)|*.dat", 0},
         QFileDialog::AcceptOpen,
         QFileDialog::ExistingFile,
         false,
         {"2D Points (*.dat)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.request.filter);
        std::unique_ptr<QFileDialog> dialog = MakeFileDialog(c.request, nullptr);
        EXPECT_EQ(dialog->acceptMode(), c.acceptMode);
        EXPECT_EQ(dialog->fileMode(), c.fileMode);
        // Qt's option switches the confirmation off, hence the negation.
        EXPECT_EQ(!dialog->testOption(QFileDialog::DontConfirmOverwrite), c.confirmsOverwrite);
        EXPECT_EQ(dialog->nameFilters(), c.nameFilters);
        EXPECT_EQ(dialog->defaultSuffix(), QString::fromStdString(c.request.defaultExtension));
        // The default extension joins a name typed without one.
        ASSERT_EQ(dialog->selectedFiles().size(), 1);
        // For the first row, "input" with the suffix "pnt" must come back as "input.pnt".
        EXPECT_EQ(QFileInfo(dialog->selectedFiles().first()).fileName(), "input." + dialog->defaultSuffix());
    }
}

namespace {
// Each control gives its kind, id, text, x, y, width and height, in dialog units. The icon's text
// is its resource id, and its 21 by 20 is not used for the widget's size, which is fixed in
// pixels.
const DialogTemplate FIGURES{7,
                             "Figures",
                             "MS Sans Serif",
                             8,
                             200,
                             120,
                             {
                                 {ControlKind::Static, ID_NONE, "Count", 10, 12, 40, 10},
                                 {ControlKind::Edit, 1002, "", 60, 10, 100, 12},
                                 {ControlKind::Static, ID_NONE, "Time", 10, 32, 40, 10},
                                 {ControlKind::Edit, 1005, "", 60, 30, 100, 12},
                                 {ControlKind::Icon, ID_NONE, "128", 170, 10, 21, 20},
                                 {ControlKind::DefaultButton, IDOK, "OK", 75, 96, 50, 14},
                             }};
}  // namespace

// The expected geometry is computed with the same DialogUnits the dialog uses, so the test pins
// which template numbers go where on any font the machine has.
TEST(TemplateDialog, LaysOutTheTemplateInDialogUnitsOfItsFont)
{
    QPixmap red(32, 32);
    red.fill(Qt::red);
    int askedFor = 0;
    TemplateDialog dialog(
        FIGURES,
        [&](int id) {
            askedFor = id;
            return QIcon(red);
        },
        nullptr);
    const DialogUnits units(dialog.font());
    // These two bounds catch a degenerate conversion, which the comparisons below would miss
    // because both of their sides would be wrong alike.
    EXPECT_GT(units.BaseX(), 2);
    EXPECT_GT(units.BaseY(), units.BaseX());
    EXPECT_EQ(dialog.windowTitle(), "Figures");
    EXPECT_EQ(dialog.size(), QSize(units.ToPixelsX(200), units.ToPixelsY(120)));

    QLineEdit* count = FindEdit(&dialog, 1002);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->geometry(), units.ToPixels(60, 10, 100, 12));
    auto* ok = dialog.findChild<QPushButton*>(ControlName(IDOK));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), units.ToPixels(75, 96, 50, 14));
    QStringList texts;
    bool iconShown = false;
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        // The icon's label has no text, so only the two static controls are collected, in the
        // order the template created them.
        if (!label->text().isEmpty()) texts << label->text();
        if (!label->pixmap().isNull()) iconShown = true;
    }
    EXPECT_EQ(texts, QStringList({"Count", "Time"}));
    EXPECT_TRUE(iconShown);
    EXPECT_EQ(askedFor, 128);

    // What the dialog's code writes lands in the boxes by id, read from the start.
    DialogControls& controls = dialog;
    controls.SetDlgItemText(1002, "1234");
    controls.SetDlgItemText(1005, "0.000123456789012345678901234567890123456789");
    EXPECT_EQ(count->text(), "1234");
    EXPECT_EQ(FindEdit(&dialog, 1005)->text(), "0.000123456789012345678901234567890123456789");
    // setText leaves the cursor at the end, so 0 shows that it was moved back to the start.
    EXPECT_EQ(FindEdit(&dialog, 1005)->cursorPosition(), 0);
}

// The dialog is never shown: done() stores the result even without a running exec. The null icon
// lookup also takes the constructor through its branch for a missing lookup.
TEST(TemplateDialog, ClosesWithTheIdOfItsButtonOrCancel)
{
    TemplateDialog dialog(FIGURES, nullptr, nullptr);
    dialog.findChild<QPushButton*>(ControlName(IDOK))->click();
    EXPECT_EQ(dialog.result(), IDOK);
    // Replaces the IDOK stored by the click, so the second check cannot pass on the earlier
    // result.
    dialog.reject();
    EXPECT_EQ(dialog.result(), IDCANCEL);
}

namespace {
// Counts its calls and draws with whatever pen the context starts with. The line from x 2 to 30 at
// y 5 covers the pixel at x 10 that the test probes.
struct Painter : PaintClient {
    int paints = 0;
    void OnDraw(DeviceContext& dc) override
    {
        ++paints;
        dc.MoveTo(2, 5);
        dc.LineTo(30, 5);
    }
};
}  // namespace

// The steps share one widget and run in order, each starting from the image the last one left.
// Their paints are running totals, so the second step's 1 means that no paint was added.
TEST(QtViewWidget, ShowsWhatCommandsDrawUntilARepaintRedrawsThePaintClient)
{
    QtViewWidget view;
    Painter painter;
    view.SetPaintClient(&painter);
    view.resize(40, 30);
    view.show();
    // Lets the show and its first paint happen before the counter is reset; otherwise they would
    // be counted in the first step.
    QApplication::processEvents();
    painter.paints = 0;
    EXPECT_EQ(view.GetParentClientRect(), (PixelRect{0, 0, 40, 30}));

    // The paint client draws a black line at y 5; a command draws a red one
    // at y 20 over a white fill.
    const struct {
        const char* step;
        std::function<void()> act;
        int paints;
        QRgb atY5, atY20;
    } steps[] = {
        {"an invalidated window is painted when shown", [&] { view.InvalidateRect(true); }, 1, 0x000000u, 0xffffffu},
        {"showing what a command drew is no repaint",
         [&] {
             std::unique_ptr<DeviceContext> dc = view.GetDC();
             // Covers the client's black line, so white at y 5 afterwards proves that the paint
             // client did not run again.
             dc->FillRect({0, 0, 40, 30}, Brush{WHITE});
             dc->SelectPen(Pen{PenStyle::Solid, 1, RED});
             dc->MoveTo(3, 20);
             dc->LineTo(30, 20);
             view.ReleaseDC(std::move(dc));
         },
         1, 0xffffffu, 0xff0000u},
        {"a pending repaint runs at once when asked to, and erases first",
         [&] {
             view.InvalidateRect(true);
             view.UpdateWindow();
             // Checked here because the grab below would carry out a pending repaint itself and
             // hide an UpdateWindow that did nothing.
             EXPECT_EQ(painter.paints, 2) << "before the grab";
         },
         2, 0x000000u, 0xffffffu},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        step.act();
        // Grabbing renders the widget through its paint event, which is what runs the first step's
        // invalidation.
        QImage shown = view.grab().toImage();
        EXPECT_EQ(painter.paints, step.paints);
        // The mask drops the alpha byte: opaque black 0xff000000 becomes 0, as the table writes
        // it.
        EXPECT_EQ(shown.pixel(10, 5) & 0xffffff, step.atY5);
        EXPECT_EQ(shown.pixel(10, 20) & 0xffffff, step.atY20);
    }
}

// Alt+D did nothing on the Save/Discard/Cancel prompt: its buttons carry
// the letters, and each answers as before.
TEST(QtDialogs, TheSaveDiscardCancelPromptAnswersItsAltLetters)
{
    const struct {
        QMessageBox::StandardButton button;
        Qt::Key letter;
        int answer;
    } cases[] = {{QMessageBox::Discard, Qt::Key_D, IDNO}, {QMessageBox::Save, Qt::Key_S, IDYES}};
    for (const auto& c : cases) {
        QtDialogs dialogs("Delmesh");
        QKeySequence shortcut;
        // MessageBox blocks until answered, so the click is queued beforehand and fires once the
        // box's own event loop runs. Capturing locals by reference works because they outlive that
        // loop.
        QTimer::singleShot(0, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(top);
                if (!box || !box->isVisible()) continue;
                // Read while the box exists; it is destroyed before MessageBox returns. The click
                // that follows ends the box's loop.
                shortcut = box->button(c.button)->shortcut();
                box->button(c.button)->click();
            }
        });
        EXPECT_EQ(dialogs.MessageBox("Save the edited points?", MESSAGE_YES_NO_CANCEL), c.answer);
        // Qt derives the shortcut from the ampersand in the button's text, so "&Discard" gives
        // Alt+D.
        EXPECT_EQ(shortcut, QKeySequence(Qt::ALT | c.letter));
    }
}

}  // namespace delmesh
