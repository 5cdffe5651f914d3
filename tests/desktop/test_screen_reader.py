"""The lesson by ear: the screen reader of the desktop, driven with key events, and what it
says read from its debug log.

Each row of the table is one thing a blind trainee does: on a page, the keys pressed there,
and the words the screen reader must say, in order, within a few seconds of the last key.
Each row meets a workbench of its own, started afresh beside the one screen reader.

    test_screen_reader.py [-k ROW]   (WORKBENCH_PROGRAM names the program)
"""

import re
import time
import unittest
from typing import NamedTuple

from desktop import Case, Deadline, Desktop
from session import MAIN_CAPTION, Session

# The most the screen reader may take to say a result after the key that brought it.
HEARD = 5
# The most it may take to follow the focus to a control on the way to a row's keys.
FOLLOW = 20
MESSAGE_BOX = "Распределение канальной нагрузки"
# What the screen reader says, as its debug log gives it; a text may run over several lines.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)


class Text(str):
    """Typed, character by character."""


class Reach(NamedTuple):
    """Pressed until the focused control's name holds `name`, each step followed by the
    screen reader; `limit` keeps a wrong way from running on."""

    name: str
    key: str = "Tab"
    limit: int = 300


class Hear(NamedTuple):
    """Said since the key before, in this order."""

    words: tuple


class Until(NamedTuple):
    """`key` pressed until the screen reader says `words`, in this order, after one press;
    `limit` keeps a wrong way from running on."""

    words: tuple
    key: str = "Down"
    limit: int = 80


class Opens(NamedTuple):
    """A window that the key before opens, given the keyboard as a window manager would."""

    caption: str


class After(NamedTuple):
    """Waits until this long after the main window came on screen."""

    seconds: float


class Quiet(NamedTuple):
    """The screen reader has met no flood of events since the workbench started: in one it
    drops what it is told, and answers keys late or not at all."""


class Row(NamedTuple):
    name: str
    page: int  # opened with the page keys; None for the page the window opens on
    keys: tuple  # key combinations as `Session.press` takes them, Text, Reach, Hear, Opens
    words: tuple  # said, in order, within HEARD seconds of the last key


def answer_every_question():
    """The first answer to each of the test's twenty questions."""
    return (Reach("Вопрос"),) + ("Tab", "space", Reach("Следующий вопрос")) + (
        "space", "shift+Tab", "shift+Tab", "space", Reach("Следующий вопрос")) * 19 + (
        "space", Opens(MESSAGE_BOX))


ROWS = (
    Row("the_start", None,
        (After(1.0), "Tab", Hear(("Построение сети",)), "Tab", Hear(("Станция А",)), "Tab",
         Quiet()),
        ("Приём, направление А-Б",)),
    # The theory page's view takes the focus, and its caret reads it.
    Row("the_theory_a_line_read_with_down", 1,
        ("Tab", Hear(("Теория", "Распределение канальной нагрузки в сети PDH")), "Down"),
        ("Теоретическая часть лабораторно-практического занятия",)),
    # From the contents to the plan, and a row of a station's table heard whole, in one line.
    Row("the_theory_a_row_of_the_cross_connect_plan", 1,
        ("Tab", Until(("План кроссовых соединений",)), "Return", Until(("Станция А",)),
         Until(("Прямой абонент ЦБ",))),
        ("Прямой абонент ЦБ; слот 1 «8АК», порты 0–4; 4ToP 0,0, КИ 1–5; 5; «1-0» … «1-4»; "
         "«00-1» … «00-5»",)),
    # The keys' section, reached from the contents, read a key at a time.
    Row("the_theory_the_keys_section", 1,
        ("Tab", Until(("Работа с клавиатуры",)), "Return", Until(("Ctrl+PageDown",))),
        ("Ctrl+PageDown; следующая страница, после последней — первая; "
         "название вкладки страницы",)),
    Row("wavelengths_typed_and_checked", 2,
        (Reach("Приём, направление А-Б"), Text("1,3"), Hear(("1", "3")),
         Reach("Проверить результат"), "space", Opens(MESSAGE_BOX)),
        ("Неправильно !", "Попробуйте ещё раз!", "OK")),
    Row("a_wrong_card_is_refused", 5,
        (Reach("Станция А, слот 15"), "alt+Down", "Return", Opens(MESSAGE_BOX)),
        ("Неправильно !", "Смотрите рисунок!", "OK")),
    Row("a_question_read_with_its_answers", 8,
        (Reach("Вопрос", "Tab"), "Tab"),
        ("radio button",)),
)


