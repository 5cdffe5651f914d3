/*
 * Lays out the ring of stations and the form for the wavelengths. Text typed into an edit goes
 * straight to the lesson, and the check button asks the lesson for its verdict, so the page holds
 * no answers of its own. Pointer movement over a station's radio button or the panel arrives
 * through the event filter, which fills in a role label or the input hint; neither is emptied
 * again here. The order in which the constructor creates the widgets decides which lies above
 * which.
 */
#include "network/network_building_page.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/surface.h"
#include "ui/widgets.h"

#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace network {
namespace {

using lesson::Station;

// Where each station's oval stands on the ring, in the order of lesson::kStations.
constexpr std::array<QPoint, 5> kOvals{
    {{512, 112}, {760, 176}, {680, 344}, {376, 344}, {272, 176}}};
constexpr QSize kOvalSize{129, 33};
// Centres the radio button in its oval: (129 - 113) / 2 = 8 across and (33 - 17) / 2 = 8 down.
constexpr QPoint kRadioOffset{8, 8};
constexpr QSize kRadioSize{113, 17};
constexpr QPoint kRoleOffset{0, -24};

// As wide as the ovals' spread: it starts at the leftmost oval's x 272 and ends at 272 + 617 =
// 889, which is the rightmost oval's 760 + 129.
constexpr QRect kRing{272, 112, 617, 273};
constexpr QRect kPanel{32, 448, 409, 177};
constexpr int kFirstRowY = 40;
// The fifth row starts at 40 + 4 * 24 = 136, and its edit ends at 157, inside the panel's height
// of 177.
constexpr int kRowStep = 24;
constexpr int kDirectionX = 80;
constexpr std::array<int, 2> kEditX{184, 296}; // receive, transmit
constexpr QSize kEditSize{81, 21};

QString name(const char* prefix, int number)
{
    return QString::fromLatin1(prefix) + QString::number(number);
}

void paintRing(QPainter& painter)
{
    painter.setPen(QPen(ui::colour::Gray, 2));
    // The ring surface lies above the ovals, so a filled ellipse would cover them.
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(0, 10, 617, 260));
}

void paintOval(QPainter& painter)
{
    painter.setPen(QPen(ui::colour::Black, 1));
    painter.setBrush(ui::colour::White);
    // A one-pixel outline takes up one pixel more than its rectangle each way, so 128 by 32 fits
    // the 129 by 33 surface without being cut off.
    painter.drawEllipse(QRect(QPoint(0, 0), kOvalSize - QSize(1, 1)));
}

} // namespace

