#pragma once

namespace delmesh {

// The shape of one triangle as the workbench's inspector reports it: its
// angles, area, circumradius and radius-edge ratio, from its three corners.
// Plain arithmetic in doubles on the triangle scaled to about 1, the area
// and circumradius scaled back (rounded once, so an area below the smallest
// double is 0); a triangle of three points on a line has zero area and an
// infinite circumradius and ratio.

struct TriangleMeasures {
    // The angle at each corner in degrees, in the order the corners came.
    double angles[3];
    double area;
    double circumradius;
    // The circumradius over the shortest edge: 1/sqrt(3) at best (the
    // equilateral triangle), large for a sliver.
    double radiusEdgeRatio;
};

TriangleMeasures MeasureTriangle(double ax, double ay, double bx, double by, double cx, double cy);

}  // namespace delmesh
