# SPDX-License-Identifier: MIT
"""The accessibility tests' checks and ways to find the program's objects on the bus."""

import sys
import time

import pyatspi

failures = 0


def check(description, actual, expected):
    global failures
    if actual == expected:
        print(f"ok: {description}")
    else:
        failures += 1
        print(f"FAIL: {description}\n  expected: {expected!r}\n  actual:   {actual!r}")


def soon(read, expected, seconds=10):
    """What `read` returns once it equals `expected`, or at the end of the wait."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            value = read()
        except Exception as error:  # objects come and go while the program works
            value = error
        if value == expected or time.monotonic() > deadline:
            return value
        time.sleep(0.1)


def wait_for(get, seconds=10):
    """The first thing `get` returns that is not None, or None at the end of the wait."""
    deadline = time.monotonic() + seconds
    while time.monotonic() <= deadline:
        try:
            found = get()
        except Exception:
            found = None
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def find(root, matches):
    queue = [root]
    while queue:
        node = queue.pop(0)
        if node is None:
            continue
        try:
            if matches(node):
                return node
            queue.extend(node.getChildAtIndex(i) for i in range(node.childCount))
        except Exception:
            continue
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    return next((app for app in desktop if app is not None and app.name == "quorb"), None)


def named(role, name):
    return lambda node: node.getRole() == role and node.name.replace("&", "") == name


def checks_done():
    if failures:
        print(f"{failures} check(s) failed")
        sys.exit(1)
    print("all checks passed")
