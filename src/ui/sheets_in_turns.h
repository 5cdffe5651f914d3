#pragma once

#include <QMetaObject>

#include <functional>
#include <vector>

class QTabWidget;

namespace ui {

// When a page with tabs of its own gives its sheets their controls.
enum class Sheets {
    AllAtOnce,
    // The sheet on screen at once, each other one when it is shown or when its turn comes.
    ShownFirst,
};

// A page that may leave parts of itself to be built later, one part per turn of the event
// loop, each small enough that a click meanwhile waits for one part at most.
class BuiltInTurns {
public:
    // Builds one part that is left; false when none was.
    virtual bool buildNextPart() = 0;
    virtual bool builtWhole() const = 0;

protected:
    ~BuiltInTurns() = default;
};

// Gives the sheets of `tabs` their controls through `fill`, as `when` says. A sheet shown
// before its turn is filled before it paints, so that it looks, reads and works as one
// filled in its turn. Made once every sheet is in `tabs`.
class SheetsInTurns {
public:
    SheetsInTurns(QTabWidget* tabs, std::function<void(int index)> fill, Sheets when);
    ~SheetsInTurns();
    SheetsInTurns(const SheetsInTurns&) = delete;
    SheetsInTurns& operator=(const SheetsInTurns&) = delete;

    // Fills the first sheet that is still empty; false when none was.
    bool fillNext();
    bool allFilled() const;

private:
    void fill(int index);

    QTabWidget* tabs_;
    std::function<void(int)> fill_;
    std::vector<bool> filled_;
    // Past the page's construction: a sheet filled now holds its controls as the page's area
    // made the others hold theirs.
    bool later_ = false;
    // Cut before the page goes: taking its tabs apart changes the current one.
    QMetaObject::Connection shown_;
};

} // namespace ui
