"""delmesh.triangulate: the core's two triangulations on numpy arrays, in
scipy.spatial.Delaunay's conventions."""

import os
import signal
import threading
import time

import numpy as np
import pytest
from scipy.spatial import Delaunay

import delmesh
from conftest import ALGORITHMS, assert_euler, assert_scipy_conventions, edge_set, triangle_set


@pytest.mark.parametrize("algorithm", ALGORITHMS)
@pytest.mark.parametrize("count", [10, 3000, 40000])
def test_same_triangles_as_scipy_in_scipys_layout(rng, algorithm, count):
    points = rng.uniform(-500, 1500, (count, 2))
    mesh = delmesh.triangulate(points, algorithm, seed=5)
    reference = Delaunay(points)
    assert triangle_set(mesh.simplices) == triangle_set(reference.simplices)
    assert edge_set(mesh.convex_hull) == edge_set(reference.convex_hull)
    assert mesh.coplanar.shape == (0, 3)
    assert_scipy_conventions(mesh)
    assert_euler(mesh)


# Every way of handing over the same points gives the same mesh; float64
# arrays are read where they lie, whatever their layout.
LAYOUTS = {
    "C (n, 2)": lambda p: np.ascontiguousarray(p),
    "Fortran (n, 2)": lambda p: np.asfortranarray(p),
    "C (n, 3)": lambda p: np.ascontiguousarray(np.column_stack([p, p[:, 0]])),
    "Fortran (n, 3)": lambda p: np.asfortranarray(np.column_stack([p, p[:, 0]])),
    "every other row": lambda p: np.repeat(p, 2, axis=0)[::2],
    "rows backwards in memory": lambda p: p[::-1].copy()[::-1],
    "read-only": lambda p: read_only(p.copy()),
}


def read_only(array):
    array.flags.writeable = False
    return array


@pytest.mark.parametrize("algorithm", ALGORITHMS)
@pytest.mark.parametrize("layout", LAYOUTS)
def test_any_layout_gives_the_same_mesh_and_keeps_the_input(rng, algorithm, layout):
    points = rng.uniform(0, 1, (2000, 2))
    reference = delmesh.triangulate(points, algorithm, seed=11)
    given = LAYOUTS[layout](points)
    mesh = delmesh.triangulate(given, algorithm, seed=11)
    assert np.array_equal(mesh.simplices, reference.simplices)
    assert np.array_equal(mesh.neighbors, reference.neighbors)
    assert np.array_equal(mesh.points, points)
    assert np.shares_memory(mesh.points, given)
    assert not mesh.points.flags.writeable and not mesh.simplices.flags.writeable


@pytest.mark.parametrize("values", [
    [[0, 0], [4, 0], [2, 3], [1, 1]],
    np.array([[0, 0], [4, 0], [2, 3], [1, 1]], dtype=np.float32),
    np.array([[0, 0], [4, 0], [2, 3], [1, 1]], dtype=np.int64),
], ids=["list", "float32", "int64"])
def test_numbers_of_any_kind_are_taken_as_doubles(values):
    mesh = delmesh.triangulate(values)
    assert mesh.points.dtype == np.float64
    assert triangle_set(mesh.simplices) == {(0, 1, 3), (0, 2, 3), (1, 2, 3)}


def lattice_with_copies():
    grid = np.array([(x, y) for x in range(12) for y in range(12)], dtype=float)
    near = grid[::7] + [4e-16, 0]  # within the sweep's 1e-15: copies too
    return np.concatenate([grid, grid[::5], near, grid[:3]])


DEGENERATE = {
    "lattice with copies": lattice_with_copies(),
    "cocircular grid": np.array([(x, y) for x in range(-8, 9) for y in range(-8, 9)], dtype=float) * 0.25,
    "regular polygon": np.column_stack([np.cos(np.arange(64) * np.pi / 32), np.sin(np.arange(64) * np.pi / 32)]),
    "collinear": np.column_stack([np.arange(40.0), 2 * np.arange(40.0) + 1])[::-1],
    "one point repeated": np.full((6, 2), 3.5),
    "two points": np.array([[0.0, 0.0], [1.0, 2.0]]),
    "one point": np.array([[1.0, 2.0]]),
}


