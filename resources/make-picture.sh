#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates flasks.bmp, the info window's picture, from picture/flasks.cpp:
# paints it in true colour, then reduces it to 256 colours with ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target make-flasks
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen ./build/release/resources/picture/make-flasks "$work/flasks.png"
convert "$work/flasks.png" -dither FloydSteinberg -colors 256 -type Palette -compress None BMP3:resources/flasks.bmp
echo "wrote resources/flasks.bmp"
