"""Delaunay triangulations of planar point sets, on numpy arrays.

Delmesh's two triangulations, its point readers, its mesh writers and its
exact validator, with results in scipy.spatial.Delaunay's conventions::

    import numpy as np
    import delmesh

    points = np.random.default_rng(1).uniform(0, 1000, (100_000, 2))
    mesh = delmesh.triangulate(points)                  # the sweep line
    mesh.simplices                                      # (m, 3) int32, counter-clockwise
    delmesh.check(points, mesh.simplices)               # (True, 'valid Delaunay ...')
    mesh.write("mesh.ply")

A long run stops on Ctrl-C with KeyboardInterrupt; other Python threads go
on while it works.
"""

import operator
import os
import sys
import tempfile
import warnings

import numpy as np

from delmesh import _delmesh
from delmesh._errors import MergedPointsWarning, TriangulationError
from delmesh._triangulation import ResultClass, Triangulation, path_bytes
from delmesh._version import __version__
from delmesh._voronoi import Voronoi

__all__ = ["MergedPointsWarning", "Triangulation", "TriangulationError", "Voronoi", "__version__", "check",
           "read_points", "triangulate"]

ALGORITHMS = ("sweep", "vexa")
POINT_FORMATS = ("pnt", "dat", "xyz", "txt", "csv", "node")


def _as_points(points):
    """points as float64, copied only when they are not float64 already."""
    array = np.asarray(points, dtype=np.float64)
    if array.ndim != 2 or array.shape[1] not in (2, 3):
        raise ValueError(
            f"points must be an (n, 2) or (n, 3) array, not one of shape {array.shape}")
    return array


def triangulate(points, algorithm="sweep", seed=None, incremental=False, allow_degenerate=False):
    """The Delaunay triangulation of points.

    points: an (n, 2) array of x and y, or (n, 3) with a height per point
    that rides along to the result and its files (no triangulation reads
    it). Any array-like of numbers is taken; a float64 array is read where
    it lies when its columns are contiguous (Fortran order, as read_points
    returns) and split into x and y otherwise.

    algorithm: "sweep" (the sweep line with an advancing front, the default)
    or "vexa" (incremental; each point located from its nearest inserted
    neighbour through a two-level grid), which shuffles the points first:
    seed (0 to 2**32 - 1) fixes the order, None takes it from the clock as
    the command line does. The sweep line takes no seed and ignores one.

    Points that coincide within the algorithm's tolerance are one vertex;
    the later copies, like points the Vexa triangulation gives up, lie in no
    triangle and are listed in ``coplanar``; ``merged`` counts the copies
    and a MergedPointsWarning says how many there were and within what.

    Fewer than 3 points, or points all on one line (or all copies of one),
    make no triangle: as scipy.spatial.Delaunay does, that raises
    TriangulationError (scipy's QhullError when scipy is installed), unless
    allow_degenerate is true, which returns a result with no triangles.

    incremental: as scipy.spatial.Delaunay spells it; the mesh that
    add_points, remove_points and move_points change is then made at once
    (without it, at the first edit).

    Returns a Triangulation. Raises ValueError for points of the wrong shape,
    coordinates that are not finite or beyond +-1e60, no points at all, an
    unknown algorithm or a seed out of range; KeyboardInterrupt when Ctrl-C
    stops the run; MemoryError when memory runs out.
    """
    array = _as_points(points)
    if algorithm not in ALGORITHMS:
        raise ValueError(f"unknown algorithm {algorithm!r}: the algorithms are 'sweep' and 'vexa'")
    if seed is not None:
        seed = operator.index(seed)  # a whole number; 1.5 is no seed
        # Said here, as for 2**32: beyond 64 bits the binding would refuse
        # the call with the whole array in its message.
        if not 0 <= seed <= 2**32 - 1:
            raise ValueError(f"seed must be 0 to {2**32 - 1}, not {seed}")
    if len(array) == 0:
        raise ValueError("no points to triangulate: the array is empty")
    if len(array) < 3 and not allow_degenerate:
        raise TriangulationError(f"{len(array)} points make no triangle: a triangulation needs at least 3 "
                                 "(allow_degenerate=True returns one without triangles)")
    arrays = _delmesh.triangulate(array, algorithm, seed)
    heights = array[:, 2] if array.shape[1] == 3 else None
    result = ResultClass(array[:, :2], heights, algorithm, **arrays)
    all_one = result.merged and arrays["merged_sites"] == 1 and not len(result.simplices)
    # Vexa merges only points that are exactly equal.
    within = f"within {result.tolerance:.3g}" if result.tolerance > 0 else "exactly equal"
    if result.nsimplex == 0 and not allow_degenerate:
        what = f"are all copies of one ({within})" if all_one else "lie on one line"
        raise TriangulationError(f"the {len(array)} points {what}: they make no triangle (allow_degenerate=True returns a result without "
                                 "triangles)")
    if result.merged:
        copies = "point was merged as a copy" if result.merged == 1 else "points were merged as copies"
        warnings.warn(f"{result.merged} {copies} ({within}): they lie in no triangle "
                      "(Triangulation.coplanar lists them)", MergedPointsWarning, stacklevel=2)
    if incremental:
        result._mesh()
    return result


