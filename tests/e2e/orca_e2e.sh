#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader says: Orca, started as its users start it, beside the
# real program on the accessibility bus, under Xvfb and openbox, in the order
# window and in the construction window. Orca's debug log records every
# phrase it would speak.
# Usage: orca_e2e.sh QUORB
set -euo pipefail
quorb=$1
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${QUORB_IN_SESSION:-}" ]; then
    QUORB_IN_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_x11_session
    rm -rf "$work"
}
source "$here/../../scripts/x11session.sh"
start_x11_session
trap cleanup EXIT

launcher=$(dpkg -L at-spi2-core | grep '/at-spi-bus-launcher$' | head -n1)
"$launcher" --launch-immediately &
pids+=($!)

# Orca keeps its settings in the home folder: a new one, as on a first start.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb "$quorb" 2>/dev/null &
pids+=($!)
main=$(wait_for_window "magisches Quadrat")

orca --debug-file="$work/orca.log" >/dev/null 2>&1 &
orca_pid=$!
pids+=("$orca_pid")
for _ in $(seq 100); do grep -qs "SPEECH OUTPUT: 'Screen reader on.'" "$work/orca.log" && break; sleep 0.1; done
sleep 2 # Orca has found the program's window

xdotool windowactivate --sync "$main"
sleep 1
xdotool key alt+o
sleep 2
for key in Up Up Down; do
    xdotool key "$key"
    sleep 1
done
# The construction window, by its shortcut from the main window: the step's
# line has the keyboard, and Right, Right, Left step.
xdotool windowactivate --sync "$main"
sleep 1
xdotool key ctrl+b
sleep 2
for key in Right Right Left; do
    xdotool key "$key"
    sleep 1
done
# The log is written out when Orca ends.
kill -INT "$orca_pid"
for _ in $(seq 50); do kill -0 "$orca_pid" 2>/dev/null || break; sleep 0.1; done

# Lines as: 07:55:41.765 - SPEECH OUTPUT: 'Eingabe 5 spin button.'{'established': False}
spoken=$(sed -n "s/^.*SPEECH OUTPUT: '\(.*\)' *{.*$/\1/p" "$work/orca.log")
after_window=$(sed -n '/^Seitenlänge frame\.$/,$p' <<<"$spoken" | tail -n +2)
source "$here/checks.sh"
check "the order window opens on the spin button and its value" \
    "$(grep -c -x 'Eingabe 5 spin button\.' <<<"$after_window")" 1
check "Up, Up and Down say the new values" \
    "$(sed -n '/^Eingabe 5 spin button\.$/,$p' <<<"$after_window" | grep -x '[0-9]*' | paste -sd' ')" "6 7 6"
steps=$(sed -n '/^Aufbau\.$/,$p' <<<"$spoken" | grep ' statusbar\.\?$' | sed 's/ statusbar\.\?$//')
check "the construction window opens on its line, and each step's line is spoken" "$steps" \
"Noch leer: 36 Schritte bauen das Quadrat der Ordnung 6.
Inneres Quadrat der Ordnung 4, um 10 erhöht: 1 steht in Lesereihenfolge in Zeile 2, Spalte 2.
Inneres Quadrat der Ordnung 4, um 10 erhöht: 2 steht in Lesereihenfolge in Zeile 2, Spalte 3.
Inneres Quadrat der Ordnung 4, um 10 erhöht: 1 steht in Lesereihenfolge in Zeile 2, Spalte 2."
if ((failures)); then
    echo "Orca said, from the order window on:"
    sed 's/^/  /' <<<"$after_window"
fi
checks_done
