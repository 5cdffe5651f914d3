#include "app/workbench.h"

#include "ui/colours.h"
#include "ui/fonts.h"
#include "ui/pane_style.h"
#include "ui/screen_reader.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace app {

void setUpApplication(QApplication& application)
{
    ui::installFontSubstitutes();
    ui::serveScreenReaders();
    application.setStyle(new ui::PaneStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QPalette palette = application.style()->standardPalette();
    palette.setColor(QPalette::Window, ui::colour::BtnFace);
    palette.setColor(QPalette::Button, ui::colour::BtnFace);
    palette.setColor(QPalette::WindowText, ui::colour::WindowText);
    application.setPalette(palette);
    application.setFont(ui::font(11));
}

void bringToFront(QWidget* window)
{
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

Workbench::Workbench(lesson::TestRun::SeedSource quizSeeds)
    : form1(std::move(quizSeeds)), form2([this] { form1.bringToFront(); })
{
    form1.setSideWindowOpeners([this] { bringToFront(&form2); }, [this] { bringToFront(&form3); });
    form1.setOverviewOpener([this] { bringToFront(&overview()); });
}

LessonOverview& Workbench::overview()
{
    if (!overview_)
        overview_ = std::make_unique<LessonOverview>(form1);
    return *overview_;
}

} // namespace app