@pytest.mark.parametrize("algorithm", ALGORITHMS)
@pytest.mark.parametrize("name", DEGENERATE)
def test_degenerate_sets_are_valid_and_list_the_points_left_out(algorithm, name):
    points = DEGENERATE[name]
    mesh = delmesh.triangulate(points, algorithm, seed=3, allow_degenerate=True)
    valid, message = delmesh.check(points, mesh.simplices)
    assert valid, message
    vertices = np.unique(mesh.simplices)
    left = np.setdiff1d(np.arange(len(points)), vertices)
    assert np.array_equal(mesh.coplanar[:, 0], left)
    for point, triangle, vertex in mesh.coplanar:
        if vertex < 0:
            assert triangle == -1
            continue
        assert np.abs(points[point] - points[vertex]).max() <= 1e-12
        assert vertex in mesh.simplices[triangle]
    if len(mesh.simplices):
        assert_scipy_conventions(mesh)
        assert_euler(mesh)
    else:
        assert (mesh.coplanar[:, 1:] == -1).all()
        assert mesh.convex_hull.shape == (0, 2)


@pytest.mark.parametrize("algorithm", ALGORITHMS)
def test_copies_name_the_vertex_they_coincide_with(algorithm):
    points = lattice_with_copies()
    mesh = delmesh.triangulate(points, algorithm, seed=3)
    # Every point beyond the 144 sites of the lattice repeats one of them
    # within the sweep's 1e-15; the Vexa triangulation merges exact copies
    # only, and keeps the near points that differ from their site.
    sites = 144 if algorithm == "sweep" else len(np.unique(points, axis=0))
    assert len(np.unique(mesh.simplices)) == sites
    assert len(mesh.coplanar) == len(points) - sites
    assert (mesh.coplanar >= 0).all()


@pytest.mark.parametrize("algorithm", ALGORITHMS)
def test_heights_ride_along(rng, algorithm):
    xyz = rng.uniform(0, 100, (500, 3))
    mesh = delmesh.triangulate(xyz, algorithm, seed=9)
    flat = delmesh.triangulate(xyz[:, :2], algorithm, seed=9)
    assert np.array_equal(mesh.heights, xyz[:, 2])
    assert np.array_equal(mesh.points, xyz[:, :2])
    assert np.array_equal(mesh.simplices, flat.simplices)
    assert flat.heights is None


@pytest.mark.parametrize("algorithm, filled", [
    ("sweep", {"swaps"}),
    ("vexa", {"swaps", "point_in_triangle_tests", "next_closest_searches", "tested_points"}),
])
def test_counters_and_times(rng, algorithm, filled):
    mesh = delmesh.triangulate(rng.uniform(0, 1, (20000, 2)), algorithm, seed=1)
    assert set(mesh.counters) == {"swaps", "point_in_triangle_tests", "next_closest_searches",
                                  "tested_points", "given_up", "walked"}
    assert {name for name, value in mesh.counters.items() if value > 0} <= filled | {"walked"}
    assert all(mesh.counters[name] > 0 for name in filled)
    assert set(mesh.times) == {"first", "second", "first_cpu", "second_cpu"}
    assert all(isinstance(value, float) and value >= 0 for value in mesh.times.values())


def test_a_vexa_seed_fixes_the_run(rng):
    points = rng.uniform(0, 1, (5000, 2))
    first, again = (delmesh.triangulate(points, "vexa", seed=42) for _ in range(2))
    other = delmesh.triangulate(points, "vexa", seed=43)
    assert np.array_equal(first.simplices, again.simplices)
    assert first.counters == again.counters
    assert triangle_set(other.simplices) == triangle_set(first.simplices)
    assert triangle_set(delmesh.triangulate(points, "vexa").simplices) == triangle_set(first.simplices)


@pytest.mark.parametrize("points, message", [
    (np.zeros((4, 4)), "points must be an (n, 2) or (n, 3) array, not one of shape (4, 4)"),
    (np.zeros(6), "points must be an (n, 2) or (n, 3) array, not one of shape (6,)"),
    (np.zeros((2, 3, 2)), "points must be an (n, 2) or (n, 3) array, not one of shape (2, 3, 2)"),
    (np.zeros((0, 2)), "no points to triangulate: the array is empty"),
    ([[0, 0], [1, 1], [2, np.nan]], "point 2: coordinate is not a finite number"),
    ([[0, 0], [np.inf, 1], [2, 5]], "point 1: coordinate is not a finite number"),
    ([[0, 0], [1, -2e60], [2, 5]], "point 1: coordinate beyond +-1e60, too large for exact geometric tests"),
    ([[0, 0, 0], [1, 1, np.nan], [2, 5, np.nan]], "point 1: height is not a finite number"),
    ([["a", "b"]], "could not convert string to float: 'a'"),
])
def test_points_that_cannot_be_triangulated_are_refused(points, message):
    with pytest.raises(ValueError) as error:
        delmesh.triangulate(points)
    assert str(error.value) == message


