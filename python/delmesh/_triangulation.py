"""The result of delmesh.triangulate."""

import os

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
    """

    def __init__(self, points, heights, algorithm, simplices, neighbors, convex_hull, coplanar,
                 counters, times):
        self.points = _read_only(points)
        self.heights = None if heights is None else _read_only(heights)
        self.algorithm = algorithm
        self.simplices = _read_only(simplices)
        self.neighbors = _read_only(neighbors)
        self.convex_hull = _read_only(convex_hull)
        self.coplanar = _read_only(coplanar)
        self.counters = counters
        self.times = times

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


def _read_only(array):
    """A view of array that cannot be written through."""
    view = array.view()
    view.flags.writeable = False
    return view
