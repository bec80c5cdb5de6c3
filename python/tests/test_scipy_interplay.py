"""A result stands in for scipy.spatial.Delaunay: every field scipy code
reads, held against scipy's own on the same points, and scipy's
interpolators and plots taking it."""

import io
import subprocess
import sys
import textwrap
import warnings

import numpy as np
import pytest
from scipy.interpolate import CloughTocher2DInterpolator, LinearNDInterpolator
from scipy.spatial import Delaunay, QhullError, Voronoi

import delmesh
from conftest import ALGORITHMS, edge_set


@pytest.fixture
def pair(rng):
    """The same random points (unique triangulation) through both."""
    points = rng.uniform(-50, 150, (500, 2))
    return points, delmesh.triangulate(points, "sweep"), Delaunay(points)


def scipy_order(ours, theirs):
    """For each of our triangles, scipy's with the same corners."""
    index = {tuple(sorted(t)): i for i, t in enumerate(theirs.simplices.tolist())}
    return np.array([index[tuple(sorted(t))] for t in ours.simplices.tolist()])


def test_plain_fields_are_scipys(pair):
    points, ours, theirs = pair
    for name in ("npoints", "nsimplex", "ndim", "furthest_site"):
        assert getattr(ours, name) == getattr(theirs, name), name
    assert np.array_equal(ours.min_bound, theirs.min_bound)
    assert np.array_equal(ours.max_bound, theirs.max_bound)
    assert ours.vertices is ours.simplices
    assert ours.paraboloid_scale == pytest.approx(theirs.paraboloid_scale, rel=1e-12)
    assert ours.paraboloid_shift == pytest.approx(theirs.paraboloid_shift, rel=1e-12)
    assert np.allclose(ours.lift_points(points[:7]), theirs.lift_points(points[:7]), rtol=1e-12)
    ours.close()


def test_lifted_planes_and_transforms_are_scipys_triangle_by_triangle(pair, rng):
    points, ours, theirs = pair
    same = scipy_order(ours, theirs)
    assert np.allclose(ours.equations, theirs.equations[same], rtol=1e-9, atol=1e-12)
    queries = rng.uniform(-60, 160, (50, 2))
    assert np.allclose(ours.plane_distance(queries), theirs.plane_distance(queries)[:, same], atol=1e-9)
    # The transforms follow each side's own corner order: held through the
    # barycentric weight each gives a corner.
    x = points[ours.simplices].mean(axis=1)
    for transforms, simplices in ((ours.transform, ours.simplices), (theirs.transform[same], theirs.simplices[same])):
        weights = np.einsum("tij,tj->ti", transforms[:, :2], x - transforms[:, 2])
        weights = np.column_stack([weights, 1 - weights.sum(axis=1)])
        order = np.argsort(simplices, axis=1)
        np.testing.assert_allclose(np.take_along_axis(weights, order, axis=1), 1 / 3, rtol=1e-9)


def test_vertex_lookups_are_scipys(pair):
    _, ours, theirs = pair
    assert ours.vertex_to_simplex.dtype == np.int32
    for v, t in enumerate(ours.vertex_to_simplex):
        assert v in ours.simplices[t]
    indptr, indices = ours.vertex_neighbor_vertices
    their_ptr, their_indices = theirs.vertex_neighbor_vertices
    assert np.array_equal(indptr, their_ptr)
    for v in range(ours.npoints):
        assert sorted(indices[indptr[v]:indptr[v + 1]]) == sorted(their_indices[their_ptr[v]:their_ptr[v + 1]])


def test_copies_are_counted_warned_of_and_looked_up_as_scipy_does():
    points = np.array([[0, 0], [1, 0], [0, 1], [1, 1], [1, 1], [0.5, 0.2], [0, 0]], dtype=float)
    with pytest.warns(delmesh.MergedPointsWarning, match=r"^2 points were merged as copies \(within 1e-15\)"):
        ours = delmesh.triangulate(points)
    assert (ours.merged, ours.tolerance) == (2, 1e-15)
    with pytest.warns(delmesh.MergedPointsWarning, match=r"^2 points were merged as copies \(exactly equal\)"):
        assert delmesh.triangulate(points, algorithm="vexa", seed=1).merged == 2
    theirs = Delaunay(points)
    # Which of two copies stays a vertex is each algorithm's own choice.
    assert {tuple(points[p]) for p in ours.coplanar[:, 0]} == {tuple(points[p]) for p in theirs.coplanar[:, 0]}
    # A copy's triangle is one at the vertex it coincides with.
    for point, _, vertex in ours.coplanar:
        assert np.array_equal(points[point], points[vertex])
        assert vertex in ours.simplices[ours.vertex_to_simplex[point]]
    with warnings.catch_warnings():
        warnings.simplefilter("error")
        assert delmesh.triangulate(points[:6][[0, 1, 2, 3, 5]]).merged == 0


