#include "common/ConfigTabForm.h"
#include "common/FakeVolumes.h"
#include "common/LocalZone.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"
#include "mainwindow/PlotMarks.h"

#include "app/LanguageSetting.h"
#include "dialogs/CSettings.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcd.h"
#include "mainwindow/MainWindow.h"
#include "report/RecordImage.h"
#include "ui_ConfigForm.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <qcustomplot.h>

#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <memory>

namespace {

// A TakLcd trip of 1000 readings rising from 5.01 °C to 24.99 °C, one a minute.
QByteArray RisingTrip()
{
    QList<quint16> temperatures;
    for (int i = 0; i < 1000; ++i)
        temperatures << quint16(501 + 2 * i);
    VxlBuilder file = LoggerFileBuilder(17, "AB123456", temperatures);
    return OnVolume(file.Bytes());
}

// The statistics table's cell of the first logger: column 1 the maximum, 3 the average.
QString StatisticsCell(QTableWidget *table, int column)
{
    const QTableWidgetItem *cell = table->item(0, column);
    return cell != nullptr ? cell->text() : QString();
}

// A pointer move as the widget receives it.
void MoveTo(QWidget *widget, QPoint pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// A column of the picture holding the legend's right border: dark over most of its height.
bool DarkColumn(const QImage &image, int x, int top, int bottom)
{
    int dark = 0;
    for (int y = top + 2; y <= bottom - 2; ++y)
        dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    return dark * 10 >= (bottom - top - 3) * 8;
}

// The families and their volume labels.
const QList<QPair<int, QString>> kFamilyLabels{
    {17, "TakLcd"}, {18, "TakLcdMu"}, {16, "TakMu"}, {33, "oTub"}};

// What of the graph's items lies outside its axis rectangle: texts and lines as laid out now.
QStringList ItemsOutside(QCustomPlot *graph)
{
    const QRectF axes = QRectF(graph->axisRect()->rect()).adjusted(-1, -1, 1, 1);
    QStringList outside;
    for (int i = 0; i < graph->itemCount(); ++i) {
        if (const auto *text = qobject_cast<QCPItemText *>(graph->item(i))) {
            if (!axes.contains(
                    QRectF(text->topLeft->pixelPosition(), text->bottomRight->pixelPosition())
                        .normalized()))
                outside << text->text();
        } else if (const auto *line = qobject_cast<QCPItemLine *>(graph->item(i))) {
            if (!axes.contains(line->start->pixelPosition()) ||
                !axes.contains(line->end->pixelPosition()))
                outside << QString("line at %1").arg(line->start->value());
        }
    }
    return outside;
}

} // namespace

// A download drawn in the window: the statistics of the visible range and the legend, on screen
// and in the saved picture. The rows of a table share a window: before a later row, the logger of
// the row before is unplugged and read gone, and no record is left.
class GraphDownloadTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FakeVolumes> volumes;
    std::unique_ptr<MainWindow> window;
    Ui_MainWindow *ui = nullptr;
    CMainApp *app = nullptr;
    TableRows tableRows;
    SettingsRecord rowStart;

    // The window shown at 1600 x 1000 on the given tab; the logger's file plugged and downloaded.
    void Download(QWidget *tab, const QString &label, const QByteArray &file)
    {
        window->resize(1600, 1000);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        ui->m_tabWidget->setCurrentWidget(tab);
        volumes->Plug(label, "LOG.VXL", file);
        app->Timer1Sec();
        window->Timer();
        window->Timer();
        QCOMPARE(app->loggers.size(), 1);
    }

private slots:
    void init()
    {
        if (tableRows.LaterRow()) {
            for (const auto &family : kFamilyLabels)
                volumes->Unplug(family.second);
            app->Timer1Sec();
            window->Timer();
            StartRowIn(*app, rowStart);
            return;
        }
        cleanupTestCase();
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
        volumes = std::make_unique<FakeVolumes>();
        window = std::make_unique<MainWindow>();
        ui = window->Form();
        app = PartsOf(*window).mainApp;
        app->timer1Sec->stop();
        app->settings.automtion = 0;
        rowStart = app->settings;
    }

    void cleanupTestCase()
    {
        window.reset();
        volumes.reset();
    }

