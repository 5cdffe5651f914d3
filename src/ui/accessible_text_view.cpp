/*
 * Presents a text browser to screen readers as read-only text made by ReadingText, whose offsets
 * differ from the document's positions. Every offset coming in is turned into a document position
 * before it reaches a cursor, and every position going out is turned back. The ReadingText is made
 * when first needed and dropped when the document changes. Line queries all rest on lineAround,
 * and translate does the same conversion for the positions inside events.
 */
#include "ui/accessible_text_view.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextLayout>

namespace ui {

AccessibleTextView::AccessibleTextView(QTextBrowser* view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
    // Tied to the document that the view has now. The lambda has no context object to end the
    // connection, so the handle is kept for the destructor.
    changes_ = QObject::connect(view->document(), &QTextDocument::contentsChange,
                                [this] { reading_.reset(); });
}

AccessibleTextView::~AccessibleTextView()
{
    // The lambda holds `this`; left connected, the next change of the document would reach a
    // destroyed object.
    QObject::disconnect(changes_);
}

// Null for an object that is not a text browser, and for a browser whose accessible interface is
// of another class.
AccessibleTextView* AccessibleTextView::of(QObject* object)
{
    if (qobject_cast<QTextBrowser*>(object) == nullptr)
        return nullptr;
    return dynamic_cast<AccessibleTextView*>(QAccessible::queryAccessibleInterface(object));
}

// Rewrites the event's document positions as reading offsets, in place. The text-change events
// return false with their positions unconverted; events of other types pass unchanged with true.
bool AccessibleTextView::translate(QAccessibleEvent* event)
{
    switch (event->type()) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated: return false;
    case QAccessible::TextSelectionChanged: {
        auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        // The event carries a caret besides the two ends of the selection; all three are
        // converted, or it would mix two ways of counting.
        const int cursor = reading().fromDocument(selection->cursorPosition());
        selection->setSelection(reading().fromDocument(selection->selectionStart()),
                                reading().fromDocument(selection->selectionEnd()));
        selection->setCursorPosition(cursor);
        return true;
    }
    case QAccessible::TextCaretMoved: {
        auto* caret = static_cast<QAccessibleTextCursorEvent*>(event);
        caret->setCursorPosition(reading().fromDocument(caret->cursorPosition()));
        return true;
    }
    default: return true;
    }
}

QTextBrowser* AccessibleTextView::view() const
{
    return static_cast<QTextBrowser*>(widget());
}

// The reference holds only until the document's next change, which drops the text; take it anew
// for each query.
const ReadingText& AccessibleTextView::reading() const
{
    if (!reading_)
        reading_ = std::make_unique<ReadingText>(*view()->document());
    return *reading_;
}

void* AccessibleTextView::interface_cast(QAccessible::InterfaceType type)
{
    // The cast to the base comes before the loss of the type: with several base classes, `this` as
    // a bare void pointer could point at the wrong part of the object.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextView::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Needed beside the EditableText role, which alone would suggest that the trainee can type
    // here.
    s.readOnly = true;
    s.multiLine = true;
    s.selectableText = true;
    return s;
}

void AccessibleTextView::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // The cursor's start is never after its end, whichever way the text was selected, so the
    // offsets come out in order.
    const QTextCursor cursor = view()->textCursor();
    if (selectionIndex != 0 || !cursor.hasSelection())
        return;
    *startOffset = reading().fromDocument(cursor.selectionStart());
    *endOffset = reading().fromDocument(cursor.selectionEnd());
}

int AccessibleTextView::selectionCount() const
{
    return view()->textCursor().hasSelection() ? 1 : 0;
}

// The view has a single selection, so adding one replaces the one there.
void AccessibleTextView::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void AccessibleTextView::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = view()->textCursor();
    // Drops the selection and leaves the caret where it was. textCursor gives a copy, so the
    // change shows only once it is set back.
    cursor.clearSelection();
    view()->setTextCursor(cursor);
}

void AccessibleTextView::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = view()->textCursor();
    // The first move sets the anchor and the second drags the caret away from it, so the caret
    // ends up at `endOffset`.
    cursor.setPosition(reading().toDocument(startOffset));
    cursor.setPosition(reading().toDocument(endOffset), QTextCursor::KeepAnchor);
    view()->setTextCursor(cursor);
}

int AccessibleTextView::cursorPosition() const
{
    return reading().fromDocument(view()->textCursor().position());
}

void AccessibleTextView::setCursorPosition(int position)
{
    QTextCursor cursor = view()->textCursor();
    // Moving without KeepAnchor also drops any selection.
    cursor.setPosition(reading().toDocument(position));
    view()->setTextCursor(cursor);
}