@pytest.mark.parametrize("algorithm", ALGORITHMS)
def test_find_simplex_finds_what_scipy_finds(pair, rng, algorithm):
    points, _, theirs = pair
    ours = delmesh.triangulate(points, algorithm, seed=2)
    queries = rng.uniform(-60, 160, (3000, 2))
    found, expected = ours.find_simplex(queries), theirs.find_simplex(queries)
    assert found.dtype == np.int32
    assert np.array_equal(found < 0, expected < 0)
    inside = found >= 0
    same = scipy_order(ours, theirs)
    assert np.array_equal(same[found[inside]], expected[inside])
    assert ours.find_simplex(queries.reshape(30, 100, 2)).shape == (30, 100)
    assert ours.find_simplex(queries[0]).shape == ()
    assert ours.find_simplex(np.empty((0, 2))).shape == (0,)


def test_find_simplex_is_exact_at_the_hull():
    # A hull edge on a slope: a point exactly on it is inside, the double
    # next to it outward is outside (scipy's tolerance takes both).
    points = np.array([[0, 0], [3, 1], [1, 3], [1, 1]], dtype=float)
    mesh = delmesh.triangulate(points)
    on_edge = np.array([1.5, 0.5])
    beyond = np.array([1.5, np.nextafter(0.5, 0)])
    assert mesh.find_simplex(on_edge) >= 0
    assert mesh.find_simplex(beyond) == -1
    assert mesh.find_simplex([[np.nan, 1], [np.inf, 0]]).tolist() == [-1, -1]


@pytest.mark.parametrize("make", [lambda mesh: mesh, lambda mesh: mesh.to_scipy()], ids=["result", "to_scipy"])
def test_scipys_interpolators_take_it(pair, rng, make):
    points, ours, theirs = pair
    values = np.sin(points[:, 0] / 20) * points[:, 1]
    queries = rng.uniform(-60, 160, (2000, 2))
    triangulation = make(ours)
    assert isinstance(triangulation, Delaunay)
    for interpolator in (LinearNDInterpolator, CloughTocher2DInterpolator):
        expected = interpolator(theirs, values)(queries)
        np.testing.assert_allclose(interpolator(triangulation, values)(queries), expected, rtol=1e-9, atol=1e-9)


def test_to_scipy_is_a_plain_delaunay_of_its_own_arrays(pair):
    _, ours, _ = pair
    plain = ours.to_scipy()
    assert type(plain) is Delaunay
    plain.simplices[0] = 0
    assert not np.array_equal(ours.simplices[0], plain.simplices[0])
    assert np.array_equal(plain.neighbors, ours.neighbors)
    assert plain.find_simplex(ours.points[ours.simplices[1]].mean(axis=0)) == 1


def test_voronoi_is_scipys_diagram(pair):
    points, ours, _ = pair
    diagram = ours.voronoi()
    theirs = Voronoi(points)

    def key(xy):
        return tuple(np.round(xy, 6))

    assert {key(v) for v in diagram.vertices} == {key(v) for v in theirs.vertices}
    assert edge_set(diagram.ridge_points) == edge_set(theirs.ridge_points)
    assert len(diagram.ridge_vertices) == len(theirs.ridge_vertices)
    for p in range(len(points)):
        region = diagram.regions[diagram.point_region[p]]
        expected = theirs.regions[theirs.point_region[p]]
        assert (-1 in region) == (-1 in expected)
        assert {key(diagram.vertices[v]) for v in region if v >= 0} == \
            {key(theirs.vertices[v]) for v in expected if v >= 0}
        # Counter-clockwise round the point.
        corners = diagram.vertices[[v for v in region if v >= 0]] - points[p]
        angles = np.unwrap(np.arctan2(corners[:, 1], corners[:, 0]))
        assert (np.diff(angles) > 0).all()
    ridges = diagram.ridge_dict
    assert len(ridges) == len(diagram.ridge_points)


