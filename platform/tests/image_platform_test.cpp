/*
 * Exercises the windowless side of the platform: an image that stands in for a window, and dialogs
 * that answer from a script and print what they would show. The window tests draw through a device
 * context, give it back and then read single pixels or the saved file. The dialog tests queue
 * answers or capture the printed streams and compare them with exact text.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <filesystem>

#include <delmesh/platform/image/scripted_dialogs.h>
#include <delmesh/platform/image/image_window.h>

namespace delmesh {

namespace {

// Drops the alpha channel, so pixels compare directly with the platform's colour constants.
Colour PixelAt(const QImage& image, int x, int y)
{
    QRgb p = image.pixel(x, y);
    return Colour{static_cast<uint8_t>(qRed(p)), static_cast<uint8_t>(qGreen(p)), static_cast<uint8_t>(qBlue(p))};
}

// Draws one horizontal line from x 5 to 15 at y 10 without selecting a pen, so its colour shows
// which pen a fresh context has.
struct CrossPainter : PaintClient {
    int paints = 0;
    void OnDraw(DeviceContext& dc) override
    {
        ++paints;
        dc.MoveTo(5, 10);
        dc.LineTo(15, 10);
    }
};

}  // namespace

// Selecting a pen or brush returns the one it replaces, which the test uses both to check the
// defaults and to restore them before the release.
TEST(ImageWindow, LinesAndPolygonsLandOnTheirPixels)
{
    ImageWindow window(40, 30);
    EXPECT_EQ(window.GetParentClientRect(), (PixelRect{0, 0, 40, 30}));
    std::unique_ptr<DeviceContext> dc = window.GetDC();
    Pen previousPen = dc->SelectPen(Pen{PenStyle::Solid, 1, RED});
    EXPECT_EQ(previousPen, DEFAULT_PEN);
    dc->MoveTo(2, 3);
    dc->LineTo(12, 3);
    Brush previousBrush = dc->SelectBrush(Brush{GREEN});
    EXPECT_EQ(previousBrush, DEFAULT_BRUSH);
    // The slanted edge runs from (38, 5) to (20, 25). At y 9 it lies near x 34, so (24, 9) is
    // inside; at y 20 it lies near x 24, so (36, 20) is outside.
    PixelPoint triangle[] = {{20, 5}, {38, 5}, {20, 25}};
    dc->Polygon(triangle, 3);
    dc->SelectPen(previousPen);
    dc->SelectBrush(previousBrush);
    window.ReleaseDC(std::move(dc));

    const struct {
        int x, y;
        Colour colour;
        const char* what;
    } probes[] = {
        {7, 3, RED, "on the line"},
        {7, 4, WHITE, "beside the line"},
        {20, 15, RED, "the triangle's outline, in the pen"},
        {24, 9, GREEN, "inside the triangle, in the brush"},
        {36, 20, WHITE, "outside the triangle"},
    };
    for (const auto& probe : probes) EXPECT_EQ(PixelAt(window.Image(), probe.x, probe.y), probe.colour) << probe.what;
}

TEST(ImageWindow, PaintsOnlyWhenInvalidatedAndErasesFirst)
{
    ImageWindow window(20, 20);
    CrossPainter painter;
    // A new window has nothing pending, so there is no paint until it is invalidated.
    EXPECT_FALSE(window.DispatchPaint(painter));
    {
        std::unique_ptr<DeviceContext> dc = window.GetDC();
        // Blackened first, so that white in the corner later can only come from the erase.
        dc->FillRect({0, 0, 20, 20}, Brush{BLACK});
        window.ReleaseDC(std::move(dc));
    }
    window.InvalidateRect(true);
    EXPECT_TRUE(window.DispatchPaint(painter));
    // The first dispatch used up the invalidation, so the second must not call the painter again.
    EXPECT_FALSE(window.DispatchPaint(painter));
    EXPECT_EQ(painter.paints, 1);
    EXPECT_EQ(PixelAt(window.Image(), 0, 0), WHITE) << "erased before the paint";
    EXPECT_EQ(PixelAt(window.Image(), 10, 10), BLACK) << "the paint drew with the default pen";
}

TEST(ImageWindow, SavesAPngAndReportsAFileItCannotWrite)
{
    ImageWindow window(8, 6);
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "delmesh_headless_test";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "image.png").string();
    std::string error;
    ASSERT_TRUE(window.SavePng(path, &error)) << error;
    QImage back(QString::fromStdString(path));
    EXPECT_EQ(back.width(), 8);
    EXPECT_EQ(back.height(), 6);

    // The folder in between is never created, so the write has to fail, and the message must name
    // the full path.
    std::string missing = (dir / "no_such_folder" / "image.png").string();
    EXPECT_FALSE(window.SavePng(missing, &error));
    EXPECT_NE(error.find(missing), std::string::npos) << error;
    std::filesystem::remove_all(dir);
}

namespace {
// A dialog with one figure to fill in. The order of its controls matters to the printing test:
// "Count" stands directly before the edit and is printed as its label, while "Heading" gets a line
// of its own.
struct FilledDialog : ModalDialog {
    DialogTemplate t{7,
                     "Dialog",
                     "MS Sans Serif",
                     8,
                     100,
                     100,
                     {{ControlKind::Static, ID_NONE, "Heading", 0, 0, 1, 1},
                      {ControlKind::Static, ID_NONE, "Count", 0, 0, 1, 1},
                      {ControlKind::Edit, 1002, "", 0, 0, 1, 1},
                      {ControlKind::DefaultButton, IDOK, "OK", 0, 0, 1, 1}}};
    const DialogTemplate& Template() const override { return t; }
    int OnInitDialog(DialogControls& controls) override
    {
        controls.SetDlgItemText(1002, "42");
        return 1;
    }
};
}  // namespace

TEST(ScriptedDialogs, AnswersFileDialogsInOrderThenCancels)
{
    ScriptedDialogs dialogs;
    dialogs.AnswerFileDialog("a.pnt");
    dialogs.CancelFileDialog();
    std::string path;
    FileDialogRequest request;
    EXPECT_TRUE(dialogs.RunFileDialog(request, path));
    EXPECT_EQ(path, "a.pnt");
    EXPECT_FALSE(dialogs.RunFileDialog(request, path));
    EXPECT_FALSE(dialogs.RunFileDialog(request, path)) << "no answer left: cancelled";
    // Each request is recorded, including the cancelled one and the one that found no answer left.
    EXPECT_EQ(dialogs.fileRequests.size(), 3u);
}

TEST(ScriptedDialogs, PrintsDialogsAndSendsWarningsToTheErrorStream)
{
    // Temporary files take the place of the two output streams, so that what was printed can be
    // read back.
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    ASSERT_TRUE(out && err);
    ScriptedDialogs dialogs(out, err, "delmesh: ");
    FilledDialog dialog;
    // Returns IDOK with nobody to press the button, after OnInitDialog has filled in the figure.
    EXPECT_EQ(dialogs.DoModal(dialog), IDOK);
    dialogs.MessageBox("Done");
    EXPECT_FALSE(dialogs.WarningShown());
    dialogs.MessageBox("bad.pnt: broken", MESSAGE_OK | MESSAGE_ICON_WARNING);
    EXPECT_TRUE(dialogs.WarningShown());

    // Rewinds, reads to the end in pieces of up to 256 bytes, and closes the file, so it can be
    // called just once for each stream.
    auto contents = [](std::FILE* f) {
        std::rewind(f);
        std::string s;
        char buffer[256];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) s.append(buffer, n);
        std::fclose(f);
        return s;
    };
    // The plain message goes out without the prefix, which the warning alone carries, and the
    // button's text is not printed.
    EXPECT_EQ(contents(out), "Heading\nCount: 42\nDone\n");
    EXPECT_EQ(contents(err), "delmesh: bad.pnt: broken\n");
    // Only the modal dialog is recorded here, not the two message boxes; its texts are kept by
    // control id.
    ASSERT_EQ(dialogs.dialogs.size(), 1u);
    EXPECT_EQ(dialogs.dialogs[0].items.at(1002), "42");
}

}  // namespace delmesh
