#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds and runs every test through CTest.
# Usage: scripts/test.sh [release|asan|windows]   (a CMake preset; release by default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

./scripts/install-deps.sh "$preset"
if [ "$preset" == windows ]; then
    # Qt for Windows, built once into a cache outside the clone and reused.
    QUORB_WINDOWS_QT=$(./scripts/build-qt-windows.sh | tail -n1)
    export QUORB_WINDOWS_QT
fi
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
