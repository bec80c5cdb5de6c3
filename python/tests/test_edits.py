"""Triangulation.add_points, remove_points and move_points: the mesh changed
in place, held against scipy.spatial.Delaunay on the same points."""

import numpy as np
import pytest
from scipy.spatial import Delaunay

import delmesh
from conftest import ALGORITHMS, assert_euler, assert_scipy_conventions, edge_set, triangle_set


def assert_same_as_scipy(mesh, reference):
    assert np.array_equal(mesh.points, reference.points)
    assert triangle_set(mesh.simplices) == triangle_set(reference.simplices)
    assert edge_set(mesh.convex_hull) == edge_set(reference.convex_hull)
    assert_scipy_conventions(mesh)
    assert_euler(mesh)
    assert delmesh.check(mesh.points, mesh.simplices)[0]


@pytest.mark.parametrize("algorithm", ALGORITHMS)
def test_add_points_gives_scipys_add_points(rng, algorithm):
    points = rng.uniform(0, 1000, (3000, 2))
    mesh = delmesh.triangulate(points, algorithm, seed=3, incremental=True)
    reference = Delaunay(points, incremental=True)
    # Inside and around the box, so that the hull grows; in two batches.
    for batch in (rng.uniform(-200, 1200, (500, 2)), rng.uniform(0, 1000, (7, 2))):
        assert mesh.add_points(batch) is mesh
        reference.add_points(batch)
        assert_same_as_scipy(mesh, reference)
    reference.close()


def test_add_points_without_incremental_and_with_heights(rng):
    points = rng.uniform(0, 1, (500, 3))
    mesh = delmesh.triangulate(points)
    added = rng.uniform(0, 1, (50, 3))
    mesh.add_points(added)
    reference = Delaunay(np.concatenate([points, added])[:, :2])
    assert_same_as_scipy(mesh, reference)
    assert np.array_equal(mesh.heights, np.concatenate([points[:, 2], added[:, 2]]))


@pytest.mark.parametrize("algorithm", ALGORITHMS)
def test_remove_and_move_give_a_fresh_run_of_the_edited_points(rng, algorithm):
    points = rng.uniform(0, 1000, (2000, 2))
    mesh = delmesh.triangulate(points, algorithm, seed=9, incremental=True)
    gone = rng.choice(len(points), 300, replace=False)
    mesh.remove_points(gone)
    kept = np.delete(points, gone, axis=0)
    assert_same_as_scipy(mesh, Delaunay(kept))

    moved = rng.choice(len(kept), 200, replace=False)
    to = kept[moved] + rng.normal(0, 5, (200, 2))
    to[:20] = rng.uniform(-100, 1100, (20, 2))  # far moves, some beyond the hull
    mesh.move_points(moved, to)
    kept[moved] = to
    assert_same_as_scipy(mesh, Delaunay(kept))


def test_a_copy_is_kept_as_a_row_in_no_triangle(rng):
    points = rng.uniform(0, 1, (100, 2))
    mesh = delmesh.triangulate(points, incremental=True)
    mesh.add_points(points[[5]])
    assert len(mesh.points) == 101
    assert mesh.coplanar.tolist()[0][0] == 100 and mesh.coplanar.tolist()[0][2] == 5
    # Removing the vertex leaves its copy standing in for it.
    mesh.remove_points([5])
    assert len(mesh.coplanar) == 0
    assert_same_as_scipy(mesh, Delaunay(np.delete(np.concatenate([points, points[[5]]]), 5, axis=0)))


def test_a_bad_edit_changes_nothing(rng):
    points = rng.uniform(0, 1, (100, 2))
    mesh = delmesh.triangulate(points, incremental=True)
    simplices = mesh.simplices.copy()
    with pytest.raises(IndexError, match="out of bounds"):
        mesh.remove_points([3, 100])
    with pytest.raises(ValueError, match="given twice"):
        mesh.move_points([3, 3], [[0.5, 0.5], [0.6, 0.6]])
    with pytest.raises(ValueError, match="not a finite number"):
        mesh.add_points([[0.5, 0.5], [np.nan, 1]])
    with pytest.raises(ValueError, match="new_xy must be"):
        mesh.move_points([1, 2], [[0.5, 0.5]])
    assert np.array_equal(mesh.simplices, simplices)
    assert np.array_equal(mesh.points, points)
    # Rows from the end, as numpy counts them.
    mesh.remove_points(-1)
    assert_same_as_scipy(mesh, Delaunay(points[:-1]))
