"""Counts the events the workbench sends on the accessibility bus from its start until it has
been quiet for a while, with a listener for every kind, so that the toolkit sends them all.
What a screen reader must wade through before it can answer the first key.

    WORKBENCH_PROGRAM=build/src/pdh-workbench bus_events.py [RUNS]
"""

import collections
import sys
import time

from desktop import Desktop
from session import program

QUIET = 3.0


def count(desktop):
    import pyatspi
    from gi.repository import GLib

    kinds = collections.Counter()
    last = [time.monotonic()]

    def on_event(event):
        kinds[event.type] += 1
        last[0] = time.monotonic()

    for kind in ("object:", "window:", "focus:", "document:"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    started = time.monotonic()
    workbench = desktop.start("workbench", [program()], {
        "QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
    context = GLib.MainContext.default()
    while time.monotonic() - last[0] < QUIET or not kinds:
        GLib.timeout_add(100, lambda: False)
        context.iteration(True)
    desktop.end(workbench)
    for kind in ("object:", "window:", "focus:", "document:"):
        pyatspi.Registry.deregisterEventListener(on_event, kind)
    return kinds, last[0] - started


def main():
    runs = int(sys.argv[1]) if len(sys.argv) > 1 else 1
    with Desktop() as desktop:
        for _ in range(runs):
            kinds, span = count(desktop)
            print("%d events in %.2f s: %s" % (
                sum(kinds.values()), span,
                ", ".join("%s %d" % k for k in kinds.most_common(6))))


if __name__ == "__main__":
    main()
