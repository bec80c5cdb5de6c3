// The Qt platform's own parts: file dialogs set up from a request, dialogs
// laid out from their templates, and the view window's backing image.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/dialog_templates.h"
#include "app/result_dialogs.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/file_dialog.h"
#include "platform/qt/qt_view_widget.h"
#include "platform/qt/template_dialog.h"

// Filters come as pairs of description and patterns split by bars, and leave as Qt's "name
// (patterns)" strings. The third case shows the steps: semicolons become spaces, "Points" gains
// its patterns in brackets, "All Files (*)" already has them and is kept, and the closing bar adds
// no empty entry.
TEST(NameFilters, FromTheBarSeparatedNotation)
{
    const struct {
        const char* filter;
        QStringList expected;
    } cases[] = {
        {"2D Points (*.pnt)|*.pnt", {"2D Points (*.pnt)"}},
        {"2D Points (*.dat)|*.dat|", {"2D Points (*.dat)"}},
        {"Points|*.pnt;*.dat|All Files (*)|*|", {"Points (*.pnt *.dat)", "All Files (*)"}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(NameFilters(c.filter), c.expected) << c.filter;
}

TEST(FileDialog, TakesTheRequestsFilterExtensionNameAndOverwritePrompt)
{
    FileDialogRequest save{FileDialogKind::Save, "pnt", "input", "2D Points (*.pnt)|*.pnt",
                           FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT};
    std::unique_ptr<QFileDialog> dialog = MakeFileDialog(save, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"2D Points (*.pnt)"});
    EXPECT_EQ(dialog->defaultSuffix(), "pnt");
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    // Qt reports a full path, so only its end can be compared.
    EXPECT_TRUE(dialog->selectedFiles().first().endsWith("/input"));

    // The same request without the prompt flag must turn Qt's own overwrite question off, since Qt
    // asks unless told otherwise.
    save.flags = FILE_DIALOG_HIDE_READ_ONLY;
    EXPECT_TRUE(MakeFileDialog(save, nullptr)->testOption(QFileDialog::DontConfirmOverwrite));

    FileDialogRequest open{FileDialogKind::Open, "dat", "input", "2D Points (*.dat)|*.dat", 0};
    dialog = MakeFileDialog(open, nullptr);
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
}

// Dialog units scale with the font, so the expected pixels are worked out from the dialog's own
// font instead of being fixed numbers that would differ between machines.
TEST(TemplateDialog, LaysOutTheTemplateInDialogUnitsOfItsFont)
{
    const DialogTemplate& t = SweepDialogTemplate();
    TemplateDialog dialog(t, nullptr, nullptr);
    const DialogUnits units(dialog.font());
    EXPECT_EQ(dialog.windowTitle(), "Dialog");
    EXPECT_EQ(dialog.size(), QSize(units.ToPixelsX(293), units.ToPixelsY(225)));

    QLineEdit* points = FindEdit(&dialog, IDC_POINTS);
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->geometry(), units.ToPixels(87, 41, 119, 12));
    auto* ok = dialog.findChild<QPushButton*>(ControlName(IDOK));
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), units.ToPixels(117, 196, 50, 14));
    int labels = static_cast<int>(dialog.findChildren<QLabel*>().size());
    EXPECT_EQ(labels, 7);

    // The figures the dialog's code writes land in the boxes by id.
    SweepDialog1 sweep;
    // Three different figures, so that one landing in another's box would show.
    sweep.numPoints = 1234;
    sweep.numTriangles = 2400;
    sweep.numSwaps = 77;
    // Called directly, after the fields are set, so the boxes can be read without running the
    // dialog modally.
    sweep.OnInitDialog(dialog);
    EXPECT_EQ(points->text(), "1234");
    EXPECT_EQ(FindEdit(&dialog, IDC_TRIANGLES)->text(), "2400");
    EXPECT_EQ(FindEdit(&dialog, IDC_SWAPS)->text(), "77");
}

TEST(TemplateDialog, ClosesWithTheIdOfItsButtonOrCancel)
{
    TemplateDialog dialog(VexaDialogTemplate(), nullptr, nullptr);
    dialog.findChild<QPushButton*>(ControlName(IDOK))->click();
    EXPECT_EQ(dialog.result(), IDOK);
    // The same dialog is closed a second time, so IDCANCEL must replace the IDOK left by the
    // click.
    dialog.reject();
    EXPECT_EQ(dialog.result(), IDCANCEL);
}

namespace {
// Counts its repaints and draws one line along y = 5, which passes through the pixel (10, 5) that
// the test samples.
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

// Each grab renders the widget, and the paint count tells whether that called OnDraw or only
// showed the kept image. The two lines lie at different heights, y = 5 for the paint client and y
// = 20 for the command, so sampling x = 10 on both rows tells whose drawing is on show.
TEST(QtViewWidget, ShowsWhatCommandsDrawUntilARepaintRedrawsThePaintClient)
{
    QtViewWidget view;
    view.resize(40, 30);
    Painter painter;
    view.SetPaintClient(&painter);
    QImage first = view.grab().toImage();
    EXPECT_EQ(painter.paints, 1);
    // The mask drops the alpha byte and leaves the colour as 0xRRGGBB, here black.
    EXPECT_EQ(first.pixel(10, 5) & 0xffffff, 0u);
    EXPECT_EQ(view.GetParentClientRect(), (PixelRect{0, 0, 40, 30}));

    std::unique_ptr<DeviceContext> dc = view.GetDC();
    // The white fill covers the whole 40 by 30 view and so wipes out the paint client's line
    // before the red one is drawn.
    dc->FillRect({0, 0, 40, 30}, Brush{WHITE});
    dc->SelectPen(Pen{PenStyle::Solid, 1, RED});
    dc->MoveTo(3, 20);
    dc->LineTo(30, 20);
    view.ReleaseDC(std::move(dc));
    QImage drawn = view.grab().toImage();
    EXPECT_EQ(painter.paints, 1) << "showing what was drawn is no repaint";
    EXPECT_EQ(drawn.pixel(10, 20) & 0xffffff, 0xff0000u);
    EXPECT_EQ(drawn.pixel(10, 5) & 0xffffff, 0xffffffu);

    // After this the next grab calls OnDraw again: the red line gives way to white and the black
    // one returns.
    view.InvalidateRect(true);
    QImage repainted = view.grab().toImage();
    EXPECT_EQ(painter.paints, 2);
    EXPECT_EQ(repainted.pixel(10, 20) & 0xffffff, 0xffffffu);
    EXPECT_EQ(repainted.pixel(10, 5) & 0xffffff, 0u);
}
