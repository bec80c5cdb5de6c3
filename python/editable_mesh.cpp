/*
 * Keeps a dynamic mesh together with a table that says which of its points stands at each row of
 * the caller's array. An edit checks its input and turns rows into points while it holds the GIL,
 * edits the mesh without it, and then reads the whole mesh out again as fresh arrays. The mesh and
 * the row table have to change together: adding appends to the table, removing rebuilds it, and
 * moving leaves it as it is.
 */
#include <delmesh/python/editable_mesh.h>

#include <cmath>
#include <string>
#include <vector>

#include <pybind11/numpy.h>

#include <delmesh/dynamic/dynamic_mesh.h>
#include <delmesh/mesh/compact_mesh.h>
#include <delmesh/python/array_mesh.h>
#include <delmesh/python/file_errors.h>
#include <delmesh/python/result_arrays.h>
#include <delmesh/python/result_memory.h>
#include <delmesh/python/table_array.h>

namespace delmesh {

namespace py = pybind11;

namespace {

using Coordinates = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Rows = py::array_t<int64_t, py::array::c_style | py::array::forcecast>;
using Table = py::array_t<int32_t, py::array::c_style | py::array::forcecast>;

// k rows of x and y, every one finite.
void RequireCoordinates(const Coordinates& xy, const char* what)
{
    // The shape comes first because the loop reads columns 0 and 1 of each row. An array of shape
    // (0, 2) passes, and the edit then changes nothing.
    if (xy.ndim() != 2 || xy.shape(1) != 2) RaiseValueError(std::string(what) + " must be an (k, 2) array of x and y");
    for (py::ssize_t r = 0; r < xy.shape(0); ++r)
        if (!std::isfinite(xy.at(r, 0)) || !std::isfinite(xy.at(r, 1)))
            RaiseValueError(std::string(what) + " row " + std::to_string(r) + ": coordinate is not a finite number");
}

class EditableMesh {
public:
    EditableMesh(const Coordinates& points, const Table& simplices, const Table& neighbors, double copyTolerance)
    {
        RequireCoordinates(points, "points");
        if (simplices.ndim() != 2 || simplices.shape(1) != 3 || neighbors.ndim() != 2 ||
            neighbors.shape(0) != simplices.shape(0) || neighbors.shape(1) != 3)
            RaiseValueError("simplices and neighbors must be (m, 3) arrays of one length");
        // xs is declared before ys, whose length is taken from it. Both vectors, like records
        // below, must live until the dynamic mesh has been built, since the view only points into
        // them.
        std::vector<double> xs(static_cast<size_t>(points.shape(0))), ys(xs.size());
        for (size_t p = 0; p < xs.size(); ++p) {
            xs[p] = points.at(static_cast<py::ssize_t>(p), 0);
            ys[p] = points.at(static_cast<py::ssize_t>(p), 1);
        }
        MeshArrays arrays;
        arrays.pointCount = static_cast<int32_t>(xs.size());
        arrays.xs = xs.data();
        arrays.ys = ys.data();
        arrays.triangleCount = static_cast<int32_t>(simplices.shape(0));
        arrays.simplices = simplices.data();
        arrays.neighbors = neighbors.data();
        // Must come before MeshOfArrays, which follows the tables unchecked.
        const std::string fault = MeshArraysFault(arrays);
        if (!fault.empty()) RaiseValueError(fault);
        std::vector<TriangleRecord> records;
        MeshView view = MeshOfArrays(arrays, records);
        view.copyTolerance = copyTolerance;
        mesh = DynamicMesh(view);
        rows = mesh.Rows();
    }

    py::dict Add(const Coordinates& xy)
    {
        RequireCoordinates(xy, "points");
        {
            py::gil_scoped_release release;
            for (py::ssize_t r = 0; r < xy.shape(0); ++r) {
                const EditOutcome added = mesh.Insert(xy.at(r, 0), xy.at(r, 1), HINT_LAST_EDIT, true);
                // The new point takes the row after the last: with 5 rows, two added points become
                // rows 5 and 6.
                rows.push_back(added.point);
            }
        }
        return Arrays();
    }