    // The whole recording is visible: its last reading is the maximum, on the marks and in the
    // table, before the pointer moves over the graph and after, and the visible range handed to
    // the report's graph ends with it.
    void statisticsOfADownloadMadeOnAnotherTab()
    {
        app->settings.showStatistics = true;
        app->settings.showStatisticsTable = true;
        Download(ConfigPageOf(ui), "TakLcd", RisingTrip());
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        QTableWidget *table = GraphOf(ui)->m_tableWidgetMultiStat;
        auto check = [&] {
            QVERIFY2(MarkText(graph, "Max:").endsWith(" 24.99°C"),
                     qPrintable(MarkText(graph, "Max:")));
            QVERIFY2(MarkText(graph, "Avg:").endsWith(" 15.00°C"),
                     qPrintable(MarkText(graph, "Avg:")));
            QCOMPARE(StatisticsCell(table, 1), QString("24.99"));
            QCOMPARE(StatisticsCell(table, 3), QString("15.00"));
        };
        check();
        // The preferences take the visible range, the whole recording, for the report's graph.
        LoggerRecord &record = app->loggers.first();
        {
            CSettings dialog(*app, PartsOf(*window).graphTab, &app->settings,
                             RecordKey::Of(record));
            dialog.findChild<QPushButton *>("m_pushButtonPdfRangeGetFromGraph1")->click();
        }
        QVERIFY(record.ModelAs<CTakLcd>()->pdfRange1Set);
        QCOMPARE(record.ModelAs<CTakLcd>()->pdfRangeStartX1, kLoggerFileStart);
        QCOMPARE(record.ModelAs<CTakLcd>()->pdfRangeEndX1, kLoggerFileStart.addSecs(999 * 60));
        ui->m_tabWidget->setCurrentWidget(GraphPageOf(ui));
        window->Timer();
        check();
        MoveTo(graph, graph->axisRect()->rect().center());
        window->Timer();
        check();
    }

