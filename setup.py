"""The pip package's build step: CMake builds the compiled half of the
module (the core's libraries and python/, nothing of Qt) for the
interpreter running this, and the result goes where setuptools packs the
extension. The rest of the package description is in pyproject.toml."""

import glob
import hashlib
import os
import re
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = os.path.dirname(os.path.abspath(__file__))


def project_version():
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as cmake:
        return re.search(r"project\(delmesh VERSION ([0-9.]+)", cmake.read()).group(1)


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        # One CMake tree per interpreter: two of one version (Debian's and a
        # pyenv one) share setuptools' temporary folder.
        tag = hashlib.sha1(os.fsencode(sys.executable)).hexdigest()[:8]
        build = os.path.abspath(os.path.join(self.build_temp, "cmake-" + tag))
        configure = [
            "cmake", "-S", ROOT, "-B", build, "-DCMAKE_BUILD_TYPE=Release", "-DDELMESH_CORE_ONLY=ON",
            "-DDELMESH_TESTS=OFF", "-DDELMESH_PYTHON=ON", f"-DPython3_EXECUTABLE={sys.executable}",
            # An isolated build environment holds no numpy; the module needs
            # it only when it runs, and pip installs it then.
            "-DDELMESH_PYTHON_CHECK_NUMPY=OFF",
        ]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        try:
            import pybind11  # pip's pybind11, where the system has no CMake files for it
            configure.append(f"-Dpybind11_DIR={pybind11.get_cmake_dir()}")
        except ImportError:
            pass
        subprocess.run(configure, check=True)
        jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(self.parallel or os.cpu_count() or 1)
        subprocess.run(["cmake", "--build", build, "--target", "delmesh_python", "-j", jobs], check=True)

        built = os.path.join(build, "python", "delmesh")
        target = os.path.abspath(self.get_ext_fullpath(ext.name))
        os.makedirs(os.path.dirname(target), exist_ok=True)
        (module,) = glob.glob(os.path.join(built, "_delmesh*.so"))
        shutil.copyfile(module, target)
        shutil.copyfile(os.path.join(built, "_version.py"), os.path.join(os.path.dirname(target), "_version.py"))


setup(
    version=project_version(),
    ext_modules=[Extension("delmesh._delmesh", sources=[])],
    cmdclass={"build_ext": CMakeBuild},
)
