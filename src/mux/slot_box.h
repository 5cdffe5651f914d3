#pragma once

#include "lesson/station.h"

#include <QComboBox>

#include <functional>

namespace mux {

// N of the box `ComboBoxN` that stands under the slot of a station.
int comboBoxNumber(lesson::Station station, int slot);

// A slot box: an editable drop-down of the card catalogue that reports only entries
// chosen from its list. Typed text, even when it matches an entry and Return is pressed
// or the focus leaves, is not a choice. Its font is its parent's.
class SlotBox : public QComboBox {
    Q_OBJECT

public:
    using Choice = std::function<void(const QString& entry)>;

    // `noCompletion`, shared by the page's boxes, completes nothing.
    SlotBox(QWidget* parent, QAbstractItemModel* catalogue, QCompleter* noCompletion,
            Choice onChoice);

    void showPopup() override;
    void hidePopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    Choice onChoice_;
    bool listClosing_ = false;
    bool rowsSized_ = false;
};

} // namespace mux
