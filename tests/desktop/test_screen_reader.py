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

from desktop import Case, Deadline, Desktop, Failure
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
    """Pressed until the focused control's name holds `name` (is `name`, with `whole`; is of
    `role`, if given), each step followed by the screen reader; `limit` keeps a wrong way
    from running on. Each key must move the focus."""

    name: str
    key: str = "Tab"
    limit: int = 300
    whole: bool = False
    role: str = None

    def met(self, focused):
        return focused is not None and (
            focused.name == self.name if self.whole else self.name in focused.name) and (
            self.role is None or focused.getRoleName() == self.role)


class Focus(NamedTuple):
    """Where the keys before have taken the focus, by name and role: the news of the focus
    comes later than the keys, and a key pressed next must not be taken for its cause."""

    name: str
    role: str


class Told(NamedTuple):
    """The screen reader has handled the last of its news of the focus: a key pressed before
    that moves a caret it then takes for where the focus came, and it says nothing."""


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
    keys: tuple  # key combinations as `Session.press` takes them, or the steps above
    words: tuple  # said, in order, within HEARD seconds of the last key


# The ten wavelengths, receive and transmit of each link, as the theory gives them.
WAVELENGTHS = ("1,3", "1,5", "1,5", "1,3", "1,3", "1,5", "1,5", "1,3", "1,3", "1,5")
# Station А's four lines, as its theory gives them.
COMMANDS_OF_A = (
    "ipconfig -a 192.168.0.20 -m 255.255.255.0 -g 192.168.0.1\nhosts -g\n"
    "elsetup 0,1 -i 192.168.0.21 0,1\nelsetup 2,3 -i 192.168.0.24 2,3")
# An answer given, then the button that moves on.
ANSWER = (Reach("", "Tab", role="radio button"), "space", Reach("Следующий вопрос"), "space")
NEXT_ANSWER = (Reach("", "shift+Tab", role="radio button"),) + ANSWER[1:]

# The theory's text, past its page tab of the same name.
THEORY_VIEW = (Reach("Теория", role="text"), Told())

ROWS = (
    Row("the_start", None,
        (After(1.0), "Tab", Hear(("Построение сети",)), "Tab", Hear(("Станция А",)), "Tab",
         Quiet()),
        ("Приём, направление А-Б",)),
    # The theory page's view takes the focus, and its caret reads it.
    Row("the_theory_a_line_read_with_down", 1,
        THEORY_VIEW + ("Down",),
        ("Теоретическая часть лабораторно-практического занятия",)),
    # From the contents to the plan, and a row of a station's table heard whole, in one line.
    Row("the_theory_a_row_of_the_cross_connect_plan", 1,
        THEORY_VIEW + (Until(("План кроссовых соединений",)), "Return", Until(("Станция А",)),
                       Until(("Прямой абонент ЦБ",))),
        ("Прямой абонент ЦБ; слот 1 «8АК», порты 0–4; 4ToP 0,0, КИ 1–5; 5; «1-0» … «1-4»; "
         "«00-1» … «00-5»",)),
    # The keys' section, reached from the contents, read a key at a time.
    Row("the_theory_the_keys_section", 1,
        THEORY_VIEW + (Until(("Работа с клавиатуры",)), "Return", Until(("Ctrl+PageDown",))),
        ("Ctrl+PageDown; следующая страница, после последней — первая; "
         "название вкладки страницы",)),
    Row("wavelengths_typed_and_checked", 2,
        (Reach("Приём, направление А-Б"), Text(WAVELENGTHS[0]), Hear(("1", "3")))
        + sum((("Tab", Text(w)) for w in WAVELENGTHS[1:]), ())
        + (Focus("Передача, направление Д-А", "text"), Quiet(), Reach("Проверить результат"),
           "space", Opens(MESSAGE_BOX)),
        ("Правильно !", "Переходите к следующему пункту!", "OK")),
    Row("a_station_registered", 3,
        (Reach("Тип соединения, мультиплексор станции А"), "alt+Down", "Down",
         Focus("точка-многоточка", "list item"), "Return", Focus("", "combo box"),
         Reach("Команды мультиплексора станции А"), Text(COMMANDS_OF_A),
         Quiet(), Reach("Проверить команды мультиплексора станции А"), "space"),
        ("Команды приняты: станция А нанесена на карту кольца",)),
    Row("a_card_chosen_and_accepted", 5,
        (Reach("Станция А, слот 1", whole=True), "alt+Down", "Return"),
        ("Плата 8АК принята в слот 1, её индикатор горит",)),
    Row("a_pair_made_with_keys", 6,
        (Reach("Сетевой узел А, поток"), Reach(", LAN, ", "Down", 8), Reach("4МБ, порт 0", "Down", 1),
         Reach("Сетевой узел А, слот 1, 8АК, порт 0", "End", 1), "Return", Hear(("->",)),
         Reach("поток 0,0,", "Up", 8), Reach("канальный интервал 0", "Home", 1),
         Reach("Сетевой узел А, поток 0,0, канальный интервал 1", "Right", 1), "Return",
         Hear(("1-0",)), "Return"),
        ("Сетевой узел А, слот 1, 8АК, порт 0: 00-1",)),
    Row("a_check_pressed", 7,
        (Reach("Проверить: А-В, Прямой абонент ЦБ, канал 1"), "space"),
        ("неисправен", "Канал", "на станции А", "станция А:", "не соединён")),
    # On the way, past every page, the screen reader is never flooded.
    Row("a_question_answered", 8, (Quiet(), Reach("Вопрос")) + ANSWER, ("Вопрос 2 из 20",)),
    Row("the_grade_after_the_last_answer", 8,
        (Reach("Вопрос"),) + ANSWER + NEXT_ANSWER * 19 + (Opens(MESSAGE_BOX),),
        ("Количество правильных ответов =", "Оценка:", "OK")),
    Row("a_wrong_card_is_refused", 5,
        (Reach("Станция А, слот 15"), "alt+Down", "Return", Opens(MESSAGE_BOX)),
        ("Неправильно !", "Смотрите рисунок!", "OK")),
)


