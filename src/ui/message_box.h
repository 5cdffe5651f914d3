#pragma once

#include <QString>

#include <functional>

namespace ui {

// Shows one of the workbench's answers: `text` exactly as written, "\r" breaking the
// lines, in a modal box with an OK button. Returns when the box is closed.
void showMessage(const QString& text);

using MessagePresenter = std::function<void(const QString& text)>;

// Replaces how showMessage() presents its text (tests read the text without a modal
// loop); returns the presenter that was in place.
MessagePresenter setMessagePresenter(MessagePresenter presenter);

} // namespace ui
