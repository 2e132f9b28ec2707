#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Configures quorb and quorb-cli as a distribution would: no tests, no
# benchmarks, and GoogleTest and Google Benchmark out of reach, so that
# neither is needed. Which targets exist is all this configuration changes:
# the program's sources compile with the same flags as in the release build,
# which compiles them already. So quorb-cli is built and run, and quorb's
# build is only planned, which fails as the build would where a target or
# rule it needs is missing.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake -S . -B build/packager -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DQUORB_BUILD_BENCHMARKS=OFF \
    -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
cmake --build build/packager --target quorb-cli
build/packager/cli/quorb-cli --check 9 | grep -qx 'magic: yes'
cmake --build build/packager --target quorb -- -n >/dev/null
echo "quorb and quorb-cli configured without GoogleTest and Google Benchmark; quorb-cli built and run"
