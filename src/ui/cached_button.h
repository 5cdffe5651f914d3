#pragma once

#include <QPushButton>
#include <QString>

namespace ui {

// A push button that looks and behaves as any other, but draws itself from a picture the
// style painted once for its look (size, state, palette, font, caption): a page of hundreds
// of buttons then repaints with one blit per button instead of a style pass and a text
// layout each. Style sheets and accessibility treat it as the QPushButton it derives from.
class CachedButton : public QPushButton {
    Q_OBJECT

public:
    explicit CachedButton(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QString fontKey_; // the font's key, worked out at the first paint after a font change
};

} // namespace ui
