"""What the module's tests share: point sets, the command line to hold the
module against, and the properties every triangulation must have."""

import os
import pathlib
import subprocess

import numpy as np
import pytest

DATA = pathlib.Path(__file__).parent / "data"
ALGORITHMS = ("sweep", "vexa")


@pytest.fixture
def rng():
    return np.random.default_rng(20240611)


@pytest.fixture
def cli():
    """Runs the command line ``delmesh`` and returns the finished process;
    None where the build has no command line (a core-only build)."""
    program = os.environ.get("DELMESH_CLI")
    if not program:
        return None

    def run(*args):
        return subprocess.run([program, *map(str, args)], capture_output=True, text=True)

    return run


@pytest.fixture
def needs_cli(cli):
    if cli is None:
        pytest.skip("the command line is not built here (a core-only build)")
    return cli


def triangle_set(simplices):
    """Triangles as sets of corners, whatever their order and turn."""
    return set(map(tuple, np.sort(np.asarray(simplices), axis=1).tolist()))


def edge_set(edges):
    return set(map(tuple, np.sort(np.asarray(edges), axis=1).tolist()))


def assert_scipy_conventions(mesh):
    """The layout scipy.spatial.Delaunay gives: counter-clockwise triangles,
    neighbour i across the edge opposite corner i (and back), -1 exactly on
    the hull, whose edges run counter-clockwise round it as one cycle."""
    points, simplices, neighbors = mesh.points, mesh.simplices, mesh.neighbors
    assert simplices.dtype == neighbors.dtype == mesh.convex_hull.dtype == np.int32
    assert simplices.shape == neighbors.shape == (len(simplices), 3)
    a, b, c = (points[simplices[:, k]] for k in range(3))
    turn = (b[:, 0] - a[:, 0]) * (c[:, 1] - a[:, 1]) - (b[:, 1] - a[:, 1]) * (c[:, 0] - a[:, 0])
    assert (turn > 0).all()

    t, i = np.nonzero(neighbors >= 0)
    other = neighbors[t, i]
    back = neighbors[other] == t[:, None]
    assert (back.sum(axis=1) == 1).all()
    j = back.argmax(axis=1)
    shared = np.stack([simplices[t, (i + 1) % 3], simplices[t, (i + 2) % 3]], axis=1)
    across = np.stack([simplices[other, (j + 1) % 3], simplices[other, (j + 2) % 3]], axis=1)
    # The neighbour runs the shared edge the other way.
    assert (shared == across[:, ::-1]).all()

    t, i = np.nonzero(neighbors < 0)
    boundary = np.stack([simplices[t, (i + 1) % 3], simplices[t, (i + 2) % 3]], axis=1)
    hull = mesh.convex_hull
    assert set(map(tuple, boundary.tolist())) == set(map(tuple, hull.tolist()))
    assert (hull[:, 1] == np.roll(hull[:, 0], -1)).all()
    corners = points[hull[:, 0]]
    area = np.sum(corners[:, 0] * np.roll(corners[:, 1], -1) - np.roll(corners[:, 0], -1) * corners[:, 1])
    assert area > 0


def assert_euler(mesh):
    """A triangulation of v vertices whose hull has h edges (points on a hull
    edge count) has 2v - 2 - h triangles."""
    vertices = len(np.unique(mesh.simplices))
    assert len(mesh.simplices) == 2 * vertices - 2 - len(mesh.convex_hull)