NetworkBuildingPage::NetworkBuildingPage(lesson::Lesson& lesson, QWidget* parent)
    : QWidget(parent), lesson_(lesson)
{
    ui::label(this, QStringLiteral("Построение сети"), {464, 8}, ui::font(32, ui::Bold),
              ui::colour::Navy);

    // The ring is painted over the ovals; the radio buttons lie above both.
    for (Station s : lesson::kStations) {
        const int i = lesson::stationIndex(s);
        auto* oval = new ui::Surface(this, QRect(kOvals[i], kOvalSize), paintOval);
        oval->setObjectName(name("Shape", i + 1));
    }
    auto* ring = new ui::Surface(this, kRing, paintRing);
    ring->setObjectName(QStringLiteral("PaintBox1"));
    ring->setAccessibleName(QStringLiteral("Кольцо сети"));

    for (Station s : lesson::kStations) {
        const int i = lesson::stationIndex(s);
        auto* radio = new QRadioButton(QStringLiteral("Станция ") + lesson::stationLetter(s), this);
        radio->setObjectName(name("RadioButton", i + 1));
        // What the pointer reveals above the oval, for those who do not point.
        radio->setAccessibleDescription(lesson::stationRole(s));
        radio->setGeometry(QRect(kOvals[i] + kRadioOffset, kRadioSize));
        radio->setFont(ui::font(16, ui::Bold));
        ui::setTextColour(radio, ui::colour::Navy);
        ui::setOpaque(radio, ui::colour::White);
        // Without tracking, Qt sends move events only while a mouse button is held, and hovering
        // would reveal nothing.
        radio->setMouseTracking(true);
        radio->installEventFilter(this);
        radioButtons_[i] = radio;

        // Starts empty and gets its text on the first pointer movement over the radio button.
        auto* roleLabel = ui::label(this, {}, kOvals[i] + kRoleOffset, ui::font(16, ui::Bold),
                                    ui::colour::Maroon);
        roleLabel->setObjectName(name("Label", i + 2));
        roleLabels_[i] = roleLabel;
    }

    auto* panel = new ui::Panel(this, kPanel);
    panel->setObjectName(QStringLiteral("Panel2"));
    panel->setAccessibleName(QStringLiteral("Длина волны, в мкМ"));
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
    wavelengthPanel_ = panel;
    const QFont headingFont = ui::font(16, ui::Bold);
    ui::label(panel, QStringLiteral("Направление"), {8, 16}, ui::font(24, ui::Bold),
              ui::colour::Maroon);
    ui::label(panel, QStringLiteral("Длина волны, в мкМ"), {200, 0}, headingFont,
              ui::colour::Maroon);
    ui::label(panel, QStringLiteral("Прием"), {192, 16}, headingFont, ui::colour::Maroon);
    ui::label(panel, QStringLiteral("Передача"), {296, 16}, headingFont, ui::colour::Maroon);
    // Spoken names for the columns, in the order of kEditX: receive, then transmit.
    const std::array<QString, 2> columnNames{QStringLiteral("Приём"), QStringLiteral("Передача")};
    for (std::size_t row = 0; row < lesson::kLinks.size(); ++row) {
        const int y = kFirstRowY + static_cast<int>(row) * kRowStep;
        const QString direction = QString::fromUtf8(lesson::kLinks[row].direction);
        ui::label(panel, direction, {kDirectionX, y}, headingFont, ui::colour::Navy);
        for (std::size_t column = 0; column < kEditX.size(); ++column) {
            // Receive gets the even index and transmit the odd one. Row 1, transmit, gives 2 * 1 +
            // 1 = 3, which is the lesson's index, while the object name counts from one: Edit4.
            const std::size_t index = 2 * row + column;
            auto* edit = new QLineEdit(panel);
            edit->setObjectName(name("Edit", static_cast<int>(index) + 1));
            edit->setGeometry(QRect(QPoint(kEditX[column], y), kEditSize));
            edit->setAccessibleName(columnNames[column] + QStringLiteral(", направление ") +
                                    direction);
            edit->setAccessibleDescription(
                QStringLiteral("Длина волны в мкм, через запятую до десятых"));
            // The index is captured by value because it ends with this pass of the loop. The
            // lesson gets every change of the text, so the check button need not read the edits.
            connect(edit, &QLineEdit::textChanged, this,
                    [this, index](const QString& text) { lesson_.setWavelength(index, text); });
        }
    }

    inputHint_ = ui::label(this, {}, {696, 472}, ui::font(19, ui::Italic), ui::colour::Maroon);
    inputHint_->setObjectName(QStringLiteral("Label16"));

    auto* check = ui::button(this, QStringLiteral("Проверить результат"), {504, 552, 121, 25});
    check->setObjectName(QStringLiteral("Button1"));
    connect(check, &QPushButton::clicked, this, [this] { Button1Click(); });
}

bool NetworkBuildingPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove) {
        for (Station s : lesson::kStations) {
            if (watched == radioButtons_[lesson::stationIndex(s)])
                RadioButtonMouseMove(s);
        }
        // The panel's labels and edits take their own pointer movement.
        if (watched == wavelengthPanel_)
            Panel2MouseMove();
    }
    // The base filter returns false, so the event still reaches the widget and the radio buttons
    // keep their normal behaviour.
    return QWidget::eventFilter(watched, event);
}

void NetworkBuildingPage::RadioButtonMouseMove(Station station)
{
    QLabel* label = roleLabels_[lesson::stationIndex(station)];
    label->setText(lesson::stationRole(station));
    // No layout manages this label, so its size has to be fitted to the new text or the role would
    // be cut off.
    label->adjustSize();
}

void NetworkBuildingPage::Panel2MouseMove()
{
    inputHint_->setText(QStringLiteral("Данные заносятся через запятую до десятых"));
    inputHint_->adjustSize();
}

void NetworkBuildingPage::Button1Click()
{
    ui::showMessage(lesson_.checkWavelengths() ? lesson::kWavelengthsRight
                                               : lesson::kWavelengthsWrong);
}

} // namespace network
