#include "app/translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTabBar>
#include <QToolButton>
#include <QTranslator>

#include <algorithm>

namespace app {
namespace {

struct ArrowName {
    const char* objectName; // as QTabBar names the arrow it makes
    const char* accessibleName;
};

constexpr ArrowName kArrowNames[] = {
    {"ScrollLeftButton", "Прокрутить влево"},
    {"ScrollRightButton", "Прокрутить вправо"},
};

bool hasCyrillic(const QString& text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Qt makes a tab bar's scroll arrows with the bar, so they are there when the bar is first
// polished, before it shows. Qt names them from its catalogue; ours stand in for a missing one.
class TabBarArrows : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Polish)
            if (auto* bar = qobject_cast<QTabBar*>(watched))
                for (QToolButton* arrow :
                     bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
                    arrow->setFocusPolicy(Qt::NoFocus);
                    if (hasCyrillic(arrow->accessibleName()))
                        continue;
                    for (const ArrowName& n : kArrowNames)
                        if (arrow->objectName() == QLatin1String(n.objectName))
                            arrow->setAccessibleName(QString::fromUtf8(n.accessibleName));
                }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void translateQtTexts(QApplication& application)
{
    auto* qtTexts = new QTranslator(&application);
    if (qtTexts->load(QStringLiteral("qtbase_ru"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(qtTexts);
    else
        delete qtTexts;
    application.installEventFilter(new TabBarArrows(&application));
}

} // namespace app