    void legendStaysInsideTheAxisRect_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < kLanguageCount; ++language)
            QTest::newRow(qPrintable(QString::number(language))) << language;
    }

    // In every language the legend is drawn whole: on screen and in the saved picture. Its
    // placement, which the settings keep, stays where it was.
    void legendStaysInsideTheAxisRect()
    {
        QFETCH(int, language);
        QTranslator catalogue;
        if (language != kLanguageEnglish) {
            QVERIFY(catalogue.load(TranslationResource(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        app->settings.showLegends = true;
        const QRectF placement = app->settings.plotLegendPosition;
        Download(GraphPageOf(ui), "TakLcdMu", OnVolume(HumidityLoggerFile("AB123456")));
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        graph->replot();
        QCOMPARE(graph->legend->itemCount(), 2);
        QVERIFY2(graph->legend->outerRect().right() <= graph->axisRect()->rect().right(),
                 qPrintable(QString("%1 > %2")
                                .arg(graph->legend->outerRect().right())
                                .arg(graph->axisRect()->rect().right())));

        QTemporaryDir folder;
        const QString path = folder.filePath("graph.jpg");
        QVERIFY(PartsOf(*window).graphTab->SaveGraphJpg(path));
        QCoreApplication::removeTranslator(&catalogue);
        const QImage picture(path);
        QCOMPARE(picture.size(), QSize(1024, 768));
        // The plot keeps the picture's layout until it is drawn again.
        const QRect axes = graph->axisRect()->rect();
        const QRect legend = graph->legend->outerRect();
        QVERIFY(axes.right() < 1024);
        QVERIFY2(legend.right() <= axes.right(),
                 qPrintable(QString("%1 > %2").arg(legend.right()).arg(axes.right())));
        QVERIFY(legend.right() + 1 < picture.width());
        QVERIFY(DarkColumn(picture, legend.right(), legend.top(), legend.bottom()) ||
                DarkColumn(picture, legend.right() + 1, legend.top(), legend.bottom()));
        QCOMPARE(app->settings.plotLegendPosition, placement);
        QCOMPARE(graph->axisRect()->insetLayout()->insetRect(0), placement);
    }

    void emptyTripPictureSaysWhatItIs_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("highAlarm");
        QTest::addColumn<double>("lowAlarm");
        // The sensor's -40 .. 80 °C in twelve divisions of a round value: 10 °C, or 20 °F from
        // -40 °F up to 200 °F, above the sensor's 176 °F.
        QTest::newRow("°C") << true << "°C" << 80.0 << 30.0 << 5.0;
        QTest::newRow("°F") << false << "°F" << 200.0 << 86.0 << 41.0;
    }

    // A download without a reading: its picture shows the trip's frame as its report draws it,
    // titled with the logger, the axes named with the unit, the sensor's range up the side, the
    // time axis about the start and the alarm lines.
    void emptyTripPictureSaysWhatItIs()
    {
        QFETCH(bool, celsius);
        QFETCH(QString, unit);
        QFETCH(double, top);
        QFETCH(double, highAlarm);
        QFETCH(double, lowAlarm);
        app->settings.modeCelsius = celsius;
        VxlBuilder file = LoggerFileBuilder(17, "AB123456", {});
        // Sensor range -40 .. 80 °C; high high alarm at 30.00 °C and low alarm at 5.00 °C on.
        file.U16(74, quint16(-40)).U16(76, 80).U16(86, 3000).U16(90, 500).U8(118, 0x05);
        Download(GraphPageOf(ui), "TakLcd", OnVolume(file.Bytes()));
        QCOMPARE(app->loggers.first().recordCount, 0u);

        QTemporaryDir folder;
        const QString path = folder.filePath("graph.jpg");
        QVERIFY(PartsOf(*window).graphTab->SaveGraphJpg(path));
        const QImage picture(path);
        QCOMPARE(picture.size(), QSize(1024, 768));
        // The plot keeps the picture's layout until it is drawn again.
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;
        auto *title = qobject_cast<QCPTextElement *>(graph->plotLayout()->element(0, 0));
        QVERIFY(title != nullptr);
        QVERIFY2(title->text().startsWith("TakLcd AB123456"), qPrintable(title->text()));
        QCOMPARE(graph->xAxis->label(), QString("Date & Time"));
        QCOMPARE(graph->yAxis->label(), "Temperature (" + unit + ")");
        const double start = double(kLoggerFileStart.toSecsSinceEpoch());
        QVERIFY(graph->xAxis->range().lower < start && start < graph->xAxis->range().upper);
        QVERIFY(graph->xAxis->range().size() <= 24 * 3600);
        QCOMPARE(graph->yAxis->range().lower, -40.0);
        QCOMPARE(graph->yAxis->range().upper, top);
        QList<double> alarms;
        for (int i = 0; i < graph->itemCount(); ++i)
            if (const auto *line = qobject_cast<QCPItemLine *>(graph->item(i)))
                alarms << line->start->value();
        std::sort(alarms.begin(), alarms.end());
        QCOMPARE(alarms, (QList<double>{lowAlarm, highAlarm}));
        // The title is drawn in the picture.
        const QRect titleRect = title->outerRect();
        QVERIFY(picture.rect().contains(titleRect));
        int dark = 0;
        for (int y = titleRect.top(); y <= titleRect.bottom(); ++y)
            for (int x = titleRect.left(); x <= titleRect.right(); ++x)
                dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
        QVERIFY(dark > 50);
    }
    // A trip without readings is framed as its report frames it, -40 .. 80 °C in twelve
    // divisions, about the time it is waiting for (its programmed start) or the time it was read,
    // never at 1970; a trip of one reading is drawn as that reading alone on its sensor's range,
    // one interval from either edge.
    // In every family, in the window and in the saved picture.
    void degenerateTripsAreFramed_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("trip");
        for (const auto &[model, label] : kFamilyLabels)
            for (const char *trip :
                 {"never started", "waiting for its programmed start", "one reading"})
                QTest::addRow("%s %s", qPrintable(label), trip) << model << label << QString(trip);
    }
    void degenerateTripsAreFramed()
    {
        QFETCH(int, model);
        QFETCH(QString, label);
        QFETCH(QString, trip);
        const bool oneReading = trip == "one reading";
        const bool programmed = trip == "waiting for its programmed start";
        VxlBuilder file = LoggerFileBuilder(quint16(model), "AB123456",
                                            oneReading ? QList<quint16>{2150} : QList<quint16>{});
        file.U16(74, quint16(-40)).U16(76, 80);
        const QDateTime programmedStart(QDate(2027, 1, 4), QTime(8, 30));
        if (!oneReading) // a logger that never started holds no start time
            file.bytes.replace(48, 8, QByteArray(8, '\0'));
        if (programmed)
            file.U8(8, 0x08).Time(24, programmedStart);
        Download(GraphPageOf(ui), label, OnVolume(file.Bytes()));
        const LoggerRecord &record = app->loggers.first();
        QCOMPARE(record.recordCount > 0, oneReading);
        QCustomPlot *graph = GraphOf(ui)->m_widgetGraph;

        const QDateTime shown = oneReading   ? kLoggerFileStart
                                : programmed ? programmedStart
                                             : DownloadTime(record);
        QVERIFY(shown.isValid());
        auto check = [&](const QString &where) {
            const QCPRange times = graph->xAxis->range();
            const double at = double(shown.toSecsSinceEpoch());
            QVERIFY2(times.lower <= at && at <= times.upper, qPrintable(where));
            if (oneReading)
                QVERIFY2(qFuzzyCompare(at - times.lower, times.upper - at), qPrintable(where));
            QVERIFY2(times.size() <= 2 * 60 + 1, qPrintable(where));
            QVERIFY2(graph->xAxis->tickLabels(), qPrintable(where));
            const QVector<double> ticks = graph->xAxis->tickVector();
            QVERIFY2(!ticks.isEmpty(), qPrintable(where));
            for (int i = 0; i < ticks.size(); ++i)
                QCOMPARE(graph->xAxis->tickVectorLabels().at(i),
                         LocalWallText(qint64(ticks.at(i)), "%H:%M:%S\n%d/%m/%y"));
            const QCPRange values = graph->yAxis->range();
            QCOMPARE(values.lower, oneReading ? -40.001 : -40.0);
            QCOMPARE(values.upper, oneReading ? 80.001 : 80.0);
            QCOMPARE(graph->graphCount() > 0 ? graph->graph(0)->dataCount() : 0,
                     oneReading ? 1 : 0);
            const QStringList outside = ItemsOutside(graph);
            QVERIFY2(outside.isEmpty(), qPrintable(where + ": " + outside.join(", ")));
        };
        graph->replot();
        check("window");
        QTemporaryDir folder;
        QVERIFY(PartsOf(*window).graphTab->SaveGraphJpg(folder.filePath("graph.jpg")));
        QCOMPARE(QImage(folder.filePath("graph.jpg")).size(), QSize(1024, 768));
        // The plot keeps the picture's layout until it is drawn again.
        check("picture");
    }
};

TALVERIN_TEST(GraphDownloadTest)
#include "GraphDownloadTest.moc"
