#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a scratch
# root and runs what it installed from there: the programs, their manual
# page and completion, the desktop entry, the core's CMake package and the
# Python module.
#
#   test_package.sh BUILD_DIR SAMPLE.pnt
set -euo pipefail
build=$(cd "$1" && pwd)
sample=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { tail -n 40 "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/package/*.deb)
echo "package: $(basename "$deb")"
dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ */  depends: /'
dpkg -x "$deb" "$work/root"
usr=$work/root/usr
version=$("$usr/bin/delmesh" --version)
[[ $version == "delmesh "[0-9]* ]] || { echo "delmesh --version: $version"; exit 1; }
version=$("$usr/bin/delmesh-workbench" --version)
[[ $version == "delmesh-workbench "[0-9]* ]] || { echo "delmesh-workbench --version: $version"; exit 1; }
(cd "$work" && "$usr/bin/delmesh" store "$sample" >/dev/null && "$usr/bin/delmesh" check "$sample" Output.trn)
grep -q '^\.SS mesh' "$usr/share/man/man1/delmesh.1"
bash -n "$usr/share/bash-completion/completions/delmesh"
grep -q 'complete .*delmesh' "$usr/share/bash-completion/completions/delmesh"
grep -q '^MimeType=application/x-delmesh-points;' "$usr/share/applications/delmesh-workbench.desktop"
test -f "$usr/share/icons/hicolor/scalable/apps/delmesh-workbench.svg"
test -f "$usr/share/mime/packages/delmesh-points.xml"
test -n "$(find "$usr" -name DelmeshConfig.cmake)"
test -f "$usr/include/delmesh/sweep/sweep.h"
# The module of a sanitized build needs the sanitizer's runtime in the
# interpreter from its start.
module=$(find "$usr/lib/python3/dist-packages/delmesh" -name '_delmesh*.so' | head -n 1)
preload=()
if ldd "$module" | grep -q libasan; then
    preload=(env "LD_PRELOAD=$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libstdc++.so)" ASAN_OPTIONS=detect_leaks=0)
fi
(cd "$work" && "${preload[@]}" env PYTHONPATH="$usr/lib/python3/dist-packages" /usr/bin/python3 -c "
import delmesh, numpy
r = delmesh.triangulate(numpy.array([[0.0, 0.0], [1.0, 0.0], [0.0, 1.0], [1.0, 1.5]]))
assert len(r.simplices) == 2, r.simplices
")
echo "package: installed programs, manual page, completion, desktop entry and core library work"