// A negative `endOffset` means the end of the text, and offsets out of range are clamped. With ten
// characters, (4, -1) gives the last six and (8, 3) gives nothing, as the end is raised to 8.
QString AccessibleTextView::text(int startOffset, int endOffset) const
{
    const QString& all = reading().text();
    // The start is clamped first because it is the lower bound for the end, and qBound needs its
    // bounds in order.
    startOffset = qBound(0, startOffset, int(all.size()));
    endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

// The line as the view lays it out: a wrapped paragraph is read as the lines the trainee sees
// it in, so that Down and Up, which move the caret by those lines, read each once.
std::pair<int, int> AccessibleTextView::lineAround(int offset) const
{
    const ReadingText& r = reading();
    // A row known to ReadingText is read whole, whatever lines the view lays it out in.
    if (const auto row = r.rowAround(offset))
        return *row;
    const int position = r.toDocument(offset);
    const QTextBlock block = view()->document()->findBlock(position);
    // A block's length counts its paragraph separator, so this is the separator's position: a
    // block at 100 with 40 characters has length 41 and ends at 140.
    const int end = block.position() + block.length() - 1;
    const QTextLayout* layout = block.layout();
    const QTextLine line =
        layout != nullptr ? layout->lineForTextPosition(position - block.position()) : QTextLine();
    // An unwrapped paragraph, or one with no layout, is a single line. The end is exclusive, and
    // the added one takes in the paragraph's break. Without a layout the line is invalid, so
    // `layout` is not touched.
    if (!line.isValid() || layout->lineCount() == 1)
        return {r.lineStart(block.position()), r.fromDocument(end) + 1};
    // Only the outer lines of a wrapped paragraph take its own bounds. With the block at 100 and a
    // second, last line starting at 25, the line runs from the offset of 125 to one past the
    // offset of 140.
    const int first = line.lineNumber() == 0 ? r.lineStart(block.position())
                                             : r.fromDocument(block.position() + line.textStart());
    const int last = line.lineNumber() == layout->lineCount() - 1
                         ? r.fromDocument(end) + 1
                         : r.fromDocument(block.position() + line.textStart() + line.textLength());
    return {first, last};
}

QString AccessibleTextView::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    // The character just before this line belongs to the previous one, so asking for the line
    // around it gives that line whole. A line starting at 0 has none before it, which -1 reports.
    const int start = lineAround(offset).first;
    if (start == 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(start - 1, boundaryType, startOffset, endOffset);
}

QString AccessibleTextView::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    // The end is exclusive, so it is also the first offset of the next line, unless the text stops
    // there.
    const int end = lineAround(offset).second;
    if (end >= characterCount()) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(end, boundaryType, startOffset, endOffset);
}

QString AccessibleTextView::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    if (offset < 0 || offset >= characterCount()) {
        // At the end of the text: its last line.
        if (offset != characterCount() || offset == 0) {
            *startOffset = *endOffset = -1;
            return {};
        }
        // A caret after the last character stands on no character, so it steps back onto the last
        // line: in a text of 50, offset 50 is read as 49, while 51 gives nothing. An empty text
        // has no line to step back to.
        offset -= 1;
    }
    std::tie(*startOffset, *endOffset) = lineAround(offset);
    return text(*startOffset, *endOffset);
}

int AccessibleTextView::characterCount() const
{
    // Counted in the reading text, not in the document, as offsets are.
    return int(reading().text().size());
}

QRect AccessibleTextView::characterRect(int offset) const
{
    // A cursor of its own, so that asking does not move the trainee's caret. The rectangle is that
    // of a caret at the character, turned from viewport to screen coordinates.
    QTextCursor cursor(view()->document());
    cursor.setPosition(reading().toDocument(offset));
    const QRect rect = view()->cursorRect(cursor);
    return {view()->viewport()->mapToGlobal(rect.topLeft()), rect.size()};
}

int AccessibleTextView::offsetAtPoint(const QPoint& point) const
{
    const QPoint inView = view()->viewport()->mapFromGlobal(point);
    // The layout counts from the top of the document, not of the visible part: a point 40 pixels
    // down a view scrolled by 300 is at 340.
    const QPoint inDocument(inView.x() + view()->horizontalScrollBar()->value(),
                            inView.y() + view()->verticalScrollBar()->value());
    // An exact hit is asked for, so a point away from the text gives -1 rather than the nearest
    // character.
    const int position = view()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    return position < 0 ? -1 : reading().fromDocument(position);
}

void AccessibleTextView::scrollToSubstring(int startIndex, int endIndex)
{
    QTextCursor cursor(view()->document());
    cursor.setPosition(reading().toDocument(startIndex));
    const QRect first = view()->cursorRect(cursor);
    cursor.setPosition(reading().toDocument(endIndex));
    const QRect last = view()->cursorRect(cursor);
    QScrollBar* bar = view()->verticalScrollBar();
    // Scrolls only when the start is above the view or the end below it, and then brings the start
    // to the top. The rectangles are relative to the view: with the bar at 300, a start at 450
    // moves it to 750, and one at -50 to 250.
    if (first.top() < 0 || last.bottom() > view()->viewport()->height())
        bar->setValue(bar->value() + first.top());
}

// Nothing of the page's look is told: the text is read, not described.
QString AccessibleTextView::attributes(int offset, int* startOffset, int* endOffset) const
{
    // The same answer holds at any offset: one run over the whole text, so a reader finds no
    // change of format to stop at.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace ui
