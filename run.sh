#!/usr/bin/env bash
# Sets up, builds Release and runs Delmesh: the workbench window when a
# display is available, otherwise the command line on the bundled sample.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps
build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDELMESH_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/gui/delmesh-workbench" "$@"
fi

echo "No display: running the command line on data/sample.pnt instead of the workbench window."
out=build/sample-run
mkdir -p "$out"
delmesh=$PWD/$build/cli/delmesh
sample=$PWD/data/sample.pnt
cd "$out"
"$delmesh" sweep "$sample" --image sweep.png
"$delmesh" vexa "$sample" --image vexa.png --output vexa.trn
"$delmesh" store "$sample"
"$delmesh" check "$sample" Output.trn
"$delmesh" cpu-sweep "$sample"
echo "Wrote $out/sweep.png, $out/vexa.png, $out/vexa.trn, $out/Output.trn and $out/triangSweep.cpu."
