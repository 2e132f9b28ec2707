#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build, the tests and the screenshots need,
# and only those that are missing. Meant for a fresh Debian 12 machine, as root.
# Usage: install-deps.sh [PRESET...]   (fuzz adds clang; windows adds the cross-compiler, Wine and NSIS)
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config rapidjson-dev
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-base-private-dev qt6-svg-dev poppler-utils
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb openbox xdotool x11-utils xclip imagemagick
    dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0 weston qt6-wayland orca
    fonts-liberation fonts-urw-base35
    desktop-file-utils appstream appstream-compose librsvg2-bin man-db lintian
    clang-tidy clazy
    python3
)
for preset in "$@"; do
    case $preset in
    fuzz)
        packages+=(clang-14 libclang-rt-14-dev)
        ;;
    windows)
        # Qt for Windows is built from Debian's source (dpkg-dev unpacks it);
        # nsis makes the installer.
        packages+=(g++-mingw-w64-x86-64-posix wine64 googletest dpkg-dev nsis)
        ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    sudo_cmd=()
    if ((EUID != 0)); then sudo_cmd=(sudo); fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update
    "${sudo_cmd[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
