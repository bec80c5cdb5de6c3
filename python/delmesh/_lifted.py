"""The paraboloid scipy.spatial.Delaunay lifts its points onto, and the
fields qhull derives from it, computed from a finished triangulation so
that scipy's own code (its interpolators' searches) finds them as it would
its own.

qhull (option Qbb) scales the lifted coordinate x**2 + y**2 to run from 0
to the largest coordinate's magnitude, and its point at infinity (Qz) lifts
to 1.1 times the highest lifted point: the scale and shift here are those.
"""

import numpy as np


def paraboloid(points):
    """(scale, shift) as scipy.spatial.Delaunay reports them."""
    if len(points) == 0:
        return 1.0, 0.0
    lifted = (points ** 2).sum(axis=1)
    low, high = lifted.min(), 1.1 * lifted.max()
    top = np.abs(points).max()
    if not high > low or top == 0:
        return 1.0, 0.0
    scale = top / (high - low)
    return float(scale), float(-low * scale)


def lift(points, scale, shift):
    """points (..., 2) lifted to (..., 3)."""
    points = np.asarray(points, dtype=np.float64)
    lifted = np.empty(points.shape[:-1] + (3,))
    lifted[..., :2] = points
    lifted[..., 2] = (points ** 2).sum(axis=-1) * scale + shift
    return lifted


def equations(points, simplices, scale, shift):
    """Each triangle's plane through its lifted corners as qhull gives it:
    a unit normal pointing out of the lifted hull (down) and an offset, so
    that normal . p + offset is 0 on the plane."""
    corners = lift(points[simplices], scale, shift)  # (m, 3 corners, 3)
    normal = np.cross(corners[:, 1] - corners[:, 0], corners[:, 2] - corners[:, 0])
    # Counter-clockwise corners give a normal pointing up; the lower hull's
    # outside is below.
    normal = -normal / np.linalg.norm(normal, axis=1, keepdims=True)
    out = np.empty((len(simplices), 4))
    out[:, :3] = normal
    out[:, 3] = -np.einsum("ij,ij->i", normal, corners[:, 0])
    return out


def barycentric_transforms(points, simplices):
    """scipy's transform: per triangle T^-1 in [:, :2] and the last corner
    in [:, 2], so that the barycentric coordinates of x are
    T^-1 (x - r) and 1 - their sum. NaN for a triangle too thin to invert in
    doubles, as scipy leaves it."""
    corners = points[simplices]
    last = corners[:, 2]
    a = corners[:, 0] - last
    b = corners[:, 1] - last
    # T has the columns a and b.
    det = a[:, 0] * b[:, 1] - b[:, 0] * a[:, 1]
    out = np.empty((len(simplices), 3, 2))
    with np.errstate(divide="ignore", invalid="ignore"):
        out[:, 0, 0] = b[:, 1] / det
        out[:, 0, 1] = -b[:, 0] / det
        out[:, 1, 0] = -a[:, 1] / det
        out[:, 1, 1] = a[:, 0] / det
    out[:, 2] = last
    norm = np.abs(out[:, :2]).sum(axis=1).max(axis=1)  # |T^-1|_1
    size = np.maximum(np.abs(a).sum(axis=1), np.abs(b).sum(axis=1))  # |T|_1
    with np.errstate(invalid="ignore"):
        thin = ~(1.0 / (norm * size) >= np.finfo(np.float64).eps)
    out[thin, :2] = np.nan
    return out
