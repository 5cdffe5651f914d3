#include "network/network_building_page.h"

namespace network {

NetworkBuildingPage::NetworkBuildingPage(QWidget* parent) : QWidget(parent) {}

}  // namespace network
