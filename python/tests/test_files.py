"""delmesh.read_points and Triangulation.write: the command line's readers
and writers, with its messages and its files, byte for byte."""

import pathlib
import shutil

import numpy as np
import pytest

import delmesh
from conftest import DATA

FIVE = [[0, 0], [4, 0], [2, 3], [1, 1], [3, 1.5]]
SQUARE = [[0, 0, 10], [1, 0, 11], [1, 1, 12], [0, 1, 13], [0.5, 0.25, 14]]


@pytest.mark.parametrize("name, expected", [
    ("points.pnt", FIVE),
    ("points.dat", FIVE),
    ("points.csv", FIVE),
    ("heights.xyz", [[0, 0, 10.5], [4, 0, 11], [2, 3, 12.25], [1, 1, 13], [3, 1.5, 14]]),
    ("square.node", SQUARE),
])
def test_every_point_format_by_its_extension(name, expected):
    points = delmesh.read_points(DATA / name)
    assert points.dtype == np.float64
    assert np.array_equal(points, expected)
    # Columns where triangulate reads them in place.
    assert points.flags.f_contiguous
    assert np.shares_memory(delmesh.triangulate(points).points, points)


@pytest.mark.parametrize("path", [str(DATA / "points.dat"), DATA / "points.dat",
                                  bytes(DATA / "points.dat")], ids=["str", "Path", "bytes"])
def test_a_path_of_any_kind(path):
    assert np.array_equal(delmesh.read_points(path), FIVE)


def test_a_format_named_overrides_the_extension(tmp_path):
    survey = tmp_path / "survey.out"
    shutil.copy(DATA / "heights.xyz", survey)
    with pytest.raises(ValueError, match="line 1"):
        delmesh.read_points(survey)  # as ".pnt"
    assert delmesh.read_points(survey, format="xyz").shape == (5, 3)


def test_a_file_without_points(tmp_path):
    empty = tmp_path / "empty.pnt"
    empty.write_text("0 \n")
    assert delmesh.read_points(empty).shape == (0, 2)


MALFORMED = {
    "short.pnt": ("3 \n1.0, 2.0 \n3.0, x \n", 'line 3: point 2 of 3: expected a y coordinate, found "x "'),
    "ends.dat": ("3\n1 2\n3 4\n", "line 4: the file ends after 2 of the 3 points it announces"),
    "far.pnt": ("2 \n1.0, 2.0 \n1e70, 3 \n",
                "line 3: point 2 of 2: coordinate beyond +-1e60, too large for exact geometric tests"),
    "ragged.xyz": ("x y z\n1 2 3\n4 5\n", "line 3: 2 numbers where line 2 has 3; every point line holds the same"),
    "word.csv": ("1,2\n3,4\nfive,6\n", 'line 3: expected a number, found "five,6"'),
    "height.csv": ("1,2,3\n3,4,nan\n", "line 2: height is not a finite number"),
    "numbered.node": ("2 2 0 0\n1 0 0\n3 1 1\n",
                      "line 3: vertex 2 of 2: vertex numbers run consecutively, expected 2, found 3"),
}


@pytest.mark.parametrize("name", MALFORMED)
def test_a_malformed_file_is_refused_naming_the_line(tmp_path, cli, name):
    content, fault = MALFORMED[name]
    path = tmp_path / name
    path.write_text(content)
    with pytest.raises(ValueError) as error:
        delmesh.read_points(path)
    assert str(error.value) == f"{path}: {fault}"
    if cli:  # word for word what the command line says
        said = cli("mesh", path, "--output", tmp_path / "out.ply")
        assert said.returncode == 1
        assert said.stderr == f"delmesh: {error.value}\n"


# The mesh's points are the caller's array: changed to something the run
# would refuse, they are refused, not written as "nan" vertices.
def test_write_refuses_points_the_caller_made_non_finite(tmp_path):
    points = np.array([[0.0, 0.0], [1.0, 0.0], [0.0, 1.0]])
    mesh = delmesh.triangulate(points)
    points[1, 0] = np.nan
    with pytest.raises(ValueError, match="point 1: coordinate is not a finite number"):
        mesh.write(tmp_path / "m.ply")
    assert list(tmp_path.iterdir()) == []


# A NUL ends a name early: refused as open() refuses it, reading or
# writing (once read_points("pts\0x.xyz") read "pts").
def test_a_name_with_a_nul_byte_is_refused(tmp_path):
    (tmp_path / "pts").write_text("3\n0, 0\n1, 0\n0, 1\n")
    with pytest.raises(ValueError, match="embedded null byte"):
        delmesh.read_points(f"{tmp_path}/pts\0x.xyz")
    mesh = delmesh.triangulate([[0, 0], [1, 0], [0, 1]])
    with pytest.raises(ValueError, match="embedded null byte"):
        mesh.write(f"{tmp_path}/m.ply\0.obj")
    assert sorted(p.name for p in tmp_path.iterdir()) == ["pts"]


@pytest.mark.parametrize("name, kind, reason", [
    ("missing.pnt", FileNotFoundError, "cannot open file: No such file or directory"),
    ("folder", IsADirectoryError, "is a directory"),
])
def test_a_file_that_cannot_be_read_is_an_os_error(tmp_path, cli, name, kind, reason):
    (tmp_path / "folder").mkdir()
    path = tmp_path / name
    with pytest.raises(kind) as error:
        delmesh.read_points(path)
    assert str(error.value) == f"{path}: {reason}"
    if cli:
        said = cli("mesh", path, "--output", tmp_path / "out.ply")
        assert said.stderr == f"delmesh: {error.value}\n"


