/*
 * Keeps the key bindings in one table and answers lookups from it in both directions. actionOf()
 * turns a pressed key into the action it has in a given place, keyOf() gives the key bound to an
 * action, and keyUses() hands out the rows with their Russian descriptions. A binding changed in
 * its row therefore changes for all three. keyName() does not consult the table, so a key used
 * there for the first time also needs a name in keyText().
 */
#include "lesson/keys.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace lesson {
namespace {

using P = KeyPlace;
using A = KeyAction;

// Control is the only modifier set, and actionOf() compares whole combinations, so
// Ctrl+Shift+PageDown does not match the row for Ctrl+PageDown.
constexpr QKeyCombination ctrl(Qt::Key key)
{
    return QKeyCombination(Qt::ControlModifier, key);
}

// clang-format off
const std::array kKeys = {
    KeyUse{P::Window, A::NextPage, ctrl(Qt::Key_PageDown),
           "следующая страница, после последней — первая",
           "название вкладки страницы"},
    KeyUse{P::Window, A::PreviousPage, ctrl(Qt::Key_PageUp),
           "предыдущая страница, перед первой — последняя",
           "название вкладки страницы"},
    KeyUse{P::Window, A::NextControl, QKeyCombination(Qt::Key_Tab),
           "следующий элемент страницы, в порядке выполнения задания",
           "название элемента, его значение и состояние"},
    KeyUse{P::Window, A::PreviousControl, QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab),
           "предыдущий элемент страницы",
           "название элемента, его значение и состояние"},
    KeyUse{P::Window, A::Press, QKeyCombination(Qt::Key_Space),
           "нажать кнопку, выбрать ответ теста",
           "результат: текст окна сообщения, вердикт проверки, принятые команды станции "
           "или следующий вопрос"},
    KeyUse{P::Window, A::CloseMessage, QKeyCombination(Qt::Key_Return),
           "в окне сообщения — нажать «OK»",
           "элемент, к которому вернулся фокус"},
    KeyUse{P::Stations, A::NextStation, ctrl(Qt::Key_Tab),
           "следующая станция на страницах «Конфигурирование MUX» и «Распределение "
           "коммутационной нагрузки»",
           "название вкладки станции"},
    KeyUse{P::Stations, A::PreviousStation, QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier,
                                                            Qt::Key_Backtab),
           "предыдущая станция",
           "название вкладки станции"},
    KeyUse{P::SlotBox, A::OpenList, QKeyCombination(Qt::AltModifier, Qt::Key_Down),
           "открыть список блоков слота; блок принимается только из открытого списка",
           "станция и номер слота, затем блоки списка"},
    KeyUse{P::SlotBox, A::NextInList, QKeyCombination(Qt::Key_Down),
           "следующий блок открытого списка",
           "название блока"},
    KeyUse{P::SlotBox, A::PreviousInList, QKeyCombination(Qt::Key_Up),
           "предыдущий блок открытого списка",
           "название блока"},
    KeyUse{P::SlotBox, A::AcceptFromList, QKeyCombination(Qt::Key_Return),
           "выбрать блок: правильный появляется на передней панели, неправильный не "
           "принимается",
           "принятый блок, или окно «Неправильно !»"},
    KeyUse{P::CrossConnectField, A::CellLeft, QKeyCombination(Qt::Key_Left),
           "соседняя ячейка слева; всё поле — одна остановка клавиши Tab",
           "адрес ячейки и её надпись: «xxx», «->» или адрес пары"},
    KeyUse{P::CrossConnectField, A::CellRight, QKeyCombination(Qt::Key_Right),
           "соседняя ячейка справа",
           "адрес ячейки и её надпись"},
    KeyUse{P::CrossConnectField, A::CellUp, QKeyCombination(Qt::Key_Up),
           "ячейка выше",
           "адрес ячейки и её надпись"},
    KeyUse{P::CrossConnectField, A::CellDown, QKeyCombination(Qt::Key_Down),
           "ячейка ниже",
           "адрес ячейки и её надпись"},
    KeyUse{P::CrossConnectField, A::CellRowStart, QKeyCombination(Qt::Key_Home),
           "первая ячейка ряда",
           "адрес ячейки и её надпись"},
    KeyUse{P::CrossConnectField, A::CellRowEnd, QKeyCombination(Qt::Key_End),
           "последняя ячейка ряда",
           "адрес ячейки и её надпись"},
    KeyUse{P::CrossConnectField, A::CellClick, QKeyCombination(Qt::Key_Space),
           "щелчок по ячейке: в источнике — выбрать его («->»), в приёмнике — присоединить",
           "новая надпись ячейки"},
    KeyUse{P::CrossConnectField, A::CellEnter, QKeyCombination(Qt::Key_Return),
           "в присоединённом приёмнике — завершить соединение, как движение указателя над "
           "ним; в другой ячейке — щелчок",
           "новая надпись ячейки: адрес пары"},
    KeyUse{P::Text, A::NextLine, QKeyCombination(Qt::Key_Down),
           "следующая строка; строка таблицы — целиком",
           "текст строки; у таблицы — ячейки строки по порядку, у рисунка — его описание"},
    KeyUse{P::Text, A::PreviousLine, QKeyCombination(Qt::Key_Up),
           "предыдущая строка",
           "текст строки"},
    KeyUse{P::Text, A::NextWord, ctrl(Qt::Key_Right),
           "конец следующего слова",
           "пройденное слово"},
    KeyUse{P::Text, A::PreviousWord, ctrl(Qt::Key_Left),
           "начало предыдущего слова",
           "слово"},
    KeyUse{P::Text, A::FollowLink, QKeyCombination(Qt::Key_Return),
           "перейти по ссылке содержания: курсор встаёт на заголовок раздела",
           "только клавишу; строки раздела за заголовком читает стрелка вниз"},
    KeyUse{P::Text, A::TextStart, ctrl(Qt::Key_Home),
           "начало текста",
           "первая строка"},
    KeyUse{P::SideWindow, A::CloseWindow, QKeyCombination(Qt::Key_Escape),
           "закрыть окно «Цель работы», «Анкета» или «Итоги занятия»; введённое в нём "
           "сохраняется",
           "окно, к которому вернулся фокус, и элемент с фокусом"},
};
// clang-format on

