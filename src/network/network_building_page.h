#pragma once

#include <QWidget>

namespace network {

class NetworkBuildingPage : public QWidget {
public:
    explicit NetworkBuildingPage(QWidget* parent = nullptr);
};

}  // namespace network