class ScreenReader(Case):
    CASE = 60.0

    @classmethod
    def setUpClass(cls):
        cls.desktop = cls.enterClassContext(Desktop(screen_reader=True))

    def setUp(self):
        super().setUp()
        self.since_start = len(self.desktop.read_orca_log())
        self.s = self.enterContext(Session(desktop=self.desktop))
        self.heard = 0
        self.read_to = 0

    def spoken(self):
        return SPEECH.findall(self.desktop.read_orca_log())

    def follows(self):
        """Waits until the screen reader has taken the focused control for its own: keys
        pressed faster than it reads are told in one, or not at all."""
        s = self.s
        # Its own word for it, by the whole name: checks of one row differ only at the end.
        mark = " to [%s | %s]. Notify" % (s.focused.getRoleName(), s.focused.name)
        s.wait(lambda: mark in self.desktop.read_orca_log()[self.read_to:],
               "the screen reader to follow the focus to %r" % s.focused.name, Deadline(FOLLOW))

    def listen(self):
        """Forgets what has been said so far."""
        self.heard = len(self.spoken())
        self.read_to = len(self.desktop.read_orca_log())

    def said(self, words):
        """Whether everything said since `listen` holds each of `words`, in order."""
        text = " ".join(self.spoken()[self.heard:])
        at = 0
        for word in words:
            at = text.find(word, at)
            if at < 0:
                return False
            at += len(word)
        return True

    def hears(self, *words, deadline=None):
        """Waits until everything said since `listen` holds each of `words`, in order."""
        self.s.wait(lambda: self.said(words), "the screen reader to say %r; it said %r" % (
            words, self.spoken()[self.heard:]), deadline or Deadline(HEARD))

    def open_page(self, page):
        """Changes the page and lets the screen reader take in what the page change told."""
        if self.s.shown_page() != page:
            self.listen()
            self.s.open_page(page)
            self.follows()

    def step(self, key):
        s = self.s
        if isinstance(key, Reach):
            s.focus_named(key.name, key.key, key.limit, before_key=self.listen,
                          after_key=self.follows)
            self.listen()
        elif isinstance(key, Until):
            for _ in range(key.limit):
                self.listen()
                s.press(key.key)
                s.wait(lambda: len(self.spoken()) > self.heard,
                       "the screen reader to say anything after %s" % key.key, Deadline(HEARD))
                if self.said(key.words):
                    return
            self.fail("%s %d times, and never heard %r" % (key.key, key.limit, key.words))
        elif isinstance(key, Hear):
            self.hears(*key.words)
        elif isinstance(key, Opens):
            s.wait(lambda: s.window(key.caption), "the window " + key.caption)
            s.activate(key.caption)
        elif isinstance(key, After):
            time.sleep(max(0.0, s.shown_at + key.seconds - time.monotonic()))
        elif isinstance(key, Quiet):
            log = self.desktop.read_orca_log()[self.since_start:]
            floods = re.findall(r"(?:DELUGE|FLOOD)[^\n]*", log)
            self.assertEqual(floods[:3], [], "the screen reader flooded %d times" % len(floods))
        elif isinstance(key, Text):
            self.listen()
            s.type(key)
        else:
            self.listen()
            s.press(key)

    def run_row(self, row):
        if row.page is not None:
            self.open_page(row.page)
        for key in row.keys:
            self.step(key)
        self.hears(*row.words)


def add_rows():
    for row in ROWS:
        setattr(ScreenReader, "test_" + row.name, lambda self, row=row: self.run_row(row))


add_rows()

if __name__ == "__main__":
    unittest.main(verbosity=2)