def test_voronoi_plot_takes_the_diagram(pair, tmp_path):
    matplotlib = pytest.importorskip("matplotlib")
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt
    from scipy.spatial import delaunay_plot_2d, voronoi_plot_2d

    _, ours, _ = pair
    voronoi_plot_2d(ours.voronoi())
    delaunay_plot_2d(ours)
    plt.savefig(tmp_path / "plot.png")
    plt.close("all")


DEGENERATE = {
    "one point": [[1.0, 2.0]],
    "two points": [[0.0, 0.0], [1.0, 2.0]],
    "collinear": [[0.0, 1.0], [1.0, 3.0], [2.0, 5.0], [3.0, 7.0]],
    "one point repeated": [[3.5, 3.5]] * 5,
}


@pytest.mark.parametrize("algorithm", ALGORITHMS)
@pytest.mark.parametrize("name", DEGENERATE)
def test_points_without_triangles_raise_as_scipy_does_unless_allowed(algorithm, name):
    points = np.array(DEGENERATE[name])
    with pytest.raises(QhullError):
        Delaunay(points)
    with pytest.raises(QhullError) as error:
        delmesh.triangulate(points, algorithm)
    assert isinstance(error.value, delmesh.TriangulationError)
    assert "make no triangle" in str(error.value) and "allow_degenerate=True" in str(error.value)
    with warnings.catch_warnings():
        warnings.simplefilter("ignore", delmesh.MergedPointsWarning)
        mesh = delmesh.triangulate(points, algorithm, allow_degenerate=True)
    assert mesh.nsimplex == 0 and mesh.find_simplex([0.0, 0.0]) == -1


def test_an_empty_array_is_refused_in_the_modules_words():
    with pytest.raises(ValueError, match="^no points to triangulate: the array is empty$"):
        delmesh.triangulate(np.empty((0, 2)))


@pytest.mark.parametrize("mode", ["text", "binary"])
def test_read_points_from_file_objects(mode):
    content = "3\n0.5, 1.5\n2, 3\n4, 0\n"
    stream = io.StringIO(content) if mode == "text" else io.BytesIO(content.encode())
    assert np.array_equal(delmesh.read_points(stream), [[0.5, 1.5], [2, 3], [4, 0]])
    cloud = io.StringIO("x y z\n1 2 3\n4 5 6\n")
    assert np.array_equal(delmesh.read_points(cloud, format="xyz"), [[1, 2, 3], [4, 5, 6]])


def test_read_points_from_a_named_file_object_takes_its_extension_and_name(tmp_path):
    path = tmp_path / "cloud.xyz"
    path.write_text("1 2\n3 4\nfive 6\n")
    with open(path, "rb") as stream, pytest.raises(ValueError) as error:
        delmesh.read_points(stream)
    assert str(path) in str(error.value) and "line 3" in str(error.value)
    assert "delmesh-" not in str(error.value)


def test_read_points_from_standard_input():
    script = "import delmesh; print(delmesh.read_points('-').tolist())"
    run = subprocess.run([sys.executable, "-c", script], input="2\n1, 2\n3, 4\n", capture_output=True, text=True,
                         check=True)
    assert run.stdout.strip() == "[[1.0, 2.0], [3.0, 4.0]]"


def test_the_package_tells_its_version_and_types():
    import importlib.resources

    assert delmesh.__version__.count(".") == 2
    files = importlib.resources.files("delmesh")
    assert files.joinpath("py.typed").is_file() and files.joinpath("__init__.pyi").is_file()