def test_an_unknown_format_name_is_refused():
    with pytest.raises(ValueError, match="unknown point format 'ply': the formats are pnt, dat, xyz, txt, csv, node"):
        delmesh.read_points(DATA / "points.pnt", format="ply")


MESH_FILES = [("mesh.ply", False), ("mesh.ply", True), ("mesh.obj", False), ("mesh.off", False),
              ("mesh.node", False), ("mesh.ele", False), ("mesh.svg", False)]


def written(path):
    """The bytes of a mesh file; for Triangle's pair, of both files."""
    path = pathlib.Path(path)
    if path.suffix in (".node", ".ele"):
        return path.with_suffix(".node").read_bytes() + path.with_suffix(".ele").read_bytes()
    return path.read_bytes()


@pytest.mark.parametrize("source", ["heights.xyz", "square.node", "points.pnt"])
@pytest.mark.parametrize("algorithm", ["sweep", "vexa"])
@pytest.mark.parametrize("name, ascii", MESH_FILES)
def test_mesh_files_are_the_command_lines_byte_for_byte(tmp_path, needs_cli, source, algorithm, name, ascii):
    mesh = delmesh.triangulate(delmesh.read_points(DATA / source), algorithm, seed=7)
    mine = tmp_path / "module" / name
    mine.parent.mkdir()
    mesh.write(mine, ascii=ascii)
    theirs = tmp_path / "cli" / name
    theirs.parent.mkdir()
    options = ["--algorithm", algorithm, "--seed", "7"] + (["--ascii"] if ascii else [])
    said = needs_cli("mesh", DATA / source, "--output", theirs, *options)
    assert said.returncode == 0, said.stderr
    assert written(mine) == written(theirs)


def test_a_large_mesh_file_is_the_command_lines_byte_for_byte(tmp_path, needs_cli, rng):
    source = tmp_path / "cloud.xyz"
    np.savetxt(source, rng.uniform(0, 1000, (20000, 3)), fmt="%.17g")
    for algorithm in ("sweep", "vexa"):
        delmesh.triangulate(delmesh.read_points(source), algorithm, seed=3).write(tmp_path / "mine.ply")
        needs_cli("mesh", source, "--output", tmp_path / "theirs.ply", "--algorithm", algorithm, "--seed", 3)
        assert (tmp_path / "mine.ply").read_bytes() == (tmp_path / "theirs.ply").read_bytes()


def test_an_obj_file_holds_the_points_heights_and_triangles(tmp_path, rng):
    xyz = rng.uniform(0, 1, (300, 3))
    mesh = delmesh.triangulate(xyz)
    mesh.write(tmp_path / "mesh.obj")
    lines = (tmp_path / "mesh.obj").read_text().splitlines()
    vertices = np.array([line.split()[1:] for line in lines if line.startswith("v ")], dtype=float)
    faces = np.array([line.split()[1:] for line in lines if line.startswith("f ")], dtype=int)
    assert np.array_equal(vertices, xyz)  # shortest text that reads back exactly
    assert np.array_equal(faces - 1, mesh.simplices)


@pytest.mark.parametrize("name, kind, message", [
    ("mesh.stl", ValueError, "mesh.stl: no mesh format has this extension (.obj .ply .off .node .ele .svg)"),
    ("missing/mesh.ply", FileNotFoundError, "missing/mesh.ply: cannot create file: No such file or directory"),
])
def test_a_mesh_that_cannot_be_written_is_refused(tmp_path, name, kind, message):
    mesh = delmesh.triangulate(FIVE)
    path = tmp_path / name
    with pytest.raises(kind) as error:
        mesh.write(path)
    assert str(error.value) == f"{tmp_path}/{message}"
    assert not path.exists()


def test_a_file_is_replaced_whole(tmp_path):
    path = tmp_path / "mesh.off"
    path.write_text("what was there before\n")
    delmesh.triangulate(FIVE).write(path)
    assert path.read_text().startswith("OFF\n")
    assert [p.name for p in tmp_path.iterdir()] == ["mesh.off"]


def test_to_matplotlib(tmp_path, rng):
    matplotlib = pytest.importorskip("matplotlib")
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    xyz = rng.uniform(0, 1, (400, 3))
    mesh = delmesh.triangulate(xyz)
    triangulation = mesh.to_matplotlib()
    assert np.array_equal(triangulation.triangles, mesh.simplices)
    assert np.array_equal(triangulation.x, xyz[:, 0]) and np.array_equal(triangulation.y, xyz[:, 1])
    figure, axes = plt.subplots()
    axes.tripcolor(triangulation, mesh.heights)
    axes.triplot(triangulation, linewidth=0.3)
    figure.savefig(tmp_path / "mesh.png")
    plt.close(figure)
    assert (tmp_path / "mesh.png").stat().st_size > 0
    with pytest.raises(ValueError, match="the points lie on one line"):
        delmesh.triangulate([[0, 0], [1, 1], [2, 2]], allow_degenerate=True).to_matplotlib()