QString keyText(Qt::Key key)
{
    // The cases cover the keys used in the table. For another key the name is empty, and keyName()
    // would end in a bare plus sign, as in "Ctrl+".
    switch (key) {
    case Qt::Key_Left: return QStringLiteral("Стрелка влево");
    case Qt::Key_Right: return QStringLiteral("Стрелка вправо");
    case Qt::Key_Up: return QStringLiteral("Стрелка вверх");
    case Qt::Key_Down: return QStringLiteral("Стрелка вниз");
    case Qt::Key_PageDown: return QStringLiteral("PageDown");
    case Qt::Key_PageUp: return QStringLiteral("PageUp");
    case Qt::Key_Home: return QStringLiteral("Home");
    case Qt::Key_End: return QStringLiteral("End");
    // Qt reports Tab pressed with Shift as Key_Backtab, which is why the table binds that key for
    // the backward steps. Both share one name, so that Shift with Backtab reads "Shift+Tab".
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return QStringLiteral("Tab");
    case Qt::Key_Space: return QStringLiteral("Пробел");
    case Qt::Key_Return: return QStringLiteral("Enter");
    case Qt::Key_Escape: return QStringLiteral("Esc");
    default: return {};
    }
}

} // namespace

std::span<const KeyUse> keyUses()
{
    // A view of the table itself, in row order; nothing is copied, and the array outlives the
    // callers' use of it because it has static storage.
    return kKeys;
}

QKeyCombination keyOf(KeyAction action)
{
    // Each action stands in one row, so the place is not needed to find it. If an action had a
    // second row, actionOf() would accept that key too, but this search would still return the
    // first.
    const auto use = std::find_if(kKeys.begin(), kKeys.end(),
                                  [action](const KeyUse& k) { return k.action == action; });
    // The caller must ask for an action that has a row; the assertion checks this in debug builds
    // only, and the next line dereferences the iterator.
    Q_ASSERT(use != kKeys.end());
    return use->key;
}

std::optional<KeyAction> actionOf(KeyPlace place, QKeyCombination key)
{
    // Qt distinguishes the keypad's Enter from the main Return key, while the table lists only
    // Return; folding one into the other makes both keys work.
    const Qt::Key plain = key.key() == Qt::Key_Enter ? Qt::Key_Return : key.key();
    // Keypad keys also carry KeypadModifier, which would defeat the exact comparison below. With
    // both adjustments, keypad Enter becomes plain Return, which is CellEnter in the cross-connect
    // field; the other modifiers are kept and must match.
    const QKeyCombination asked(key.keyboardModifiers() & ~Qt::KeypadModifier, plain);
    for (const KeyUse& use : kKeys) {
        // The same key means different things by place: Return is CloseMessage in Window,
        // AcceptFromList in SlotBox and FollowLink in Text. There is no fallback from one place to
        // another, so Tab asked for in CrossConnectField finds nothing, although Window has a row
        // for it.
        if (use.place == place && use.key == asked)
            return use.action;
    }
    return std::nullopt;
}

QString keyName(QKeyCombination key)
{
    // Modifiers are added in a fixed order, Ctrl, Shift, Alt, whatever order the combination was
    // built in; others, such as Meta, are left out. Control and Shift with Backtab gives
    // "Ctrl+Shift+Tab".
    QStringList parts;
    if (key.keyboardModifiers() & Qt::ControlModifier)
        parts << QStringLiteral("Ctrl");
    if (key.keyboardModifiers() & Qt::ShiftModifier)
        parts << QStringLiteral("Shift");
    if (key.keyboardModifiers() & Qt::AltModifier)
        parts << QStringLiteral("Alt");
    // The key goes last; without modifiers it is the only part, so join() adds no plus sign.
    parts << keyText(key.key());
    return parts.join(QLatin1Char('+'));
}

} // namespace lesson
