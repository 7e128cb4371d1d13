#include "common/TestRegistry.h"
#include "views/PlotFixture.h"

#include "views/CPlot.h"

#include <qcustomplot.h>

#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The graph's size in the window fitted to the free area of each small screen users have,
// 1024x768 and 1366x768 under a desktop panel of 40 pixels.
const QSize kWindowGraphs[] = {QSize(616, 589), QSize(958, 589)};

// The loggers of a trip: temperatures and, for a humidity logger, humidities, one a minute.
using Channels = QPair<QVector<double>, QVector<double>>;
using Trip = QList<Channels>;

double Bump(int i, int at, double width)
{
    return std::exp(-std::pow((i - at) / width, 2));
}

// A fridge in a wet room: the humidity between 90 and 99 %RH, the temperature near 5 °C with its
// maximum early and its minimum late, so that the marks' leaders cross the plot between them.
Trip HumidityHigh()
{
    Channels trip;
    for (int i = 0; i < 600; ++i) {
        trip.first << 4.5 + 3 * Bump(i, 90, 40) + 2.5 * Bump(i, 290, 40) - 1.5 * Bump(i, 480, 40) +
                          0.3 * std::sin(i / 7.0);
        trip.second << 90 + (i % 2) * 9 + 0.5 * std::sin(i / 13.0);
    }
    return {trip};
}

// A dry store: the humidity between 5 and 15 %RH, the temperature rising from 18 to 26 °C.
Trip HumidityLow()
{
    Channels trip;
    for (int i = 0; i < 600; ++i) {
        trip.first << 18 + i / 75.0;
        trip.second << 5 + (i % 2) * 10;
    }
    return {trip};
}

// Both channels rising, then level at their maxima over the last third.
Trip Plateaus()
{
    Channels trip;
    for (int i = 0; i < 90; ++i) {
        trip.first << 20 + (i < 60 ? i * 0.05 : 3);
        trip.second << 40 + (i < 60 ? i * 0.25 : 15);
    }
    return {trip};
}

Trip SingleReadings()
{
    return {{{20}, {55}}};
}

// Three temperature loggers drawn over each other.
Trip Overlays()
{
    Trip trip;
    for (const double offset : {0.0, 4.0, 8.0})
        trip << Channels{PlotFixture::Wave(300, offset), {}};
    return trip;
}

// Readings from the bottom of the plot to its top at every place: each channel leaps between its
// extremes from one reading to the next.
Trip ReadingsEverywhere()
{
    Channels trip;
    for (int i = 0; i < 600; ++i) {
        trip.first << (i % 2 == 0 ? 0 : 45);
        trip.second << (i % 2 == 0 ? 5 : 95);
    }
    return {trip};
}

} // namespace

// The legend covers no reading, nor what the marks show, in the graph of the window at each
// small screen's size and in the JPG picture, over trips that leave it room inside the plot in
// other places than its own, or none: then it stands above the plot, under the title.
class LegendPlaceTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QCustomPlot> widget;

private slots:
    void init()
    {
        widget = std::make_unique<QCustomPlot>();
        widget->show();
        QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    }
    void cleanup() { widget.reset(); }

    void legendCoversNoReading_data()
    {
        QTest::addColumn<Trip>("trip");
        QTest::addColumn<bool>("fitted");
        QTest::addColumn<bool>("above");
        QTest::newRow("humidity high, leaders crossed") << HumidityHigh() << true << false;
        QTest::newRow("humidity high, sensor's range") << HumidityHigh() << false << false;
        QTest::newRow("humidity low") << HumidityLow() << true << false;
        QTest::newRow("plateaus") << Plateaus() << true << false;
        QTest::newRow("single readings") << SingleReadings() << true << false;
        QTest::newRow("overlays") << Overlays() << true << false;
        QTest::newRow("readings everywhere") << ReadingsEverywhere() << true << true;
    }
    void legendCoversNoReading()
    {
        QFETCH(Trip, trip);
        QFETCH(bool, fitted);
        QFETCH(bool, above);
        SettingsRecord settings = PlotFixture::Settings();
        settings.showLegends = true;
        settings.showStatistics = true;
        settings.zoomFitToScreen = fitted;
        QList<LoggerRecord> loggers;
        QList<int> selection;
        for (const Channels &channels : qAsConst(trip)) {
            selection << loggers.size();
            loggers << PlotFixture::Record(channels.second.isEmpty() ? 17 : 18, channels.first,
                                           channels.second);
            loggers.last().serial = QString("LG%1").arg(loggers.size(), 6, 10, QChar('0'));
            if (!channels.second.isEmpty())
                loggers.last().deviceName = "TakLcdMuH";
        }
        CPlot plot;
        plot.Draw(&loggers, &selection, widget.get(), &settings, true, false);
        // The marks of one logger's statistics, as the window draws them once it has them.
        if (loggers.size() == 1) {
            plot.ZoomStatistics(loggers.first(), 0);
            plot.DrawMinMax(loggers.first(), widget.get(), &settings, 0, true);
        }
        auto check = [&](const QString &where, const QSize &size) {
            const QRect legend = widget->legend->outerRect();
            const QRect axes = widget->axisRect()->rect();
            QVERIFY2(QRect(QPoint(0, 0), size).contains(legend), qPrintable(where));
            QCOMPARE(PlotFixture::ReadingsIn(*widget, legend), QStringList());
            QCOMPARE(PlotFixture::MarksShownIn(*widget, legend), QStringList());
            if (above) {
                QVERIFY2(legend.bottom() < axes.top(), qPrintable(where));
                QVERIFY2(!legend.intersects(widget->plotLayout()->element(0, 0)->outerRect()),
                         qPrintable(where + ": over the title"));
            } else {
                QVERIFY2(axes.contains(legend), qPrintable(where));
            }
        };
        for (const QSize &size : kWindowGraphs) {
            widget->resize(size);
            widget->replot();
            check(QString("window %1x%2").arg(size.width()).arg(size.height()), size);
            if (QTest::currentTestFailed())
                return;
        }
        // The plot keeps the picture's layout until it is drawn again.
        QTemporaryDir folder;
        QVERIFY(CPlot::SaveImage(widget.get(), folder.filePath("graph.jpg")));
        check("picture", QSize(1024, 768));
    }
};

TALVERIN_TEST(LegendPlaceTest)
#include "LegendPlaceTest.moc"
