#include "app/translation.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QProxyStyle>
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

// Qt makes a tab bar's scroll arrows with the bar, so they are there when the style first
// polishes the bar, before it shows. Qt names them from its catalogue; ours stand in for a
// missing one.
class TabBarArrowStyle : public QProxyStyle {
public:
    using QProxyStyle::polish;
    using QProxyStyle::QProxyStyle;

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        if (auto* bar = qobject_cast<QTabBar*>(widget))
            for (QToolButton* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) {
                arrow->setFocusPolicy(Qt::NoFocus);
                if (hasCyrillic(arrow->accessibleName()))
                    continue;
                for (const ArrowName& n : kArrowNames)
                    if (arrow->objectName() == QLatin1String(n.objectName))
                        arrow->setAccessibleName(QString::fromUtf8(n.accessibleName));
            }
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
}

QStyle* withTabBarArrowNames(QStyle* base)
{
    return new TabBarArrowStyle(base);
}

} // namespace app
