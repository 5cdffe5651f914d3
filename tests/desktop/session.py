"""The workbench on a private desktop, met as its users meet it: the accessibility tree read
through AT-SPI, keys pressed and the pointer clicked through XTest."""

import os
import time

from desktop import Deadline, Desktop, Failure, wait_for

MAIN_CAPTION = (
    "Лабораторно-практическое занятие ''Распределение канальной нагрузки в сети PDH, "
    'режим offline"'
)
PAGES = [
    "Начало",
    "Теория",
    "Построение сети",
    "Прописка соединения ",
    "Распределение емкости",
    "Конфигурирование MUX",
    "Распределение коммутационной нагрузки",
    "Индикация правильности соединения",
    "Проверка знаний",
]
START_PAGE = 2
# Seconds between two typed characters: a quick trainee's twelve a second.
TYPING_PACE = 0.08


def program():
    path = os.environ.get("WORKBENCH_PROGRAM")
    if not path or not os.access(path, os.X_OK):
        raise Failure("WORKBENCH_PROGRAM names no program: %r" % path)
    return path


class Session:
    """One workbench, on a desktop of its own or on `desktop`, which outlives it. Use as a
    context manager."""

    EVENTS = (
        "object:state-changed:focused",
        "object:property-change:accessible-description",
        "object:property-change:accessible-name",
        "window:activate",
    )

    def __init__(self, width=1366, height=768, screen_reader=False, desktop=None):
        self.owns_desktop = desktop is None
        self.desktop = desktop or Desktop(width, height, screen_reader)
        self.events = []
        self.process = None
        self._pids = {}

    def __enter__(self):
        self.program = program()
        if self.owns_desktop:
            self.desktop.__enter__()
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if hasattr(self, "pyatspi"):
            for kind in self.EVENTS:
                self.pyatspi.Registry.deregisterEventListener(self._on_event, kind)
        if self.owns_desktop:
            return self.desktop.__exit__(*exc)
        if self.process is not None:
            self.desktop.end(self.process)
        return False

    def _start(self):
        import pyatspi
        from gi.repository import GLib
        from Xlib import X, XK, display
        from Xlib.ext import xtest

        self.pyatspi, self.GLib = pyatspi, GLib
        self.X, self.XK, self.xtest = X, XK, xtest
        self.x = display.Display(self.desktop.env["DISPLAY"])
        self.focused = None
        for kind in self.EVENTS:
            pyatspi.Registry.registerEventListener(self._on_event, kind)
        self.process = self.desktop.start(
            "workbench",
            [self.program],
            {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
        )
        # No window manager runs here; give the new window the keyboard as soon as it is
        # on screen, as one would.
        self._xwindow(MAIN_CAPTION).set_input_focus(self.X.RevertToParent, self.X.CurrentTime)
        self.x.sync()
        self.shown_at = time.monotonic()
        self.app = self.wait(self._application, "the workbench on the accessibility bus")
        self.main = self.wait(lambda: self.window(MAIN_CAPTION), "the main window")
        self.activate(MAIN_CAPTION)

    # -- events and waiting ----------------------------------------------------------------

    def _ours(self, source):
        """Whether `source` belongs to this session's workbench: events an earlier one on the
        same desktop sent before it ended may still be on their way."""
        try:
            app = source.get_application()
            if app not in self._pids:
                self._pids[app] = app.get_process_id()
            return self._pids[app] == self.process.pid
        except Exception:
            return False

    def _on_event(self, event):
        if self.process is None or not self._ours(event.source):
            return
        if event.type == "object:state-changed:focused":
            if event.detail1:
                self.focused = event.source
            return
        self.events.append((event.type, event.source))

    def pump(self, seconds):
        """Handles what the buses and the display have sent, waiting up to `seconds`."""
        context = self.GLib.MainContext.default()
        fired = []
        source = self.GLib.timeout_add(max(1, int(seconds * 1000)), lambda: fired.append(1))
        context.iteration(True)
        while context.pending():
            context.iteration(False)
        if not fired:
            self.GLib.source_remove(source)

    def wait(self, condition, what, deadline=None):
        if self.process.poll() is not None:
            raise Failure("the workbench ended with %s" % self.process.returncode)
        return wait_for(condition, what, deadline, step=self.pump)

    def _application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                # An earlier workbench on the same desktop may still be listed.
                if (app is not None and app.name == "pdh-workbench" and
                        app.get_process_id() == self.process.pid and app.childCount > 0):
                    return app
            except Exception:
                continue
        return None

    # -- the tree ------------------------------------------------------------------------

    def window(self, caption):
        for i in range(self.app.childCount):
            w = self.app.getChildAtIndex(i)
            if w is not None and w.name == caption and self.has(w, "showing"):
                return w
        return None

    def has(self, accessible, state):
        return accessible.getState().contains(getattr(self.pyatspi, "STATE_" + state.upper()))

    def extents(self, accessible):
        e = accessible.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    def descendants(self, root, keep=lambda a: True):
        """Every showing descendant of `root` for which `keep` holds."""
        found, stack = [], [root]
        while stack:
            node = stack.pop()
            for i in reversed(range(node.childCount)):
                child = node.getChildAtIndex(i)
                if child is None or not self.has(child, "showing"):
                    continue
                if keep(child):
                    found.append(child)
                stack.append(child)
        return found

    def focusable(self, root):
        return self.descendants(root, lambda a: self.has(a, "focusable"))

    def value_of(self, accessible):
        try:
            return accessible.queryValue().currentValue
        except NotImplementedError:
            return None

    def text_of(self, accessible):
        try:
            text = accessible.queryText()
        except NotImplementedError:
            return ""
        return text.getText(0, text.characterCount)

    # -- the screen ----------------------------------------------------------------------

    def pixels(self, rect):
        """What the display shows in `rect` (x, y, width, height): rows of 4-byte pixels."""
        x, y, width, height = rect
        image = self.x.screen().root.get_image(x, y, width, height, self.X.ZPixmap, 0xFFFFFFFF)
        row = len(image.data) // height
        return [image.data[i * row:(i + 1) * row] for i in range(height)]

    # -- the keyboard --------------------------------------------------------------------

    def _xwindow(self, caption):
        def find():
            for w in self.x.screen().root.query_tree().children:
                name = w.get_full_property(self.x.intern_atom("_NET_WM_NAME"), 0)
                if (name is not None and name.value.decode() == caption and
                        w.get_attributes().map_state == self.X.IsViewable):
                    return w
            return None

        return self.wait(find, "the X window %s shown" % caption)

    def activate(self, caption):
        """Gives the keyboard to the window of that caption, as a window manager would."""
        self._xwindow(caption).set_input_focus(self.X.RevertToParent, self.X.CurrentTime)
        self.x.sync()
        self.wait(lambda: (self.window(caption) is not None and
                           self.has(self.window(caption), "active")),
                  caption + " active")

    def set_window_geometry(self, x, y, width, height):
        """Moves and sizes the main window, as a window manager maximising it would."""
        self._xwindow(MAIN_CAPTION).configure(x=x, y=y, width=width, height=height)
        self.x.sync()
        self.wait(lambda: self.extents(self.main) == (x, y, width, height),
                  "the main window at %d,%d %dx%d" % (x, y, width, height))

    def keycode(self, name):
        code = self.x.keysym_to_keycode(self.XK.string_to_keysym(name))
        if not code:
            raise Failure("no key for " + name)
        return code

    def press(self, combination):
        """Presses a combination such as "Tab", "Control_L+Next" or "shift+Tab"."""
        names = combination.split("+")
        codes = [self.keycode({"shift": "Shift_L", "ctrl": "Control_L", "alt": "Alt_L"}.get(n, n)) for n in names]
        for code in codes:
            self.xtest.fake_input(self.x, self.X.KeyPress, code)
        for code in reversed(codes):
            self.xtest.fake_input(self.x, self.X.KeyRelease, code)
        self.x.sync()

    def type(self, text, pace=TYPING_PACE):
        """Types `text` a character at a time, `pace` seconds apart, as a trainee types: each
        character is two events to a screen reader, which a burst of keys floods."""
        names = {",": "comma", ".": "period", " ": "space", "-": "minus", "\n": "Return"}
        for ch in text:
            self.press(names.get(ch, ch))
            time.sleep(pace)

    def press_until_focus(self, combination, condition, what):
        """Presses the keys and waits until the focus meets `condition`."""
        before = self.focused
        self.press(combination)
        return self.wait(
            lambda: self.focused is not None and self.focused != before and condition(self.focused)
            and self.focused, what)

    # -- the lesson ------------------------------------------------------------------------

    def shown_page(self):
        for tabs in self.descendants(self.main, lambda a: a.getRoleName() == "page tab list"):
            if tabs.name in PAGES:
                return PAGES.index(tabs.name)
        return None

    def open_page(self, page):
        """Changes the page with Ctrl+PageDown and Ctrl+PageUp, as the trainee would."""
        while self.shown_page() != page:
            current = self.shown_page()
            self.press("ctrl+Next" if page > current else "ctrl+Prior")
            self.wait(lambda: self.shown_page() != current, "a page change from %s, the focus on %r" % (
                PAGES[current], self.focused.name if self.focused else None))

    def focus_named(self, name, keys="Tab", limit=300, before_key=lambda: None,
                    after_key=lambda: None):
        """Presses `keys` until the focused control's name contains `name`, at most `limit`
        times; `before_key` and `after_key` run around each press."""
        for pressed in range(limit + 1):
            if self.focused is not None and name in self.focused.name:
                return self.focused
            if pressed == limit:
                break
            before_key()
            self.press_until_focus(keys, lambda f: True, "the focus to move on from %r" % (
                self.focused.name if self.focused else None))
            after_key()
        raise Failure("%s never reaches %r; at %r" % (
            keys, name, self.focused.name if self.focused else None))
