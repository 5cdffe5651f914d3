"""Ctrl+Tab and Ctrl+Shift+Tab from a control inside a station tab, on a real display with
no other input after the keys: the display shows the station opened and the focus goes to
its first control, as Qt gives it. Nothing that asks the workbench over the accessibility
bus runs until both are seen, since a question wakes its event loop and would hide work
left waiting for the next event."""

import unittest

from desktop import Case, Deadline, Desktop, Failure
from session import PAGES, Session

MUX, SWITCHING = 5, 6

# Page, the first control of station А's tab, the keys, the first control of the tab opened.
ROWS = [
    ("mux_next", MUX, "Станция А, слот", "ctrl+Tab", "Станция Б, слот 15"),
    ("mux_previous", MUX, "Станция А, слот", "ctrl+shift+Tab", "Станция Д, слот 15"),
    ("switching_next", SWITCHING, "Сетевой узел А, поток", "ctrl+Tab",
     "Сетевая станция Б, поток 0,0, канальный интервал 0"),
    ("switching_previous", SWITCHING, "Сетевой узел А, поток", "ctrl+shift+Tab",
     "Сетевая станция Д, поток 0,0, канальный интервал 0"),
]
# Far below the seconds the fault left the old station on the display; far above a frame.
SHOWN_WITHIN = 5.0


def overlap(a, b):
    x, y = max(a[0], b[0]), max(a[1], b[1])
    right, bottom = min(a[0] + a[2], b[0] + b[2]), min(a[1] + a[3], b[1] + b[3])
    return (x, y, right - x, bottom - y) if right > x and bottom > y else None


class StationKeys(Case):
    """Each row meets a workbench of its own at its stored size, on one desktop."""

    CASE = 60.0

    @classmethod
    def setUpClass(cls):
        cls.desktop = cls.enterClassContext(Desktop())

    def page_area(self, page):
        s = self.s
        # The area that scrolls the page is named after it, as its tab is.
        area = s.wait(lambda: next(
            (a for a in s.descendants(s.main, lambda a: a.getRoleName() != "page tab list")
             if a.name == PAGES[page].strip()), None), "the area of " + PAGES[page])
        return overlap(s.extents(area), s.extents(s.main))

    def shown(self, area, blank):
        """The page's area on the display, with the rectangle `blank` (a caret) left out."""
        rows = self.s.pixels(area)
        part = overlap(area, blank)
        if part is None:
            return rows
        left, right = (part[0] - area[0]) * 4, (part[0] + part[2] - area[0]) * 4
        for i in range(part[1] - area[1], part[1] + part[3] - area[1]):
            rows[i] = rows[i][:left] + bytes(right - left) + rows[i][right:]
        return rows

    def check(self, page, start, keys, expected):
        self.s = s = self.enterContext(Session(desktop=self.desktop))
        s.open_page(page)
        control = s.focus_named(start)
        area = self.page_area(page)
        caret = s.extents(control)
        s.pump(0.2)
        before = self.shown(area, caret)

        s.press(keys)
        # Only the display and the events the workbench sends by itself, no question to it.
        deadline = Deadline(SHOWN_WITHIN)
        s.wait(lambda: self.shown(area, caret) != before, "the display to change after " + keys,
               deadline)
        s.wait(lambda: s.focused is not None and s.focused != control,
               "the focus to leave %r after %s" % (start, keys), deadline)

        # Qt may pass the focus through the tab bar on its way: the last focus event counts.
        try:
            s.wait(lambda: s.focused.name.startswith(expected) and s.has(s.focused, "showing"),
                   "the focus on " + expected, deadline)
        except Failure:
            self.fail("after %s the focus is on %s %r, not on %r" % (
                keys, s.focused.getRoleName(), s.focused.name, expected))


for name, page, start, keys, expected in ROWS:
    def case(self, page=page, start=start, keys=keys, expected=expected):
        self.check(page, start, keys, expected)

    setattr(StationKeys, "test_" + name, case)


if __name__ == "__main__":
    unittest.main(verbosity=2)
