/*
 * Builds a tab per station on which the user fills sixteen slot boxes to match a scheme, and
 * passes the input to the lesson. The constructor makes empty sheets, and sheets_ calls
 * fillStationTab to put the controls on them. From then on a box reports in two ways: a text
 * change is stored through setSlotText, while a row chosen from the list goes to ComboBoxClick,
 * where the lesson's verdict decides on a card face and a message. Faces are marks on the surfaces
 * in panels_ and vanish on a tab change or hide, without touching the lesson.
 */
#include "mux/mux_config_page.h"

#include "lesson/card_catalogue.h"
#include "mux/front_panel.h"
#include "mux/scheme_picture.h"
#include "mux/slot_box.h"
#include "ui/announcement.h"
#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/surface.h"
#include "ui/widgets.h"

#include <QCompleter>
#include <QStringListModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace mux {
namespace {

// Positions on a station tab.
const QPoint kTitlePos{296, 16};
const QRect kSchemeRect{176, 80, 881, 193};
const QPoint kInstructionPos{240, 288};
// The panel covers y 360 to 633, so the slot boxes at 610 lie over the strip at its foot, which
// starts at 360 + 245 = 605.
constexpr QPoint kPanelPos{40, 360};
constexpr int kSlotBoxTop = 610;
constexpr QSize kSlotBoxSize{53, 20};

// A slot box stands a pixel right of its column on the panel; those of slots 9 and 7 a pixel
// further.
constexpr int slotBoxLeft(int slot)
{
    // Slot 0 gives 40 + 865 + 1 = 906; slot 9 gives 40 + 370 + 2 = 412.
    return kPanelPos.x() + slotColumnLeft(slot) + 1 + (slot == 9 || slot == 7 ? 1 : 0);
}

// The geometry is in the sheet's coordinates, not the panel's: "ГИВ" at y 440 stands above the LED
// painted at 360 + 97 = 457.
struct Caption {
    QString text;
    QRect geometry;
    int fontHeight;
};

// Lettering of the power supply and the CPU card, over the panel.
const std::array<Caption, 8> kCaptions{{
    {QStringLiteral("ОРНИКА"), {1104, 376, 72, 20}, 16},
    {QStringLiteral("Авария"), {1024, 408, 44, 13}, 11},
    {QStringLiteral("ГИВ"), {1032, 440, 25, 13}, 11},
    {QStringLiteral("60В"), {1032, 472, 23, 13}, 11},
    {QStringLiteral("5В"), {1035, 504, 16, 13}, 11},
    {QStringLiteral("Питание"), {1024, 568, 51, 13}, 11},
    {lesson::kCpuCardName, {968, 614, 37, 13}, 11},
    {lesson::kPowerSupplyName, {1072, 608, 56, 20}, 16},
}};

// The station tabs' sheets and their panels, station А first.
constexpr std::array<int, 5> kTabSheetNumbers{6, 7, 8, 9, 10};
constexpr std::array<int, 5> kPaintBoxNumbers{5, 6, 7, 8, 9};

QStringList catalogueNames()
{
    QStringList names;
    for (lesson::Card card : lesson::kCatalogue)
        names << lesson::cardName(card);
    return names;
}

} // namespace

