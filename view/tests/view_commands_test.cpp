/*
 * Drives the view's commands against a recording window and scripted dialogs, and checks what they
 * draw, report, write to disk and leave in the view's fields. Load goes through the PNT command,
 * paints once and then forgets the drawing calls, so after it window.calls holds only what the
 * command under test drew. A file dialog's answer has to be scripted before the command that opens
 * the dialog runs. Expected pictures come from a separate triangulation or from triangle counts
 * known in advance, and repaints are dispatched by hand.
 */
#include <delmesh/view/resources.h>
#include <delmesh/view/tests/view_fixture.h>
#include <delmesh/view/screen_coord.h>
#include <delmesh/commands/triangulate.h>

namespace delmesh {

namespace {

// The points span 0..12 by 0..20. Their hull has four corners, (0, 0), (10, 0), (12, 18) and (0,
// 20), and three points lie inside. The Vexa test takes its triangle count from this shape, so a
// changed point may change that count.
const std::vector<std::pair<double, double>> SCATTER = {{0, 0}, {10, 0}, {0, 20}, {7, 9}, {3, 14}, {12, 18}, {5, 3}};

}  // namespace

TEST_F(ViewTest, CommandsThatNeedPointsRefuseAnEmptySet)
{
    // No Load comes first, so the set is empty and contextsTaken has to stay 0 through the whole
    // loop: each command must refuse before it takes a device context or opens a result dialog.
    for (int id : {ID_EXECUTE_VEXA, ID_CPU_VEXA, ID_CPU_SWEEP}) {
        dialogs.messages.clear();
        EXPECT_TRUE(view->OnCommand(id));
        ASSERT_EQ(dialogs.messages.size(), 1u) << id;
        EXPECT_EQ(dialogs.messages[0].text, POINTS_NOT_LOADED);
        EXPECT_EQ(dialogs.messages[0].style, MESSAGE_OK);
        EXPECT_EQ(window.contextsTaken, 0) << id;
        EXPECT_TRUE(dialogs.dialogs.empty()) << id;
        EXPECT_EQ(view->points.count, 0);
        EXPECT_EQ(view->drawPoints, 0);
    }
    // The fixture gives each test a fresh folder, so a report found here could only come from one
    // of the refused commands.
    EXPECT_FALSE(std::filesystem::exists("triangSweep.cpu"));
    EXPECT_FALSE(std::filesystem::exists("triangulationF.cpu"));
}

TEST_F(ViewTest, SweepOnAnEmptySetClearsTheAreaAndDrawsNothing)
{
    // Unlike the commands above, the sweep accepts an empty set without a message. It still reads
    // the frame and fills it, then finds no triangle to draw.
    view->OnExecuteSweep();
    ASSERT_EQ(window.calls.size(), 3u);  // the fill, then the red pen selected and put back
    EXPECT_EQ(window.calls[0].kind, DrawCall::FillRect);
    EXPECT_EQ(window.calls[0].rect, FRAME);
    EXPECT_EQ(window.calls[0].brush.colour, DEFAULT_BACKGROUND);
    EXPECT_TRUE(CallsOf(DrawCall::LineTo).empty());
    EXPECT_EQ(view->drawArea, FRAME);
    EXPECT_EQ(window.contextsReleased, window.contextsTaken);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(ViewTest, ExecuteSweepDrawsOneRedOutlinePerTriangleWhereScreenCoordPutsIt)
{
    Load(SCATTER);
    view->OnExecuteSweep();

    // The same triangulation, run apart from the view, says what to expect.
    const PointSet& p = view->points;
    // The command must leave the points in their order, and equal input must give equal records,
    // because moves[t] is matched with records[t] by position further down.
    const SweepResult result = RunSweep(p);
    const MeshView mesh = result.Mesh();
    ASSERT_GT(mesh.triangleCount, 0);

    ASSERT_EQ(window.calls.front().kind, DrawCall::FillRect);
    std::vector<DrawCall> moves = CallsOf(DrawCall::MoveTo);
    std::vector<DrawCall> lines = CallsOf(DrawCall::LineTo);
    ASSERT_EQ(moves.size(), static_cast<size_t>(mesh.triangleCount));
    ASSERT_EQ(lines.size(), 3u * mesh.triangleCount);
    // Pixel y grows downwards while the points' y grows upwards, so y is scaled to the frame's
    // height and then subtracted from its bottom edge.
    auto pixel = [&](int32_t v) {
        return PixelPoint{ScreenCoord(mesh.x[v], p.minX, p.maxX - p.minX, FRAME.right),
                          FRAME.bottom - ScreenCoord(mesh.y[v], p.minY, p.maxY - p.minY, FRAME.bottom)};
    };
    for (int32_t t = 0; t < mesh.triangleCount; ++t) {
        const TriangleRecord& r = mesh.records[t];
        PixelPoint expected[4] = {pixel(r.i), pixel(r.j), pixel(r.k), pixel(r.i)};
        EXPECT_EQ(moves[t].points[0].x, expected[0].x);
        EXPECT_EQ(moves[t].points[0].y, expected[0].y);
        EXPECT_EQ(moves[t].pen, (Pen{PenStyle::Solid, 1, RED}));
        for (int e = 0; e < 3; ++e) {
            const DrawCall& line = lines[3 * t + e];
            EXPECT_EQ(line.points[0].x, expected[e + 1].x) << "triangle " << t << " line " << e;
            EXPECT_EQ(line.points[0].y, expected[e + 1].y) << "triangle " << t << " line " << e;
            EXPECT_EQ(line.pen.colour, RED);
        }
    }
    EXPECT_EQ(window.contextsReleasedDirty, 0) << "the red pen was not put back";
    EXPECT_EQ(window.contextsReleased, window.contextsTaken);

    // The triangles are kept: the next repaint draws them again, not the
    // crosses.
    window.calls.clear();
    // The recorder was just cleared, so the count below covers the repaint alone. Crosses would
    // give 2 * 7 = 14 lines instead of three per triangle.
    window.InvalidateRect(true);
    window.DispatchPaint(*view);
    EXPECT_EQ(CallsOf(DrawCall::LineTo).size(), 3u * static_cast<size_t>(mesh.triangleCount));
}

TEST_F(ViewTest, ExecuteVexaFillsGreenTrianglesInsideTheHullAndCrossesTheKeptPoints)
{
    Load(SCATTER);
    view->OnExecuteVexa();
    std::vector<DrawCall> polygons = CallsOf(DrawCall::Polygon);
    // Seven points in general position, hull of four: 2n - h - 2 triangles.
    EXPECT_EQ(polygons.size(), 2u * SCATTER.size() - 4 - 2);
    for (const DrawCall& polygon : polygons) {
        ASSERT_EQ(polygon.points.size(), 3u);
        EXPECT_EQ(polygon.brush.colour, GREEN);
        EXPECT_EQ(polygon.pen.colour, RED);
        // A corner beyond the frame would belong to a triangle that reaches outside the points'
        // box, which the finished mesh must not contain.
        for (PixelPoint corner : polygon.points) {
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, FRAME.right);
            EXPECT_GE(corner.y, 0);
            EXPECT_LE(corner.y, FRAME.bottom);
        }
    }
    EXPECT_EQ(CallsOf(DrawCall::LineTo).size(), 2u * SCATTER.size()) << "one cross per point";
    EXPECT_EQ(window.contextsReleasedDirty, 0);
    // The field is 0 here although the repaint below still draws the crosses, so they do not
    // depend on it once a Vexa mesh is on show.
    EXPECT_EQ(view->drawPoints, 0);

    window.calls.clear();
    window.InvalidateRect(true);
    window.DispatchPaint(*view);
    EXPECT_EQ(CallsOf(DrawCall::Polygon).size(), polygons.size()) << "a repaint draws the triangles again";
    EXPECT_EQ(CallsOf(DrawCall::LineTo).size(), 2u * SCATTER.size()) << "and the crosses";
}

TEST_F(ViewTest, EachCommandChangesTheStateItShould)
{
    // What each command leaves of the view's fields, starting from a load.
    struct Case {
        int id;
        // True when the command puts a new set in place of the loaded one; otherwise the same
        // points must remain, in any order.
        bool pointsReplaced;
        // True when the box must be exactly -100..100 on both axes, with no margin added;
        // otherwise the loaded box must survive.
        bool boxIsStressBox;
        int drawPointsAfter;
        // True when the command stores the window's frame in drawArea, replacing the marker
        // rectangle set before the call.
        bool readsDrawArea;
    };
    const Case cases[] = {
        {ID_EXECUTE_VEXA, false, false, 0, true},  {ID_CPU_VEXA, false, false, 0, false},
        {ID_EXECUTE_SWEEP, false, false, 1, true}, {ID_DO_CLUSTERING, false, false, 1, true},
        {ID_CPU_SWEEP, false, false, 0, false},    {ID_EXECUTE_AND_STORE, false, false, 1, false},
        {ID_STRESS_RUN, true, true, 1, false},     {ID_GENERATE_POINTS, true, true, 1, true},
    };
    view->settings.stressPasses = 3;
    // This must differ from the seven points of SCATTER, because a replaced set is recognised by
    // its count alone.
    view->settings.generateCount = 100;
    for (const Case& c : cases) {
        // Loading again in each round undoes the previous command: it brings back the seven
        // points, their box and drawPoints = 1.
        Load(SCATTER);
        PointSet before = view->points;
        // No frame has these values, so a command that reads the frame shows up. The marker must
        // follow Load, because a load sets drawArea to the frame itself.
        view->drawArea = PixelRect{-1, -1, -1, -1};
        if (c.id == ID_GENERATE_POINTS) dialogs.AnswerFileDialog("generated.pnt");
        ASSERT_TRUE(view->OnCommand(c.id));
        dialogs.fileRequests.clear();
        const PointSet& after = view->points;
        SCOPED_TRACE(c.id);
        if (c.pointsReplaced) {
            EXPECT_NE(after.count, before.count);
        } else {
            // Only the order may change (the Vexa shuffle).
            ASSERT_EQ(after.count, before.count);
            std::vector<std::pair<double, double>> a, b;
            for (int32_t i = 0; i < after.count; ++i) {
                a.emplace_back(after.xs[i], after.ys[i]);
                b.emplace_back(before.xs[i], before.ys[i]);
            }
            // Sorting makes the comparison blind to order, while the pairs still tie each x to its
            // y: a shuffle that moved xs and ys differently would fail.
            std::sort(a.begin(), a.end());
            std::sort(b.begin(), b.end());
            EXPECT_EQ(a, b);
        }
        if (c.boxIsStressBox) {
            EXPECT_EQ(after.minX, -100.0);
            EXPECT_EQ(after.minY, -100.0);
            EXPECT_EQ(after.maxX, 100.0);
            EXPECT_EQ(after.maxY, 100.0);
        } else {
            EXPECT_EQ(after.minX, before.minX);
            EXPECT_EQ(after.maxX, before.maxX);
            EXPECT_EQ(after.minY, before.minY);
            EXPECT_EQ(after.maxY, before.maxY);
        }
        EXPECT_EQ(view->drawPoints, c.drawPointsAfter);
        // Both sides are bools, so this checks both ways: a command listed with false fails if it
        // does set drawArea to the frame.
        EXPECT_EQ(view->drawArea == FRAME, c.readsDrawArea);
        EXPECT_FALSE(dialogs.WarningShown());
    }
}

TEST_F(ViewTest, ALoadReadsTheFileSetsTheBoxWithItsMarginAndAsksForARepaint)
{
    WriteText("three.dat", "3\n0 0\n10 0\n0 20\n");
    dialogs.AnswerFileDialog("three.dat");
    view->OnLoadDat();
    ASSERT_EQ(dialogs.fileRequests.size(), 1u);
    const FileDialogRequest& request = dialogs.fileRequests[0];
    EXPECT_EQ(request.kind, FileDialogKind::Open);
    EXPECT_EQ(request.defaultExtension, "dat");
    EXPECT_EQ(request.fileName, "input");
    EXPECT_EQ(request.filter, "2D Points (*.dat)|*.dat");
    EXPECT_EQ(request.flags, FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT);

    const PointSet& p = view->points;
    EXPECT_EQ(p.count, 3);
    // The margin is 1% of the extent on each side: the width 10 gives 0.1, so -0.1..10.1, and the
    // height 20 gives 0.2, so -0.2..20.2.
    EXPECT_DOUBLE_EQ(p.minX, -0.1);
    EXPECT_DOUBLE_EQ(p.maxX, 10.1);
    EXPECT_DOUBLE_EQ(p.minY, -0.2);
    EXPECT_DOUBLE_EQ(p.maxY, 20.2);
    EXPECT_EQ(view->drawPoints, 1);
    EXPECT_EQ(view->drawArea, FRAME);
    // These two are read before DispatchPaint, while the repaint that the load asked for is still
    // waiting.
    EXPECT_EQ(window.invalidations, 1);
    EXPECT_TRUE(window.erasePending);

    window.calls.clear();
    window.DispatchPaint(*view);
    EXPECT_EQ(CallsOf(DrawCall::MoveTo).size(), 6u) << "two strokes per cross";
}

TEST_F(ViewTest, ACancelledLoadChangesNothing)
{
    Load(SCATTER);
    PointSet before = view->points;
    // Load has already painted, so the count is compared with its value at this point and not with
    // 0.
    int contexts = window.contextsTaken;
    dialogs.CancelFileDialog();
    view->OnLoadPnt();
    EXPECT_EQ(view->points.count, before.count);
    EXPECT_EQ(view->points.xs, before.xs);
    EXPECT_EQ(view->points.minX, before.minX);
    EXPECT_EQ(view->points.maxY, before.maxY);
    EXPECT_EQ(view->drawPoints, 1);
    EXPECT_EQ(window.contextsTaken, contexts);
}

TEST_F(ViewTest, AFailedLoadSaysWhyAndKeepsThePointsWithTheirBox)
{
    // A null text means the file is never written. The second file announces three points and
    // holds two, and the third has a letter where a coordinate belongs.
    const struct {
        const char* file;
        const char* text;
        const char* why;  // part of the message
    } cases[] = {
        {"missing.pnt", nullptr, "missing.pnt"},
        {"short.pnt", "3\n1, 2\n3, 4\n", "short.pnt"},
        {"letters.pnt", "2\n1, 2\nx, 4\n", "letters.pnt"},
    };
    Load(SCATTER);
    PointSet before = view->points;
    for (const auto& c : cases) {
        if (c.text) WriteText(c.file, c.text);
        dialogs.messages.clear();
        window.calls.clear();
        dialogs.AnswerFileDialog(c.file);
        view->OnLoadPnt();
        ASSERT_EQ(dialogs.messages.size(), 1u) << c.file;
        EXPECT_NE(dialogs.messages[0].text.find(c.why), std::string::npos) << dialogs.messages[0].text;
        EXPECT_EQ(dialogs.messages[0].style, MESSAGE_OK | MESSAGE_ICON_WARNING);
        EXPECT_EQ(view->points.count, before.count);
        EXPECT_EQ(view->points.xs, before.xs);
        EXPECT_EQ(view->points.minX, before.minX);
        EXPECT_EQ(view->points.maxY, before.maxY);
        EXPECT_EQ(view->drawPoints, 1);
        // The kept points come back at the next repaint instead of a blank area.
        ASSERT_TRUE(window.DispatchPaint(*view));
        EXPECT_EQ(CallsOf(DrawCall::LineTo).size(), 2u * SCATTER.size());
    }
}

// A wrong file picked after a long run must not cost the run.
TEST_F(ViewTest, AFailedLoadKeepsTheMeshOnShowAndSaysItWasRefused)
{
    Load(SCATTER);
    view->OnExecuteSweep();
    ASSERT_EQ(view->scene.content, Scene::Content::Mesh);
    const uint64_t generation = view->scene.generation;
    const int32_t triangles = view->scene.TriangleCount();
    // The literal is split because a hex escape takes every hex digit that follows, and the E of
    // ELF would be read as part of \x7f. The length 6 counts the bytes: one, then three letters,
    // then two.
    WriteText("binary.pnt", std::string("\x7f"
                                        "ELF\x02\x01",
                                        6));
    dialogs.AnswerFileDialog("binary.pnt");
    const std::optional<CommandOutcome> outcome = view->OnCommand(ID_LOAD_PNT);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->failed);
    EXPECT_EQ(view->scene.content, Scene::Content::Mesh);
    // An equal generation shows that the scene was left as it was, where equal triangle counts
    // alone could hide a rebuilt mesh.
    EXPECT_EQ(view->scene.generation, generation);
    EXPECT_EQ(view->scene.TriangleCount(), triangles);
    EXPECT_EQ(dialogs.messages.size(), 1u);
}

