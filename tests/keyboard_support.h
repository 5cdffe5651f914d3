#pragma once

// The keyboard as a trainee without a mouse uses it: keys go to the focused widget, the focus
// walks a cross-connect field with the arrows, and any pointer event is noted.

#include "indication/board_checks.h"
#include "lesson/channel_plan.h"
#include "lesson/field_cells.h"
#include "switching/cell_walk.h"
#include "switching/switching_page.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <array>
#include <deque>
#include <map>
#include <optional>
#include <vector>

namespace keys {

// A key pressed and released on the widget that has the focus.
inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

// Presses `key` until `reached` holds of the focused widget, at most `limit` times.
template <typename Reached>
bool pressUntil(Qt::Key key, Reached reached, int limit = 200,
                Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    for (int i = 0; i < limit && !reached(QApplication::focusWidget()); ++i)
        press(key, modifiers);
    return reached(QApplication::focusWidget());
}

// Tabs on until `target` has the focus.
inline bool tabTo(const QWidget* target)
{
    return pressUntil(Qt::Key_Tab, [target](const QWidget* w) { return w == target; });
}

// Notes every event that only a pointing device makes. Enter, leave and hover events that Qt
// sends itself, when a widget appears under or vanishes from the resting pointer, are no
// trainee's gesture; those that come from the platform (spontaneous) are noted too.
class NoMouse : public QObject {
public:
    NoMouse() { qApp->installEventFilter(this); }
    ~NoMouse() override { qApp->removeEventFilter(this); }
    NoMouse(const NoMouse&) = delete;
    NoMouse& operator=(const NoMouse&) = delete;

    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (byPointer(event))
            seen << QStringLiteral("event %1 to %2 %3")
                        .arg(int(event->type()))
                        .arg(QString::fromLatin1(watched->metaObject()->className()),
                             watched->objectName());
        return false;
    }

private:
    static bool byPointer(QEvent* event)
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::HoverLeave: return event->spontaneous();
        case QEvent::ContextMenu:
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Mouse;
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::NativeGesture: return true;
        default:
            return dynamic_cast<QMouseEvent*>(event) != nullptr ||
                   dynamic_cast<QWheelEvent*>(event) != nullptr;
        }
    }
};

// The keys that walk a field, in the order of switching::Walk.
inline constexpr std::array<Qt::Key, 6> kWalkKeys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                                  Qt::Key_Down, Qt::Key_Home,  Qt::Key_End};

// The keys on a field, for the page at the keyboard: the focus walks from cell to cell with
// the arrows, Home and End, by the shortest way the keys give.
struct Keyboard {
    explicit Keyboard(switching::SwitchingPage* shown) : page(shown) {}

    switching::SwitchingPage* page;

    std::optional<lesson::Cell> focusedCell() const
    {
        for (lesson::Station s : lesson::kStations)
            for (const lesson::Cell& c : lesson::fieldCells(s))
                if (page->cellButton(c) == QApplication::focusWidget())
                    return c;
        return std::nullopt;
    }

    // Brings the focus into the field of `s` as Tab does from its station tab.
    void enterField(lesson::Station s)
    {
        QTabWidget* stations = page->pageControl();
        stations->setCurrentIndex(lesson::stationIndex(s));
        stations->tabBar()->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Tab);
    }

    // Where each key leads from each cell of the field of `s`, by the walk over the places
    // the cells show at; cells in the order of fieldCells().
    const std::vector<std::array<int, 6>>& walks(lesson::Station s)
    {
        std::vector<std::array<int, 6>>& field = walks_[s];
        if (!field.empty())
            return field;
        QWidget* sheet = page->pageControl()->widget(lesson::stationIndex(s));
        std::vector<QRect> places;
        for (const lesson::Cell& c : lesson::fieldCells(s)) {
            QPushButton* b = page->cellButton(c);
            places.push_back({b->mapTo(sheet, QPoint(0, 0)), b->size()});
        }
        for (int from = 0; from < int(places.size()); ++from) {
            std::array<int, 6> to{};
            for (int k = 0; k < 6; ++k)
                to[k] = switching::walkFrom(places, from, switching::Walk(k));
            field.push_back(to);
        }
        return field;
    }

    // Walks the focus from the cell that has it to `target` of the same field, checking that
    // every key lands where the walk says.
    bool walkTo(const lesson::Cell& target)
    {
        const std::optional<lesson::Cell> start = focusedCell();
        if (!start || start->station != target.station)
            return false;
        const std::vector<lesson::Cell> cells = lesson::fieldCells(target.station);
        const auto indexOf = [&cells](const lesson::Cell& c) {
            return int(std::find(cells.begin(), cells.end(), c) - cells.begin());
        };
        const auto& field = walks(target.station);
        // Breadth first from the target back: each cell's next key on a shortest way there.
        std::vector<int> keyFrom(cells.size(), -1), next(cells.size(), -1);
        std::deque<int> queue{indexOf(target)};
        next[queue.front()] = queue.front();
        while (!queue.empty()) {
            const int to = queue.front();
            queue.pop_front();
            for (int from = 0; from < int(cells.size()); ++from)
                for (int k = 0; k < 6; ++k)
                    if (next[from] < 0 && field[from][k] == to) {
                        next[from] = to;
                        keyFrom[from] = k;
                        queue.push_back(from);
                    }
        }
        for (int at = indexOf(*start); at != indexOf(target); at = next[at]) {
            if (keyFrom[at] < 0)
                return false;
            press(kWalkKeys[keyFrom[at]]);
            if (focusedCell() != cells[next[at]]) {
                qWarning() << "key" << keyFrom[at] << "from" << lesson::cellAddress(cells[at])
                           << "did not reach" << lesson::cellAddress(cells[next[at]]);
                return false;
            }
        }
        return true;
    }

    // From a cell with the focus, makes every pair of the plan: Ctrl+Tab to the pair's
    // station, the arrows to its source, Space, to its target, Space, Enter.
    void connectWholePlan()
    {
        QVERIFY(focusedCell());
        for (const lesson::Pair& p : lesson::crossConnectPlan()) {
            for (std::size_t i = 0;
                 i < lesson::kStations.size() && focusedCell()->station != p.source.station; ++i)
                press(Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY(walkTo(p.source));
            press(Qt::Key_Space);
            QVERIFY(walkTo(p.target));
            press(Qt::Key_Space);
            press(Qt::Key_Return);
            QCOMPARE(page->cellButton(p.source)->text(), lesson::cellAddress(p.target));
            QCOMPARE(page->cellButton(p.target)->text(), lesson::cellAddress(p.source));
        }
    }

private:
    std::map<lesson::Station, std::vector<std::array<int, 6>>> walks_;
};

// On the indication page: Tab through its controls, pressing each check once with Space.
inline void pressEveryCheck()
{
    QSet<QString> checks, pressed;
    for (const indication::BoardCheck& c : indication::boardChecks())
        checks.insert(c.buttonName);
    for (int i = 0; i < 500 && pressed.size() < checks.size(); ++i) {
        press(Qt::Key_Tab);
        const QString name = QApplication::focusWidget()->objectName();
        if (checks.contains(name) && !pressed.contains(name)) {
            press(Qt::Key_Space);
            pressed.insert(name);
        }
    }
    QCOMPARE(pressed, checks);
}

} // namespace keys
