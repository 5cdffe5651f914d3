/*
 * Sets the look of the whole process, then joins the windows: the main window's signals open the
 * others, and the questionnaire's callback leads back to the main window.
 */
#include "app/workbench.h"

#include "app/translation.h"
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
    translateQtTexts(application);
    ui::installFontSubstitutes();
    ui::serveScreenReaders();
    application.setStyle(
        withTabBarArrowNames(new ui::PaneStyle(QStyleFactory::create(QStringLiteral("Fusion")))));
    // Read after setStyle, so that the colours not replaced below come from the style just
    // installed.
    QPalette palette = application.style()->standardPalette();
    palette.setColor(QPalette::Window, ui::colour::BtnFace);
    palette.setColor(QPalette::Button, ui::colour::BtnFace);
    palette.setColor(QPalette::WindowText, ui::colour::WindowText);
    application.setPalette(palette);
    application.setFont(ui::font(11));
}

void bringToFront(QWidget* window)
{
    // Only for a minimized window: showNormal() on a maximized one would shrink it.
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}

Workbench::Workbench(lesson::TestRun::SeedSource quizSeeds, lesson::CheckHints checkHints)
    : lesson(std::move(quizSeeds)), form1(lesson, checkHints),
      form2([this] { form1.bringToFront(); })
{
    // The receiving window is the connection's context, so the lambda is dropped with that window.
    QObject::connect(&form1, &TForm1::questionnaireRequested, &form2,
                     [this] { bringToFront(&form2); });
    QObject::connect(&form1, &TForm1::goalRequested, &form3, [this] { bringToFront(&form3); });
    QObject::connect(&form1, &TForm1::overviewRequested, &form1,
                     [this] { bringToFront(&overview()); });
}

LessonOverview& Workbench::overview()
{
    // Built on first use and then kept; being declared after the lesson, it is destroyed before
    // it.
    if (!overview_)
        overview_ = std::make_unique<LessonOverview>(lesson);
    return *overview_;
}

} // namespace app