TEST_F(ViewTest, ExecuteAndStoreWritesOutputTrnAndLeavesTheViewAlone)
{
    Load({{0, 0}, {10, 1}, {0, 20}});
    int contexts = window.contextsTaken;
    view->drawArea = PixelRect{-1, -1, -1, -1};
    view->OnExecuteAndStore();
    std::string text = ReadText("Output.trn");
    const std::string points =
        "3 \n"
        "0, 0.000000, 0.000000 \n"
        "1, 10.000000, 1.000000 \n"
        "2, 0.000000, 20.000000 \n"
        "1 \n";
    // This has to be an ASSERT: if the text were shorter than the expected block, the substr call
    // on the next line would throw.
    ASSERT_EQ(text.substr(0, points.size()), points);
    std::string triangle = text.substr(points.size());
    // Clockwise with y up, in any rotation.
    EXPECT_TRUE(triangle == "0, 2, 1 \n" || triangle == "2, 1, 0 \n" || triangle == "1, 0, 2 \n") << triangle;
    EXPECT_EQ(window.contextsTaken, contexts) << "nothing is drawn";
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(view->drawArea, (PixelRect{-1, -1, -1, -1}));
}

TEST_F(ViewTest, ExecuteAndStoreReportsAnOutputFileItCannotCreate)
{
    Load({{0, 0}, {10, 0}, {0, 20}});
    // A folder that already has the output's name makes opening the file fail.
    std::filesystem::create_directory("Output.trn");
    view->OnExecuteAndStore();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_NE(dialogs.messages[0].text.find("Output.trn"), std::string::npos) << dialogs.messages[0].text;
    EXPECT_EQ(dialogs.messages[0].style & MESSAGE_ICON_WARNING, MESSAGE_ICON_WARNING);
}

