"""Tab on every page, as a keyboard user meets it on a real display: every control once, the
focus back where it started, and each focused control inside the window."""

import os
import re
import unittest

from session import PAGES, Session

# What keys other than Tab walk inside one stop: the tabs of a tab bar, the radio buttons
# of one group, the cells of one cross-connect field.
CELL = re.compile(r"^(Сетевой узел \S+), ")


def stop_of(control):
    role = control.getRoleName()
    parent = control.parent
    if role == "page tab list":
        return ("tab bar", control.path)
    if role == "page tab" or (role == "push button" and parent.getRoleName() == "page tab list"):
        return ("tab bar", parent.path)
    if role == "radio button":
        return ("radio group", parent.path)
    cell = CELL.match(control.name) if role == "push button" else None
    if cell:
        return ("field", cell.group(1))
    return ("control", control.path)


def is_control(control):
    # Containers take the focus only to scroll; a combo box's own edit is the combo box.
    if control.getRoleName() in ("filler", "scroll pane", "layered pane"):
        return False
    return control.parent.getRoleName() != "combo box"


def inside(outer, inner):
    ox, oy, ow, oh = outer
    x, y, w, h = inner
    return ox <= x < ox + ow and oy <= y < oy + oh


def wholly_inside(outer, inner):
    ox, oy, ow, oh = outer
    x, y, w, h = inner
    return inside(outer, inner) and x + w <= ox + ow and y + h <= oy + oh


class TabWalk:
    """Walks one page with Tab; `fails` lists what a keyboard user would meet wrong."""

    LIMIT = 400

    def __init__(self, session, page):
        self.s = session
        self.page = page
        self.fails = []

    def tab(self):
        s = self.s
        before = s.focused
        caret = self._caret(before)
        s.press("Tab")
        # An HTML view walks its links with Tab before it lets the focus go.
        s.wait(lambda: s.focused is not None and
               (s.focused != before or self._caret(before) != caret),
               "Tab to move on page " + PAGES[self.page])
        return s.focused if s.focused != before else None

    @staticmethod
    def _caret(accessible):
        try:
            return accessible.queryText().caretOffset
        except (NotImplementedError, AttributeError):
            return None

    def run(self):
        s = self.s
        window = s.extents(s.main)
        started = s.focused
        order = []
        while True:
            control = self.tab()
            if control is None:
                continue
            if order and control == order[0]:
                break
            if control in order:
                self.fails.append("%s reached twice before the first came back" % self.describe(control))
                break
            if len(order) > self.LIMIT:
                self.fails.append("the focus never came back to %s" % self.describe(order[0]))
                break
            order.append(control)
            where = s.extents(control)
            fits = where[2] <= window[2] and where[3] <= window[3]
            if not inside(window, where):
                self.fails.append("%s at %s starts outside the window %s" % (
                    self.describe(control), where, window))
            elif fits and not wholly_inside(window, where):
                self.fails.append("%s at %s is not wholly inside the window %s" % (
                    self.describe(control), where, window))
        reached = {stop_of(c) for c in order}
        if started is not None and stop_of(started) not in reached:
            self.fails.append("the walk never came back to %s" % self.describe(started))
        for control in s.focusable(s.main):
            if is_control(control) and stop_of(control) not in reached:
                self.fails.append("Tab never reaches %s" % self.describe(control))

    def describe(self, control):
        return "%s %r" % (control.getRoleName(), control.name)


WINDOW = "filling" if os.environ.get("FILL_SCREEN") else "stored"


class TabWalks(unittest.TestCase):
    """At the stored size on a screen larger than the window; with FILL_SCREEN set, the
    window filling a 1366 x 768 screen, as maximised. One desktop per process: the
    accessibility library keeps its first bus."""

    @classmethod
    def setUpClass(cls):
        cls.session = cls.enterClassContext(Session(1366, 768))
        if WINDOW == "filling":
            cls.session.set_window_geometry(0, 0, 1366, 768)


for index in range(len(PAGES)):
    def case(self, index=index):
        self.session.open_page(index)
        walk = TabWalk(self.session, index)
        walk.run()
        self.assertEqual(walk.fails, [], "on page %r" % PAGES[index])

    setattr(TabWalks, "test_page_%d" % index, case)


if __name__ == "__main__":
    unittest.main(verbosity=2)