    py::dict Remove(const Rows& indices)
    {
        // Rows are turned into points before the first removal, while the table still matches what
        // the caller counted. It also has to happen under the GIL, because a bad index raises a
        // Python exception.
        const std::vector<int32_t> points = PointsAt(indices);
        {
            py::gil_scoped_release release;
            for (int32_t p : points) mesh.Remove(p);
            // Once, after the last removal; until then the table still lists points that are gone.
            rows = mesh.Rows();
        }
        return Arrays();
    }

    py::dict Move(const Rows& indices, const Coordinates& xy)
    {
        const std::vector<int32_t> points = PointsAt(indices);
        RequireCoordinates(xy, "new_xy");
        // PointsAt refuses repeated rows, so points has exactly one entry per index and row i of
        // xy belongs to points[i].
        if (xy.shape(0) != static_cast<py::ssize_t>(points.size()))
            RaiseValueError("new_xy must hold one row per index");
        {
            py::gil_scoped_release release;
            for (size_t i = 0; i < points.size(); ++i)
                mesh.Move(points[i], xy.at(static_cast<py::ssize_t>(i), 0), xy.at(static_cast<py::ssize_t>(i), 1));
        }
        return Arrays();
    }

private:
    // The points at rows, each row once; all rows are checked before any
    // edit, so a bad one changes nothing.
    std::vector<int32_t> PointsAt(const Rows& indices) const
    {
        if (indices.ndim() != 1) RaiseValueError("indices must be a one-dimensional array of rows");
        const int64_t n = static_cast<int64_t>(rows.size());
        std::vector<int32_t> points;
        std::vector<bool> seen(rows.size(), false);
        for (py::ssize_t i = 0; i < indices.shape(0); ++i) {
            int64_t r = indices.at(i);
            if (r < 0) r += n;  // counted from the end, as numpy does
            // With 5 rows, -1 has become 4 and is accepted, while -6 has become -1 and is refused.
            // The message quotes the number as the caller gave it.
            if (r < 0 || r >= n)
                RaiseIndexError("index " + std::to_string(indices.at(i)) + " is out of bounds for " +
                                std::to_string(n) + " points");
            // Tested after negative rows are folded, so with 5 rows the indices 4 and -1 count as
            // the same row.
            if (seen[static_cast<size_t>(r)]) RaiseValueError("index " + std::to_string(r) + " is given twice");
            seen[static_cast<size_t>(r)] = true;
            points.push_back(rows[static_cast<size_t>(r)]);
        }
        return points;
    }

    [[noreturn]] static void RaiseIndexError(const std::string& message)
    {
        // error_already_set picks up the exception set here, so the GIL must be held.
        PyErr_SetString(PyExc_IndexError, message.c_str());
        throw py::error_already_set();
    }

    py::dict Arrays() const
    {
        ResultArrays arrays;
        {
            py::gil_scoped_release release;
            // Plain C++ work, done without the GIL. The dict below creates Python objects and
            // therefore waits until the block has ended and the GIL is back.
            const CompactMesh compact = mesh.Compact();
            // Nobody holds this progress but this block, so no signal can cancel the read-out.
            WorkProgress idle;
            ResultMemoryPreparation memory(compact.PointCount(), idle);
            arrays = ResultArraysOf(ViewOf(compact), compact.PointCount(), compact.xs.data(), compact.ys.data(),
                                    memory.Take());
        }
        py::dict result;
        result["simplices"] = ArrayOf(std::move(arrays.simplices));
        result["neighbors"] = ArrayOf(std::move(arrays.neighbors));
        result["convex_hull"] = ArrayOf(std::move(arrays.hull));
        result["coplanar"] = ArrayOf(std::move(arrays.coplanar));
        return result;
    }

    DynamicMesh mesh;
    std::vector<int32_t> rows;  // the point of each row
};

}  // namespace

void AddEditableMesh(py::module_& module)
{
    // None of the arguments has a default, so Python must pass them all, copy_tolerance included.
    py::class_<EditableMesh>(module, "EditableMesh")
        .def(py::init<const Coordinates&, const Table&, const Table&, double>(), py::arg("points"),
             py::arg("simplices"), py::arg("neighbors"), py::arg("copy_tolerance"))
        .def("add", &EditableMesh::Add, py::arg("points"))
        .def("remove", &EditableMesh::Remove, py::arg("indices"))
        .def("move", &EditableMesh::Move, py::arg("indices"), py::arg("new_xy"));
}

}  // namespace delmesh
