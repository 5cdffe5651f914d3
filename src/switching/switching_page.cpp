#include "switching/switching_page.h"

namespace switching {

SwitchingPage::SwitchingPage(QWidget* parent) : QWidget(parent) {}

QString SwitchingPage::caption(const Cell&) const { return kFreeCaption; }

}  // namespace switching
