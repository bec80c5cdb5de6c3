#!/usr/bin/env bash
# A bounded fuzz run: builds the fuzz targets with clang (libFuzzer, ASan,
# UBSan) in a folder of its own and fuzzes each for DELMESH_FUZZ_SECONDS
# (default 60), starting from its seed corpus and past findings. New inputs go
# to a scratch corpus in the build folder, never into the source tree. A
# finding fails the run and names the file that reproduces it.
#
#   run_bounded.sh SOURCE_DIR BUILD_DIR TARGET...
set -euo pipefail
src=$1
build=$2
shift 2
seconds=${DELMESH_FUZZ_SECONDS:-60}
clangxx=${CLANGXX:-$(command -v clang++ || true)}
if [ -z "$clangxx" ]; then
    echo "fuzz: clang++ not found; skipped"
    exit 77
fi

mkdir -p "$build"
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
# The libraries are instrumented for coverage too (fuzzer-no-link); -O1 keeps
# the run fast enough to explore while the sanitizers stay exact. The targets
# need the core only, so the copy builds nothing of the workbench.
cmake -S "$src" -B "$build" "${generator[@]}" \
    -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link" \
    -DDELMESH_SANITIZE=ON -DDELMESH_TESTS=OFF -DDELMESH_CORE_ONLY=ON -DDELMESH_PYTHON=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log"; exit 1; }
targets=()
for t in "$@"; do targets+=("fuzz_$t"); done
cmake --build "$build" --target "${targets[@]}" -j "${DELMESH_FUZZ_JOBS:-2}" >"$build/build.log" 2>&1 ||
    { tail -n 60 "$build/build.log"; exit 1; }

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
status=0
for t in "$@"; do
    scratch="$build/corpus/$t"
    artifacts="$build/findings/$t"
    mkdir -p "$scratch" "$artifacts"
    seeds=()
    for d in "$src/fuzz/corpus/$t" "$src/fuzz/regressions/$t"; do
        [ -d "$d" ] && seeds+=("$d")
    done
    # The hand-made hostile files start the point-file target off too.
    [ "$t" = point_file ] && seeds+=("$src/fuzz/hostile_inputs")
    case $t in poly_file | geojson_file) seeds+=("$src/fuzz/hostile_inputs/pslg") ;; esac
    echo "fuzz: $t for ${seconds}s"
    if ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2560 \
        -artifact_prefix="$artifacts/" -print_final_stats=1 \
        "$scratch" "${seeds[@]}" >"$build/$t.log" 2>&1; then
        tail -n 80 "$build/$t.log"
        echo "fuzz: $t found a fault; reproducer: $(ls -t "$artifacts" | head -n 1 | sed "s|^|$artifacts/|")"
        status=1
    else
        grep -E 'stat::number_of_executed_units|Done' "$build/$t.log" | sed "s/^/fuzz: $t: /"
    fi
done
exit $status
