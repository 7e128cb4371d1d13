#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"
#include "mainwindow/DownloadDesk.h"
#include "views/PlotFixture.h"

#include "dialogs/WindowFit.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <qcustomplot.h>

#include <QImage>
#include <QTest>

#include <cmath>

namespace {

// The free areas of the two small screens users have, under a desktop panel of 40 pixels.
const QRect kScreens[] = {QRect(0, 0, 1024, 728), QRect(0, 0, 1366, 728)};
// The window as designed, before it is fitted into a screen.
const QSize kWindowAsDesigned(1526, 1040);

// Temperature and humidity readings in hundredths.
using Readings = QList<QPair<int, int>>;

// A TakLcdMuH recording of temperature and humidity, one reading of each a minute: words in
// hundredths, temperature then humidity, after the 1024-byte header.
QByteArray HumidityTrip(const Readings &readings)
{
    VxlBuilder file(876, 1024);
    file.U8(1, 18).U8(2, 0x01).U8(3, 0x14).U8(11, 0x04).U32(12, 60).Time(48, kLoggerFileStart);
    file.U16(64, quint16(2 * readings.size())).Text(164, "TakLcdMuH").Text(181, "LG000001");
    QList<quint16> words;
    for (const auto &reading : readings)
        words << quint16(reading.first) << quint16(reading.second);
    return OnVolume(file.Words(words).Bytes());
}

// The trips whose readings reach where the legend is placed (the top right): the only reading
// of a one-reading trip, a plateau of maxima over the last third, and long trips whose humidity
// runs along the top while their temperature lies low.
Readings OneReading()
{
    return {{2000, 5500}};
}

Readings PlateauOfMaxima()
{
    Readings readings;
    for (int i = 0; i < 90; ++i)
        readings << qMakePair(2000 + (i < 60 ? i * 5 : 300), i < 60 ? 4000 + i * 25 : 5500);
    return readings;
}

// A fridge's trip of ten hours in a wet room: the humidity between 90 and 99 %RH along the top
// of the fitted axis, the temperature near 5 °C along its bottom, its maximum early and its
// minimum late, so that the leaders of the marks cross the plot between them.
Readings CrossedLeaders()
{
    Readings readings;
    for (int i = 0; i < 600; ++i) {
        const double temperature = 450 + 300 * std::exp(-std::pow((i - 90) / 40.0, 2)) +
                                   250 * std::exp(-std::pow((i - 290) / 40.0, 2)) -
                                   150 * std::exp(-std::pow((i - 480) / 40.0, 2)) +
                                   30 * std::sin(i / 7.0);
        readings << qMakePair(int(temperature),
                              9000 + (i % 2) * 900 + int(50 * std::sin(i / 13.0)));
    }
    return readings;
}

Readings LongTrip()
{
    Readings readings;
    for (int i = 0; i < 4000; ++i)
        readings << qMakePair(500 + (i % 50), 7500 + (i % 200));
    return readings;
}

} // namespace

// The legend keeps clear of the readings, and of the marks' texts and points, by the one rule of
// every layout: in the window fitted to a screen of 1024x768 and of 1366x768 with the value axis
// fitted to the readings, and in the JPG picture of the graph, laid out at the picture's size.
class LegendPlacementTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void legendClearOfReadings_data()
    {
        QTest::addColumn<Readings>("readings");
        QTest::addColumn<bool>("statistics");
        QTest::newRow("one reading") << OneReading() << false;
        QTest::newRow("one reading, statistics marked") << OneReading() << true;
        QTest::newRow("plateau of maxima") << PlateauOfMaxima() << true;
        QTest::newRow("long trip") << LongTrip() << false;
        QTest::newRow("leaders crossed between humidity and temperature")
            << CrossedLeaders() << true;
    }
    void legendClearOfReadings()
    {
        QFETCH(Readings, readings);
        QFETCH(bool, statistics);
        DownloadDesk desk;
        SettingsRecord &settings = desk.app.settings;
        settings.showLegends = true;
        settings.showStatistics = statistics;
        settings.zoomFitToScreen = true;
        desk.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk.window));
        desk.Plug("TakLcdMu", HumidityTrip(readings));
        QCOMPARE(desk.app.loggers.size(), 1);
        desk.ui->m_tabWidget->setCurrentWidget(GraphPageOf(desk.ui));
        QCustomPlot &plot = *GraphOf(desk.ui)->m_widgetGraph;
        QCOMPARE(plot.graphCount(), 2);
        for (const QRect &screen : kScreens) {
            const QString where = QString("%1x768").arg(screen.width());
            desk.window.resize(kWindowAsDesigned);
            FitWindowInto(&desk.window, screen);
            QCoreApplication::processEvents();
            plot.replot();
            QVERIFY2(plot.axisRect()->rect().contains(plot.legend->outerRect()), qPrintable(where));
            QCOMPARE(PlotFixture::ReadingsIn(plot, plot.legend->outerRect()), QStringList());
            QCOMPARE(PlotFixture::MarksShownIn(plot, plot.legend->outerRect()), QStringList());

            // The picture keeps its own layout until the plot is drawn again.
            const QString jpg = desk.home.filePath("graph.jpg");
            QVERIFY(PartsOf(desk.window).graphTab->SaveGraphJpg(jpg));
            QCOMPARE(plot.axisRect()->outerRect().right(), QImage(jpg).width() - 1);
            QVERIFY2(plot.axisRect()->rect().contains(plot.legend->outerRect()),
                     qPrintable(where + " picture"));
            QCOMPARE(PlotFixture::ReadingsIn(plot, plot.legend->outerRect()), QStringList());
            QCOMPARE(PlotFixture::MarksShownIn(plot, plot.legend->outerRect()), QStringList());
        }
    }
};

TALVERIN_TEST(LegendPlacementTest)
#include "LegendPlacementTest.moc"
