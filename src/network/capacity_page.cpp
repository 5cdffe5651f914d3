#include "network/capacity_page.h"

namespace network {

CapacityPage::CapacityPage(QWidget* parent) : QWidget(parent) {}

}  // namespace network
