"""What a screen reader receives from the accessibility bus: a name for every control, no
two alike on a page, and every value a page shows in a name or a value."""

import re
import unittest

from session import MAIN_CAPTION, PAGES, Session
from test_tab_walk import is_control

OVERVIEW = "Итоги занятия"

# The capacity table, row by row: kind, and the numbers of "А-В", "Б-Г" and "А-Д".
CAPACITY = [
    ("Прямой абонент ЦБ", "5", "6", "3"),
    ("Вынос абоненской ёмкости АТС", "5", "2", "7"),
    ("ОЦК", "5", "7", "7"),
    ("ЛВС", "1", "1", "1"),
    ("Транзит КТЧ", "6", "8", "6"),
    ("Прямой абонент МБ", "6", "6", "6"),
]
DIRECTIONS = ("А-В", "Б-Г", "А-Д")
CELL = re.compile(r"^Сетевой узел А, (поток 0,[0-3], канальный интервал \d+|слот \d+, \S+, порт \d+)$")


class Names(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.s = cls.enterClassContext(Session())

    def names_on(self, root):
        return [a.name for a in self.s.descendants(root)]

    def controls(self, root):
        return [c for c in self.s.focusable(root) if is_control(c)]

    def test_every_control_has_a_name_of_its_own(self):
        for page, caption in enumerate(PAGES):
            with self.subTest(caption):
                self.s.open_page(page)
                controls = self.controls(self.s.main)
                names = [c.name.strip() for c in controls]
                self.assertNotIn("", names)
                # A tab bar is named after its current tab, and that after the page.
                names = [c.name for c in controls
                         if c.getRoleName() not in ("page tab", "page tab list")]
                alike = sorted({n for n in names if names.count(n) > 1})
                self.assertEqual(alike, [])

    def test_capacity_numbers_are_named_with_their_kind_and_direction(self):
        self.s.open_page(4)
        names = self.names_on(self.s.main)
        for kind, *numbers in CAPACITY:
            for direction, number in zip(DIRECTIONS, numbers):
                self.assertIn("%s, направление %s: %s" % (kind, direction, number), names)

    def test_every_cell_tells_its_place_and_caption(self):
        self.s.open_page(6)
        cells = [c for c in self.controls(self.s.main)
                 if c.getRoleName() == "push button" and c.name.startswith("Сетевой узел")]
        # Station А's field: four rows of 32, the LAN card's 16 ports, 13 cards of 72 ports.
        self.assertEqual(len(cells), 4 * 32 + 16 + 56)
        for cell in cells:
            self.assertRegex(cell.name, CELL)
            self.assertEqual(cell.description, "xxx", cell.name)

    def test_a_slot_box_gives_its_text(self):
        s = self.s
        s.open_page(5)
        box = next(c for c in self.controls(s.main) if c.name == "Станция А, слот 15")
        edit = next(c for c in s.focusable(box) if c.getRoleName() == "text")
        while s.focused != box:
            s.press_until_focus("Tab", lambda f: True, "Tab on the MUX page")
        s.press("Down")
        s.wait(lambda: s.text_of(edit) != "", "the slot box's text")
        self.assertIn(s.text_of(edit), box.name)

    def test_the_question_and_its_answers_are_read(self):
        s = self.s
        s.open_page(8)
        controls = self.controls(s.main)
        question = next(c for c in controls if c.name == "Вопрос")
        self.assertNotEqual(s.text_of(question).strip(), "")
        answers = [c for c in controls if c.getRoleName() == "radio button"]
        self.assertGreaterEqual(len(answers), 2)
        for number, answer in enumerate(sorted(answers, key=lambda a: a.description), 1):
            self.assertEqual(answer.description, "Вариант ответа %d" % number)
            self.assertNotEqual(answer.name.strip(), "")
        self.assertIn("Вопрос 1 из 20", self.names_on(s.main))

    def test_the_overview_names_its_figures(self):
        s = self.s
        s.open_page(0)
        while s.focused is None or s.focused.name != OVERVIEW:
            s.press_until_focus("Tab", lambda f: True, "Tab on the start page")
        s.press("space")
        overview = s.wait(lambda: s.window(OVERVIEW), "the overview")
        names = [c.name for c in self.controls(overview)]
        for figure in (
            "Распределение коммутационной нагрузки: Кросс-соединений выполнено: 0 из 234",
            "Индикация правильности соединения: Каналов, которые пройдут проверку: 0 из 88",
            "Конфигурирование MUX: Слотов, заполненных по схеме: 0 из 80",
            "Прописка соединения: Зарегистрировано мультиплексоров: 0 из 5",
            "Всё занятие: Выполнено 0 %",
        ):
            self.assertIn(figure, names)
        bars = s.descendants(overview, lambda a: a.getRoleName() == "progress bar")
        self.assertEqual(len(bars), 6)
        for bar in bars:
            self.assertRegex(bar.name, r": 0 %$")
            self.assertEqual(s.value_of(bar), 0.0)
        s.activate(MAIN_CAPTION)


if __name__ == "__main__":
    unittest.main(verbosity=2)
