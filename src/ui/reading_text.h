#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <vector>

class QTextDocument;

namespace ui {

// A document as a screen reader reads it: each paragraph a line; each table row one line of
// its cells in order, "; " between them; each figure its own alternative text in its place;
// the numbers of numbered lists before their items. The document's frame marks, which a
// reader would spell out, are left out.
class ReadingText {
public:
    explicit ReadingText(const QTextDocument& document);

    const QString& text() const { return text_; }
    // The place in the text of a position in the document, and back.
    int fromDocument(int position) const;
    int toDocument(int offset) const;
    // Where a line that starts at `position` starts in the text: before its list number.
    int lineStart(int position) const;
    // The line of the table row that holds `offset`, with its line end: none outside tables.
    std::optional<std::pair<int, int>> rowAround(int offset) const;

private:
    // A stretch of the document and what stands for it in the text; where the two have the
    // same length, character for character.
    struct Run {
        int position;
        int positions;
        int offset;
        int length;
    };

    void add(int position, int positions, const QString& text);

    QString text_;
    std::vector<Run> runs_;
    std::vector<std::pair<int, int>> rows_;
};

} // namespace ui
