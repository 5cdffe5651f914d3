#pragma once

#include <QWidget>

namespace network {

// How many channels of each kind each direction carries: a fixed table to copy into the report.
class CapacityPage : public QWidget {
    Q_OBJECT

public:
    explicit CapacityPage(QWidget* parent = nullptr);
};

} // namespace network
