#pragma once
// The mutable mesh behind Triangulation.add_points, remove_points and
// move_points: the core's dynamic mesh, its points numbered by their rows
// in the Triangulation's points (new points after the old, a removed one's
// row gone as numpy.delete drops it).

#include <pybind11/pybind11.h>

namespace delmesh {

void AddEditableMesh(pybind11::module_& module);

}  // namespace delmesh
