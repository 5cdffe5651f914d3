#include "network/registration_page.h"

namespace network {

RegistrationPage::RegistrationPage(QWidget* parent) : QWidget(parent) {}

}  // namespace network
