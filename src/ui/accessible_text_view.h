#pragma once

#include "ui/reading_text.h"

#include <QAccessibleWidget>
#include <QMetaObject>

#include <memory>

class QAccessibleEvent;
class QTextBrowser;

namespace ui {

// A page of text read by a screen reader line by line: its text is the view's document as
// ReadingText gives it, so that a table row is read whole and a figure by its own text.
// A line is a line as the view lays it out, a table row one line. The text is made anew at the
// first question after the document changed.
class AccessibleTextView : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleTextView(QTextBrowser* view);
    ~AccessibleTextView() override;

    // The interface of `object` when it is such a view, else null.
    static AccessibleTextView* of(QObject* object);
    // Tells the view's news in the text's places instead of the document's; false: news of a
    // change of the document, which a reader asks for anew.
    bool translate(QAccessibleEvent* event);

    using QAccessibleWidget::text;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QTextBrowser* view() const;
    const ReadingText& reading() const;
    std::pair<int, int> lineAround(int offset) const;

    mutable std::unique_ptr<ReadingText> reading_;
    QMetaObject::Connection changes_;
};

} // namespace ui
