#pragma once
// How many first-level cells a grid of n points gets, and how many points a
// cell holds before it spills into its second level.

#include <cstdint>

namespace delmesh {

struct GridSizing {
    int32_t cellsX;
    int32_t cellsY;
    int32_t cellCapacity;
};

// width and height: the grid's extent (positive). About n / 4 cells of the
// box's aspect ratio, at most 150 on each axis; a cell holds six times the
// average number of points per cell.
GridSizing SizeGrid(double width, double height, int32_t n);

}  // namespace delmesh
