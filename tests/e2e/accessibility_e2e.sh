#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# A screen reader's view of the real program through the accessibility bus
# (at-spi2-core in a private D-Bus session), on X11 under Xvfb and openbox,
# and on Wayland under weston's headless backend, where the app id is checked.
# The program runs while SCRIPT (python, beside this one) reads it.
# Usage: accessibility_e2e.sh x11|wayland QUORB SCRIPT [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${QUORB_IN_SESSION:-}" ]; then
    QUORB_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
platform=$1 quorb=$2 script=$3
shift 3

pids=()
runtime_dir=
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    if declare -F stop_x11_session >/dev/null; then stop_x11_session; fi
    wait 2>/dev/null || true
    if [ -n "$runtime_dir" ]; then rm -rf "$runtime_dir"; fi
}
trap cleanup EXIT

source "$here/accessibilitybus.sh"
runtime_dir=$(mktemp -d)
start_accessibility_bus "$runtime_dir"

log=$(mktemp)
case $platform in
x11)
    source "$here/../../scripts/x11session.sh"
    start_x11_session
    trap cleanup EXIT # the session's own trap is called from ours
    export QT_QPA_PLATFORM=xcb
    ;;
wayland)
    weston --backend=headless-backend.so --use-pixman --socket=quorb-test --idle-time=0 >"$log.weston" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/quorb-test" ] && break; sleep 0.1; done
    export WAYLAND_DISPLAY=quorb-test QT_QPA_PLATFORM=wayland
    unset DISPLAY
    export WAYLAND_DEBUG=client # the protocol on stderr: the app id the compositor is given
    ;;
esac

QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$quorb" 2>"$log" &
pids+=($!)

status=0
/usr/bin/python3 "$here/$script" "$@" || status=1

if [ "$platform" == wayland ]; then
    if grep -q 'set_app_id("de.quorb.Quorb")' "$log"; then
        echo "ok: the Wayland app id is the desktop entry's id"
    else
        echo "FAIL: the Wayland app id: $(grep -o 'set_app_id([^)]*)' "$log" | head -n1)"
        status=1
    fi
fi
rm -f "$log" "$log.weston"
exit "$status"
