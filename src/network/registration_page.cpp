/*
 * Takes each multiplexer through two steps: choosing a connection type, then typing its commands.
 * Every change of text is passed to the lesson, which judges it and decides when the command box
 * opens; the page reads that state back and reveals the widgets. A successful check draws the
 * station's figure on the shared map and shows its label. The figures are cleared when the page is
 * hidden, while the labels are separate widgets and stay.
 */
#include "network/registration_page.h"

#include "lesson/registration_rules.h"
#include "network/registration_layout.h"
#include "ui/announcement.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/surface.h"
#include "ui/widgets.h"

#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace network {

using lesson::Station;

namespace {

// Offsets within a block: from its title to the labels below it, and from the command box to
// the check button.
constexpr QPoint kAddressOffset{16, 16};
// One offset per connection caption, read by the connection's index, so a third connection would
// need a third entry.
constexpr std::array<QPoint, 2> kConnectionOffsets{{{0, 40}, {0, 64}}};
constexpr QSize kTypeBoxSize{161, 24};
constexpr QSize kCommandBoxSize{345, 137};
// Puts the button 7 pixels below the 137-pixel command box, with its right edge at 264 + 75 = 339,
// just inside the box's 345.
constexpr QPoint kCheckOffset{264, 144};
constexpr QSize kCheckSize{75, 25};

constexpr QRect kMap{744, 480, 433, 201};
// The 4-pixel pen straddles this edge, so the right border reaches x 432 and still fits the
// 433-pixel surface.
constexpr QRectF kMapFrame{0, 0, 430, 200};

void paintFigure(QPainter& painter, Station s)
{
    const Figure& figure = multiplexerBlock(s).figure;
    QPen pen(ui::colour::Black, 4);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(ui::colour::White);
    // А's figure starts with the map's white frame, over whatever was drawn before.
    if (s == Station::A)
        painter.drawRect(kMapFrame);
    // Built from the two corners because converting the QRect directly would count its last pixel
    // too. Corners (205, 20) and (225, 40) give a circle 20 across, not 21, so the lines that
    // start at x 205 and 225 meet its edge.
    painter.drawEllipse(QRectF(figure.circle.topLeft(), figure.circle.bottomRight()));
    pen.setWidth(2);
    // The painter keeps its own copy of the pen, so the thinner width takes effect only once it is
    // set again.
    painter.setPen(pen);
    for (const QLine& line : figure.lines)
        painter.drawLine(line);
}

} // namespace

