/*
 * Draws axes, a scale bar and a legend in pixels over a finished picture, and works out how much
 * room they take. PaintViewOverlay is the drawing path: an empty scene gets the start hint, any
 * other gets axes, scale bar and legend in that order. EntriesOf turns the scene and the picture's
 * description into legend rows, which the painter, the rectangles, the fitted room and the plain
 * text list all share. ScaleBarOf and LegendBox hold the geometry for both painting and
 * OverlayRectangles, so the two agree as long as they get the same font. Nothing is remembered
 * between calls.
 */
#include <delmesh/gui/view_overlay.h>

#include <QFontMetrics>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

#include <delmesh/view/density_picture.h>
#include <delmesh/view/voronoi_drawing.h>

namespace delmesh {

namespace {

constexpr int MARGIN = 6;
// Between an overlay and the picture fitted beside it.
constexpr int GAP = 4;
// Also sets where axis labels start: two pixels beyond the tick's end.
constexpr int TICK = 5;
// The least height of a legend row's content, so a small font still leaves the marks room.
constexpr int SWATCH = 14;
const QColor INK(40, 40, 40);
// Not quite opaque (215 of 255), so the picture shows faintly through the panels.
const QColor PANEL(255, 255, 255, 215);
// A mesh of no triangles draws nothing: the legend says why, rather than
// name a mesh over an empty picture.
const QString NO_TRIANGLES = "no triangles: fewer than three points, or all on one line";
// Menu names and keys are plain text here; renaming a menu entry or changing its shortcut means
// changing this too.
const QString START_HINT =
    "No points yet.\nFile > Load PNT (Ctrl+L) reads a point file; Random > Generate Points "
    "(Ctrl+G) makes some.\nThen Triangulation > Execute_Sweep (Ctrl+E) builds their mesh.";

QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }

// The decimals come from the step and not from the value, so all labels of one axis have the same
// number of them. A step of 0.05 has a logarithm of about -1.3, floored to -2, which gives 2
// decimals; a step of 50 gives 0. The 1e-9 keeps a step such as 0.001 at 3 decimals if its
// logarithm comes out a hair under -3.
QString WorldText(double v, double step)
{
    // As many decimals as the step needs, no more.
    const int decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return QString::number(v, 'f', std::min(decimals, 12));
}

// Text on a pale ground, readable over any picture.
void Label(QPainter& painter, int x, int baseline, const QString& text)
{
    const QFontMetrics metrics(painter.font());
    // Text is drawn from its baseline, so the ground starts one ascent higher; its full height
    // also covers the descenders.
    painter.fillRect(QRect(x - 1, baseline - metrics.ascent(), metrics.horizontalAdvance(text) + 2, metrics.height()),
                     PANEL);
    painter.drawText(x, baseline, text);
}

void PaintAxes(QPainter& painter, const WorldBox& visible, int width, int height)
{
    const double rangeX = visible.maxX - visible.minX, rangeY = visible.maxY - visible.minY;
    // Written as a negated comparison so that a NaN range is turned away as well as an empty or
    // reversed one, before anything is divided by it.
    if (!(rangeX > 0.0) || !(rangeY > 0.0)) return;
    painter.setPen(INK);
    // About one label per 120 pixels across and 80 up.
    const double stepX = RoundLength(rangeX * 120.0 / std::max(width, 1) * 1.999);
    // RoundLength rounds down by a factor of up to 2.5, so the limit is set at nearly twice the
    // wanted spacing. Labels then stand about 96 to 240 pixels apart across and 64 to 160 up. A
    // range of 10 over 800 pixels gives a limit of 2.9985 and a step of 2, which is 160 pixels.
    const double stepY = RoundLength(rangeY * 80.0 / std::max(height, 1) * 1.999);
    // Starts at the first multiple of the step inside the view, so labels stay on round values
    // while panning. With minX 3.1, a range of 10, a step of 2 and 800 pixels, the first label is
    // 4, at pixel 72.
    for (double x = std::ceil(visible.minX / stepX) * stepX; x <= visible.maxX; x += stepX) {
        const int px = static_cast<int>(std::lround((x - visible.minX) / rangeX * width));
        painter.drawLine(px, height - 1, px, height - 1 - TICK);
        Label(painter, px + 2, height - 1 - TICK - 2, WorldText(x, stepX));
    }
    // A label sits on its tick, except at the top edge, where it hangs below
    // it so as not to be cut off.
    const int highest = QFontMetrics(painter.font()).ascent();
    for (double y = std::ceil(visible.minY / stepY) * stepY; y <= visible.maxY; y += stepY) {
        // World y grows upwards and pixel rows grow downwards, hence the distance from maxY.
        const int py = static_cast<int>(std::lround((visible.maxY - y) / rangeY * height));
        painter.drawLine(0, py, TICK, py);
        Label(painter, TICK + 2, std::max(py - 2, highest), WorldText(y, stepY));
    }
}

struct ScaleBar {
    // In world units; pixels below is the same length rounded to whole pixels.
    double length = 0.0;
    int pixels = 0;
    // The panel behind it; empty when there is no bar.
    QRect panel;
};

ScaleBar ScaleBarOf(const QFontMetrics& metrics, const WorldBox& visible, int width, int height)
{
    ScaleBar bar;
    const double perPixel = (visible.maxX - visible.minX) / std::max(width, 1);
    if (!(perPixel > 0.0)) return bar;
    // A bar holds both ways only where a world unit is as long across as up
    // (Equal Aspect off stretches them apart).
    const double perPixelUp = (visible.maxY - visible.minY) / std::max(height, 1);
    // The tolerance is relative, so it works at any zoom; a NaN also fails the test and gives no
    // bar.
    if (!(std::abs(perPixelUp - perPixel) <= 1e-6 * perPixel)) return bar;
    bar.length = RoundLength(perPixel * width / 5.0);
    bar.pixels = static_cast<int>(std::lround(bar.length / perPixel));
    // Raised by one text height to leave the bottom edge to the axis labels.
    const int right = width - MARGIN - 4, bottom = height - MARGIN - metrics.height() - 4;
    bar.panel = QRect(right - bar.pixels - 4, bottom - metrics.height() - 8, bar.pixels + 8, metrics.height() + 14);
    return bar;
}

void PaintScaleBar(QPainter& painter, const WorldBox& visible, int width, int height)
{
    const QFontMetrics metrics(painter.font());
    const ScaleBar bar = ScaleBarOf(metrics, visible, width, height);
    if (bar.panel.isEmpty()) return;
    const int pixels = bar.pixels;
    const QString text = QString::number(bar.length, 'g', 6);
    // Must stay the same as the formulas in ScaleBarOf, or the bar slides off its panel.
    const int right = width - MARGIN - 4, bottom = height - MARGIN - metrics.height() - 4;
    painter.fillRect(bar.panel, PANEL);
    // A flat cap ends the line at its end points; the default square cap would add half the pen's
    // width at each end and make the bar read too long.
    painter.setPen(QPen(INK, 3, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(right - pixels, bottom, right, bottom);
    painter.setPen(INK);
    painter.drawText(QRect(right - pixels, bottom - metrics.height() - 4, pixels, metrics.height()), Qt::AlignCenter,
                     text);
}

// One row of the legend: a mark and its text. Only Fill uses the outline, and a Ramp needs neither
// colour because it is painted from DensityColour.
struct LegendEntry {
    enum class Mark { None, Line, Fill, Cross, Ramp } mark;
    QColor colour, outline;
    QString text;
};

// Decides which rows the legend has and in what order: the mesh or its quality, Voronoi, points,
// density, work. It goes mainly by what the picture really shows, since a layer that is switched
// on may have been drawn as density or not at all.
std::vector<LegendEntry> EntriesOf(const Scene& scene, const SceneLayers& layers, const RenderedPicture& shown)
{
    std::vector<LegendEntry> entries;
    const MeshStyle& style = scene.style;
    if (shown.quality) {
        // Only the minimum angle has a unit to name; the other measures are shown as bare numbers.
        const bool angle = shown.measure == TriangleQuality::MinimumAngle;
        QString text = QString("%1%2: %3 .. %4%5")
                           .arg(QString::fromUtf8(QualityName(shown.measure)))
                           .arg(angle ? QString(" (degrees)") : QString())
                           .arg(QString::number(shown.low, 'g', 3))
                           .arg(QString::number(shown.high, 'g', 3))
                           .arg(shown.logarithmic ? QString(", log scale") : QString());
        if (shown.measure == TriangleQuality::RadiusEdgeRatio && shown.high >= 10) text += " and over";
        if (shown.mesh == LayerDetail::Density) text += "; mean per pixel";
        entries.push_back({LegendEntry::Mark::Ramp, {}, {}, text});
    } else if (shown.mesh == LayerDetail::Strokes && scene.TriangleCount() == 0) {
        entries.push_back({LegendEntry::Mark::None, {}, {}, NO_TRIANGLES});
    } else if (shown.mesh == LayerDetail::Strokes) {
        // The scene's own name wins; otherwise the style tells the kind of mesh, with the cluster
        // threshold tested before the fill.
        const QString name = !scene.meshName.empty()  ? QString::fromStdString(scene.meshName)
                             : style.clusterThreshold ? "clusters (short triangles)"
                             : style.fill             ? "Vexa mesh"
                                                      : "sweep mesh";
        const MeshStyle drawn = LayeredStyle(scene, layers);
        if (drawn.fill)
            entries.push_back(
                {LegendEntry::Mark::Fill, ToQColor(drawn.fill->colour), ToQColor(drawn.pen.colour), name});
        else
            entries.push_back({LegendEntry::Mark::Line, ToQColor(style.pen.colour), {}, name});
    }
    if (shown.voronoi) entries.push_back({LegendEntry::Mark::Line, ToQColor(VORONOI_PEN.colour), {}, "Voronoi"});
    if (shown.points == LayerDetail::Strokes)
        entries.push_back({LegendEntry::Mark::Cross, ToQColor(DEFAULT_PEN.colour), {}, "points"});
    if ((shown.mesh == LayerDetail::Density && !shown.quality) || shown.points == LayerDetail::Density) {
        // With both mesh and points drawn as density there is still one row, and it speaks of
        // triangles.
        const bool triangles = shown.mesh == LayerDetail::Density;
        if (shown.mostPerPixel <= 1) {
            // The map has one colour left: say what it stands for.
            const QColor one = ToQColor(DensityColour(0.0));
            entries.push_back({LegendEntry::Mark::Fill, one, one,
                               QString("one %1 in each coloured pixel").arg(triangles ? "triangle" : "point")});
        } else {
            entries.push_back(
                {LegendEntry::Mark::Ramp,
                 {},
                 {},
                 QString("%1 per pixel: 1 .. %2").arg(triangles ? "triangles" : "points").arg(shown.mostPerPixel)});
        }
        // Voronoi is switched on but the mesh is at density detail, so a row tells the user how to
        // get to see it.
        if (layers.voronoi && shown.mesh == LayerDetail::Density)
            entries.push_back({LegendEntry::Mark::Line, ToQColor(VORONOI_PEN.colour), {}, "Voronoi: zoom in to see"});
    }
    // Zero still gives a row; only a negative value means that no work is shown. OverlayRoom
    // relies on this.
    if (shown.mostWork >= 0)
        entries.push_back({LegendEntry::Mark::Ramp,
                           {},
                           {},
                           QString("work per point (%1): 0 .. %2, log scale")
                               .arg(QString::fromStdString(scene.workName))
                               .arg(shown.mostWork)});
    return entries;
}

constexpr int RAMP_WIDTH = 60;

// The row's content plus 4 pixels of spacing: a 16 pixel font gives 20, and a 12 pixel font gives
// 18 because of the swatch.
int LegendLine(const QFontMetrics& metrics) { return std::max(metrics.height(), SWATCH) + 4; }

// Sized to the longest text and placed in the top right corner. Two rows of 20 pixels with a
// longest text of 100 give a box of 182 by 48, whose left edge is at 612 in a view 800 wide.
// OverlayRoom repeats the height formula, so the two must change together.
QRect LegendBox(const QFontMetrics& metrics, const std::vector<LegendEntry>& entries, int width)
{
    if (entries.empty()) return {};
    int textWidth = 0;
    for (const LegendEntry& e : entries) textWidth = std::max(textWidth, metrics.horizontalAdvance(e.text));
    const int boxWidth = 8 + RAMP_WIDTH + 6 + textWidth + 8;
    const int boxHeight = 6 + LegendLine(metrics) * static_cast<int>(entries.size()) + 2;
    return {width - MARGIN - boxWidth, MARGIN, boxWidth, boxHeight};
}

void PaintLegend(QPainter& painter, const std::vector<LegendEntry>& entries, int width)
{
    if (entries.empty()) return;
    const QFontMetrics metrics(painter.font());
    const int line = LegendLine(metrics);
    const int rampWidth = RAMP_WIDTH;
    const QRect box = LegendBox(metrics, entries, width);
    // Takes the text width back out of the box; the sum must match the one in LegendBox.
    const int textWidth = box.width() - (8 + rampWidth + 6 + 8);
    painter.fillRect(box, PANEL);
    painter.setPen(QColor(160, 160, 160));
    // A one pixel outline is drawn one pixel past the rectangle's size, hence the shrinking; the
    // swatch below does the same.
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    int y = box.top() + 6;
    for (const LegendEntry& e : entries) {
        // Set against the right end of the ramp column, so that small marks stand next to their
        // text.
        const QRect swatch(box.left() + 8 + rampWidth - SWATCH, y + (line - 4 - SWATCH) / 2, SWATCH, SWATCH);
        switch (e.mark) {
        case LegendEntry::Mark::None:
            break;
        case LegendEntry::Mark::Line:
            painter.setPen(e.colour);
            painter.drawLine(swatch.left(), swatch.center().y(), swatch.right(), swatch.center().y());
            break;
        case LegendEntry::Mark::Fill:
            painter.setPen(e.outline);
            painter.setBrush(e.colour);
            painter.drawRect(swatch.adjusted(0, 0, -1, -1));
            painter.setBrush(Qt::NoBrush);
            break;
        case LegendEntry::Mark::Cross:
            painter.setPen(e.colour);
            painter.drawLine(swatch.center().x() - CROSS_ARM, swatch.center().y(), swatch.center().x() + CROSS_ARM,
                             swatch.center().y());
            painter.drawLine(swatch.center().x(), swatch.center().y() - CROSS_ARM, swatch.center().x(),
                             swatch.center().y() + CROSS_ARM);
            break;
        case LegendEntry::Mark::Ramp:
            for (int x = 0; x < rampWidth; ++x) {
                // Dividing by one less than the width makes the first column exactly 0 and the
                // last exactly 1, so both ends of the colour map appear.
                painter.setPen(ToQColor(DensityColour(x / double(rampWidth - 1))));
                painter.drawLine(box.left() + 8 + x, swatch.top(), box.left() + 8 + x, swatch.bottom());
            }
            break;
        }
        painter.setPen(INK);
        painter.drawText(QRect(box.left() + 8 + rampWidth + 6, y, textWidth + 2, line - 4), Qt::AlignVCenter, e.text);
        y += line;
    }
}

// An empty view says how to fill it, rather than leaving a new user with
// a white window.
void PaintStartHint(QPainter& painter, int width, int height)
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setPen(QColor(110, 110, 110));
    painter.drawText(QRect(0, 0, width, height), Qt::AlignCenter | Qt::TextWordWrap, START_HINT);
    painter.restore();
}

}  // namespace

OverlayRects OverlayRectangles(const QFont& font, const Scene& scene, const SceneLayers& layers,
                               const RenderedPicture& shown, const WorldBox& visible, int width, int height)
{
    OverlayRects rects;
    if (scene.content == Scene::Content::Nothing) return rects;
    const QFontMetrics metrics(font);
    rects.legend = LegendBox(metrics, EntriesOf(scene, layers, shown), width);
    rects.scaleBar = ScaleBarOf(metrics, visible, width, height).panel;
    return rects;
}

// Makes up a picture description from the layer switches, counts the rows EntriesOf gives for it,
// and turns the count into heights. Only the number of rows matters here, so the ranges and counts
// are left unset.
ViewRoom OverlayRoom(const Scene& scene, const SceneLayers& layers, const QFont& font)
{
    if (scene.content == Scene::Content::Nothing) return {};
    // The legend's lines as the picture will likely come out: it is fitted
    // before it is drawn, and a fit that moved with each picture would jump.
    RenderedPicture likely;
    const bool mesh = scene.content == Scene::Content::Mesh;
    if (mesh && (layers.edges || FillShown(scene, layers) || layers.colourBy)) likely.mesh = LayerDetail::Strokes;
    if (PointsShown(scene, layers)) likely.points = LayerDetail::Strokes;
    likely.voronoi = mesh && layers.voronoi;
    likely.quality = mesh && layers.colourBy.has_value();
    if (likely.quality) likely.measure = *layers.colourBy;
    // Zero is enough to get the work row counted.
    if (mesh && layers.work && !scene.work.empty()) likely.mostWork = 0;
    const QFontMetrics metrics(font);
    // At least one row is reserved, even when the legend would be empty.
    const size_t lines = std::max<size_t>(EntriesOf(scene, layers, likely).size(), 1);
    ViewRoom room;
    // The margin, the height LegendBox would give, and the gap.
    room.top = MARGIN + 6 + LegendLine(metrics) * static_cast<int>(lines) + 2 + GAP;
    // The scale bar's panel, with the axis labels below it.
    room.bottom = MARGIN + 2 * metrics.height() + 12 + GAP;
    return room;
}

QStringList LegendLines(const Scene& scene, const SceneLayers& layers, const RenderedPicture& shown)
{
    QStringList lines;
    for (const LegendEntry& e : EntriesOf(scene, layers, shown)) lines << e.text;
    return lines;
}

// Works down from the power of ten at or below the limit: 0.37 gives a power of 0.1, where 0.5 is
// too long and 0.2 fits.
double RoundLength(double limit)
{
    // Zero, negative, NaN and infinite limits have no usable logarithm; 1 keeps callers from
    // stepping by zero.
    if (!(limit > 0.0) || !std::isfinite(limit)) return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(limit)));
    for (double m : {5.0, 2.0, 1.0})
        if (m * power <= limit) return m * power;
    // Reached only if rounding put the power itself just above the limit.
    return power;
}

void PaintViewOverlay(QPainter& painter, const Scene& scene, const SceneLayers& layers, const RenderedPicture& shown,
                      const WorldBox& visible, int width, int height)
{
    if (scene.content == Scene::Content::Nothing) {
        PaintStartHint(painter, width, height);
        return;
    }
    painter.save();
    // Keeps the one pixel lines sharp; the text is still smoothed.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    PaintAxes(painter, visible, width, height);
    PaintScaleBar(painter, visible, width, height);
    // Painted last, so its panel lies over any axis label or scale bar it meets.
    PaintLegend(painter, EntriesOf(scene, layers, shown), width);
    painter.restore();
}

}  // namespace delmesh
