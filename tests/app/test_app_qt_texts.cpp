// What Qt itself writes, in the menus it opens and the names it gives its own parts, is
// Russian as the rest of the workbench. Run under an English and a Russian locale (see
// CMakeLists.txt): the locale must not matter.
#include "app/page_scroller.h"
#include "app/workbench.h"
#include "ui/message_box.h"
#include "workbench_test_main.h"

#include <QAccessible>
#include <QComboBox>
#include <QMenu>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

using Bench = workbench_test::OpenWorkbench;

// The entries of every menu shown while it lives, submenus included; each menu is closed
// again as soon as it shows, also one that runs its own event loop.
class MenuCatch : public QObject {
public:
    MenuCatch() { qApp->installEventFilter(this); }
    ~MenuCatch() override { qApp->removeEventFilter(this); }
    MenuCatch(const MenuCatch&) = delete;
    MenuCatch& operator=(const MenuCatch&) = delete;

    QStringList entries;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            if (auto* menu = qobject_cast<QMenu*>(watched)) {
                note(menu);
                QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
            }
        return false;
    }

private:
    void note(const QMenu* menu)
    {
        for (const QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            entries << action->text();
            if (action->menu())
                note(action->menu());
        }
    }
};

// What an entry says, without its accelerator mark and its shortcut.
QString caption(const QString& entry)
{
    return entry.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

bool writtenInCyrillic(const QString& text)
{
    bool cyrillic = false;
    for (QChar c : text) {
        if (c.isLetter() && c.script() != QChar::Script_Cyrillic)
            return false;
        cyrillic |= c.isLetter();
    }
    return cyrillic;
}

// The tab bar's scroll arrows, which Qt makes and names itself.
QList<QToolButton*> arrowsOf(const QTabWidget* tabs)
{
    return tabs->tabBar()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
}

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class QtTextsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A right click, as the trainee makes it, opens the control's standard menu.
    void contextMenusAreRussian_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control"); // none: the page's scroll bar or HTML view
        QTest::addColumn<int>("bar");         // the orientation of the page's scroll bar
        QTest::newRow("wavelength edit")
            << int(TForm1::NetworkBuildingPage) << QStringLiteral("Edit1") << 0;
        QTest::newRow("type box") << int(TForm1::RegistrationPage) << QStringLiteral("ComboBox81")
                                  << 0;
        QTest::newRow("command box")
            << int(TForm1::RegistrationPage) << QStringLiteral("Memo1") << 0;
        QTest::newRow("question box") << int(TForm1::QuizPage) << QStringLiteral("Memo6") << 0;
        QTest::newRow("theory page") << int(TForm1::TheoryPage) << QString() << 0;
        QTest::newRow("page scroll bar, across")
            << int(TForm1::IndicationPage) << QString() << int(Qt::Horizontal);
        QTest::newRow("page scroll bar, down")
            << int(TForm1::IndicationPage) << QString() << int(Qt::Vertical);
    }

    void contextMenusAreRussian()
    {
        QFETCH(int, page);
        QFETCH(QString, control);
        QFETCH(int, bar);
        Bench bench;
        bench.form1().pageControl()->setCurrentIndex(page);
        QWidget* sheet = bench.form1().pageControl()->widget(page);
        // The command boxes show once a type is right.
        if (page == TForm1::RegistrationPage)
            for (QComboBox* type : sheet->findChildren<QComboBox*>())
                type->setCurrentText(QStringLiteral("точка-многоточка"));
        auto* area = sheet->findChild<app::PageScrollArea*>();
        QWidget* w = nullptr;
        if (!control.isEmpty()) {
            w = sheet->findChild<QWidget*>(control);
            QVERIFY(w && area);
            area->bringIntoView(w);
        } else if (bar == Qt::Horizontal) {
            w = area->horizontalScrollBar();
        } else if (bar == Qt::Vertical) {
            w = area->verticalScrollBar();
        } else {
            w = sheet->findChild<QTextBrowser*>();
        }
        QVERIFY(w);
        QTRY_VERIFY(w->isVisible());
        const QRect shown = w->visibleRegion().boundingRect();
        QVERIFY(!shown.isEmpty());

        MenuCatch menus;
        QWidget* window = w->window();
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          w->mapTo(window, shown.center()));
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QVERIFY2(menus.entries.size() >= 2, qPrintable(menus.entries.join(QLatin1String(", "))));
        for (const QString& entry : std::as_const(menus.entries))
            QVERIFY2(writtenInCyrillic(caption(entry)), qPrintable(entry));
    }

    // Screen readers read the arrows by these names (Tab never stops on them: test_focus_view).
    void tabBarArrowsHaveRussianNames_data()
    {
        QTest::addColumn<QString>("pages");
        QTest::newRow("main pages") << QStringLiteral("PageControl1");
        QTest::newRow("mux stations") << QStringLiteral("PageControl2");
        QTest::newRow("switching stations") << QStringLiteral("PageControl3");
    }

    void tabBarArrowsHaveRussianNames()
    {
        QFETCH(QString, pages);
        Bench bench;
        auto* tabs = bench.form1().findChild<QTabWidget*>(pages);
        QVERIFY(tabs);
        const QList<QToolButton*> arrows = arrowsOf(tabs);
        QCOMPARE(arrows.size(), 2);
        QSet<QString> names;
        for (QToolButton* arrow : arrows) {
            const QString name = accessibleName(arrow);
            QVERIFY2(writtenInCyrillic(name), qPrintable(name));
            names << name;
        }
        QCOMPARE(names.size(), 2);
    }

    // Where the catalogue does not name them, the arrows keep Qt's English names until the
    // workbench names them as the tab bar is first shown.
    void tabBarArrowsAreNamedWithoutTheCatalogue()
    {
        QTabWidget tabs;
        for (int i = 0; i < 20; ++i)
            tabs.addTab(new QWidget, QStringLiteral("Сетевая станция %1").arg(i));
        tabs.resize(300, 200);
        const QList<QToolButton*> arrows = arrowsOf(&tabs);
        QCOMPARE(arrows.size(), 2);
        for (QToolButton* arrow : arrows)
            arrow->setAccessibleName(arrow->objectName() == QLatin1String("ScrollLeftButton")
                                         ? QStringLiteral("Scroll Left")
                                         : QStringLiteral("Scroll Right"));
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QSet<QString> names;
        for (QToolButton* arrow : arrows) {
            QVERIFY(arrow->isVisible());
            QVERIFY2(writtenInCyrillic(accessibleName(arrow)), qPrintable(accessibleName(arrow)));
            names << accessibleName(arrow);
        }
        QCOMPARE(names.size(), 2);
    }
};

WORKBENCH_TEST_MAIN(QtTextsTest)

#include "test_app_qt_texts.moc"
