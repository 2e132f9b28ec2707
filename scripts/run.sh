#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds the release preset and starts the program.
# Without a display it runs the program on a virtual one instead, fills the
# square, saves a screenshot of the main window and says where it is.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec ./build/release/quorb
fi

source scripts/x11session.sh
start_x11_session
./build/release/quorb 2>/dev/null &
quorb_pid=$!
main=$(wait_for_window "magisches Quadrat")
xdotool windowactivate --sync "$main"
xdotool key alt+f
sleep 1
screenshot=build/quorb-screenshot.png
import -window "$(frame_of "$main")" "$screenshot"
kill "$quorb_pid"
echo "No display here, so quorb ran on a virtual one: it filled the order-5 square"
echo "and a screenshot of the main window is in $PWD/$screenshot"
