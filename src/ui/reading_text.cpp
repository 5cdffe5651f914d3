/*
 * Flattens a rich-text document into one plain string and keeps the way back from it. The
 * constructor walks the blocks once, and every piece of text goes through `add`, which records a
 * run tying document positions to offsets. Runs lie end to end in the text and are appended in
 * document order, so the lookups can search them by halves. Nothing follows later edits of the
 * document.
 */
#include "ui/reading_text.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

#include <algorithm>

namespace ui {
namespace {

// Where a block stands in a table: none outside one.
struct Place {
    const QTextTable* table = nullptr;
    int row = -1;
    int column = -1;
};

Place placeOf(const QTextBlock& block)
{
    // The constructor also asks about the block after the last one, which is invalid and counts as
    // outside any table.
    if (!block.isValid())
        return {};
    const QTextTable* table = QTextCursor(block).currentTable();
    if (table == nullptr)
        return {};
    const QTextTableCell cell = table->cellAt(block.position());
    return {table, cell.row(), cell.column()};
}

bool numbered(const QTextList& list)
{
    // Bullets fall to the default and add nothing to the text.
    switch (list.format().style()) {
    case QTextListFormat::ListDecimal:
    case QTextListFormat::ListLowerAlpha:
    case QTextListFormat::ListUpperAlpha:
    case QTextListFormat::ListLowerRoman:
    case QTextListFormat::ListUpperRoman: return true;
    default: return false;
    }
}

// A figure with no text of its own is still said to be there.
QString figureText(const QTextCharFormat& format)
{
    // Simplified, because a line break inside the alternative text would split the line it stands
    // in; one made of spaces alone counts as missing.
    const QString alt = format.stringProperty(QTextFormat::ImageAltText).simplified();
    return alt.isEmpty() ? QStringLiteral("Рисунок") : alt;
}

} // namespace

void ReadingText::add(int position, int positions, const QString& text)
{
    // No run is ever empty, so offsets strictly rise from run to run.
    if (text.isEmpty())
        return;
    runs_.push_back({position, positions, int(text_.size()), int(text.size())});
    text_ += text;
}

ReadingText::ReadingText(const QTextDocument& document)
{
    int rowStart = -1;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const Place place = placeOf(block);
        // Taken before a list number is added, so that the row's range includes it.
        if (place.table != nullptr && rowStart < 0)
            rowStart = int(text_.size());
        // Zero positions: the number exists only in the text. "1. " before an item at 10 becomes a
        // run at 10 of 0 positions and 3 characters.
        if (const QTextList* list = block.textList(); list != nullptr && numbered(*list))
            add(block.position(), 0, list->itemText(block) + QLatin1Char(' '));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                // Neighbouring images of one format share a fragment, one position each.
                for (int i = 0; i < fragment.length(); ++i)
                    add(fragment.position() + i, 1, figureText(fragment.charFormat()));
            } else {
                QString text = fragment.text();
                // One character for one, which keeps the fragment and its run equally long.
                text.replace(QChar::LineSeparator, QLatin1Char('\n'));
                add(fragment.position(), fragment.length(), text);
            }
        }
        // The character after the block: a paragraph's end, or the mark of the next cell.
        const int end = block.position() + block.length() - 1;
        const Place next = placeOf(block.next());
        if (place.table == nullptr) {
            add(end, 1, QStringLiteral("\n"));
        } else if (next.table == place.table && next.row == place.row) {
            // Another paragraph of the same cell follows a space. Cells "A" and "B" give "A; B"
            // and a line end, kept as the row 0 to 5.
            add(end, 1, next.column == place.column ? QStringLiteral(" ") : QStringLiteral("; "));
        } else {
            add(end, 1, QStringLiteral("\n"));
            rows_.emplace_back(rowStart, int(text_.size()));
            rowStart = -1;
        }
    }
}

int ReadingText::fromDocument(int position) const
{
    // The first run that reaches past the position: a list number is no place of the caret.
    const auto run = std::partition_point(runs_.begin(), runs_.end(), [position](const Run& r) {
        return r.position + r.positions <= position;
    });
    if (run == runs_.end())
        return int(text_.size());
    // A position that no run covers goes to the start of the next run.
    if (position <= run->position)
        return run->offset;
    return run->offset + (run->positions == run->length ? position - run->position : 0);
}

int ReadingText::lineStart(int position) const
{
    const int offset = fromDocument(position);
    const auto run = std::partition_point(runs_.begin(), runs_.end(),
                                          [offset](const Run& r) { return r.offset < offset; });
    // With "1. " at offset 40 and its item at position 10, `fromDocument` gives 43 and this steps
    // back to 40.
    if (run != runs_.begin() && (run - 1)->positions == 0 && (run - 1)->position == position)
        return (run - 1)->offset;
    return offset;
}

int ReadingText::toDocument(int offset) const
{
    const auto after = std::partition_point(runs_.begin(), runs_.end(),
                                            [offset](const Run& r) { return r.offset <= offset; });
    if (after == runs_.begin())
        return 0;
    const Run& run = *(after - 1);
    // Reached only at or past the end of the whole text, since runs leave no gaps.
    if (offset >= run.offset + run.length)
        return run.position + run.positions;
    // Any offset inside a figure's text or a list number gives the position where its run starts.
    return run.position + (run.positions == run.length ? offset - run.offset : 0);
}

std::optional<std::pair<int, int>> ReadingText::rowAround(int offset) const
{
    const auto row =
        std::partition_point(rows_.begin(), rows_.end(),
                             [offset](const std::pair<int, int>& r) { return r.second <= offset; });
    // Ranges are half-open: the offset just after a row's line end is no longer in that row.
    if (row == rows_.end() || row->first > offset)
        return std::nullopt;
    return *row;
}

} // namespace ui
