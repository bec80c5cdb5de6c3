"""What delmesh raises and warns of beyond Python's own exceptions."""

from delmesh._scipy import QhullError


class TriangulationError(QhullError):
    """Points that make no triangle: fewer than 3, all on one line, or all
    copies of one. A scipy.spatial.QhullError (a RuntimeError) when scipy is
    installed, so that code written for scipy.spatial.Delaunay catches it."""


class MergedPointsWarning(UserWarning):
    """Points that coincided within the algorithm's tolerance were merged:
    the later copies lie in no triangle (Triangulation.merged counts them,
    Triangulation.coplanar lists them)."""
