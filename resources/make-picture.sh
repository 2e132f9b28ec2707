#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Regenerates flasks.bmp, the info window's picture, and flasks@2x.bmp, the
# same at twice the size for dense screens, from picture/flasks.cpp: paints
# each in true colour, then reduces it to 256 colours with ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release --target make-flasks
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for scale in 1 2; do
    name=flasks$([ "$scale" == 1 ] || echo "@${scale}x")
    QT_QPA_PLATFORM=offscreen ./build/release/resources/picture/make-flasks "$work/$name.png" "$scale"
    convert "$work/$name.png" -dither FloydSteinberg -colors 256 -type Palette -compress None "BMP3:resources/$name.bmp"
    echo "wrote resources/$name.bmp"
done
