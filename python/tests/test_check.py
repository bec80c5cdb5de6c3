"""delmesh.check: the exact validator, on triangles in the module's
counter-clockwise turn."""

import numpy as np
import pytest

import delmesh

# A quadrilateral whose Delaunay diagonal is 1-2: vertex 3 lies outside the
# circle through 0, 1, 2.
QUAD = [[0, 0], [1, 0], [0, 1], [1.2, 1.1]]


def test_a_valid_triangulation_with_the_command_lines_summary():
    assert delmesh.check(QUAD, [[0, 1, 2], [1, 3, 2]]) == (
        True, "valid Delaunay triangulation: 4 points, 4 vertices, 0 coincident, 2 triangles, "
              "4 boundary edges, 1 interior edges")


@pytest.mark.parametrize("simplices, failure", [
    ([[0, 2, 1], [1, 3, 2]], "triangle 0 (0, 2, 1) is not strictly counter-clockwise"),
    ([[0, 1, 2], [1, 3, 9]], "triangle 1 names vertex 9, which is not a point"),
    ([[0, 1, 3], [0, 3, 2]], "edge 0-3 is not Delaunay: vertex 2 (0, 1) lies inside the circumcircle of triangle 0"),
    ([[0, 1, 2]], "point 3 (1.2, 1.1000000000000001) is neither a vertex nor coincident with one"),
    ([[0, 1, 2], [0, 1, 2], [1, 3, 2]], "is used in the same direction by triangles 0 and 1"),
    (np.zeros((0, 3), int), "there are no triangles, but the points are not all on one line"),
])
def test_an_invalid_triangulation_says_why(simplices, failure):
    valid, message = delmesh.check(QUAD, simplices)
    assert not valid
    assert message.startswith("INVALID: ")
    assert failure in message


def test_points_on_one_line_need_no_triangles():
    assert delmesh.check([[0, 0], [1, 1], [2, 2], [2, 2]], np.zeros((0, 3), int))[0]


def test_a_copy_within_the_tolerance_needs_no_triangle():
    points = QUAD + [[1e-9, 0]]
    simplices = [[0, 1, 2], [1, 3, 2]]
    # By default a copy lies within 1e-15, the sweep's tolerance.
    assert not delmesh.check(points, simplices)[0]
    assert delmesh.check(points, simplices, tolerance=1e-8)[0]


def test_results_of_both_algorithms_pass_and_damaged_ones_fail(rng):
    points = rng.uniform(0, 1, (3000, 2))
    for algorithm in ("sweep", "vexa"):
        simplices = delmesh.triangulate(points, algorithm, seed=2).simplices
        assert delmesh.check(points, simplices)[0]
        assert not delmesh.check(points, simplices[1:])[0]
        assert not delmesh.check(points, simplices[:, ::-1])[0]


@pytest.mark.parametrize("points, simplices, tolerance, message", [
    (QUAD, [[0, 1]], None, "simplices must be an (m, 3) array, not one of shape (1, 2)"),
    (QUAD, [[0, 1, 2.5]], None, "simplices must hold integers, not float64"),
    (QUAD, [[0, 1, 2**40]], None, "simplices hold numbers beyond 32 bits: no point has such an index"),
    ([0, 1, 2], [[0, 1, 2]], None, "points must be an (n, 2) or (n, 3) array, not one of shape (3,)"),
    (QUAD, [[0, 1, 2]], -1, "tolerance must be a finite number, 0 or more"),
    (QUAD, [[0, 1, 2]], float("nan"), "tolerance must be a finite number, 0 or more"),
])
def test_arrays_that_are_no_triangulation_are_refused(points, simplices, tolerance, message):
    with pytest.raises(ValueError) as error:
        delmesh.check(points, simplices, tolerance=tolerance)
    assert str(error.value) == message
