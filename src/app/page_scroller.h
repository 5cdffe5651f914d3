#pragma once

#include <QScrollArea>

namespace app {

// The scroll area of one page: scroll bars show only when the page area is smaller than the
// page. The control that takes the keyboard focus is brought into view by its top-left corner
// first, and then as much of it as the view holds; a mouse click scrolls nothing, so that the
// press and the release meet the same control.
class PageScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit PageScrollArea(QWidget* page);

    // Scrolls as little as shows `control`, a widget of the page, as above.
    void bringIntoView(const QWidget* control);

protected:
    // QScrollArea's own centres a control wider than the view, cutting off its start.
    bool focusNextPrevChild(bool next) override;
};

// Puts a page into a PageScrollArea: the page is then laid out at least as large as its
// content reaches, and otherwise as large as the area, as it always was. A page that scrolls
// itself (the HTML view) is returned as it is.
QWidget* scrollable(QWidget* page);

} // namespace app