# Written for scipy; run once as it is and once with delmesh.triangulate in
# Delaunay's place, it must print the same.
SCIPY_SCRIPT = textwrap.dedent("""
    import numpy as np
    from scipy.interpolate import CloughTocher2DInterpolator, LinearNDInterpolator
    from scipy.spatial import Delaunay

    rng = np.random.default_rng(7)
    points = rng.uniform(0, 10, (400, 2))
    values = np.hypot(points[:, 0] - 5, points[:, 1] - 5)
    tri = Delaunay(points)
    print(tri.npoints, tri.nsimplex, tri.ndim, tri.min_bound.round(6), tri.max_bound.round(6))
    print(len(tri.vertices), tri.equations.shape, tri.transform.shape, len(tri.coplanar))
    queries = rng.uniform(-1, 11, (500, 2))
    found = tri.find_simplex(queries)
    print((found < 0).sum(), sorted(map(tuple, np.sort(tri.simplices[found[found >= 0]], axis=1)))[:3])
    bary = np.einsum("nij,nj->ni", tri.transform[found, :2], queries - tri.transform[found, 2])
    print(bool((bary[found >= 0] >= -1e-9).all()))
    print(tri.vertex_to_simplex.shape, int(np.diff(tri.vertex_neighbor_vertices[0]).sum()))
    print(bool(np.all(np.abs(tri.plane_distance(points[:5]).max(axis=1)) < 1e-9)), tri.lift_points(points).shape)
    for interpolator in (LinearNDInterpolator, CloughTocher2DInterpolator):
        print(np.nanmean(interpolator(tri, values)(queries)).round(9))
    tri.close()
""")


def test_a_scipy_script_runs_unchanged_with_delmesh_in_delaunays_place():
    as_written = subprocess.run([sys.executable, "-c", SCIPY_SCRIPT], capture_output=True, text=True, check=True)
    swapped = "import delmesh\nDelaunay = delmesh.triangulate\n"
    script = SCIPY_SCRIPT.replace("tri = Delaunay(points)", swapped + "tri = Delaunay(points)")
    with_delmesh = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, check=True)
    assert with_delmesh.stdout == as_written.stdout
    assert with_delmesh.stderr == ""


def test_without_scipy_the_module_stands_on_its_own():
    # scipy is only suggested: blocked here, as on a system without it.
    script = textwrap.dedent("""
        import sys
        sys.modules["scipy"] = None
        import numpy as np
        import delmesh
        mesh = delmesh.triangulate(np.random.default_rng(3).uniform(0, 1, (200, 2)))
        assert type(mesh) is delmesh.Triangulation
        assert mesh.find_simplex(mesh.points[mesh.simplices[0]].mean(axis=0)) == 0
        assert mesh.transform.shape == (mesh.nsimplex, 3, 2) and mesh.voronoi().npoints == 200
        try:
            delmesh.triangulate([[0, 0], [1, 1]])
        except RuntimeError as error:
            assert isinstance(error, delmesh.TriangulationError)
        else:
            raise AssertionError("two points gave no error")
        try:
            mesh.to_scipy()
        except ImportError as error:
            print(error)
    """)
    run = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True)
    assert run.returncode == 0, run.stderr
    assert run.stdout.strip() == "to_scipy needs scipy, which is not installed"


def test_scipys_fields_follow_an_edit(rng):
    # What was derived (the locator, the planes, the bounds) is of the mesh
    # before the edit unless made again.
    points = rng.uniform(0, 100, (300, 2))
    mesh = delmesh.triangulate(points)
    outside = np.array([150.0, 50.0])
    assert mesh.find_simplex(outside) == -1 and mesh.nsimplex > 0 and mesh.equations.shape
    mesh.add_points([[200.0, 50.0], [150.0, 120.0], [150.0, -20.0]])
    now = np.concatenate([points, [[200.0, 50.0], [150.0, 120.0], [150.0, -20.0]]])
    theirs = Delaunay(now)
    assert (mesh.npoints, mesh.nsimplex) == (theirs.npoints, theirs.nsimplex)
    assert np.array_equal(mesh.max_bound, theirs.max_bound)
    assert mesh.find_simplex(outside) >= 0
    values = now[:, 0] * 2 - now[:, 1]
    queries = rng.uniform(0, 200, (500, 2))
    np.testing.assert_allclose(LinearNDInterpolator(mesh, values)(queries),
                               LinearNDInterpolator(theirs, values)(queries), rtol=1e-9, atol=1e-9)
    assert mesh.vertex_to_simplex.shape == (303,) and len(mesh.vertex_neighbor_vertices[0]) == 304
