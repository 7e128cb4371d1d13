#include "common/TestRegistry.h"

#include "mainwindow/WindowFit.h"

#include <QTest>

Q_DECLARE_METATYPE(QMargins)

// The main window's size and place on screens of every size.
class WindowFitTest : public QObject
{
    Q_OBJECT

private slots:
    void fittedGeometry_data()
    {
        QTest::addColumn<QSize>("minimum");
        QTest::addColumn<QMargins>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("large screen: designed size, centred")
            << QSize(400, 300) << QMargins() << QRect(0, 0, 1920, 1200)
            << QRect(197, 80, 1526, 1040);
        QTest::newRow("smaller screen: its free area")
            << QSize(400, 300) << QMargins() << QRect(0, 0, 1366, 728) << QRect(0, 0, 1366, 728);
        QTest::newRow("frame inside the free area")
            << QSize(400, 300) << QMargins(4, 30, 4, 4) << QRect(0, 24, 1280, 776)
            << QRect(4, 54, 1272, 742);
        QTest::newRow("second screen to the right")
            << QSize(400, 300) << QMargins() << QRect(1920, 0, 1280, 1024)
            << QRect(1920, 0, 1280, 1024);
        QTest::newRow("only the height too large")
            << QSize(400, 300) << QMargins() << QRect(0, 0, 1600, 900) << QRect(37, 0, 1526, 900);
        QTest::newRow("minimum larger than the screen: from its corner")
            << QSize(1000, 700) << QMargins() << QRect(10, 20, 800, 600)
            << QRect(10, 20, 1000, 700);
    }
    void fittedGeometry()
    {
        QFETCH(QSize, minimum);
        QFETCH(QMargins, frame);
        QFETCH(QRect, available);
        QFETCH(QRect, geometry);
        QCOMPARE(FittedWindowGeometry(QSize(1526, 1040), minimum, frame, available), geometry);
    }
};

TALVERIN_TEST(WindowFitTest)
#include "WindowFitTest.moc"