TEST_F(ViewTest, ClusteringDrawsOnlyTrianglesWhoseEdgesAreAllShort)
{
    // d is 5% of the box width (margin included). Spacing 1 on a lattice 0..30
    // gives a width of 30.6 and d = 1.53: every lattice triangle (legs 1,
    // diagonal 1.41) is short. Spacing 2 on 0..60: d = 3.06 > 2.83, short too;
    // a lattice of 3 x 3 with spacing 10: d = 1.02, nothing is short.
    struct Case {
        int n;
        double spacing;
        bool drawsAll;
    };
    for (const Case& c : {Case{31, 1.0, true}, Case{3, 10.0, false}}) {
        Load(Lattice(c.n, c.spacing));
        view->OnDoClustering();
        // Each of the (n - 1) * (n - 1) lattice squares is cut into two triangles: 2 * 30 * 30 =
        // 1800 for n = 31. For n = 3 there are 8, and none may be drawn.
        size_t triangles = 2u * (c.n - 1) * (c.n - 1);
        EXPECT_EQ(CallsOf(DrawCall::MoveTo).size(), c.drawsAll ? triangles : 0u) << c.n;
        for (const DrawCall& line : CallsOf(DrawCall::LineTo)) EXPECT_EQ(line.pen.colour, BLACK);
        EXPECT_EQ(window.contextsReleasedDirty, 0);
    }
}