@pytest.mark.parametrize("arguments, kind, message", [
    ({"algorithm": "cgal"}, ValueError, "unknown algorithm 'cgal': the algorithms are 'sweep' and 'vexa'"),
    ({"algorithm": "vexa", "seed": -1}, ValueError, "seed must be 0 to 4294967295, not -1"),
    ({"algorithm": "vexa", "seed": 2**32}, ValueError, "seed must be 0 to 4294967295, not 4294967296"),
    ({"algorithm": "vexa", "seed": 10**30}, ValueError, f"seed must be 0 to 4294967295, not {10**30}"),
    ({"algorithm": "vexa", "seed": 1.5}, TypeError, "'float' object cannot be interpreted as an integer"),
])
def test_unknown_algorithms_and_seeds_are_refused(arguments, kind, message):
    with pytest.raises(kind) as error:
        delmesh.triangulate([[0, 0], [1, 0], [0, 1]], **arguments)
    assert str(error.value) == message


def test_other_threads_run_while_it_works(rng):
    points = rng.uniform(0, 1, (100000, 2))
    started = threading.Event()

    def work():
        started.set()
        delmesh.triangulate(points, "vexa", seed=1)

    worker = threading.Thread(target=work)
    worker.start()
    started.wait()
    ticks = 0
    while worker.is_alive():
        ticks += 1
        time.sleep(0.001)
    worker.join()
    # Holding the GIL for the whole run would have let this thread count
    # once or twice at most.
    assert ticks > 20


# The run reads its own copy of the points: another thread writing the
# caller's array meanwhile cannot crash it. Once a Fortran-ordered array
# (the layout read_points returns) was read where it lay, and x changing
# under the sort that pairs copies with their vertices crashed the
# interpreter. The writes keep copies copies, so that there are some.
@pytest.mark.parametrize("algorithm", ALGORITHMS)
def test_another_thread_writing_the_points_meanwhile_cannot_crash_the_run(rng, algorithm):
    grid = np.array([(x, y) for x in range(300) for y in range(300)], dtype=float)
    sites = np.concatenate([np.arange(len(grid)), np.arange(len(grid))[::3]])
    points = np.asfortranarray(grid[sites])
    noise = rng.uniform(-1e6, 1e6, (4, len(grid)))[:, sites]
    done = threading.Event()

    def write():
        k = 0
        while not done.is_set():
            points[:, 0] = noise[k % 4]
            k += 1

    writer = threading.Thread(target=write)
    writer.start()
    try:
        mesh = delmesh.triangulate(points, algorithm, seed=1)
    finally:
        done.set()
        writer.join()
    assert mesh.simplices.min() >= 0 and mesh.simplices.max() < len(points)
    left = np.setdiff1d(np.arange(len(points)), np.unique(mesh.simplices))
    assert np.array_equal(mesh.coplanar[:, 0], left)
    assert_euler(mesh)


def test_vexa_runs_from_several_threads_keep_their_seeds(rng):
    points = rng.uniform(0, 1, (20000, 2))
    alone = {seed: delmesh.triangulate(points, "vexa", seed=seed) for seed in (1, 2)}
    together = {}

    def work(seed):
        together[seed] = delmesh.triangulate(points, "vexa", seed=seed)

    threads = [threading.Thread(target=work, args=(seed,)) for seed in (1, 2, 1, 2)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for seed, mesh in together.items():
        assert np.array_equal(mesh.simplices, alone[seed].simplices)
        assert mesh.counters == alone[seed].counters


@pytest.mark.parametrize("algorithm", ALGORITHMS)
def test_ctrl_c_stops_a_run(rng, algorithm):
    points = rng.uniform(0, 1, (1000000 if algorithm == "sweep" else 300000, 2))
    interrupt = threading.Timer(0.3, os.kill, (os.getpid(), signal.SIGINT))
    interrupt.start()
    try:
        # Runs until the signal comes, wherever it finds the loop.
        with pytest.raises(KeyboardInterrupt):
            for _ in range(1000):
                delmesh.triangulate(points, algorithm, seed=1)
    finally:
        interrupt.cancel()
    small = points[:1000]
    assert triangle_set(delmesh.triangulate(small, algorithm, seed=1).simplices) == \
        triangle_set(Delaunay(small).simplices)


def test_a_million_points(rng):
    points = rng.uniform(0, 1000, (1000000, 2))
    mesh = delmesh.triangulate(points)
    assert len(mesh.simplices) == 2 * len(points) - 2 - len(mesh.convex_hull)
    assert mesh.coplanar.shape == (0, 3)
    valid, message = delmesh.check(points, mesh.simplices)
    assert valid, message
