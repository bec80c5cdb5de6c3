/*
 * Turns a command id into a handler call and keeps two pictures in step: the one painted at once
 * and the scene that OnDraw replays later. The triangulation handlers that draw run an algorithm,
 * clear the area, draw the mesh, copy it into the scene and only then release the algorithm's
 * memory. That order matters, because later paints read nothing but the scene. Loading paints no
 * points itself; it updates the scene and asks for a repaint.
 */
#include "app/delmesh_view.h"

#include <new>

#include "app/command_table.h"
#include "app/drawing.h"
#include "app/resources.h"
#include "app/scene.h"
#include "commands/load_points.h"
#include "commands/store_triangulation.h"
#include "commands/triangulate.h"
#include "results/clustering.h"

// In the initialiser the inner settings is the parameter, so the move empties that and fills the
// member the handlers read.
CDelmeshView::CDelmeshView(Window& window, Dialogs& dialogs, ViewSettings settings)
    : settings(std::move(settings)), window(window), dialogs(dialogs)
{
}

CDelmeshView::~CDelmeshView() { ReleasePoints(points); }

// The result says whether the id was in the table, not whether the command succeeded, so running
// out of memory still returns true. Exceptions other than std::bad_alloc pass on to the caller.
bool CDelmeshView::OnCommand(int id)
{
    for (const ViewCommand& command : ViewCommands()) {
        if (command.id == id) {
            try {
                (this->*command.handler)();
            } catch (const std::bad_alloc&) {
                // The points stay loaded; what the algorithms held is let go
                // so the next command starts with the memory free.
                sweep.ReleaseSweep();
                vexa.ReleaseVexa();
                ShowProblem(NOT_ENOUGH_MEMORY);
                // The handler may have stopped after clearing the area, so a repaint from the
                // scene is requested.
                window.InvalidateRect(true);
            }
            return true;
        }
    }
    return false;
}

void CDelmeshView::ShowProblem(const std::string& text) { dialogs.MessageBox(text, MESSAGE_OK | MESSAGE_ICON_WARNING); }

// The caller owns the returned context and hands it back through ReleaseDC. This call also
// refreshes drawArea, so it has to come before drawArea.right and drawArea.bottom are used.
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
    // The window may have changed size since the picture was drawn; the
    // scene is drawn again to fill it as it is now.
    PixelRect area = window.GetParentClientRect();
    DrawScene(dc, scene, scene.box, area.right, area.bottom);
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
    // A cancelled load keeps the points and their box.
    if (!dialogs.RunFileDialog(request, path)) return;

    LoadPointsFrom(path, kind.format);
}

CommandError CDelmeshView::LoadPointsFrom(const std::string& path, PointFormat format)
{
    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    CommandError error = LoadPoints(points, path, format);
    // A failed load leaves the flag as it was: crosses are shown if it was already 1, and nothing
    // if a Vexa run had set it to 0.
    if (!error) drawPoints = 1;
    if (drawPoints == 1)
        ShowCrosses(scene, points);
    else
        ShowNothing(scene);
    ShowError(error);
    // Either way the next paint shows what the view now holds, rather than
    // the cleared area.
    window.InvalidateRect(true);
    window.ReleaseDC(std::move(dc));
    if (!error && settings.pointsLoaded) settings.pointsLoaded(path);
    return error;
}

void CDelmeshView::OnExecuteVexa()
{
    if (points.count == 0) {
        dialogs.MessageBox(POINTS_NOT_LOADED);
    } else {
        VexaResult result;
        RunVexa(vexa, points, settings.seed, result);
        drawPoints = 0;
        std::unique_ptr<DeviceContext> dc = ClearDrawArea();
        DrawMesh(*dc, result.mesh, FILLED_MESH, Box(), drawArea.right, drawArea.bottom);
        // The crosses come after the filled triangles, which would otherwise paint over them.
        DrawPlacedPoints(*dc, result.mesh, Box(), drawArea.right, drawArea.bottom);
        window.ReleaseDC(std::move(dc));
        // Copied while result and vexa still hold their data; the last argument makes the scene
        // remember the crosses too.
        ShowMesh(scene, result.mesh, FILLED_MESH, Box(), true);
    }
    vexa.ReleaseVexa();
}

void CDelmeshView::OnExecuteSweep()
{
    MeshView mesh = RunSweep(sweep, points);
    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    DrawMesh(*dc, mesh, OUTLINED_MESH, Box(), drawArea.right, drawArea.bottom);
    window.ReleaseDC(std::move(dc));
    ShowMesh(scene, mesh, OUTLINED_MESH, Box(), false);
    sweep.ReleaseSweep();
}

void CDelmeshView::OnExecuteAndStore()
{
    ShowError(StoreSweep(sweep, points, settings.storeFile));
    sweep.ReleaseSweep();
}

void CDelmeshView::OnDoClustering()
{
    MeshView mesh = RunSweep(sweep, points);
    std::unique_ptr<DeviceContext> dc = ClearDrawArea();
    // The threshold depends on the x extent of the points alone. It travels inside the style, so
    // the scene stores the whole mesh together with the limit that selects its short triangles.
    MeshStyle style = ClusterStyle(ClusterThreshold(points.minX, points.maxX));
    DrawMesh(*dc, mesh, style, Box(), drawArea.right, drawArea.bottom);
    window.ReleaseDC(std::move(dc));
    ShowMesh(scene, mesh, style, Box(), false);
    sweep.ReleaseSweep();
}

// A missing point set has its own fixed text and no warning icon, so it is tested before the
// general case. Without an error no box appears.
void CDelmeshView::ShowError(const CommandError& error)
{
    if (error.problem == CommandProblem::NoPoints)
        dialogs.MessageBox(POINTS_NOT_LOADED);
    else if (error)
        ShowProblem(error.message);
}

WorldBox CDelmeshView::Box() const { return {points.minX, points.minY, points.maxX, points.maxY}; }