def read_points(path, format=None):
    """The points of a point file as an (n, 2) array, or (n, 3) when the file
    gives heights. path is a file name, "-" for standard input, or a file
    object open for reading (text or binary).

    Every format the command line reads, chosen by the file's extension:
    ".pnt" (a count, then "x, y" lines), ".dat" (a count, then "x y"),
    ".xyz", ".txt" and ".csv" (x y or x y z per line), Triangle's ".node";
    any other extension is read as ".pnt", and so is standard input or a
    file object without a name. format (one of "pnt", "dat", "xyz", "txt",
    "csv", "node") overrides the extension, as --input-format does.

    The array is in Fortran order, a column of each coordinate. Raises
    ValueError naming the file and the line for a malformed file, OSError
    (FileNotFoundError, ...) for one that cannot be read, both with the
    message the command line prints.
    """
    if format is not None and format not in POINT_FORMATS:
        raise ValueError(f"unknown point format {format!r}: the formats are {', '.join(POINT_FORMATS)}")
    if isinstance(path, str) and path == "-":
        return _read_stream(sys.stdin.buffer, "<stdin>", format)
    if hasattr(path, "read"):
        name = getattr(path, "name", None)
        if not isinstance(name, str):
            name = "<file object>"
        return _read_stream(path, name, format)
    return _delmesh.read_points(path_bytes(path), format)


def _read_stream(stream, name, format):
    """A stream's points, read through a file of its own: the readers take
    files, and a stream read whole into a file is read as fast. Messages
    name the stream, not that file."""
    if format is None:
        extension = os.path.splitext(name)[1].lower().lstrip(".")
        format = extension if extension in POINT_FORMATS else "pnt"
    with tempfile.TemporaryDirectory(prefix="delmesh-") as folder:
        copy = os.path.join(folder, "points." + format)
        with open(copy, "wb") as out:
            while True:
                chunk = stream.read(1 << 20)
                if not chunk:
                    break
                out.write(chunk.encode() if isinstance(chunk, str) else chunk)
        try:
            return _delmesh.read_points(os.fsencode(copy), format)
        except ValueError as error:
            raise ValueError(str(error).replace(copy, name)) from None


def check(points, simplices, tolerance=None):
    """Judges a triangulation exactly: (valid, message).

    points: (n, 2) or (n, 3) as for triangulate; simplices: (m, 3) indices
    into them, counter-clockwise as Triangulation.simplices. Valid means:
    every triangle strictly counter-clockwise, every edge used at most once
    in each direction, the boundary one closed cycle that is the convex
    hull, every point a vertex or within tolerance of one in both
    coordinates, and no interior edge violating the empty-circle property,
    all decided by exact predicates on the doubles given. Without
    triangles, valid means the points lie on one line.

    tolerance: by default "delmesh check"'s, 1e-15 (the sweep's copy
    tolerance; the Vexa triangulation merges only exact copies).

    message is the command line's summary: "valid Delaunay triangulation:
    ..." with the counts, or "INVALID: " with the first failure. Edges in a
    failure are named in the validator's clockwise direction.
    """
    array = _as_points(points)
    triangles = np.asarray(simplices)
    if triangles.ndim != 2 or triangles.shape[1] != 3:
        raise ValueError(f"simplices must be an (m, 3) array, not one of shape {triangles.shape}")
    if triangles.size and not np.issubdtype(triangles.dtype, np.integer):
        raise ValueError(f"simplices must hold integers, not {triangles.dtype}")
    limit = np.iinfo(np.int32)
    if triangles.size and (triangles.min() < limit.min or triangles.max() > limit.max):
        raise ValueError("simplices hold numbers beyond 32 bits: no point has such an index")
    triangles = np.ascontiguousarray(triangles, dtype=np.int32)
    if tolerance is not None:
        tolerance = float(tolerance)
    return _delmesh.check(array, triangles, tolerance)
