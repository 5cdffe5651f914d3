#pragma once

#include <QWidget>

namespace mux {

class MuxConfigPage : public QWidget {
public:
    explicit MuxConfigPage(QWidget* parent = nullptr);
};

}  // namespace mux
