"""The Voronoi diagram of a triangulation in scipy.spatial.Voronoi's
layout, read off the triangles by the core."""

import numpy as np

from delmesh import _delmesh


class Voronoi:
    """The Voronoi diagram of a Triangulation, in scipy.spatial.Voronoi's
    layout (scipy.spatial.voronoi_plot_2d draws it).

    points: (n, 2), the triangulation's points.
    vertices: (m, 2) float64, the Voronoi vertices: vertex t is the centre
        of the circle through triangle t, so it is numbered as simplices.
        Where four or more points lie on one circle, qhull merges their
        triangles' centres into one vertex; here each triangle keeps its
        own, the coinciding ones joined by ridges of length 0.
    ridge_points: (r, 2) int32, the two points each ridge lies between.
    ridge_vertices: (r, 2) int32, the ridge's two Voronoi vertices, -1
        first for a ridge that runs to infinity (one per hull edge).
    regions: a list per point of its region's Voronoi vertices,
        counter-clockwise, starting with -1 when it is unbounded; empty for
        a point in no triangle (a copy merged into another).
    point_region: (n,) intp, each point's region: here its own number.
    furthest_site: False.
    """

    def __init__(self, triangulation):
        points = triangulation.points
        simplices, neighbors = triangulation.simplices, triangulation.neighbors
        vertices, starts, regions = _delmesh.voronoi(points, simplices, neighbors)
        self.points = points
        self.vertices = vertices
        self.furthest_site = False
        self.ndim = 2
        self.npoints = len(points)
        self.min_bound = triangulation.min_bound
        self.max_bound = triangulation.max_bound

        t, corner = np.nonzero(neighbors > np.arange(len(simplices))[:, None])
        inner_points = np.stack([simplices[t, (corner + 1) % 3], simplices[t, (corner + 2) % 3]], axis=1)
        inner_vertices = np.stack([t, neighbors[t, corner]], axis=1)
        t, corner = np.nonzero(neighbors < 0)
        hull_points = np.stack([simplices[t, (corner + 1) % 3], simplices[t, (corner + 2) % 3]], axis=1)
        hull_vertices = np.stack([np.full_like(t, -1), t], axis=1)
        self.ridge_points = np.concatenate([inner_points, hull_points]).astype(np.int32)
        self.ridge_vertices = np.concatenate([inner_vertices, hull_vertices]).astype(np.int32)

        self.regions = [run.tolist() for run in np.split(regions, starts[1:-1])] if len(points) else []
        self.point_region = np.arange(len(points))

    @property
    def ridge_dict(self):
        """{(p, q): [u, v]} as scipy's: ridge_vertices by ridge_points."""
        return {tuple(p): v for p, v in zip(self.ridge_points.tolist(), self.ridge_vertices.tolist())}

    def __repr__(self):
        return (f"<Voronoi of {self.npoints} points: {len(self.vertices)} vertices, "
                f"{len(self.ridge_points)} ridges>")
