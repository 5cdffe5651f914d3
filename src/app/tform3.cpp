#include "app/tform3.h"

#include "app/activation.h"
#include "app/html_view.h"

#include <QVBoxLayout>

TForm3::TForm3() : view_(new app::HtmlView(QStringLiteral("2.htm"), this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Цель работы"));
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    new app::InAppActivation(this, [this] { FormActivate(); });
    move(192, 109);
    resize(862, 473);
}

void TForm3::FormActivate()
{
    view_->navigate();
}
