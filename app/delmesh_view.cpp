#include "app/delmesh_view.h"

#include "app/command_table.h"
#include "app/drawing.h"
#include "app/resources.h"
#include "results/clustering.h"
#include "results/sweep_output.h"

CDelmeshView::CDelmeshView(Window& window, Dialogs& dialogs, ViewSettings settings)
    : settings(std::move(settings)), window(window), dialogs(dialogs)
{
}

CDelmeshView::~CDelmeshView() { ReleasePoints(points); }

bool CDelmeshView::OnCommand(int id)
{
    for (const ViewCommand& command : ViewCommands()) {
        if (command.id == id) {
            (this->*command.handler)();
            return true;
        }
    }
    return false;
}

void CDelmeshView::ShowProblem(const std::string& text) { dialogs.MessageBox(text, MESSAGE_OK | MESSAGE_ICON_WARNING); }

std::unique_ptr<DeviceContext> CDelmeshView::ClearDrawArea()
{
    std::unique_ptr<DeviceContext> dc = window.GetDC();
    drawArea = window.GetParentClientRect();
    dc->FillRect(drawArea, Brush{dc->GetBkColor()});
    return dc;
}

void CDelmeshView::DrawPointCrosses(DeviceContext& dc)
{
    ::DrawPointCrosses(dc, points, drawArea.right, drawArea.bottom);
}

void CDelmeshView::OnDraw(DeviceContext& dc)
{
    if (points.drawPoints != 1) return;
    DrawPointCrosses(dc);
}

void CDelmeshView::OnLoadPnt() { LoadPointFile({"pnt", "2D Points (*.pnt)|*.pnt", PointFormat::Pnt}); }

void CDelmeshView::OnLoadDat() { LoadPointFile({"dat", "2D Points (*.dat)|*.dat", PointFormat::Dat}); }

void CDelmeshView::LoadPointFile(const LoadKind& kind)
{
    FileDialogRequest request;
    request.kind = FileDialogKind::Open;
    request.defaultExtension = kind.defaultExtension;
    request.fileName = "input";
    request.filter = kind.filter;
    request.flags = FILE_DIALOG_HIDE_READ_ONLY | FILE_DIALOG_OVERWRITE_PROMPT;
    std::string path;
    // A cancelled or failed load keeps the points, so it keeps their box as
    // well: points without their box can be neither drawn nor handed to the
    // Vexa triangulation, whose grid is laid over the box.
    if (!dialogs.RunFileDialog(request, path)) return;

    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    const double previousBox[] = {points.maxX, points.maxY, points.minX, points.minY};
    ResetBox(points);
    std::string error;
    if (ReadPointFile(points, path, kind.format, &error)) {
        points.drawPoints = 1;
    } else {
        points.maxX = previousBox[0];
        points.maxY = previousBox[1];
        points.minX = previousBox[2];
        points.minY = previousBox[3];
        ShowProblem(error);
    }
    // Either way the next paint shows what the view now holds, rather than
    // the cleared area.
    window.InvalidateRect(true);
    window.ReleaseDC(std::move(dc));
}

void CDelmeshView::RunSweep()
{
    int32_t firstPending = sweep.InitialiseSweep(points.count, points.xs.data(), points.ys.data());
    sweep.TriangulateSweep(firstPending);
}

void CDelmeshView::ShuffleForVexa()
{
    if (settings.seed) {
        Random15& random = SharedRandom();
        random.Seed(*settings.seed);
        VexaTriangulation::ShufflePoints(points.count, points.xs.data(), points.ys.data(), random);
    } else {
        VexaTriangulation::ShufflePoints(points.count, points.xs.data(), points.ys.data());
    }
}

void CDelmeshView::OnExecuteVexa()
{
    if (points.count == 0) {
        dialogs.MessageBox(POINTS_NOT_LOADED);
    } else {
        ShuffleForVexa();
        vexa.BuildVexa(points.count, points.xs.data(), points.ys.data(), points.minX, points.minY, points.maxX,
                       points.maxY);
        points.drawPoints = 0;
        std::unique_ptr<DeviceContext> dc = ClearDrawArea();
        vexa.TriangulateVexa();
        DrawGridTriangles(*dc, vexa, points.minX, points.minY, points.maxX, points.maxY, drawArea.right,
                          drawArea.bottom);
        DrawGridPoints(*dc, vexa, points.minX, points.minY, points.maxX, points.maxY, drawArea.right, drawArea.bottom,
                       points.count);
        window.ReleaseDC(std::move(dc));
        if (settings.vexaReader) settings.vexaReader(points, vexa);
    }
    vexa.ReleaseVexa();
}

void CDelmeshView::OnExecuteSweep()
{
    RunSweep();
    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    DrawSweepTriangles(*dc, sweep, points.minX, points.minY, points.maxX, points.maxY, drawArea.right, drawArea.bottom);
    window.ReleaseDC(std::move(dc));
    sweep.ReleaseSweep();
}

void CDelmeshView::OnExecuteAndStore()
{
    RunSweep();
    std::string error;
    if (!WriteTriangulation(sweep, settings.storeFile, &error))
        ShowProblem(error);
    else if (settings.storeReader)
        settings.storeReader(points, sweep);
    sweep.ReleaseSweep();
}

void CDelmeshView::OnDoClustering()
{
    RunSweep();
    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    DrawClusters(*dc, sweep, ClusterThreshold(points.minX, points.maxX), points.minX, points.minY, points.maxX,
                 points.maxY, drawArea.right, drawArea.bottom);
    window.ReleaseDC(std::move(dc));
    sweep.ReleaseSweep();
}