class ScreenReader(Case):
    # The longest row, twenty answers, takes some 20 s on two busy cores.
    CASE = 90.0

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
        try:
            self.s.wait(lambda: self.said(words), "the screen reader to say %r" % (words,),
                        deadline or Deadline(HEARD))
        except Failure as failure:
            raise Failure("%s; it said %r" % (failure, self.spoken()[self.heard:])) from None

    def open_page(self, page):
        """Changes the page a page at a time, as the trainee does: each page's news is taken
        in by the screen reader before the next key."""
        s = self.s
        while s.shown_page() != page:
            self.listen()
            s.open_page(s.shown_page() + (1 if page > s.shown_page() else -1))
            self.follows()

    def step(self, key):
        s = self.s
        if isinstance(key, Reach):
            self.reach(key)
        elif isinstance(key, Until):
            for _ in range(key.limit):
                self.listen()
                s.press(key.key)
                s.wait(lambda: len(self.spoken()) > self.heard,
                       "the screen reader to say anything after %s" % key.key, Deadline(HEARD))
                if self.said(key.words):
                    return
            self.fail("%s %d times, and never heard %r" % (key.key, key.limit, key.words))
        elif isinstance(key, Focus):
            s.wait(lambda: s.focused is not None and key.name in s.focused.name and
                   s.focused.getRoleName() == key.role, "the focus on %s %r" % (key.role, key.name))
        elif isinstance(key, Told):
            mark = " to [%s | %s]. Notify" % (s.focused.getRoleName(), s.focused.name)

            def told():
                log = self.desktop.read_orca_log()
                at = log.rfind(mark)
                return at >= 0 and "^^^^^ PROCESS OBJECT EVENT focus: ^^^^^" in log[at:]

            s.wait(told, "the screen reader to handle its news of the focus on %r" % (
                s.focused.name,), Deadline(FOLLOW))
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

    def reach(self, way):
        s = self.s
        for pressed in range(way.limit + 1):
            if way.met(s.focused):
                self.listen()
                return
            if pressed < way.limit:
                self.listen()
                s.press_until_focus(way.key, lambda f: True, "the focus to move on from %r" % (
                    s.focused.name if s.focused else None))
                self.follows()
        raise Failure("%s never reaches %r; at %r" % (
            way.key, way.name, s.focused.name if s.focused else None))

    def run_row(self, row):
        try:
            if row.page is not None:
                self.open_page(row.page)
            for key in row.keys:
                self.step(key)
            self.hears(*row.words)
        except Failure as failure:
            lines = self.desktop.read_orca_log()[self.since_start:].splitlines()
            raise Failure("%s\nThe screen reader's last lines:\n%s" % (
                failure, "\n".join(lines[-60:]))) from None


def add_rows():
    for row in ROWS:
        setattr(ScreenReader, "test_" + row.name, lambda self, row=row: self.run_row(row))


add_rows()

if __name__ == "__main__":
    unittest.main(verbosity=2)
