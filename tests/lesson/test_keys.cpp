/*
 * Checks the table of keys that keyUses returns and the lookups built on it. actionOf goes from a
 * place and a key to an action, keyOf from an action to its key, and keyName from a key to its
 * written name. The first test goes through the whole table, and the others pin chosen key presses
 * and names.
 */
#include "lesson/keys.h"
#include "test_main.h"

#include <QTest>

#include <set>
#include <utility>

using lesson::KeyAction;
using lesson::KeyPlace;

class KeysTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A key does one thing in its place, and is found again by what it does there.
    void eachKeyIsFoundBackInItsPlace()
    {
        // The key is stored as the integer from toCombined so that the pair can be ordered in a
        // set. The place is part of the entry, so one key may serve in two places but not twice in
        // one.
        std::set<std::pair<KeyPlace, int>> seen;
        for (const lesson::KeyUse& use : lesson::keyUses()) {
            QVERIFY2(seen.insert({use.place, use.key.toCombined()}).second,
                     qPrintable(lesson::keyName(use.key)));
            QCOMPARE(lesson::actionOf(use.place, use.key), use.action);
            // A name ending in "+" would be a modifier with no key written after it.
            QVERIFY(!lesson::keyName(use.key).endsWith(QLatin1Char('+')));
        }
    }

    void keysAsPressed_data()
    {
        QTest::addColumn<KeyPlace>("place");
        QTest::addColumn<QKeyCombination>("key");
        // An empty optional stands for a key that has no action in that place.
        QTest::addColumn<std::optional<KeyAction>>("action");
        // Keys on the number pad arrive with KeypadModifier set. The lookup must not let that hide
        // the action, unlike Ctrl, which makes a different key of the same arrow.
        QTest::newRow("keypad enter in a field")
            << KeyPlace::CrossConnectField << QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)
            << std::optional(KeyAction::CellEnter);
        QTest::newRow("keypad arrow in a field")
            << KeyPlace::CrossConnectField << QKeyCombination(Qt::KeypadModifier, Qt::Key_Left)
            << std::optional(KeyAction::CellLeft);
        QTest::newRow("ctrl+arrow in a field is none of its keys")
            << KeyPlace::CrossConnectField << QKeyCombination(Qt::ControlModifier, Qt::Key_Left)
            << std::optional<KeyAction>();
        QTest::newRow("ctrl+right in a text")
            << KeyPlace::Text << QKeyCombination(Qt::ControlModifier, Qt::Key_Right)
            << std::optional(KeyAction::NextWord);
        QTest::newRow("a page key is the window's, not a field's")
            << KeyPlace::CrossConnectField << QKeyCombination(Qt::ControlModifier, Qt::Key_PageDown)
            << std::optional<KeyAction>();
    }

    void keysAsPressed()
    {
        QFETCH(KeyPlace, place);
        QFETCH(QKeyCombination, key);
        QFETCH(std::optional<KeyAction>, action);
        QCOMPARE(lesson::actionOf(place, key), action);
    }

    void keysAreNamedAsTheTheoryNamesThem()
    {
        QCOMPARE(lesson::keyName(lesson::keyOf(KeyAction::NextPage)),
                 QStringLiteral("Ctrl+PageDown"));
        QCOMPARE(lesson::keyName(lesson::keyOf(KeyAction::PreviousControl)),
                 QStringLiteral("Shift+Tab"));
        QCOMPARE(lesson::keyName(lesson::keyOf(KeyAction::OpenList)),
                 QStringLiteral("Alt+Стрелка вниз"));
        QCOMPARE(lesson::keyName(lesson::keyOf(KeyAction::CloseWindow)), QStringLiteral("Esc"));
    }
};

TEST_MAIN_GUILESS(KeysTest)

#include "test_keys.moc"