RegistrationPage::RegistrationPage(lesson::Lesson& lesson, QWidget* parent)
    : QWidget(parent), lesson_(lesson)
{
    ui::label(this,
              QStringLiteral("Выберите тип соединения, и в дальнейшем сконфигурируйте агрегатные "
                             "порты в каждом из направлений.  "),
              {112, 32}, ui::font(20, ui::Bold), ui::colour::Maroon);

    // Created before the station labels, which are its siblings and stand within its area, so that
    // they lie above it.
    map_ = new ui::Surface(this, kMap);
    map_->setObjectName(QStringLiteral("PaintBox3"));
    map_->setAccessibleName(QStringLiteral("Карта кольца"));

    const QFont captionFont = ui::font(16, ui::Bold);
    // Owned by the page and shared by the type boxes. A line edit deletes a completer only if it
    // is that completer's parent, so dropping it from one box leaves it usable for the next.
    auto* noCompletion = new QCompleter(this);
    for (Station s : lesson::kStations) {
        const int i = lesson::stationIndex(s);
        const MultiplexerBlock& m = multiplexerBlock(s);
        const lesson::Registration& registration = lesson::registration(s);
        const QString letter = lesson::stationLetter(s);
        Block& block = blocks_[i];

        ui::label(this, QStringLiteral("Мультиплексор в станции ") + letter, m.title, captionFont,
                  ui::colour::Maroon);
        ui::label(this, QStringLiteral("(IP-адрес:") + lesson::ipAddress(s) + QLatin1Char(')'),
                  m.title + kAddressOffset, captionFont, ui::colour::Maroon);
        for (std::size_t c = 0; c < registration.connections.size(); ++c)
            ui::label(this, lesson::connectionCaption(s, registration.connections[c]),
                      m.title + kConnectionOffsets[c], captionFont, ui::colour::Green);

        block.type = new QComboBox(this);
        block.type->setObjectName(QStringLiteral("ComboBox") + QString::number(81 + i));
        block.type->setGeometry(QRect(m.typeBox, kTypeBoxSize));
        block.type->setFont(ui::font(13, ui::Bold));
        // The list is fixed, and the trainee's letters are judged as typed, not completed.
        // The edit comes with a completer of no words: an edit without one would get a
        // completer of the box's own, only to lose it again.
        auto* edit = new QLineEdit;
        edit->setCompleter(noCompletion);
        block.type->setLineEdit(edit);
        // Otherwise pressing Return would add the typed text to the list.
        block.type->setInsertPolicy(QComboBox::NoInsert);
        block.type->setCompleter(nullptr);
        block.type->addItems(lesson::kTypeEntries);
        // Filling an empty box selects its first entry, so the selection is removed to start
        // without an answer. This happens before the signal is connected, so the setup is not
        // judged as the trainee's input.
        block.type->setCurrentIndex(-1);
        block.type->setAccessibleName(QStringLiteral("Тип соединения, мультиплексор станции ") +
                                      letter);

        block.commands = new QPlainTextEdit(this);
        block.commands->setObjectName(QStringLiteral("Memo") + QString::number(1 + i));
        block.commands->setGeometry(QRect(m.commandBox, kCommandBoxSize));
        block.commands->setFont(ui::font(11, ui::Bold));
        block.commands->setTabChangesFocus(true); // commands hold no tabs; Tab moves on
        ui::setColours(block.commands, {{QPalette::Base, ui::colour::MenuText},
                                        {QPalette::Text, ui::colour::Yellow}});
        block.commands->setAccessibleName(QStringLiteral("Команды мультиплексора станции ") +
                                          letter);
        block.commands->setAccessibleDescription(
            QStringLiteral("Четыре строки: адрес, таблица узлов, два агрегатных соединения"));
        // Stays hidden, like the check button, until ComboBoxChange finds that the lesson has
        // opened it.
        block.commands->hide();

        block.check = ui::button(this, QStringLiteral("Проверить"),
                                 QRect(m.commandBox + kCheckOffset, kCheckSize));
        block.check->setObjectName(QString::fromLatin1(m.checkButton));
        block.check->setAccessibleName(QStringLiteral("Проверить команды мультиплексора станции ") +
                                       letter);
        block.check->hide();

        block.mapLabel = ui::label(this, QStringLiteral("Ст. ") + letter, m.mapLabel, captionFont,
                                   ui::colour::Navy);
        ui::setOpaque(block.mapLabel, ui::colour::White);
        block.mapLabel->hide();

        // One change of the text, by the list or by a key, is one judgement.
        connect(block.type, &QComboBox::editTextChanged, this,
                [this, s](const QString& text) { ComboBoxChange(s, text); });
        // Keeps the lesson's copy current with each edit, which is why CheckButtonClick can ask
        // for a verdict without passing any text.
        connect(block.commands, &QPlainTextEdit::textChanged, this,
                [this, s, box = block.commands] { lesson_.setCommands(s, box->toPlainText()); });
        connect(block.check, &QPushButton::clicked, this, [this, s] { CheckButtonClick(s); });
    }
}

void RegistrationPage::ComboBoxChange(Station station, const QString& text)
{
    // Must come before the state is read below, since judging the type may open the command box.
    // The verdict is kept so that the widgets appear before any message. A later wrong type brings
    // the message but does not hide them again.
    const bool right = lesson_.setType(station, text);
    if (lesson_.registration(station).commandBoxOpen) {
        Block& block = blocks_[lesson::stationIndex(station)];
        block.commands->show();
        block.check->show();
    }
    if (!right)
        ui::showMessage(lesson::kTypeWrong);
}

void RegistrationPage::hideEvent(QHideEvent* event)
{
    // The lesson keeps the typed commands, so pressing the check button again puts a station's
    // figure back.
    map_->clearMarks();
    QWidget::hideEvent(event);
}

void RegistrationPage::CheckButtonClick(Station station)
{
    Block& block = blocks_[lesson::stationIndex(station)];
    // A failed check returns before the map is touched, so a figure and label from an earlier
    // success stay as they are.
    if (!lesson_.checkCommands(station)) {
        ui::showMessage(lesson::kCommandsWrong);
        return;
    }
    // The station is captured by value, so the drawing function does not depend on this call's
    // parameters.
    map_->drawMark(lesson::stationIndex(station),
                   [station](QPainter& painter) { paintFigure(painter, station); });
    block.mapLabel->show();
    // The result appears on the map, away from the pressed button, so it is also announced from
    // the button.
    ui::announce(block.check, QStringLiteral("Команды приняты: станция %1 нанесена на карту кольца")
                                  .arg(lesson::stationLetter(station)));
}

} // namespace network
