#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds quorb and quorb-cli as a distribution would: no tests, no benchmarks,
# and GoogleTest and Google Benchmark out of reach, so that neither is needed.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build/packager -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DQUORB_BUILD_BENCHMARKS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build/packager --target quorb quorb-cli
build/packager/cli/quorb-cli --check 9 | grep -qx 'magic: yes'
echo "quorb and quorb-cli built without GoogleTest and Google Benchmark"
