#include <QFile>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTest>
#include <QXmlStreamReader>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include <delmesh/commands/load_points.h>
#include <delmesh/commands/mesh_to_file.h>
#include <delmesh/commands/tests/mesh_file_readers.h>
#include <delmesh/gui/file_menu_additions.h>
#include "workbench_fixture.h"

namespace delmesh {

TEST_F(WorkbenchTest, ExportViewWritesTheWindowsPixelsAsPngAndItsStrokesAsSvg)
{
    LoadPoints(10);
    Choose("Triangulation", "Execute_Vexa");
    Choose("&View", "&Voronoi");
    // Zooming takes the view off its fit, so an export that drew the scene at the fit would differ
    // from the window.
    QTest::keyClick(&Frame(), Qt::Key_Plus);
    QTest::keyClick(&Frame(), Qt::Key_Right);

    app->Dialogs().AnswerFileDialog((folder / "view.png").string());
    Choose("&File", "Export &View...");
    const QImage png((folder / "view.png").c_str());
    ASSERT_FALSE(png.isNull());
    // QImage compares formats as well as pixels, so both sides are brought to one format first.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), ViewPixels().convertToFormat(QImage::Format_RGB32));

    app->Dialogs().AnswerFileDialog((folder / "view.svg").string());
    Choose("&File", "Export &View...");
    QFile svg((folder / "view.svg").c_str());
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&svg);
    while (!xml.atEnd()) xml.readNext();
    // The loop above also ends at the first malformed token, so reaching its end does not yet
    // prove that the XML is well formed.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    QSvgRenderer renderer(QString::fromStdString((folder / "view.svg").string()));
    ASSERT_TRUE(renderer.isValid());
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), Frame().ViewWindow().size()));
    const std::string text = FileText((folder / "view.svg").string());
    // A valid SVG could still be empty; the colours show that strokes were written.
    for (const char* colour : {"#ff0000", "#00ff00", "#0000ff"})
        EXPECT_NE(text.find(colour), std::string::npos) << colour;
    EXPECT_TRUE(answerer.unexpected.empty());
}

TEST_F(WorkbenchTest, ExportViewRefusesAFormatItCannotWriteAndLeavesNoFile)
{
    LoadPoints(4);
    ShownMessage shown;
    answerer.Expect(PressOk(shown));
    app->Dialogs().AnswerFileDialog((folder / "view.bmp").string());
    Choose("&File", "Export &View...");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_TRUE(shown.text.contains("view.bmp")) << shown.text.toStdString();
    // Not even an empty file may stay behind from an attempt to open it.
    EXPECT_FALSE(std::filesystem::exists(folder / "view.bmp"));

    // A folder that is not there: named, and nothing written.
    answerer.Expect(PressOk(shown));
    app->Dialogs().AnswerFileDialog((folder / "missing" / "view.png").string());
    Choose("&File", "Export &View...");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_TRUE(shown.text.contains("missing/view.png")) << shown.text.toStdString();
}

// A pipe is written in place, as the command line's writers write one:
// renaming a temporary file over it replaced the FIFO (and, as root,
// /dev/full) with a file.
TEST_F(WorkbenchTest, ExportViewWritesIntoAPipeInPlace)
{
    LoadPoints(4);
    const std::filesystem::path fifo = folder / "view.png";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string read;
    std::thread reader([&] {
        std::ifstream in(fifo, std::ios::binary);
        read.assign(std::istreambuf_iterator<char>(in), {});
    });
    app->Dialogs().AnswerFileDialog(fifo.string());
    Choose("&File", "Export &View...");
    if (!std::filesystem::is_fifo(fifo)) {
        // The reader waits on the pipe renamed over, which nothing opens.
        reader.detach();
        FAIL() << "the FIFO was replaced by a file";
    }
    reader.join();
    EXPECT_EQ(read.substr(1, 3), "PNG");
}

