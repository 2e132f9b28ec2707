#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest.
# Usage: scripts/test.sh [release|asan]   (a CMake preset; release by default)
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

./scripts/install-deps.sh
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
