#!/usr/bin/env bash
# Sets up, builds Release and runs Delmesh.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDELMESH_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
out=build/sample-run
mkdir -p "$out"
"$build/cli/delmesh" generate --count 1000 --seed 7 --output "$out/generated.pnt"
echo "Delmesh: the sample points are in data/; generated points written to $out/generated.pnt"
