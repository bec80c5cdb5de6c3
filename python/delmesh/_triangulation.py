"""The result of delmesh.triangulate."""

import os

import numpy as np

from delmesh import _delmesh


class Triangulation:
    """A Delaunay triangulation in scipy.spatial.Delaunay's conventions.

    Every array is read-only and numbers points by their row in the input.

    points: (n, 2) float64, the input's x and y (its own memory, not a copy).
    simplices: (m, 3) int32, the triangles' corners, counter-clockwise with
        y up.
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
    place, each edit touching only the triangles around it; counters and
    times stay those of the run that made it.
    """

    def __init__(self, points, heights, algorithm, simplices, neighbors, convex_hull, coplanar,
                 counters, times, copy_tolerance=0.0):
        self.points = _read_only(points)
        self.heights = None if heights is None else _read_only(heights)
        self.algorithm = algorithm
        self._take(simplices, neighbors, convex_hull, coplanar)
        self.counters = counters
        self.times = times
        self._copy_tolerance = copy_tolerance
        self._editable = None

    def _take(self, simplices, neighbors, convex_hull, coplanar):
        self.simplices = _read_only(simplices)
        self.neighbors = _read_only(neighbors)
        self.convex_hull = _read_only(convex_hull)
        self.coplanar = _read_only(coplanar)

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
                            os.fsencode(path), bool(ascii))

    def to_matplotlib(self):
        """The triangles as a matplotlib.tri.Triangulation (for triplot,
        tripcolor, tricontour; the heights, when given, make a surface).
        Imports matplotlib, which this package needs for nothing else."""
        import matplotlib.tri  # only here: nothing else needs matplotlib

        if len(self.simplices) == 0:
            raise ValueError("there are no triangles to draw: the points lie on one line")
        return matplotlib.tri.Triangulation(self.points[:, 0], self.points[:, 1],
                                            triangles=self.simplices)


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
