"""The example of docs/python.md runs as printed there."""

import os
import pathlib
import subprocess
import sys

import delmesh

EXAMPLE = pathlib.Path(__file__).parents[2] / "docs" / "python_example.py"


def test_the_documented_example(tmp_path):
    # The package this test imports, wherever the example runs.
    package = pathlib.Path(delmesh.__file__).absolute().parents[1]
    environment = {**os.environ, "MPLBACKEND": "Agg", "PYTHONPATH": str(package)}
    ran = subprocess.run([sys.executable, EXAMPLE], cwd=tmp_path, capture_output=True, text=True, env=environment)
    assert ran.returncode == 0, ran.stderr
    assert ran.stdout.splitlines() == [
        "<Triangulation (vexa) of 800 points: 1581 triangles, 17 hull edges, 0 points in no triangle>",
        "valid Delaunay triangulation: 800 points, 800 vertices, 0 coincident, 1581 triangles, "
        "17 boundary edges, 2363 interior edges",
    ]
    assert (tmp_path / "terrain.png").stat().st_size > 0
    assert (tmp_path / "terrain.ply").read_bytes().startswith(b"ply\nformat binary_little_endian 1.0\n")
