#!/usr/bin/env bash
# Builds the Debian packages from a build folder and treats each as a user's
# system would: lintian judges them (in a Release build, which is what is
# shipped), dpkg installs each into a scratch root of its own, what it
# installed is run from there (the programs, the manual pages and
# completion, the module, the library through CMake and pkg-config), and
# dpkg removes it again, which must leave nothing behind.
#
#   test_package.sh BUILD_DIR SAMPLE.pnt
set -euo pipefail
build=$(cd "$1" && pwd)
sample=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
source=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { tail -n 40 "$work/cpack.log"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

packages=(delmesh delmesh-workbench libdelmesh-dev)
grep -q '^DELMESH_PYTHON:BOOL=ON' "$build/CMakeCache.txt" && packages+=(python3-delmesh)
declare -A deb
for p in "${packages[@]}"; do
    deb[$p]=$(ls "$work"/package/"${p}"_*.deb 2>/dev/null | head -n 1)
    [ -n "${deb[$p]}" ] || { fail "no package $p: $(ls "$work/package")"; continue; }
    echo "package: $(basename "${deb[$p]}"): $(dpkg-deb -f "${deb[$p]}" Depends)"
done
[ "$failures" -eq 0 ] || exit 1
# The Python user gets no Qt.
dpkg-deb -f "${deb[python3-delmesh]:-${deb[delmesh]}}" Depends | grep -qi qt && fail "a Qt dependency: $(dpkg-deb -f "${deb[python3-delmesh]}" Depends)"

release=0
grep -Eq '^CMAKE_BUILD_TYPE:[A-Z]+=(Release|RelWithDebInfo)$' "$build/CMakeCache.txt" &&
    ! grep -q '^DELMESH_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && release=1
if [ "$release" -eq 1 ] && command -v lintian >/dev/null; then
    lintian --fail-on error,warning "$work"/package/*.deb >"$work/lintian.txt" 2>&1 || fail "lintian: $(cat "$work/lintian.txt")"
else
    echo "package: lintian skipped (not installed, or not a Release build)"
fi

# Every package into a root of its own: dpkg keeps its database there and
# runs the maintainer scripts outside a chroot, with DPKG_ROOT naming it.
install_into() {
    local root=$1
    shift
    mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
    touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
    dpkg --root="$root" --force-script-chrootless --force-depends --force-not-root -i "$@" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; return 1; }
}
remove_from() {
    local root=$1
    shift
    dpkg --root="$root" --force-script-chrootless --force-depends --force-not-root --purge "$@" >"$work/dpkg.log" 2>&1 ||
        { cat "$work/dpkg.log"; return 1; }
    local left
    left=$(cd "$root" && find . -mindepth 1 -not -path './var' -not -path './var/lib' -not -path './var/lib/dpkg' \
        -not -path './var/lib/dpkg/*')
    [ -z "$left" ] || fail "removing $* left behind: $left"
}

root=$work/cli
install_into "$root" "${deb[delmesh]}"
usr=$root/usr
[[ $("$usr/bin/delmesh" --version) == "delmesh "[0-9]* ]] || fail "delmesh --version"
(cd "$work" && "$usr/bin/delmesh" store "$sample" -o sample.trn 2>/dev/null && "$usr/bin/delmesh" check "$sample" sample.trn >/dev/null) ||
    fail "the installed delmesh does not triangulate"
zcat "$usr/share/man/man1/delmesh.1.gz" | grep -q '^\.SS mesh' || fail "no mesh in the manual page"
for section in ENVIRONMENT FILES EXAMPLES "EXIT STATUS"; do
    zcat "$usr/share/man/man1/delmesh.1.gz" | grep -q "^\.SH $section" || fail "no $section in the manual page"
done
[ "$(MANWIDTH=80 man -l "$usr/share/man/man1/delmesh.1.gz" 2>/dev/null | awk 'length > 80' | wc -l)" -eq 0 ] ||
    fail "manual page lines wider than 80 columns"
bash -n "$usr/share/bash-completion/completions/delmesh" || fail "completion is no bash"
# shellcheck disable=SC1091
values=$(bash -c "source '$usr/share/bash-completion/completions/delmesh'
    COMP_WORDS=(delmesh mesh x.pnt --algorithm ''); COMP_CWORD=4; _delmesh; echo \${COMPREPLY[*]}")
[ "$values" = "sweep vexa" ] || fail "completion of --algorithm: $values"
test -f "$usr/share/doc/delmesh/copyright" || fail "no copyright file"
remove_from "$root" delmesh

root=$work/workbench
install_into "$root" "${deb[delmesh-workbench]}"
usr=$root/usr
[[ $("$usr/bin/delmesh-workbench" --version) == "delmesh-workbench "[0-9]* ]] || fail "delmesh-workbench --version"
grep -q '^MimeType=application/x-delmesh-points;' "$usr/share/applications/delmesh-workbench.desktop" || fail "desktop entry"
test -f "$usr/share/icons/hicolor/scalable/apps/delmesh-workbench.svg" || fail "icon"
test -f "$usr/share/mime/packages/delmesh-points.xml" || fail "point file type"
test -f "$usr/share/man/man1/delmesh-workbench.1.gz" || fail "no manual page of the workbench"
remove_from "$root" delmesh-workbench

root=$work/dev
install_into "$root" "${deb[libdelmesh-dev]}"
usr=$root/usr
test -f "$usr/include/delmesh/sweep/sweep.h" || fail "headers"
config=$(find "$usr" -name DelmeshConfig.cmake | head -n 1)
[ -n "$config" ] || fail "no CMake package"
pc=$(find "$usr" -name delmesh.pc | head -n 1)
[ -n "$pc" ] || fail "no pkg-config file"
# The objects of a sanitized build call into the sanitizers' runtimes,
# which a program linking them must link too.
sanitize=()
grep -q '^DELMESH_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && sanitize=(-fsanitize=address,undefined)
if [ -n "$config" ]; then
    (cd "$work" && EXAMPLE_CMAKE_ARGS="-DCMAKE_EXE_LINKER_FLAGS=${sanitize[*]:-}" bash "$source/docs/example/build_and_run.sh" "$source/docs/example" "$(dirname "$config")" "$work/with-cmake" \
        >/dev/null) || fail "the example does not build against the installed CMake package"
fi
if [ -n "$pc" ]; then
    flags=$(PKG_CONFIG_PATH=$(dirname "$pc") pkg-config --cflags --libs delmesh)
    # shellcheck disable=SC2086
    (c++ "${sanitize[@]}" -o "$work/with-pkg-config" "$source/docs/example/triangulate_points.cpp" $flags &&
        "$work/with-pkg-config" | grep -q '^7 triangles:') || fail "the example does not build with pkg-config: $flags"
fi
remove_from "$root" libdelmesh-dev

if [ -n "${deb[python3-delmesh]:-}" ]; then
    root=$work/python
    install_into "$root" "${deb[python3-delmesh]}"
    site=$root/usr/lib/python3/dist-packages
    # The module of a sanitized build needs the sanitizer's runtime in the
    # interpreter from its start.
    module=$(find "$site/delmesh" -name '_delmesh*.so' | head -n 1)
    preload=()
    if ldd "$module" | grep -q libasan; then
        preload=(env "LD_PRELOAD=$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libstdc++.so)" ASAN_OPTIONS=detect_leaks=0)
    fi
    # Without PYTHONDONTWRITEBYTECODE: the interpreter leaves byte-code,
    # which the removal must take away.
    (cd "$work" && env -u PYTHONDONTWRITEBYTECODE "${preload[@]}" PYTHONPATH="$site" /usr/bin/python3 -c "
import delmesh, numpy
r = delmesh.triangulate(numpy.array([[0.0, 0.0], [1.0, 0.0], [0.0, 1.0], [1.0, 1.5]]))
assert len(r.simplices) == 2, r.simplices
assert delmesh.__file__.startswith('$site'), delmesh.__file__
") || fail "the installed module does not triangulate"
    test -d "$site/delmesh/__pycache__" || fail "no byte-code written: the removal test proves nothing"
    remove_from "$root" python3-delmesh
fi

[ "$failures" -eq 0 ] || { echo "$failures failure(s)"; exit 1; }
echo "packages: lintian clean, each installed, run and removed without a trace"
