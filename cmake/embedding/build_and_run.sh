#!/usr/bin/env bash
# Builds the core alone under ThreadSanitizer, installs it into a scratch
# prefix and builds and runs embedded.cpp against the installation, as a
# project that embeds the core would.
#
#   build_and_run.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source=$(cd "$1" && pwd)
work=$2
rm -rf "$work"
mkdir -p "$work"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
flags="-fsanitize=thread -O1 -g"
log=$work/build.log
cmake -S "$source" -B "$work/core" "${generator[@]}" -DDELMESH_CORE_ONLY=ON -DDELMESH_TESTS=OFF -DDELMESH_PYTHON=OFF \
    -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_INSTALL_PREFIX="$work/prefix" >"$log" 2>&1 &&
    cmake --build "$work/core" >>"$log" 2>&1 && cmake --install "$work/core" >>"$log" 2>&1 ||
    { tail -n 40 "$log"; exit 1; }
cmake -S "$source/cmake/embedding" -B "$work/program" "${generator[@]}" -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_PREFIX_PATH="$work/prefix" >>"$log" 2>&1 &&
    cmake --build "$work/program" >>"$log" 2>&1 || { tail -n 40 "$log"; exit 1; }
TSAN_OPTIONS=halt_on_error=1:exitcode=66 "$work/program/embedded" "$work"