TEST_F(WorkbenchTest, ExportMeshWritesWhatTheCommandLineWritesForTheSameRun)
{
    // Heights in the third column, to ride along to the files, and one
    // point given twice: its copy is a vertex of no triangle.
    {
        std::ofstream out("survey.xyz");
        out << "x y z\n";
        for (int i = 0; i < 9; ++i)
            for (int j = 0; j < 9; ++j)
                out << i * 3 + j * 0.29 << " " << j * 3 + i * 0.17 << " " << i * 100 + j << "\n";
        out << 3 + 0.29 << " " << 3 + 0.17 << " " << 999 << "\n";
    }
    const std::string input = (folder / "survey.xyz").string();

    struct Case {
        const char* item;
        MeshAlgorithm algorithm;
        const char* file;
    };
    const Case cases[] = {
        {"Execute_Sweep", MeshAlgorithm::Sweep, "sweep.obj"},
        {"Execute_Vexa", MeshAlgorithm::Vexa, "vexa.ply"},
        {"Execute_Vexa", MeshAlgorithm::Vexa, "vexa.node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Loaded afresh each time: the Vexa triangulation leaves the loaded
        // points in its shuffled order, which the next run then starts from.
        ASSERT_TRUE(app->OpenDocumentFile(input));
        Choose("Triangulation", c.item);
        const std::string shown = (folder / c.file).string(),
                          expected = (folder / ("cli-" + std::string(c.file))).string();
        app->Dialogs().AnswerFileDialog(shown);
        Choose("&File", "Export &Mesh...");
        PointSet points;
        ASSERT_FALSE(delmesh::LoadPoints(points, input, PointFormatForPath(input)));
        MeshWritten written;
        // The test workbench seeds the Vexa shuffle with 4321.
        ASSERT_FALSE(MeshToFile(points, c.algorithm, 4321u, expected, {}, written));
        EXPECT_EQ(FileText(shown), FileText(expected));
        ReleasePoints(points);
    }
    EXPECT_EQ(FileText(WithExtension((folder / "vexa.node").string(), ".ele")),
              FileText(WithExtension((folder / "cli-vexa.node").string(), ".ele")));

    // Read back: every input point in input order with its height.
    const MeshReadBack back = ReadObjBack((folder / "sweep.obj").string());
    ASSERT_TRUE(back.fault.empty()) << back.fault;
    ASSERT_EQ(back.xs.size(), 82u);
    EXPECT_EQ(back.zs[10], 101.0);
    EXPECT_EQ(back.xs[10], 3 + 0.29);
    EXPECT_EQ(back.zs[81], 999.0);
    EXPECT_EQ(back.xs[81], 3 + 0.29);
    std::set<int32_t> used;
    for (const auto& face : back.faces) used.insert(face.begin(), face.end());
    EXPECT_EQ(used.count(10) + used.count(81), 1u) << "one of the two is the vertex, the other its copy";
    EXPECT_EQ(back.faces.size(), static_cast<size_t>(app->View().scene.TriangleCount()));
    EXPECT_TRUE(answerer.unexpected.empty());
}

TEST_F(WorkbenchTest, ExportMeshWithoutAResultSaysSoAndAsksForNoFile)
{
    ShownMessage noPoints, noMesh;
    // The order separates the two refusals: at first there are no points, and after LoadPoints(4)
    // only the mesh is lacking.
    answerer.Expect(PressOk(noPoints));
    Choose("&File", "Export &Mesh...");
    LoadPoints(4);
    answerer.Expect(PressOk(noMesh));
    Choose("&File", "Export &Mesh...");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_EQ(noPoints.text, POINTS_NOT_LOADED);
    EXPECT_EQ(noMesh.text, NO_MESH_TO_EXPORT);
    EXPECT_EQ(app->Dialogs().fileRequests.size(), 1u) << "only the load asked for a file";
}

// A result of millions of triangles takes seconds to write: the export runs
// as the commands' work does, on the worker with its progress shown, and the
// status bar then names the file written.
TEST_F(WorkbenchTest, ExportMeshRunsOnTheWorkerAndNamesTheFileWritten)
{
    LoadPoints(10);
    Choose("Triangulation", "Execute_Sweep");
    bool onWorker = false;
    QString statusWhileWriting;
    // Keeps the callback already installed, so that the replacement can pass each call on and the
    // application still hears of it.
    const auto working = app->Worker().workingChanged;
    app->Worker().workingChanged = [&](bool on) {
        working(on);
        // The call that ends the work must not overwrite the status recorded at its start.
        if (!on) return;
        onWorker = true;
        statusWhileWriting = app->Status().Text();
    };
    const std::string path = (folder / "mesh.obj").string();
    app->Dialogs().AnswerFileDialog(path);
    Choose("&File", "Export &Mesh...");
    EXPECT_TRUE(onWorker);
    EXPECT_TRUE(statusWhileWriting.contains("Export Mesh: working")) << statusWhileWriting.toStdString();
    // Read after the command has ended: the last phase set stays in place.
    EXPECT_EQ(app->View().progress.phase.load(), WorkPhase::Writing);
    EXPECT_TRUE(std::filesystem::exists(path));
    const QString status = app->Status().Text();
    EXPECT_TRUE(status.contains("Export Mesh: ")) << status.toStdString();
    EXPECT_TRUE(status.contains(QString::fromStdString(", wrote " + path))) << status.toStdString();

    // A file that cannot be written is named and reported, not as written.
    ShownMessage shown;
    answerer.Expect(PressOk(shown));
    app->Dialogs().AnswerFileDialog((folder / "missing" / "mesh.obj").string());
    Choose("&File", "Export &Mesh...");
    EXPECT_TRUE(answerer.AllAnswered());
    EXPECT_TRUE(shown.text.contains("missing/mesh.obj")) << shown.text.toStdString();
    // The successful export left this word in the status bar, so its absence shows that the failed
    // one replaced the text.
    EXPECT_FALSE(app->Status().Text().contains("wrote")) << app->Status().Text().toStdString();
    EXPECT_TRUE(answerer.unexpected.empty());
}

// The view's SVG: each edge once, at full precision, in the view's pixels
// with a one-unit stroke and no scaling, so every renderer draws one-pixel
// lines.
TEST_F(WorkbenchTest, ExportViewSvgDrawsEachEdgeOnceAtFullPrecisionOnePixelWide)
{
    LoadPoints(4);
    Choose("Triangulation", "Execute_Sweep");
    const std::string path = (folder / "view.svg").string();
    app->Dialogs().AnswerFileDialog(path);
    Choose("&File", "Export &View...");
    const QString text = QString::fromStdString(FileText(path));
    EXPECT_FALSE(text.contains("vector-effect"));
    EXPECT_FALSE(text.contains("transform"));
    const QSize size = Frame().ViewWindow().size();
    // arg() replaces every occurrence of its marker, so the viewBox gets the same numbers as the
    // width and height, and one SVG unit is one view pixel.
    EXPECT_TRUE(text.contains(
        QString("width=\"%1\" height=\"%2\" viewBox=\"0 0 %1 %2\"").arg(size.width()).arg(size.height())));

    // The red strokes: one path of segments.
    const QRegularExpression red("stroke=\"#ff0000\" stroke-width=\"1\"[^>]* d=\"([^\"]*)\"");
    // Takes the path data of the first red stroke; the pattern depends on the order in which the
    // attributes are written.
    const QRegularExpressionMatch found = red.match(text);
    ASSERT_TRUE(found.hasMatch()) << text.toStdString();
    std::set<std::pair<QString, QString>> edges;
    int segments = 0;
    double length = 0;
    bool fractional = false;
    // Each piece is one segment: M10 20L30 40 yields the ends 10 20 and 30 40.
    for (const QString& move : found.captured(1).split('M', Qt::SkipEmptyParts)) {
        const QStringList ends = move.split('L');
        ASSERT_EQ(ends.size(), 2) << move.toStdString();
        const QStringList a = ends[0].split(' '), b = ends[1].split(' ');
        length += std::hypot(a[0].toDouble() - b[0].toDouble(), a[1].toDouble() - b[1].toDouble());
        fractional = fractional || ends[0].contains('.') || ends[1].contains('.');
        // Ordering the ends makes A to B and B to A the same edge. minmax returns references to
        // the trimmed temporaries, so the pair has to be copied into the set within this
        // statement.
        edges.insert(std::minmax(ends[0].trimmed(), ends[1].trimmed()));
        ++segments;
    }
    const Scene& scene = app->View().scene;
    int hull = 0;
    // A negative neighbour index marks a side on the hull.
    for (const TriangleRecord& t : scene.mesh.triangles) hull += (t.ij < 0) + (t.jk < 0) + (t.ki < 0);
    // Inner edges belong to two triangles and hull edges to one, so the sides add up to 3T = 2E -
    // H. Two triangles forming a square give (3 * 2 + 4) / 2 = 5 edges.
    EXPECT_EQ(segments, (3 * scene.TriangleCount() + hull) / 2) << "each edge once";
    EXPECT_EQ(static_cast<int>(edges.size()), segments) << "an edge drawn twice";
    EXPECT_TRUE(fractional) << "coordinates rounded to whole pixels";

    // Rendered by another renderer, the strokes cover about one pixel per
    // pixel of length.
    QSvgRenderer renderer(QString::fromStdString(path));
    ASSERT_TRUE(renderer.isValid());
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    int reddish = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Smoothing blends red into white: a half covered pixel is about 255, 128, 128 and
            // counts, while white fails on green and blue.
            if (c.red() > 128 && c.green() < 160 && c.blue() < 160) ++reddish;
        }
    // The range is wide because a diagonal touches fewer pixels than its length and a stroke lying
    // between two pixel rows colours both.
    EXPECT_GT(reddish, 0.5 * length);
    EXPECT_LT(reddish, 2.5 * length);
}

}  // namespace delmesh
