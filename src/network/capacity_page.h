#pragma once

#include <QWidget>

namespace network {

class CapacityPage : public QWidget {
public:
    explicit CapacityPage(QWidget* parent = nullptr);
};

}  // namespace network
