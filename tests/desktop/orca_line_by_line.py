"""Starts the screen reader with its debug log written line by line: it writes the log
through a buffer of its own, and a test waiting for a line would wait for the next lines.

    orca_line_by_line.py LOG [ORCA OPTIONS...]
"""

import builtins
import runpy
import sys

log = sys.argv[1]
_open = builtins.open


def open_line_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == log and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)


builtins.open = open_line_by_line
sys.argv = ["orca", "--debug-file", log] + sys.argv[2:]
runpy.run_path("/usr/bin/orca", run_name="__main__")
