#!/usr/bin/env bash
# Builds the example as a project of its own against a Delmesh build tree or
# installation, runs it and checks what it prints: both algorithms give the
# seven triangles of the six points (three of them on the hull).
#
#   build_and_run.sh EXAMPLE_DIR DELMESH_DIR BUILD_DIR
set -euo pipefail
example=$1
delmesh=$2
build=$3
rm -rf "$build"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$example" -B "$build" "${generator[@]}" -DDelmesh_DIR="$delmesh" ${EXAMPLE_CMAKE_ARGS:-} >"$build.log" 2>&1 ||
    { cat "$build.log"; exit 1; }
cmake --build "$build" >>"$build.log" 2>&1 || { cat "$build.log"; exit 1; }
out=$("$build/triangulate_points")
echo "$out"
[ "$(grep -c '^7 triangles:' <<<"$out")" -eq 2 ]