MuxConfigPage::MuxConfigPage(lesson::Lesson& lesson, ui::Sheets sheets, QWidget* parent)
    : QWidget(parent), lesson_(lesson), stationTabs_(new QTabWidget(this)),
      catalogue_(new QStringListModel(catalogueNames(), this)), noCompletion_(new QCompleter(this))
{
    stationTabs_->setObjectName(QStringLiteral("PageControl2"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(stationTabs_);
    // Tabs are added in kStations order, so a tab's index also picks its station when the sheet is
    // filled.
    for (lesson::Station station : lesson::kStations) {
        auto* sheet = new QWidget;
        sheet->setObjectName(
            QStringLiteral("TabSheet%1").arg(kTabSheetNumbers[lesson::stationIndex(station)]));
        stationTabs_->addTab(sheet, lesson::stationTabCaption(station));
        // The slot boxes' small font; every other control on the sheet sets its own.
        sheet->setFont(ui::font(9, ui::Bold));
    }
    sheets_.emplace(
        stationTabs_,
        [this](int index) {
            fillStationTab(lesson::kStations[std::size_t(index)], stationTabs_->widget(index));
        },
        sheets);
    // Another station's tab: the panel left behind is drawn anew when its tab comes back.
    connect(stationTabs_, &QTabWidget::currentChanged, this, &MuxConfigPage::clearCardFaces);
}

void MuxConfigPage::hideEvent(QHideEvent* event)
{
    clearCardFaces();
    QWidget::hideEvent(event);
}

void MuxConfigPage::clearCardFaces()
{
    for (ui::Surface* panel : panels_)
        if (panel != nullptr)
            panel->clearMarks();
}

// The panel is made before the captions and slot boxes because Qt stacks later siblings on top of
// earlier ones.
void MuxConfigPage::fillStationTab(lesson::Station station, QWidget* sheet)
{
    const int index = lesson::stationIndex(station);
    const QString letter = lesson::stationLetter(station);
    const QFont heading = ui::font(32, ui::Bold);
    ui::label(sheet, QStringLiteral("Внешний вид мультиплексора станции ") + letter, kTitlePos,
              heading, ui::colour::Maroon);
    // The view keeps a reference to the plan, so the plan must outlive it.
    auto* scheme = new SchemeView(sheet, kSchemeRect, lesson::slotPlan(station));
    scheme->setAccessibleName(QStringLiteral("Схема мультиплексора станции ") + letter);
    ui::label(sheet, QStringLiteral("Сконфигурируйте мультиплексор согласно схемы"),
              kInstructionPos, heading, ui::colour::Maroon);

    auto* panel = new ui::Surface(sheet, QRect(kPanelPos, kPanelSize),
                                  [station](QPainter& p) { paintPanel(p, station); });
    panel->setObjectName(QStringLiteral("PaintBox%1").arg(kPaintBoxNumbers[index]));
    panel->setAccessibleName(QStringLiteral("Передняя панель мультиплексора станции ") + letter);
    panels_[index] = panel;

    for (const Caption& c : kCaptions) {
        QLabel* caption = ui::label(sheet, c.text, c.geometry.topLeft(),
                                    ui::font(c.fontHeight, ui::Bold), ui::colour::WindowText);
        caption->resize(c.geometry.size());
        ui::setOpaque(caption, ui::colour::Silver);
    }

    // Made from slot 15 down, so left to right on screen; the Tab key follows the same order, as
    // Qt chains focus in order of creation.
    for (int slot = lesson::kSlotCount - 1; slot >= 0; --slot) {
        auto* box = new SlotBox(
            sheet, catalogue_, noCompletion_,
            [this, station, slot](const QString& entry) { ComboBoxClick(station, slot, entry); });
        box->setObjectName(QStringLiteral("ComboBox%1").arg(comboBoxNumber(station, slot)));
        box->setAccessibleName(QStringLiteral("Станция %1, слот %2").arg(letter).arg(slot));
        box->setGeometry(QRect({slotBoxLeft(slot), kSlotBoxTop}, kSlotBoxSize));
        // Typed text ends here unjudged. Choosing the same row again changes no text and skips
        // this, yet is still judged.
        connect(box, &QComboBox::currentTextChanged, this,
                [this, station, slot](const QString& text) {
                    lesson_.setSlotText(station, slot, text);
                });
    }
}

void MuxConfigPage::ComboBoxClick(lesson::Station station, int slot, const QString& entry)
{
    // The verdict's two parts are independent: a face, a message, both or neither.
    const lesson::SlotVerdict verdict = lesson_.chooseSlot(station, slot, entry);
    if (verdict.drawFace) {
        // Already set, since a box exists only after fillStationTab has stored its tab's panel.
        ui::Surface* panel = panels_[lesson::stationIndex(station)];
        panel->drawMark(slot, [slot](QPainter& p) { paintCardFace(p, slot); });
        ui::announce(
            panel,
            QStringLiteral("Плата %1 принята в слот %2, её индикатор горит").arg(entry).arg(slot));
    }
    if (!verdict.message.isEmpty())
        ui::showMessage(verdict.message);
}

} // namespace mux
