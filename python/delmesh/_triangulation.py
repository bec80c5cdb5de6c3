"""The result of delmesh.triangulate."""

import os

import numpy as np

from delmesh import _delmesh, _lifted
from delmesh._scipy import Delaunay
from delmesh._voronoi import Voronoi


def path_bytes(path):
    """path as the file system takes it. A NUL would end the name early (a
    read of "pts\0x.xyz" read "pts"): refused as open() refuses it."""
    encoded = os.fsencode(path)
    if b"\0" in encoded:
        raise ValueError("embedded null byte")
    return encoded


class Triangulation:
    """A Delaunay triangulation in scipy.spatial.Delaunay's conventions.

    Every array is read-only and numbers points by their row in the input.
    With scipy installed the result is also a scipy.spatial.Delaunay, so
    that LinearNDInterpolator, CloughTocher2DInterpolator and
    delaunay_plot_2d take it; to_scipy() makes a plain one.

    points: (n, 2) float64, the input's x and y (its own memory, not a copy).
    simplices: (m, 3) int32, the triangles' corners, counter-clockwise with
        y up (vertices is the same array, under scipy's old name).
    neighbors: (m, 3) int32, neighbors[t, i] the triangle across the edge
        opposite corner i of triangle t, -1 on the hull.
    convex_hull: (h, 2) int32, the hull's edges, counter-clockwise round it,
        each starting where the one before ends. Points on a hull edge are
        corners of it, so a valid triangulation of n vertices has 2n - 2 - h
        triangles.
    coplanar: (k, 3) int32, the points in no triangle, as scipy lists them:
        the point, a triangle at the vertex it coincides with (as a copy
        within the algorithm's tolerance) and that vertex; -1 for both when
        it coincides with none (a point the Vexa triangulation gave up, or
        any point of a set on one line, which has no triangles).
    merged: how many points the run merged as copies of another (they are
        in coplanar); tolerance: within what distance in each coordinate.
    npoints, nsimplex, ndim (2), min_bound, max_bound: as scipy's.
    heights: (n,) float64, the input's third column, or None.
    algorithm: "sweep" or "vexa".
    counters: the run's work, as the command line reports it: swaps,
        point_in_triangle_tests, next_closest_searches, tested_points,
        given_up, walked (the sweep fills swaps only).
    times: the run's two phases in seconds (sweep: sorting and seeding,
        then the sweep; Vexa: shuffling and building, then the insertion),
        first and second as the timing commands' stopwatch reads them
        (elapsed, whole milliseconds), first_cpu and second_cpu as the
        process's CPU time.

    add_points, remove_points and move_points change the triangulation in
    place, each edit touching only the triangles around it; counters,
    times and merged stay those of the run that made it.

    scipy's derived fields (transform, vertex_to_simplex,
    vertex_neighbor_vertices, equations, paraboloid_scale and
    paraboloid_shift) are computed when first read, and again after an
    edit.
    """

    def __init__(self, points, heights, algorithm, simplices, neighbors, convex_hull, coplanar,
                 counters, times, copy_tolerance=0.0, merged=0, **_):
        self._derived = {}
        self._qhull = None  # scipy's close() and destructor look for it
        self.points = _read_only(points)
        self.heights = None if heights is None else _read_only(heights)
        self.algorithm = algorithm
        self._take(simplices, neighbors, convex_hull, coplanar)
        self.counters = counters
        self.times = times
        self._copy_tolerance = copy_tolerance
        self._editable = None
        self.merged = merged
        self.tolerance = copy_tolerance
        self.ndim = 2
        self.furthest_site = False

    def _take(self, simplices, neighbors, convex_hull, coplanar):
        self.simplices = _read_only(simplices)
        self.neighbors = _read_only(neighbors)
        self._convex_hull = _read_only(convex_hull)
        self.coplanar = _read_only(coplanar)
        self._derived.clear()

    # scipy's Delaunay has points and convex_hull as properties of its own;
    # these replace them, and an edit that changes the points forgets what
    # was derived from them.
    @property
    def points(self):
        return self._points

    @points.setter
    def points(self, value):
        self._points = value
        self._derived.clear()

    @property
    def convex_hull(self):
        return self._convex_hull

    def _mesh(self):
        """The mutable mesh behind the edits, made once from the arrays."""
        if self._editable is None:
            self._editable = _delmesh.EditableMesh(
                np.ascontiguousarray(self.points[:, :2]), self.simplices, self.neighbors,
                self._copy_tolerance)
        return self._editable

    def add_points(self, points, restart=False):
        """Adds points, as scipy.spatial.Delaunay.add_points does: they take
        the next rows of points, and the mesh is made Delaunay again around
        each of them (restart is accepted and changes nothing). points: an
        (k, 2) array, or (k, 3) with heights when the triangulation has them
        (0 for the new points otherwise). A point that coincides with a
        vertex within the algorithm's tolerance is kept as a row but lies in
        no triangle (it is listed in coplanar). Returns the triangulation.

        Raises ValueError for points of the wrong shape or not finite;
        nothing is changed then.
        """
        del restart  # scipy's option: a fresh run is never needed here
        array = np.asarray(points, dtype=np.float64)
        if array.ndim != 2 or array.shape[1] not in (2, 3):
            raise ValueError(
                f"points must be an (k, 2) or (k, 3) array, not one of shape {array.shape}")
        self._take(**self._mesh().add(np.ascontiguousarray(array[:, :2])))
        self.points = _read_only(np.concatenate([self.points, array[:, :2]]))
        if self.heights is not None:
            added = array[:, 2] if array.shape[1] == 3 else np.zeros(len(array))
            self.heights = _read_only(np.concatenate([self.heights, added]))
        return self

    def remove_points(self, indices):
        """Removes the points at rows indices (negative rows count from the
        end): the rows after them move up, as numpy.delete leaves them, and
        the hole each leaves is filled Delaunay. Returns the triangulation.

        Raises IndexError for a row out of range and ValueError for one given
        twice; nothing is changed then.
        """
        rows = _rows(indices)
        self._take(**self._mesh().remove(rows))
        rows = np.where(rows < 0, rows + len(self.points), rows)
        self.points = _read_only(np.delete(self.points, rows, axis=0))
        if self.heights is not None:
            self.heights = _read_only(np.delete(self.heights, rows))
        return self

    def move_points(self, indices, new_xy):
        """Moves the points at rows indices to new_xy, an (k, 2) array, each
        in place when its triangles allow, otherwise out and back in. A point
        moved onto a vertex (within the tolerance) lies in no triangle
        there. Returns the triangulation.

        Raises IndexError for a row out of range and ValueError for one given
        twice, new_xy of the wrong shape or not finite; nothing is changed
        then.
        """
        rows = _rows(indices)
        xy = np.asarray(new_xy, dtype=np.float64)
        if xy.ndim == 1 and xy.shape == (2,) and rows.shape == (1,):
            xy = xy.reshape(1, 2)
        if xy.ndim != 2 or xy.shape != (len(rows), 2):
            raise ValueError(f"new_xy must be an ({len(rows)}, 2) array, not one of shape {xy.shape}")
        self._take(**self._mesh().move(rows, np.ascontiguousarray(xy)))
        points = np.array(self.points)
        points[np.where(rows < 0, rows + len(points), rows)] = xy
        self.points = _read_only(points)
        return self

    @property
    def vertices(self):
        return self.simplices

    @property
    def npoints(self):
        return len(self.points)

    @property
    def nsimplex(self):
        return len(self.simplices)

    @property
    def min_bound(self):
        return self._field("min_bound", lambda: self._bound(np.min))

    @property
    def max_bound(self):
        return self._field("max_bound", lambda: self._bound(np.max))

    def _bound(self, reduce):
        if not len(self.points):
            return _read_only(np.full(2, np.nan))
        return _read_only(reduce(self.points, axis=0))

    @property
    def good(self):
        return self._field("good", lambda: _read_only(np.ones(self.nsimplex, dtype=np.int32)))

    def _field(self, name, make):
        if name not in self._derived:
            self._derived[name] = make()
        return self._derived[name]

    @property
    def paraboloid_scale(self):
        return self._paraboloid()[0]

    @property
    def paraboloid_shift(self):
        return self._paraboloid()[1]

    def _paraboloid(self):
        return self._field("paraboloid", lambda: _lifted.paraboloid(self.points))

    @property
    def equations(self):
        """(m, 4) float64: each triangle's plane through its corners lifted
        onto the paraboloid, as qhull gives it (unit normal, then offset)."""
        return self._field("equations", lambda: _read_only(_lifted.equations(
            self.points, self.simplices, self.paraboloid_scale, self.paraboloid_shift)))

    @property
    def transform(self):
        """(m, 3, 2) float64: the affine maps to barycentric coordinates,
        as scipy's transform."""
        return self._field("transform", lambda: _read_only(
            _lifted.barycentric_transforms(self.points, self.simplices)))

    @property
    def vertex_to_simplex(self):
        """(n,) int32: for each point the first triangle with it as a
        corner; for a point in no triangle, the one coplanar names (-1 when
        none)."""
        def make():
            lookup = np.full(self.npoints, -1, dtype=np.int32)
            lookup[self.coplanar[:, 0]] = self.coplanar[:, 1]
            corners, first = np.unique(self.simplices.ravel(), return_index=True)
            lookup[corners] = first // 3
            return _read_only(lookup)
        return self._field("vertex_to_simplex", make)

    @property
    def vertex_neighbor_vertices(self):
        """(indptr, indices), int32: the points joined to point k by an edge
        are indices[indptr[k]:indptr[k + 1]], ascending."""
        def make():
            s = self.simplices
            edges = np.concatenate([s[:, [0, 1]], s[:, [1, 2]], s[:, [2, 0]]])
            edges = np.concatenate([edges, edges[:, ::-1]]).astype(np.int64)
            keys = np.unique(edges[:, 0] * max(self.npoints, 1) + edges[:, 1])
            start, end = keys // max(self.npoints, 1), keys % max(self.npoints, 1)
            indptr = np.zeros(self.npoints + 1, dtype=np.int32)
            np.cumsum(np.bincount(start, minlength=self.npoints), out=indptr[1:])
            return _read_only(indptr), _read_only(end.astype(np.int32))
        return self._field("vertex_neighbor_vertices", make)

    def find_simplex(self, xi, bruteforce=False, tol=None):
        """The triangle holding each point of xi (..., 2), decided exactly
        (points on an edge or a corner get one of the triangles there); -1
        outside the hull. bruteforce and tol are accepted for scipy's sake:
        an exact search needs neither."""
        xi = np.asarray(xi, dtype=np.float64)
        if xi.shape[-1:] != (2,):
            raise ValueError(f"points to find must have 2 coordinates in the last axis, not shape {xi.shape}")
        locator = self._field("locator", lambda: _delmesh.Locator(self.points, self.simplices, self.neighbors))
        found = locator.locate(xi.reshape(-1, 2))
        return found.reshape(xi.shape[:-1])

    def lift_points(self, x):
        """x (..., 2) lifted onto the paraboloid, (..., 3), as scipy's."""
        return _lifted.lift(x, self.paraboloid_scale, self.paraboloid_shift)

    def plane_distance(self, xi):
        """(..., m): how far each lifted point of xi lies from each
        triangle's lifted plane (equations), as scipy's."""
        xi = np.asarray(xi, dtype=np.float64)
        if xi.shape[-1:] != (2,):
            raise ValueError(f"points must have 2 coordinates in the last axis, not shape {xi.shape}")
        equations = self.equations
        return self.lift_points(xi) @ equations[:, :3].T + equations[:, 3]

    def close(self):
        """Nothing to release (scipy's frees qhull here); kept so that code
        written for scipy runs."""

    def voronoi(self):
        """The Voronoi diagram in scipy.spatial.Voronoi's layout."""
        return Voronoi(self)

    def to_scipy(self):
        """A plain scipy.spatial.Delaunay holding copies of these arrays,
        made without running qhull. Needs scipy."""
        if Delaunay is None:
            raise ImportError("to_scipy needs scipy, which is not installed")
        out = Delaunay.__new__(Delaunay)
        out._qhull = None
        out._points = np.array(self.points, order="C")
        out.simplices = np.array(self.simplices)
        out._vertices = None
        out.neighbors = np.array(self.neighbors)
        out.equations = np.array(self.equations)
        out.coplanar = np.array(self.coplanar)
        out.good = np.array(self.good)
        out.paraboloid_scale = self.paraboloid_scale
        out.paraboloid_shift = self.paraboloid_shift
        out.nsimplex = self.nsimplex
        out.ndim = 2
        out.npoints = self.npoints
        out.min_bound = np.array(self.min_bound)
        out.max_bound = np.array(self.max_bound)
        out.furthest_site = False
        out._transform = np.array(self.transform)
        out._vertex_to_simplex = None
        out._vertex_neighbor_vertices = None
        return out

    def __repr__(self):
        return (f"<Triangulation ({self.algorithm}) of {len(self.points)} points: "
                f"{len(self.simplices)} triangles, {len(self.convex_hull)} hull edges, "
                f"{len(self.coplanar)} points in no triangle>")

    def write(self, path, ascii=False):
        """Writes the mesh in the format path's extension names, as
        "delmesh mesh" does, byte for byte: ".ply" (binary little-endian, or
        text with ascii=True), ".obj", ".off", ".node" or ".ele" (Triangle's
        pair, both written), ".svg". Vertices are the input's points in its
        order, also those in no triangle; z is the height, 0 without. The
        file appears whole or not at all.

        Raises ValueError for an extension of no mesh format, OSError when
        the file cannot be written, with the command line's message.
        """
        _delmesh.write_mesh(self.points, self.heights, self.simplices, self.neighbors,
                            path_bytes(path), bool(ascii))

    def to_matplotlib(self):
        """The triangles as a matplotlib.tri.Triangulation (for triplot,
        tripcolor, tricontour; the heights, when given, make a surface).
        Imports matplotlib, which this package needs for nothing else."""
        import matplotlib.tri  # only here: nothing else needs matplotlib

        if len(self.simplices) == 0:
            raise ValueError("there are no triangles to draw: the points lie on one line")
        return matplotlib.tri.Triangulation(self.points[:, 0], self.points[:, 1],
                                            triangles=self.simplices)


if Delaunay is not None:
    # scipy's functions test for their own class; its methods are all
    # overridden above.
    class _ScipyTriangulation(Triangulation, Delaunay):
        __doc__ = Triangulation.__doc__
        __init__ = Triangulation.__init__

    ResultClass = _ScipyTriangulation
else:
    ResultClass = Triangulation


def _rows(indices):
    """indices as a one-dimensional array of whole numbers."""
    rows = np.asarray(indices)
    if rows.ndim == 0:
        rows = rows.reshape(1)
    if rows.size and not np.issubdtype(rows.dtype, np.integer):
        raise ValueError(f"indices must be whole numbers, not {rows.dtype}")
    return rows.astype(np.int64).reshape(-1)


def _read_only(array):
    """A view of array that cannot be written through."""
    view = array.view()
    view.flags.writeable = False
    return view
