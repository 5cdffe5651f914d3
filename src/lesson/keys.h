#pragma once

#include <QKeyCombination>
#include <QString>

#include <optional>
#include <span>

namespace lesson {

// Where in the workbench a key does what it does, in the order the theory lists them.
enum class KeyPlace {
    Window,            // anywhere in the main window
    Stations,          // a page with a tab for each station
    SlotBox,           // a slot box of the MUX configuration page
    CrossConnectField, // a station's cross-connect field
    Text,              // the theory and the goal of the work
    SideWindow,        // the goal of the work, the questionnaire, the overview
};

enum class KeyAction {
    NextPage,
    PreviousPage,
    NextControl,
    PreviousControl,
    Press,
    CloseMessage,
    NextStation,
    PreviousStation,
    OpenList,
    NextInList,
    PreviousInList,
    AcceptFromList,
    CellLeft,
    CellRight,
    CellUp,
    CellDown,
    CellRowStart,
    CellRowEnd,
    CellClick,
    CellEnter,
    NextLine,
    PreviousLine,
    NextWord,
    PreviousWord,
    FollowLink,
    TextStart,
    CloseWindow,
};

// One key of the workbench: what it does, and what a screen reader says then. The keys that
// the workbench binds itself are found here by their action; the others are the toolkit's own.
struct KeyUse {
    KeyPlace place;
    KeyAction action;
    QKeyCombination key;
    const char* does;
    const char* heard;
};

std::span<const KeyUse> keyUses();

// The key of `action`.
QKeyCombination keyOf(KeyAction action);
// What `key` does in `place`; none: nothing of the workbench's own. The keypad's Enter is
// Enter, a keypad arrow an arrow.
std::optional<KeyAction> actionOf(KeyPlace place, QKeyCombination key);
// "Ctrl+PageDown", "Стрелка влево": the key as the theory names it.
QString keyName(QKeyCombination key);

} // namespace lesson
