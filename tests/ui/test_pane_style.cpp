#include "test_main.h"
#include "ui/pane_style.h"

#include <QApplication>
#include <QStyleFactory>
#include <QTabWidget>
#include <QtTest>

#include <memory>

class PaneStyleTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void paneLooksAsTheBaseStyleDrawsIt_data()
    {
        QTest::addColumn<QTabWidget::TabPosition>("position");
        QTest::addColumn<QSize>("size");
        QTest::newRow("tabs above, a page's size") << QTabWidget::North << QSize(1390, 850);
        QTest::newRow("tabs below") << QTabWidget::South << QSize(300, 200);
        QTest::newRow("tabs at the side") << QTabWidget::West << QSize(300, 200);
        QTest::newRow("barely bigger than the sample") << QTabWidget::North << QSize(40, 60);
    }

    void paneLooksAsTheBaseStyleDrawsIt()
    {
        QFETCH(QTabWidget::TabPosition, position);
        QFETCH(QSize, size);
        const std::unique_ptr<QStyle> base(QStyleFactory::create(QStringLiteral("Fusion")));
        ui::PaneStyle pane(QStyleFactory::create(QStringLiteral("Fusion")));
        QImage pictures[2];
        QStyle* styles[2] = {base.get(), &pane};
        for (int i = 0; i < 2; ++i) {
            QTabWidget tabs;
            tabs.setStyle(styles[i]);
            tabs.setTabPosition(position);
            tabs.addTab(new QWidget, QStringLiteral("Сетевой узел А"));
            tabs.addTab(new QWidget, QStringLiteral("Сетевая станция Б"));
            tabs.resize(size);
            tabs.show(); // lays the pane out
            QVERIFY(QTest::qWaitForWindowExposed(&tabs));
            pictures[i] = tabs.grab().toImage();
        }
        QCOMPARE(pictures[1], pictures[0]);
    }
};

TEST_MAIN_WIDGETS(PaneStyleTest)
#include "test_pane_style.moc"
