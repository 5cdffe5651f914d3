#include "ui/widgets.h"

#include "ui/cached_button.h"
#include "ui/cached_label.h"
#include "ui/screen_reader.h"

#include <QHash>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace ui {

namespace {

// How QLabel measures a text it does not wrap: in this much room, with its tabs expanded.
constexpr int kLabelRoom = 2000;
constexpr int kLabelFlags = Qt::AlignLeft | Qt::TextExpandTabs;

} // namespace

QLabel* label(QWidget* parent, const QString& text, QPoint pos, const QFont& font,
              const QColor& colour)
{
    auto* l = new CachedLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(font);
    l->setText(text);
    setTextColour(l, colour);
    l->move(pos);
    // An empty label shows nothing and is sized when it gets its text; measuring it now would
    // load its font before the window's first frame for nothing.
    if (text.isEmpty()) {
        l->resize(0, 0);
        return l;
    }
    // Many labels repeat a text in a font (every station's field has the same row and card
    // captions); the text is laid out once for its size, not once per label.
    static QHash<QString, QSize> sizes;
    const QString key = l->font().key() + QLatin1Char('\n') + text;
    auto known = sizes.constFind(key);
    if (known == sizes.constEnd()) {
        // The size adjustSize() gives a new label of plain text, taken from one layout of the
        // text: for its size hint and minimum size QLabel lays it out three times.
        const QSize size =
            l->fontMetrics().boundingRect(0, 0, kLabelRoom, kLabelRoom, kLabelFlags, text).size();
        known = sizes.insert(key, size);
    }
    l->resize(*known);
    forgetUnheardInterface(l);
    return l;
}

void setOpaque(QWidget* widget, const QColor& colour, QPalette::ColorRole role)
{
    setColours(widget, {{role, colour}});
    widget->setAutoFillBackground(true);
}

QPushButton* button(QWidget* parent, const QString& text, const QRect& geometry)
{
    auto* b = new CachedButton(text, parent);
    b->setGeometry(geometry);
    return b;
}

void setColours(QWidget* widget,
                std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colours)
{
    // Hundreds of widgets take the same colours on the same few surroundings. Qt resolves a
    // palette set in part into a whole copy for each widget; one set whole is shared as it is.
    struct Given {
        QPalette had;
        std::vector<std::pair<QPalette::ColorRole, QColor>> colours;
        QPalette whole;
    };
    static std::vector<Given> given;
    const QPalette had = widget->palette();
    auto known = std::find_if(given.begin(), given.end(), [&](const Given& g) {
        return g.had == had &&
               std::equal(g.colours.begin(), g.colours.end(), colours.begin(), colours.end());
    });
    if (known == given.end()) {
        QPalette whole = had;
        for (const auto& [role, colour] : colours)
            whole.setColor(role, colour);
        whole.setResolveMask(~QPalette::ResolveMask(0));
        known = given.insert(given.end(), {had, {colours.begin(), colours.end()}, whole});
    }
    widget->setPalette(known->whole);
}

void setTextColour(QWidget* widget, const QColor& colour)
{
    setColours(
        widget,
        {{QPalette::WindowText, colour}, {QPalette::ButtonText, colour}, {QPalette::Text, colour}});
}

void keepWholeWhenSmall(QWidget* page)
{
    if (page->layout() || !page->minimumSize().isNull())
        return;
    QRect extent;
    for (const QWidget* child : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow())
            extent |= QRect(QPoint(0, 0), child->geometry().bottomRight());
    if (!extent.isNull())
        page->setMinimumSize(extent.size());
}

Panel::Panel(QWidget* parent, const QRect& geometry, Bevel inner, Bevel outer)
    : QFrame(parent), inner_(inner), outer_(outer)
{
    setGeometry(geometry);
}

void Panel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor light(255, 255, 255);
    const QColor dark(128, 128, 128);
    QRect r = rect().adjusted(0, 0, -1, -1);
    // One-pixel lines as filled rectangles: the raster engine fills a rectangle in one go
    // but strokes a line pixel by pixel, which made the long panels of a page costly.
    for (Bevel bevel : {outer_, inner_}) {
        if (bevel == Bevel::None)
            continue;
        const bool raised = bevel == Bevel::Raised;
        const QColor& topLeft = raised ? light : dark;
        const QColor& bottomRight = raised ? dark : light;
        painter.fillRect(r.left(), r.top(), r.width(), 1, topLeft);
        painter.fillRect(r.left(), r.top(), 1, r.height(), topLeft);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, bottomRight);
        painter.fillRect(r.right(), r.top(), 1, r.height(), bottomRight);
        r.adjust(1, 1, -1, -1);
    }
}

} // namespace ui
