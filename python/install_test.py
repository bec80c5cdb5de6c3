"""The pip package as a user meets it, offline: a source package and a
wheel built from a copy of the tree with `python3 -m build --no-isolation`,
the wheel installed into a fresh virtual environment (which sees the
system's numpy, scipy and pytest, as no package index is reachable), and
the module's tests run there against the installed module.

    python3 python/install_test.py SOURCE_ROOT [WORK_FOLDER]

Exit status 0 when everything passed."""

import glob
import os
import shutil
import subprocess
import sys
import tempfile


def run(*command, **options):
    print("+", " ".join(map(str, command)), flush=True)
    subprocess.run(command, check=True, **options)


def main():
    source = os.path.abspath(sys.argv[1])
    work = tempfile.mkdtemp(prefix="delmesh-wheel-", dir=sys.argv[2] if len(sys.argv) > 2 else None)
    try:
        # A copy, so that the build's by-products (egg-info, build/) stay
        # out of the tree, and without the tree's own build folders.
        tree = os.path.join(work, "tree")
        shutil.copytree(source, tree, symlinks=True,
                        ignore=lambda folder, names: [n for n in names if n in (".git", "__pycache__")
                                                      or (folder == source and n.startswith("build"))])
        dist = os.path.join(work, "dist")
        environment = dict(os.environ, CMAKE_BUILD_PARALLEL_LEVEL=os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", "2"))
        environment.pop("PYTHONPATH", None)
        run(sys.executable, "-m", "build", "--no-isolation", "--outdir", dist, tree, env=environment)
        (wheel,) = glob.glob(os.path.join(dist, "delmesh-*.whl"))
        assert glob.glob(os.path.join(dist, "delmesh-*.tar.gz")), "no source package"

        venv = os.path.join(work, "venv")
        run(sys.executable, "-m", "venv", "--system-site-packages", venv)
        python = os.path.join(venv, "bin", "python")
        run(python, "-m", "pip", "install", "--no-index", wheel, env=environment)
        check = "import delmesh, sys; print(delmesh.__file__, delmesh.__version__); " \
                "sys.exit(not delmesh.__file__.startswith(sys.prefix))"
        run(python, "-c", check, env=environment, cwd=work)
        run(python, "-m", "pytest", "-q", "-p", "no:cacheprovider", os.path.join(tree, "python", "tests"),
            env=dict(environment, PYTHONDONTWRITEBYTECODE="1", MPLBACKEND="Agg"), cwd=work)
        run(python, "-m", "pip", "uninstall", "-y", "delmesh", env=environment)
        leftover = glob.glob(os.path.join(venv, "lib", "python3*", "site-packages", "delmesh*"))
        assert not leftover, f"left after uninstalling: {leftover}"
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
