#include "indication/indication_page.h"

namespace indication {

IndicationPage::IndicationPage(const switching::CaptionSource& captions, QWidget* parent)
    : QWidget(parent), captions_(captions)
{
}

}  // namespace indication
