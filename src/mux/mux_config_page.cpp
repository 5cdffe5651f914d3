#include "mux/mux_config_page.h"

namespace mux {

MuxConfigPage::MuxConfigPage(QWidget* parent) : QWidget(parent) {}

}  // namespace mux