TEST_F(ViewTest, ClusteringKeepsTwoDistantGroupsApart)
{
    std::vector<std::pair<double, double>> pts;
    for (auto& p : Lattice(4, 0.5)) pts.push_back(p);
    // The groups cover 0..1.5 and 100..101.5 on both axes. With the margin the box is 103.53 wide,
    // so d is about 5.18: the lattice edges, at most 0.71 long, are short, and an edge between the
    // groups, at least 139 long, is not.
    for (auto& p : Lattice(4, 0.5)) pts.emplace_back(p.first + 100, p.second + 100);
    Load(pts);
    view->OnDoClustering();
    const PointSet& box = view->points;
    // The pixel column of x = 50, in the empty stretch between the groups, tells which group a
    // drawn corner belongs to.
    int mid = ScreenCoord(50, box.minX, box.maxX - box.minX, FRAME.right);
    std::vector<DrawCall> moves = CallsOf(DrawCall::MoveTo);
    std::vector<DrawCall> lines = CallsOf(DrawCall::LineTo);
    ASSERT_EQ(lines.size(), 3 * moves.size());
    size_t left = 0, right = 0;
    for (size_t t = 0; t < moves.size(); ++t) {
        bool isLeft = moves[t].points[0].x < mid;
        (isLeft ? left : right)++;
        for (size_t e = 0; e < 3; ++e)
            EXPECT_EQ(lines[3 * t + e].points[0].x < mid, isLeft) << "a line joins the groups";
    }
    // Each group is a 4 x 4 lattice: 2 * 3 * 3 = 18 triangles.
    EXPECT_EQ(left, 18u);
    EXPECT_EQ(right, 18u);
}

