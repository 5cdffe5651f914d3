#pragma once

#include <QWidget>

namespace network {

class RegistrationPage : public QWidget {
public:
    explicit RegistrationPage(QWidget* parent = nullptr);
};

}  // namespace network
