"""The lesson's keys pressed on a real display, and what the accessibility bus then tells a
screen reader: the page keys, Escape on a side window, a cross-connection made with key
events alone, a check's verdict and the overview's changed figures."""

import unittest

from desktop import Case, Desktop
from session import MAIN_CAPTION, PAGES, START_PAGE, Session

SOURCE = "Сетевой узел А, слот 1, 8АК, порт 0"
TARGET = "Сетевой узел А, поток 0,0, канальный интервал 1"
OVERVIEW = "Итоги занятия"


class LessonKeys(Case):
    """Each case meets a workbench of its own, on one desktop."""

    CASE = 60.0

    @classmethod
    def setUpClass(cls):
        cls.desktop = cls.enterClassContext(Desktop())

    def setUp(self):
        super().setUp()
        self.s = self.enterContext(Session(desktop=self.desktop))

    def tab_to(self, name, keys="Tab", limit=300):
        return self.s.focus_named(name, keys, limit)

    def events_of(self, kind, source):
        return [e for e in self.s.events if e[0] == kind and e[1] == source]

    def test_page_keys_walk_the_pages_both_ways(self):
        s = self.s
        self.s.open_page(START_PAGE)
        for keys, step in (("ctrl+Next", 1), ("ctrl+Prior", -1)):
            expected = START_PAGE
            for _ in range(len(PAGES)):
                before = self.s.shown_page()
                s.press(keys)
                expected = (expected + step) % len(PAGES)
                s.wait(lambda: self.s.shown_page() != before, "the page after " + PAGES[before])
                self.assertEqual(self.s.shown_page(), expected, keys)

    def test_escape_closes_a_side_window(self):
        s = self.s
        for button, caption in (("Регистрация обучаемых", "Анкета"), ("Цель работы", "Цель работы")):
            with self.subTest(caption):
                self.s.open_page(0)
                self.tab_to(button)
                s.press("space")
                window = s.wait(lambda: s.window(caption), "the window " + caption)
                s.wait(lambda: s.has(window, "active"), caption + " active")
                s.press("Escape")
                s.wait(lambda: s.window(caption) is None, caption + " closed by Escape")
                s.activate(MAIN_CAPTION)

    def test_a_cross_connection_by_keys_is_announced_in_the_overview(self):
        s = self.s
        self.s.open_page(0)
        self.tab_to(OVERVIEW)
        s.press("space")
        overview = s.wait(lambda: s.window(OVERVIEW), "the overview")
        row = s.wait(lambda: next(
            (r for r in s.descendants(overview, lambda a: a.getRoleName() == "panel")
             if r.name.startswith(PAGES[6] + ":")), None), "the switching row")
        self.assertIn("0 из 234", row.name)
        s.activate(MAIN_CAPTION)

        # The field is one Tab stop; its cells are walked with the arrows, Home and End.
        self.s.open_page(6)
        self.tab_to("Сетевой узел А, поток")
        self.tab_to(", LAN, ", keys="Down", limit=8)
        self.tab_to("4МБ, порт 0", keys="Down", limit=1)
        source = self.tab_to(SOURCE, keys="End", limit=1)
        s.press("Return")
        s.wait(lambda: source.description == "->", "the source selected")
        self.tab_to("поток 0,0,", keys="Up", limit=8)
        self.tab_to("канальный интервал 0", keys="Home", limit=1)
        target = self.tab_to(TARGET, keys="Right", limit=1)
        s.press("Return")
        s.wait(lambda: target.description == "1-0", "the target attached")
        s.press("Return")
        s.wait(lambda: source.description == "00-1", "the pair completed in the source")

        s.wait(lambda: "1 из 234" in row.name, "the overview's figure")
        s.wait(lambda: self.events_of("object:property-change:accessible-name", row),
               "the overview row's name-change event")

    def test_a_check_verdict_is_the_description_and_announced(self):
        s = self.s
        self.s.open_page(7)
        check = self.tab_to("Проверить: А-В, Прямой абонент ЦБ, канал 1")
        s.events.clear()
        s.press("space")
        s.wait(lambda: self.events_of("object:property-change:accessible-description", check),
               "the description-change event of the check")
        self.assertTrue(check.description.startswith("неисправен"), check.description)


if __name__ == "__main__":
    unittest.main(verbosity=2)
