#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds Qt for 64-bit Windows (MinGW-w64, POSIX threads, shared DLLs) from
# Debian's own qt6-base source, the same version as the host Qt, so that the
# host's moc, uic and rcc fit it. Installs into a cache outside the clone,
# keyed by version and options, and reuses it when it is complete.
# Prints the installed prefix as its last line on standard output.
# Usage: build-qt-windows.sh   (QUORB_CACHE_DIR overrides ~/.cache/quorb)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
# Only what the program, its tests and its printing need: Core, Gui, Widgets,
# Test, Print Support, the Windows and offscreen platforms, the Windows style.
# Direct2D 1.1 only builds the direct2d platform plugin, which nothing
# deploys; Gui's DirectWrite font engine needs only plain Direct2D and stays.
# Optimized for size, as Qt's configure offers: a grid of at most 25 × 25
# numbers asks no speed of Qt, the installer comes out smaller, and the
# build takes less time than at -O2 and Core's and Gui's -O3.
options=(
    -DCMAKE_BUILD_TYPE=Release -DFEATURE_optimize_size=ON
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DINPUT_opengl=no
    -DFEATURE_dbus=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    # Debian's source leaves out the Wacom header wintab.h.
    -DFEATURE_tabletevent=OFF
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_printsupport=ON -DFEATURE_testlib=ON
)
toolchain=$here/cmake/mingw-w64.cmake
key=$( (echo "$version"; printf '%s\n' "${options[@]}"; cat "$toolchain") | sha256sum | cut -c1-12)
cache=${QUORB_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/quorb}
prefix=$cache/qt-${version%%+*}-mingw-w64-$key

if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# The source comes from the same archive as the binaries: add its deb-src
# entry if the machine has none.
if ! grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/quorb-deb-src.sources
    apt-get update >&2
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quorb-qt.XXXXXX")
trap 'rm -rf "$work"' EXIT
(
    cd "$work"
    apt-get source --download-only "qt6-base=$version" >&2
    dpkg-source -x qt6-base_*.dsc source >&2
    # HarfBuzz's font subsetter, a twentieth of Qt's compile time, is a part
    # of the bundled static library that nothing in Qt calls, so the linker
    # never put it in Qt6Gui.dll. Its sources are left out of the build.
    sed -i '/^ *src\/hb-subset[-.]/d' source/src/3rdparty/harfbuzz-ng/CMakeLists.txt
)
# Later clones must find the toolchain the Qt was built with, so it lives
# in the cache with the Qt itself.
rm -rf "$prefix"
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64.cmake"
echo "building Qt $version for Windows into $prefix (under half an hour on two cores)" >&2
cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQt6HostInfo_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt6HostInfo \
    "${options[@]}" >"$work/configure.log" 2>&1 || { tail -50 "$work/configure.log" >&2; exit 1; }
# On failure, the first failed step and its errors: the log's end is mostly
# the warnings of the steps still running.
cmake --build "$work/build" >"$work/build.log" 2>&1 || {
    grep -m 3 -A 30 '^FAILED:' "$work/build.log" | grep -v 'warning:\|note:' | head -80 >&2
    exit 1
}
cmake --install "$work/build" >/dev/null
# Shipped with the DLLs: Qt's licences and Debian's record of the bundled libraries'.
mkdir -p "$prefix/share/licenses"
cp -r "$work/source/LICENSES" "$prefix/share/licenses/qt6-base"
cp "$work/source/debian/copyright" "$prefix/share/licenses/qt6-base/debian-copyright"
touch "$prefix/.complete"
echo "$prefix"
