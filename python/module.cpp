// The compiled half of the Python package delmesh (delmesh/_delmesh): the
// core's triangulations, readers, writers and validator on numpy arrays.
// The package's Python half (delmesh/__init__.py) turns what these return
// into its Triangulation objects and holds the documentation.

#include <cstdint>
#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <delmesh/check/triangulation_check.h>
#include <delmesh/io/mesh_files.h>
#include <delmesh/io/point_file.h>
#include <delmesh/mesh/merged_copies.h>
#include <delmesh/mesh/voronoi_diagram.h>
#include <delmesh/python/array_mesh.h>
#include <delmesh/python/counter_clockwise_check.h>
#include <delmesh/python/editable_mesh.h>
#include <delmesh/python/file_errors.h>
#include <delmesh/python/interruptible.h>
#include <delmesh/python/mesh_queries.h>
#include <delmesh/python/point_columns.h>
#include <delmesh/python/result_arrays.h>
#include <delmesh/python/result_memory.h>
#include <delmesh/python/table_array.h>
#include <delmesh/sweep/sweep.h>
#include <delmesh/texts/program_texts.h>
#include <delmesh/vexa/vexa.h>

namespace delmesh {

namespace py = pybind11;

namespace {

// Writes a shape as Python prints a tuple: "(4, 3)" for two dimensions, "(5,)" with its trailing
// comma for one, and "()" for none.
std::string ShapeText(const py::array& array)
{
    std::string text = "(";
    for (py::ssize_t d = 0; d < array.ndim(); ++d) {
        if (d > 0) text += ", ";
        text += std::to_string(array.shape(d));
    }
    return text + (array.ndim() == 1 ? ",)" : ")");
}

// Describes the array's memory without holding a reference to it, so the array must outlive the
// result. Strides are in bytes: a C-ordered (4, 3) array of doubles has a row stride of 24 and a
// column stride of 8, a Fortran-ordered one 8 and 32.
StridedArray Strided(const py::array& array)
{
    StridedArray strided;
    strided.data = static_cast<const char*>(array.data());
    strided.rows = array.ndim() > 0 ? array.shape(0) : 0;
    // A one-dimensional array counts as a single column, which is how WriteMesh passes its
    // heights.
    strided.columns = array.ndim() > 1 ? array.shape(1) : 1;
    strided.rowStride = array.ndim() > 0 ? array.strides(0) : 0;
    strided.columnStride = array.ndim() > 1 ? array.strides(1) : 0;
    return strided;
}

// An (n, 2) or (n, 3) array of points; n fits the core's counts.
StridedArray PointsOf(const py::array_t<double>& points, const char* what)
{
    if (points.ndim() != 2 || (points.shape(1) != 2 && points.shape(1) != 3)) {
        RaiseValueError(std::string(what) + " must be an (n, 2) or (n, 3) array, not one of shape " +
                        ShapeText(points));
    }
    // Callers rely on this limit when they narrow the row count to int32_t.
    if (points.shape(0) > INT32_MAX) {
        RaiseValueError("too many points: " + std::to_string(points.shape(0)) + ", at most " +
                        std::to_string(INT32_MAX));
    }
    return Strided(points);
}

// An (m, 3) array of vertex or triangle numbers, C-ordered.
using TriangleArray = py::array_t<int32_t, py::array::c_style | py::array::forcecast>;

// Settles the shape and the count only; whether the numbers name real points and triangles is for
// MeshArraysFault or the checker to say.
int32_t TriangleCountOf(const TriangleArray& triangles, const char* what)
{
    if (triangles.ndim() != 2 || triangles.shape(1) != 3)
        RaiseValueError(std::string(what) + " must be an (m, 3) array, not one of shape " + ShapeText(triangles));
    if (triangles.shape(0) > INT32_MAX) RaiseValueError(std::string("too many triangles in ") + what);
    return static_cast<int32_t>(triangles.shape(0));
}

// What the worker thread leaves for the calling thread. It holds C++ values and no Python objects,
// because it is filled while the GIL is released.
struct Triangulated {
    ResultArrays arrays;
    MeshCounters counters;
    PhaseTimes times;
    MergedCopies merged;
    double copyTolerance = 0.0;
};

// Arguments are checked under the GIL, the triangulation runs through RunInterruptible so that
// Ctrl-C can stop it, and the Python dicts are built once the GIL is held again.
py::dict Triangulate(const py::array_t<double>& points, const std::string& algorithm, std::optional<int64_t> seed)
{
    const StridedArray array = PointsOf(points, "points");
    if (algorithm != "sweep" && algorithm != "vexa")
        RaiseValueError("unknown algorithm '" + algorithm + "': the algorithms are 'sweep' and 'vexa'");
    // The seed arrives in 64 bits so that a value out of range is seen here; cast straight to
    // uint32_t, -1 would pass as 4294967295. The range is checked for both algorithms, though only
    // vexa is given the seed.
    if (seed && (*seed < 0 || *seed > int64_t{UINT32_MAX}))
        RaiseValueError("seed must be 0 to " + std::to_string(UINT32_MAX) + ", not " + std::to_string(*seed));
    if (array.rows == 0) RaiseValueError("no points to triangulate: the array is empty");
    const bool vexa = algorithm == "vexa";
    std::optional<uint32_t> vexaSeed;
    if (seed) vexaSeed = static_cast<uint32_t>(*seed);

    Triangulated out;
    // The worker runs without the GIL and cannot raise a Python exception, so it leaves its
    // complaint here and returns early.
    std::string fault;
    WorkProgress progress;
    RunInterruptible(progress, [&] {
        const PointColumns columns(array, 2);
        fault = PointsFault(columns, array);
        if (!fault.empty()) return;
        // The heights ride along to files only; the result keeps them as the
        // caller's own column.
        const PointArrays input{columns.Column(0), columns.Column(1), nullptr, columns.Count()};
        // Set up before the triangulation and handed over in take. Only one of the two branches
        // below runs, so Take is called once.
        ResultMemoryPreparation memory(input.count, progress);
        // Draws everything wanted out of the mesh while its result still exists: the view comes
        // from a result local to its branch, which is gone when the branch closes.
        auto take = [&](const MeshView& mesh, const PhaseTimes& times) {
            out.arrays = ResultArraysOf(mesh, input.count, input.xs, input.ys, memory.Take());
            out.counters = mesh.counters;
            out.times = times;
            out.merged = CountMergedCopies(mesh);
            out.copyTolerance = mesh.copyTolerance;
        };
        // The name was checked above, so whatever is not vexa is sweep.
        if (vexa) {
            VexaOptions options;
            options.progress = &progress;
            options.seed = vexaSeed;
            VexaResult result = TriangulateVexa(input, options);
            take(result.Mesh(), result.times);
        } else {
            SweepResult result = TriangulateSweep(input, {&progress});
            take(result.Mesh(), result.times);
        }
    });
    // Has to come before out is read, since after a fault it still holds its empty defaults.
    if (!fault.empty()) RaiseValueError(fault);

    py::dict counters;
    counters["swaps"] = out.counters.swaps;
    counters["point_in_triangle_tests"] = out.counters.pointInTriangleTests;
    counters["next_closest_searches"] = out.counters.nextClosestSearches;
    counters["tested_points"] = out.counters.testedPoints;
    counters["given_up"] = out.counters.givenUp;
    counters["walked"] = out.counters.walked;
    py::dict times;
    times["first"] = out.times.first;
    times["second"] = out.times.second;
    times["first_cpu"] = out.times.firstCpu;
    times["second_cpu"] = out.times.secondCpu;
    py::dict result;
    // The tables are moved into ArrayOf, so out.arrays must not be read again after these four
    // lines.
    result["simplices"] = ArrayOf(std::move(out.arrays.simplices));
    result["neighbors"] = ArrayOf(std::move(out.arrays.neighbors));
    result["convex_hull"] = ArrayOf(std::move(out.arrays.hull));
    result["coplanar"] = ArrayOf(std::move(out.arrays.coplanar));
    result["counters"] = counters;
    result["times"] = times;
    result["copy_tolerance"] = out.copyTolerance;
    result["merged"] = out.merged.merged;
    result["merged_sites"] = out.merged.sites;
    return result;
}

// The path comes as bytes because a file name on Linux need not be valid UTF-8.
py::array_t<double> ReadPoints(const py::bytes& pathBytes, std::optional<std::string> formatName)
{
    const std::string path = pathBytes;
    // The path suggests the format and a name given by the caller replaces it; only an unknown
    // name is an error here.
    PointFormat format = PointFormatForPath(path);
    if (formatName && !PointFormatNamed(*formatName, format))
        RaiseValueError("unknown point format '" + *formatName + "': the formats are pnt, dat, xyz, txt, csv, node");
    PointSet points;
    ResetBox(points);
    std::string error;
    bool read = false;
    WorkProgress progress;
    // The outcome is kept in read and error and raised afterwards, when this thread holds the GIL
    // again.
    RunInterruptible(progress, [&] { read = ReadPointFile(points, path, format, &error, &progress); });
    if (!read) RaiseReadError(path, error);

    // Column by column, so that triangulate takes x and y where they lie.
    const py::ssize_t n = points.count;
    const bool heights = !points.zs.empty();
    // Fortran order puts column c at offset c * n: with 4 points and heights, x fills places 0 to
    // 3, y 4 to 7 and z 8 to 11. Without heights there are two columns.
    py::array_t<double, py::array::f_style> array({n, py::ssize_t{heights ? 3 : 2}});
    double* data = array.mutable_data();
    const std::vector<double>* columns[] = {&points.xs, &points.ys, &points.zs};
    // With no points the vectors may have a null data pointer, which memcpy must not be given even
    // for a length of 0.
    for (int c = 0; c < (heights ? 3 : 2); ++c)
        if (n > 0) std::memcpy(data + c * n, columns[c]->data(), static_cast<size_t>(n) * sizeof(double));
    return array;
}

// Shapes and indices are checked under the GIL, then coordinates are checked and the file is
// written without it. Refusals found in that second part are carried out as text and raised at the
// end.
void WriteMesh(const py::array_t<double>& points, const std::optional<py::array_t<double>>& heights,
               const TriangleArray& simplices, const TriangleArray& neighbors, const py::bytes& pathBytes, bool ascii)
{
    const std::string path = pathBytes;
    const StridedArray array = PointsOf(points, "points");
    MeshArrays mesh;
    mesh.pointCount = static_cast<int32_t>(array.rows);
    mesh.triangleCount = TriangleCountOf(simplices, "simplices");
    if (TriangleCountOf(neighbors, "neighbors") != mesh.triangleCount)
        RaiseValueError("simplices and neighbors differ in length");
    if (heights && (heights->ndim() != 1 || heights->shape(0) != array.rows))
        RaiseValueError("heights must hold one number per point, not an array of shape " + ShapeText(*heights));
    mesh.simplices = simplices.data();
    mesh.neighbors = neighbors.data();
    // This looks only at the counts and the two tables, so it can run while xs and ys are still
    // null; they are set below, once the columns exist.
    const std::string fault = MeshArraysFault(mesh);
    if (!fault.empty()) RaiseValueError(fault);

    // Two texts for two kinds of failure: refused is bad input, found before the writer is called
    // and raised as a ValueError, while error is what the writer itself said.
    std::string error, refused;
    bool written = false;
    {
        py::gil_scoped_release release;
        const PointColumns columns(array, 2);
        std::optional<PointColumns> heightColumn;
        if (heights) heightColumn.emplace(Strided(*heights), 1);
        // The points are the caller's array, which may have changed since
        // the run: a file of "nan" vertices is refused as the run refuses
        // such points, not written.
        refused = PointsFault(columns, array);
        // The test of refused in the condition keeps the first complaint: the loop does not start
        // if a coordinate was bad, and it ends at the first bad height.
        for (int32_t p = 0; refused.empty() && heightColumn && p < columns.Count(); ++p)
            if (!std::isfinite(heightColumn->Column(0)[p]))
                refused = "point " + std::to_string(p) + ": height is not a finite number";
        if (refused.empty()) {
            mesh.xs = columns.Column(0);
            mesh.ys = columns.Column(1);
            mesh.heights = heightColumn ? heightColumn->Column(0) : nullptr;
            std::vector<TriangleRecord> records;
            // The view points into records and the columns, so both are declared outside this call
            // and outlast it.
            written = WriteMeshFile(MeshOfArrays(mesh, records), path, {ascii}, &error);
        }
    }
    if (!refused.empty()) RaiseValueError(refused);
    if (written) return;
    MeshFormat format;
    // The format is asked for again only to sort the failure: a path that names no mesh format is
    // a ValueError, anything else becomes an OSError or one of its kinds.
    if (!MeshFormatForPath(path, format)) RaiseValueError(error);
    RaiseWriteError(error);
}

// A result's arrays as the core's mesh arrays (the points' columns in
// columns); simplices and neighbors are the result's own, so they are sound.
MeshArrays MeshArraysOf(const PointColumns& columns, const TriangleArray& simplices, const TriangleArray& neighbors)
{
    // Filled with pointers into columns and the two arrays, so the caller must keep all three
    // alive for as long as it uses the mesh.
    MeshArrays mesh;
    mesh.pointCount = columns.Count();
    mesh.xs = columns.Column(0);
    mesh.ys = columns.Column(1);
    mesh.triangleCount = TriangleCountOf(simplices, "simplices");
    if (TriangleCountOf(neighbors, "neighbors") != mesh.triangleCount)
        RaiseValueError("simplices and neighbors differ in length");
    mesh.simplices = simplices.data();
    mesh.neighbors = neighbors.data();
    // The users of this mesh subscript with these numbers directly, as RegionsOf does with
    // at[s[c]], so a number out of range has to stop here.
    const std::string fault = MeshArraysFault(mesh);
    if (!fault.empty()) RaiseValueError(fault);
    return mesh;
}

std::unique_ptr<ArrayLocator> MakeLocator(const py::array_t<double>& points, const TriangleArray& simplices,
                                          const TriangleArray& neighbors)
{
    const PointColumns columns(PointsOf(points, "points"), 2);
    // The locator searches the CompactMesh stored beside it in the ArrayLocator. pybind11 takes
    // the object over from the unique_ptr and frees it with its Python owner.
    return std::make_unique<ArrayLocator>(MeshArraysOf(columns, simplices, neighbors));
}

using PairArray = py::array_t<double, py::array::c_style | py::array::forcecast>;

py::array_t<int32_t> Locate(ArrayLocator& locator, const PairArray& queries)
{
    if (queries.ndim() != 2 || queries.shape(1) != 2)
        RaiseValueError("points to find must be an (n, 2) array, not one of shape " + ShapeText(queries));
    // One number per query, in the order of the queries; no queries give an empty array.
    py::array_t<int32_t> found(queries.shape(0));
    // The locator remembers where it found the last point, so it stays
    // under the GIL: two threads asking at once would share that memory.
    locator.Locate(queries.shape(0), queries.data(), found.mutable_data());
    return found;
}

// The Voronoi vertices, one per triangle, and the regions as starts and
// vertices (RegionsOf).
py::tuple Voronoi(const py::array_t<double>& points, const TriangleArray& simplices, const TriangleArray& neighbors)
{
    const PointColumns columns(PointsOf(points, "points"), 2);
    const MeshArrays arrays = MeshArraysOf(columns, simplices, neighbors);
    std::vector<TriangleRecord> records;
    const VoronoiDiagram diagram = BuildVoronoiDiagram(Compact(MeshOfArrays(arrays, records)));
    const VoronoiRegions regions = RegionsOf(arrays);
    const py::ssize_t m = arrays.triangleCount;
    // Row t is the vertex of triangle t, so the triangle numbers in the regions are row numbers
    // here. The -1 that opens an unbounded region is a mark, not a row, though numpy would read it
    // as the last one.
    py::array_t<double> vertices({m, py::ssize_t{2}});
    double* v = vertices.mutable_data();
    for (py::ssize_t t = 0; t < m; ++t) {
        v[2 * t] = diagram.xs[t];
        v[2 * t + 1] = diagram.ys[t];
    }
    auto ints = [](const std::vector<int32_t>& values) {
        py::array_t<int32_t> array(static_cast<py::ssize_t>(values.size()));
        if (!values.empty()) std::memcpy(array.mutable_data(), values.data(), values.size() * sizeof(int32_t));
        return array;
    };
    // Point v owns the entries from starts[v] up to starts[v + 1]. Starts of 0, 3, 3, 7 give point
    // 0 three entries, point 1 none and point 2 four.
    return py::make_tuple(vertices, ints(regions.starts), ints(regions.vertices));
}

py::tuple Check(const py::array_t<double>& points, const TriangleArray& simplices, std::optional<double> tolerance)
{
    const StridedArray array = PointsOf(points, "points");
    const int32_t triangles = TriangleCountOf(simplices, "simplices");
    // Written as a negated >= so that NaN, which fails every comparison, is refused too; isfinite
    // turns away infinity.
    if (tolerance && !(*tolerance >= 0 && std::isfinite(*tolerance)))
        RaiseValueError("tolerance must be a finite number, 0 or more");
    CheckReport report;
    {
        py::gil_scoped_release release;
        const PointColumns columns(array, 2);
        const int32_t n = columns.Count();
        const double* xs = columns.Column(0);
        const double* ys = columns.Column(1);
        const double within = tolerance ? *tolerance : DEFAULT_CHECK_TOLERANCE;
        report = CheckCounterClockwise(n, xs, ys, triangles, simplices.data(), within);
    }
    // A triangulation that fails the check is an answer, not an exception: the caller gets the
    // verdict and its summary.
    return py::make_tuple(report.ok, report.Summary());
}

}  // namespace

}  // namespace delmesh

using namespace delmesh;

// The name must match that of the compiled module, or Python cannot import it.
PYBIND11_MODULE(_delmesh, module)
{
    module.doc() = "The compiled half of delmesh; use the package delmesh.";
    // No argument here or below has a default, so the Python half passes every one; None stands
    // for a seed, format, heights or tolerance not given.
    module.def("triangulate", &Triangulate, py::arg("points"), py::arg("algorithm"), py::arg("seed"));
    module.def("read_points", &ReadPoints, py::arg("path"), py::arg("format"));
    module.def("write_mesh", &WriteMesh, py::arg("points"), py::arg("heights"), py::arg("simplices"),
               py::arg("neighbors"), py::arg("path"), py::arg("ascii"));
    module.def("check", &Check, py::arg("points"), py::arg("simplices"), py::arg("tolerance"));
    AddEditableMesh(module);
    py::class_<ArrayLocator>(module, "Locator")
        .def(py::init(&MakeLocator), py::arg("points"), py::arg("simplices"), py::arg("neighbors"))
        .def("locate", &Locate, py::arg("queries"));
    module.def("voronoi", &Voronoi, py::arg("points"), py::arg("simplices"), py::arg("neighbors"));
}
