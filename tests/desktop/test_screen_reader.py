"""The lesson by ear: the screen reader of the desktop, driven with key events, and what it
says read from its debug log."""

import re
import unittest

from desktop import Deadline
from session import MAIN_CAPTION, Session

# The screen reader takes its time over the flood of events of a starting program, and
# answers each key after some hundred milliseconds; this is the most one answer may take.
ANSWER = 20
# The first answer comes after the whole flood of the program's start.
START = 60
# What the screen reader says, as its debug log gives it; a text may run over several lines.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\{'established'", re.DOTALL)


class ScreenReader(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = cls.enterClassContext(Session(screen_reader=True))
        cls.heard = 0
        cls.read_to = 0

    def spoken(self):
        return SPEECH.findall(self.s.desktop.read_orca_log())

    def follows(self):
        """Waits until the screen reader has taken the focused control for its own: keys
        pressed faster than it reads are told in one, or not at all."""
        s = self.s
        # Its own word for it, by the whole name: checks of one row differ only at the end.
        mark = " to [%s | %s]. Notify" % (s.focused.getRoleName(), s.focused.name)
        s.wait(lambda: mark in s.desktop.read_orca_log()[self.read_to:],
               "the screen reader to follow the focus to %r" % s.focused.name, Deadline(ANSWER))

    def listen(self):
        """Forgets what has been said so far."""
        self.heard = len(self.spoken())
        self.read_to = len(self.s.desktop.read_orca_log())

    def hears(self, *words, deadline=None):
        """Waits until everything said since `listen` holds each of `words`, in order."""
        def said():
            text = " ".join(self.spoken()[self.heard:])
            at = 0
            for word in words:
                at = text.find(word, at)
                if at < 0:
                    return False
            return True

        self.s.wait(said, "the screen reader to say %r; it said %r" % (
            words, self.spoken()[self.heard:]), deadline or Deadline(ANSWER))

    def open_page(self, page):
        """Changes the page and lets the screen reader take in what the page change told:
        news of a text it reads late, once the text has the focus, it follows silently."""
        if self.s.shown_page() != page:
            self.listen()
            self.s.open_page(page)
            self.follows()

    def tab_to(self, name, keys="Tab"):
        """Forgets, before each key, what was said before it, and lets the screen reader
        follow each step."""
        return self.s.focus_named(name, keys, before_key=self.listen, after_key=self.follows)

    # Run in this order, each from where the one before left the focus; the message box
    # of the last is left open.

    def test_1_the_window_title_at_start(self):
        self.heard = 0
        self.hears("Лабораторно-практическое занятие", deadline=Deadline(START))

    def test_2_tab_speaks_the_wavelength_edit(self):
        self.open_page(2)
        self.tab_to("Приём, направление А-Б")
        self.hears("Приём, направление А-Б")

    def test_3_a_typed_wavelength_is_spoken_back(self):
        self.listen()
        self.s.type("1,3")
        self.hears("1", "3")

    def test_4_a_check_speaks_its_verdict(self):
        s = self.s
        self.open_page(7)
        check = self.tab_to("Проверить: А-В, Прямой абонент ЦБ, канал 1")
        s.press("space")
        s.wait(lambda: check.description.startswith("неисправен"), "the verdict")
        # Qt's bridge sends a changed description as the object, not the text, and the
        # screen reader speaks only a text: the verdict is heard where the check is met.
        s.press_until_focus("Tab", lambda f: True, "the next check")
        self.follows()
        self.listen()
        s.press_until_focus("shift+Tab", lambda f: f == check, "the check again")
        self.hears("Проверить: А-В, Прямой абонент ЦБ, канал 1", "неисправен")

    def test_6_a_wrong_card_is_refused_aloud(self):
        s = self.s
        self.open_page(5)
        self.tab_to("Станция А, слот 15")
        self.listen()
        s.press_until_focus("alt+Down", lambda f: f.getRoleName() != "combo box",
                            "the slot box's list")
        s.press("Return")
        box = "Распределение канальной нагрузки"
        s.activate(box)
        self.hears("Неправильно !", "Смотрите рисунок!", "OK")

    def test_5_a_question_is_read_with_its_answers(self):
        s = self.s
        self.open_page(8)
        question = self.tab_to("Вопрос")
        # Its first words, in order: the reader speaks punctuation its own way.
        self.hears(*s.text_of(question).split()[:4])
        answer = self.s.press_until_focus(
            "Tab", lambda f: f.getRoleName() == "radio button", "the first answer")
        self.hears(answer.name.strip())


if __name__ == "__main__":
    unittest.main(verbosity=2)
