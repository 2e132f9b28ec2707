# SPDX-License-Identifier: MIT
# The accessibility bus for a test in its own D-Bus session. Source it, then
# call start_accessibility_bus with a private, empty folder that the test
# removes at the end; the launcher's pid is added to the test's `pids`.

start_accessibility_bus() { # runtime folder
    # The launcher puts its socket in the runtime folder, or else in
    # ~/.cache/at-spi, where tests that run side by side would take each other's.
    export XDG_RUNTIME_DIR=$1
    chmod 700 "$XDG_RUNTIME_DIR"
    local launcher
    launcher=$(dpkg -L at-spi2-core | grep '/at-spi-bus-launcher$' | head -n1)
    "$launcher" --launch-immediately &
    pids+=($!)
}
