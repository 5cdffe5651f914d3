/*
 * Shows one HTML page in a window of its own, which the view fills. The constructor only sets the
 * view up and never calls navigate() itself; that waits for the activation callback, which goes
 * through FormActivate.
 */
#include "app/tform3.h"

#include "app/activation.h"
#include "app/html_view.h"
#include "app/keyboard.h"
#include "app/outer_geometry.h"

#include <QVBoxLayout>

TForm3::TForm3() : view_(new app::HtmlView(QStringLiteral("2.htm"), this))
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("Цель работы"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing only hides it; the main window ends the run
    view_->setAccessibleName(QStringLiteral("Цель работы"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    new app::InAppActivation(this, [this] { FormActivate(); });
    app::closeOnEscape(this);
    new app::OuterGeometry(this, {192, 109, 870, 500});
}

void TForm3::FormActivate()
{
    view_->navigate();
}
