# SPDX-License-Identifier: MIT
"""Orca as its users start it, but with its debug log written line by line.

Orca writes the log through a buffer, so what it has said reaches the file
only in blocks; written a line at a time, the test can wait for each phrase
before it presses the next key. Arguments are Orca's own.
"""

import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"
_open = builtins.open


def line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if buffering == -1 and "w" in mode and "b" not in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = line_buffered
sys.argv[0] = ORCA
runpy.run_path(ORCA, run_name="__main__")