TEST_F(ViewTest, EveryHostileInputIsRefusedWithItsReasonAndThePointsStay)
{
    Load(SCATTER);
    PointSet before = view->points;
    std::ifstream table(std::string(DELMESH_HOSTILE_INPUTS) + "/refusals.txt");
    ASSERT_TRUE(table) << "no refusals table";
    std::string row;
    int rows = 0;
    while (std::getline(table, row)) {
        // A row holds a file name relative to the folder, a tab, and text that the message must
        // contain. Empty rows and rows starting with # are skipped.
        if (row.empty() || row[0] == '#') continue;
        size_t tab = row.find('\t');
        ASSERT_NE(tab, std::string::npos) << row;
        std::string path = std::string(DELMESH_HOSTILE_INPUTS) + "/" + row.substr(0, tab);
        std::string reason = row.substr(tab + 1);
        bool dat = path.size() > 4 && path.compare(path.size() - 4, 4, ".dat") == 0;
        dialogs.messages.clear();
        dialogs.AnswerFileDialog(path);
        // The two formats are read by different commands, so the file's ending picks the handler.
        dat ? view->OnLoadDat() : view->OnLoadPnt();
        ASSERT_EQ(dialogs.messages.size(), 1u) << path;
        const std::string& text = dialogs.messages[0].text;
        EXPECT_NE(text.find(path + ": "), std::string::npos) << text;
        EXPECT_NE(text.find(reason), std::string::npos) << text;
        EXPECT_EQ(view->points.count, before.count) << path;
        EXPECT_EQ(view->points.xs, before.xs) << path;
        EXPECT_EQ(view->points.minX, before.minX) << path;
        EXPECT_EQ(view->drawPoints, 1) << path;
        ++rows;
    }
    // Without this, a table with no usable rows would pass without having tried a single file.
    EXPECT_GT(rows, 0);
}

}  // namespace delmesh
