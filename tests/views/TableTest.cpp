/*
 * Checks CTable's report table. FillHeader sets the column labels and widths for a selection of
 * loggers, and FillReport writes the sections picked by settings.dataStatus (configuration,
 * alarms, summary, data) and returns the number of rows written. Each test builds records through
 * TableFixture, overwrites parts of their image with known values, fills the header before the
 * report, and compares cell texts, column spans and colours. Labels sit in column 0 and values
 * from column 3 on. The first test covers the PDF duration formatters.
 */
#include "common/TestRegistry.h"
#include "views/TableFixture.h"

#include "pdf/CPdf.h"
#include "views/CTable.h"

#include <QTest>

namespace {

// The summary shows these times to the second, while the configuration's Start Time is written 15
// minutes earlier and reads 14:15.
const QDateTime kStart(QDate(2020, 5, 19), QTime(14, 30, 5));
const QDateTime kStop(QDate(2020, 5, 20), QTime(8, 15, 0));

// A TakLcd recording with a known configuration image.
LoggerRecord &AddKnownTakLcd(TableFixture &fixture)
{
    // 1000 samples at the fixture's 60-second interval: 999 gaps of 60 s give the 16:39:00 trip
    // duration and the 16h39m00s recording duration expected below.
    LoggerRecord &record = fixture.Add(17, QVector<double>(1000, 5.0).toList());
    QByteArray &image = TableFixture::Image(record);
    ImageBytes::SetU8(image, 2, 1);
    ImageBytes::SetU8(image, 3, 20);
    ImageBytes::SetU8(image, 286, 'A');
    // Shown as "Trip Number: 3".
    ImageBytes::SetU16(image, 4, 3);
    ImageBytes::SetU16(image, 6, 0xFFFF);
    ImageBytes::SetU8(image, 8, 0x08 | 0x40);
    ImageBytes::SetU8(image, 10, 0x6A);
    // 3600 seconds is shown as "Start Delay: 01:00:00".
    ImageBytes::SetU32(image, 16, 3600);
    SetBcd(image, 24, kStart.addSecs(-15 * 60));
    SetBcd(image, 48, kStart);
    SetBcd(image, 56, kStop);
    ImageBytes::SetU16(image, 64, 1000);
    // 1000 of 20216 is 4.95 %, shown truncated as "Memory Used: 4% 1000/20216".
    ImageBytes::SetU16(image, 66, 20216);
    // -40 and 80 read as "-40 to +80°C".
    ImageBytes::SetU16(image, 74, quint16(-40));
    ImageBytes::SetU16(image, 76, 80);
    // The summary figures in hundredths: -325, 1000, 2550 and 1200 read as -3.25, +10.00, +25.50
    // and +12.00 °C.
    ImageBytes::SetU16(image, 78, quint16(-325));
    ImageBytes::SetU16(image, 80, 1000);
    ImageBytes::SetU16(image, 82, 2550);
    ImageBytes::SetU16(image, 84, 1200);
    ImageBytes::SetU16(image, 64 + 48, 10);
    ImageBytes::SetU16(image, 64 + 50, 5);
    ImageBytes::SetText(image, 164, 17, "TakLcd");
    // The serial shown is LS9A0042 from the image, not the record's LS000001.
    ImageBytes::SetText(image, 181, 17, "LS9A0042");
    ImageBytes::SetU8(image, 287, 0x18);
    // 290 reads as the "2.90V" of the battery row.
    ImageBytes::SetU16(image, 288, 290);
    ImageBytes::SetU8(image, 291, 2);
    // The download time is kept on the model object and fills the "Downloaded at" row.
    record.ModelAs<CTakLcd>()->downloadTime = QDateTime(QDate(2020, 5, 21), QTime(9, 0, 1));
    return record;
}

// Label and value texts of table rows first .. last.
QList<QStringList> SectionRows(const QTableWidget &table, int first, int last, int values)
{
    QList<QStringList> rows;
    for (int row = first; row <= last; ++row) {
        QStringList texts{TableFixture::Text(table, row, 0)};
        for (int k = 0; k < values; ++k)
            texts << TableFixture::Text(table, row, 3 + k);
        rows << texts;
    }
    return rows;
}

} // namespace

class TableTest : public QObject
{
    Q_OBJECT

private slots:
    void pdfDurationFormatters_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("padded");
        // Under a minute, the plain form reads "30 sec" while the padded form keeps hh:mm:ss,
        // left-padded to twelve characters. Days get a "d" prefix: 90000 s is 1 day plus 3600 s,
        // so "01d 01:00:00", and 8640000 s keeps all three digits of 100 days.
        QTest::newRow("seconds") << 30 << "30 sec"
                                 << "    00:00:30";
        QTest::newRow("minutes") << 60 << "00:01:00"
                                 << "    00:01:00";
        QTest::newRow("a day") << 90000 << "01d 01:00:00"
                               << "01d 01:00:00";
        QTest::newRow("100 days unwrapped") << 8640000 << "100d 00:00:00"
                                            << "100d 00:00:00";
    }
    void pdfDurationFormatters()
    {
        QFETCH(int, seconds);
        QFETCH(QString, plain);
        QFETCH(QString, padded);
        QCOMPARE(CPdf::DurationToString(SecondsToDateTime(seconds)), plain);
        QCOMPARE(CPdf::DurationToStringPadded(SecondsToDateTime(seconds)), padded);
    }

    void emptySelectionEmptiesTable()
    {
        TableFixture fixture;
        fixture.Add(17, {1.0});
        fixture.table.setColumnCount(4);
        fixture.table.setRowCount(4);
        CTable &table = fixture.view;
        // A selection of {-1} clears the header to zero columns and rows.
        table.FillHeader(&fixture.table, {-1});
        QCOMPARE(fixture.table.columnCount(), 0);
        QCOMPARE(fixture.table.rowCount(), 0);
        // FillReport writes no rows for an empty selection or for {-1}.
        QCOMPARE(table.FillReport(&fixture.table, {}), 0);
        QCOMPARE(table.FillReport(&fixture.table, {-1}), 0);
    }

    void headerLabels_data()
    {
        QTest::addColumn<QList<int>>("models");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<bool>("secondChannel");
        QTest::addColumn<QString>("deviceName");
        QTest::addColumn<QStringList>("labels");
        const QStringList leading{"#", "Elapsed", "Time"};
        // One logger's columns are named by channel, several loggers' by serial. A Tor logger gets
        // no column, and a selection that starts with Tor gets no header at all.
        QTest::newRow("one TakLcd") << QList<int>{17} << true << false << "TakLcd"
                                    << leading + QStringList{"Internal T.°C"};
        QTest::newRow("one TakLcd, Fahrenheit") << QList<int>{17} << false << false << "TakLcd"
                                                << leading + QStringList{"Internal T.°F"};
        QTest::newRow("two TakLcd") << QList<int>{17, 17} << true << false << "TakLcd"
                                    << leading + QStringList{"LS000001", "LS000002"};
        QTest::newRow("TakLcd and Tor")
            << QList<int>{17, 32} << true << false << "TakLcd" << leading + QStringList{"LS000001"};
        QTest::newRow("TakLcdMu external probe, humidity, Fahrenheit")
            << QList<int>{18} << false << true << "TakLcdMuEC"
            << leading + QStringList{"External T.°F", "Internal R.H.%"};
        QTest::newRow("TakLcdMu without humidity")
            << QList<int>{18} << true << false << "TakLcdMuE1"
            << leading + QStringList{"Internal T.°C"};
        QTest::newRow("two TakMu with humidity")
            << QList<int>{16, 16} << true << true << "TakMuH"
            << leading + QStringList{"LS000001 T.°C", "LS000001 R.H.%", "LS000002 T.°C",
                                     "LS000002 R.H.%"};
        // An oTub keeps channel names, not serials, even when two of them are selected.
        QTest::newRow("one oTub") << QList<int>{33} << true << true << "uJar"
                                  << leading + QStringList{"Internal T.°C", "External T.°C"};
        QTest::newRow("two oTub keep their own columns")
            << QList<int>{33, 33} << true << true << "uJar"
            << leading +
                   QStringList{"Internal T.°C", "External T.°C", "Internal T.°C", "External T.°C"};
        QTest::newRow("Tor first") << QList<int>{32, 17} << true << false << "Tor" << QStringList{};
    }
    void headerLabels()
    {
        QFETCH(QList<int>, models);
        QFETCH(bool, celsius);
        QFETCH(bool, secondChannel);
        QFETCH(QString, deviceName);
        QFETCH(QStringList, labels);
        TableFixture fixture;
        fixture.app->settings.modeCelsius = celsius;
        for (int model : models) {
            const QList<double> second = secondChannel ? QList<double>{50.0} : QList<double>{};
            // deviceName replaces the fixture's "TakLcd"; a second channel, {50.0}, is added only
            // when the row asks for it.
            fixture.Add(quint16(model), {1.0}, second).deviceName = deviceName;
        }
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, fixture.All());
        QCOMPARE(TableFixture::Header(fixture.table), labels);
        // The empty header of the "Tor first" case has no columns whose widths could be checked.
        if (!labels.isEmpty()) {
            QCOMPARE(table.columns.first().labels, labels);
            // The Time column is 148 wide and the last channel column 100.
            QCOMPARE(fixture.table.columnWidth(2), 148);
            QCOMPARE(fixture.table.columnWidth(labels.size() - 1), 100);
        }
    }

    void configurationSectionOfTakLcd()
    {
        TableFixture fixture;
        AddKnownTakLcd(fixture);
        fixture.app->settings.dataStatus = 0x01;
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        // 17 rows: the section title, 15 value rows and a closing row, so only the configuration
        // section was written.
        QCOMPARE(table.FillReport(&fixture.table, {0}), 17);
        QCOMPARE(TableFixture::Text(fixture.table, 0, 0), QString("Specification & Configuration"));
        // The title and the closing row span all four columns, while each value row's label spans
        // three.
        QCOMPARE(fixture.table.columnSpan(0, 0), 4);
        const QList<QStringList> expected{
            {"Device Name:", "TakLcd"},
            {"Serial Number:", "LS9A0042"},
            {"Time Zone:", "GMT:+1 DST "},
            {"Firmware Version:", "1.20A"},
            {"Trip Number:", "3"},
            {"Trips Remaining:", "Multiple:"},
            {"Temp. Unit:", "Celsius"},
            {"Temp. Range:", "-40 to +80°C"},
            {"Battery:", "2.90V -  75%"},
            {"Total Records:", "1000"},
            {"Sampling Rate:", "00:01:00"},
            {"Start Delay:", "01:00:00"},
            {"Start Time:", "19/05/20 14:15"},
            {"Stop Time:", "Parameter not set"},
            {"Recording Duration:", "000d 16h39m00s"},
        };
        QCOMPARE(SectionRows(fixture.table, 1, 15, 1), expected);
        QCOMPARE(fixture.table.columnSpan(1, 0), 3);
        QCOMPARE(fixture.table.columnSpan(16, 0), 4);

        fixture.app->settings.modeCelsius = false;
        // Header and report are refilled after the unit change: -40 °C is also -40 °F, and 80 ×
        // 1.8 + 32 = 176.
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        QCOMPARE(TableFixture::Text(fixture.table, 8, 3), QString("-40 to +176°F"));
    }

    void summarySectionOfTakLcd()
    {
        TableFixture fixture;
        AddKnownTakLcd(fixture);
        fixture.app->settings.dataStatus = 0x04;
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        // With this dataStatus, only the summary section follows.
        const int filled = table.FillReport(&fixture.table, {0});
        QCOMPARE(TableFixture::Text(fixture.table, 0, 0), QString("Summary / Statistics"));
        const QList<QStringList> expected{
            {"Maximum Temperature:", "+25.50°C"},
            {"Minimum Temperature:", "-3.25°C"},
            {"Average Temperature:", "+10.00°C"},
            {"Mean Kinetic Temperature:", "+12.00°C"},
            {"Active Bookmarks:", "2"},
            {"Started by:", "Start timer"},
            {"Stopped by:", "Memory full"},
            {"Status:", "Stopped"},
            {"Trip Duration:", "16:39:00"},
            {"Time within Specifications:", "16:24:00"},
            {"Started Time:", "19/05/20 14:30:05"},
            {"Stopped Time:", "20/05/20 08:15:00"},
            {"Memory Used:", "4% 1000/20216"},
            {"Downloaded at:", "21/05/20 09:00:01"},
        };
        QCOMPARE(filled, 1 + expected.size());
        QCOMPARE(SectionRows(fixture.table, 1, expected.size(), 1), expected);
        // reportRows holds one entry per value row; the title is not counted.
        QCOMPARE(table.reportRows.size(), expected.size());
    }

    void summaryReasonsAndStates_data()
    {
        QTest::addColumn<int>("causes");
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("texts");
        // Of the stages and start causes set, the last a trip reaches stands.
        QTest::newRow("nothing") << 0x00 << 0x00 << QStringList{"", "", "", ""};
        QTest::newRow("ready") << 0x00 << 0x20 << QStringList{"", "", "Ready", ""};
        QTest::newRow("low battery, ready, start delay, recording")
            << 0x03 << 0xA1 << QStringList{"", "Low batt.", "Recording", ""};
        QTest::newRow("timer start, record limit, start delay")
            << 0x42 << 0x80 << QStringList{"Start timer", "#Records reached", "In start delay", ""};
        QTest::newRow("manual then timer start, stopped after recording")
            << 0x64 << 0x41
            << QStringList{"Start timer", "Stop  timer", "Stopped", "20/05/20 08:15:00"};
        QTest::newRow("temperature start, recording")
            << 0x84 << 0x01 << QStringList{"Temperature", "Stop  timer", "Recording", ""};
    }
    void summaryReasonsAndStates()
    {
        QFETCH(int, causes);
        QFETCH(int, state);
        QFETCH(QStringList, texts);
        TableFixture fixture;
        LoggerRecord &record = AddKnownTakLcd(fixture);
        // These overwrite the state and cause bytes that AddKnownTakLcd wrote.
        ImageBytes::SetU8(TableFixture::Image(record), 10, quint8(causes));
        ImageBytes::SetU8(TableFixture::Image(record), 8, quint8(state));
        fixture.app->settings.dataStatus = 0x04;
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        QStringList shown;
        // SummaryRowAt looks each row up in the list of shown summary rows, so the check follows
        // that layout instead of fixed row numbers.
        for (const SummaryRows::Row row : {SummaryRows::Row::StartedBy, SummaryRows::Row::StoppedBy,
                                           SummaryRows::Row::Status, SummaryRows::Row::StoppedTime})
            shown << TableFixture::Text(fixture.table, TableFixture::SummaryRowAt(row, 17), 3);
        QCOMPARE(shown, texts);
    }

    void alarmSection_data()
    {
        QTest::addColumn<int>("colourMode");
        QTest::addColumn<QColor>("foreground");
        QTest::addColumn<QColor>("background");
        // The colour mode is ORed with the alarm section's 0x02. Red is the fixture's
        // alarmHHColor; for "black", an invalid colour means the default brush is expected.
        QTest::newRow("text colour") << 0x40 << QColor(255, 0, 0) << QColor(Qt::white);
        QTest::newRow("background colour") << 0x80 << QColor(Qt::white) << QColor(255, 0, 0);
        QTest::newRow("both: text wins") << 0xC0 << QColor(255, 0, 0) << QColor(Qt::white);
        QTest::newRow("black") << 0x20 << QColor() << QColor();
    }
    void alarmSection()
    {
        QFETCH(int, colourMode);
        QFETCH(QColor, foreground);
        QFETCH(QColor, background);
        TableFixture fixture;
        LoggerRecord &record = fixture.Add(17, {1.0, 2.0});
        QByteArray &image = TableFixture::Image(record);
        ImageBytes::SetU8(image, 118, 0x01 | 0x04);
        ImageBytes::SetU8(image, 119, 0x01 | 0x04);
        // 3200 and -1850 hundredths read as +32.00 °C and -18.50 °C.
        ImageBytes::SetU16(image, 86, 3200);
        // The delays count minutes: 1 is 00:01:00, 1500 is 25 hours, so "01d 01:00:00", 40000 is
        // 27 days 18 h 40 min, and 120 is 02:00:00.
        ImageBytes::SetU16(image, 94, 1);
        ImageBytes::SetU16(image, 102, 1);
        ImageBytes::SetU16(image, 110, 120);
        ImageBytes::SetU16(image, 90, quint16(-1850));
        ImageBytes::SetU16(image, 98, 1500);
        ImageBytes::SetU16(image, 106, 40000);
        ImageBytes::SetU16(image, 114, 1500);
        fixture.app->settings.dataStatus = quint16(0x02 | colourMode);
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        // 18 rows: the title, 16 value rows and a closing row.
        QCOMPARE(table.FillReport(&fixture.table, {0}), 18);
        QCOMPARE(TableFixture::Text(fixture.table, 0, 0),
                 QString("Alarms (Time above / below Alarms)"));
        // Here the title spans only three columns, because column 3 of the title row holds the LED
        // pixmap.
        QCOMPARE(fixture.table.columnSpan(0, 0), 3);
        const QList<QStringList> expected{
            {"Extra High Alarm:", "+32.00°C"},
            {"Extra High Consecutive delay before alarm:", "00:01:00"},
            {"Extra High Total delay before alarm:", "00:01:00"},
            {"Extra High Out of Specification:", "02:00:00"},
            {"High Alarm:", "not set"},
            {"High Consecutive delay before alarm:", "not set"},
            {"High Total delay before alarm:", "not set"},
            {"High Out of Specification:", ""},
            {"Low Alarm:", "-18.50°C"},
            {"Low Consecutive delay before alarm:", "01d 01:00:00"},
            {"Low Total delay before alarm:", "27d 18:40:00"},
            {"Low Out of Specification:", "01d 01:00:00"},
            {"Extra Low Alarm:", "not set"},
            {"Extra Low Consecutive delay before alarm:", "not set"},
            {"Extra Low Total delay before alarm:", "not set"},
            {"Extra Low Out of Specification:", ""},
        };
        QCOMPARE(SectionRows(fixture.table, 1, 16, 1), expected);
        QCOMPARE(fixture.table.columnSpan(17, 0), 4);

        // Row 4 is the Extra High out-of-specification time, which carries the alarm colour.
        const QTableWidgetItem *outOfSpec = fixture.table.item(4, 3);
        QCOMPARE(outOfSpec->foreground().color(),
                 foreground.isValid() ? foreground : QBrush().color());
        QCOMPARE(outOfSpec->background().style(),
                 background.isValid() ? Qt::SolidPattern : Qt::NoBrush);
        if (background.isValid())
            QCOMPARE(outOfSpec->background().color(), background);
        // Row 8, the out-of-specification time of the unset High alarm, gets no background, and
        // neither does the alarm value in row 1.
        const QTableWidgetItem *notReached = fixture.table.item(8, 3);
        QCOMPARE(notReached->background().style(), Qt::NoBrush);
        QCOMPARE(fixture.table.item(1, 3)->background().style(), Qt::NoBrush);

        const QTableWidgetItem *led = fixture.table.item(0, 3);
        QVERIFY(led != nullptr);
        const QPixmap pixmap = led->data(Qt::DecorationRole).value<QPixmap>();
        // The LED is drawn as a 75 × 15 pixmap.
        QCOMPARE(pixmap.size(), QSize(75, 15));
    }

    void alarmSectionWithoutSamplesHasNoLeds()
    {
        TableFixture fixture;
        LoggerRecord &record = fixture.Add(17, {1.0});
        // With recordCount at 0 the title row gets no LED item, although a sample is still in
        // channelValues.
        record.recordCount = 0;
        fixture.app->settings.dataStatus = 0x02;
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        QVERIFY(fixture.table.item(0, 3) == nullptr);
    }

    void sectionsFollowEachOther()
    {
        TableFixture fixture;
        AddKnownTakLcd(fixture);
        fixture.app->settings.dataStatus = 0x01 | 0x04 | 0x08;
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        // The configuration's title, 15 rows and closing row; the summary; the data's title and
        // rows.
        const int data = 17 + TableFixture::SummaryRowCount(17);
        QCOMPARE(table.FillReport(&fixture.table, {0}), data + 1 + 1000);
        QCOMPARE(TableFixture::Text(fixture.table, 17, 0), QString("Summary / Statistics"));
        QCOMPARE(TableFixture::Text(fixture.table, data, 0), QString("Data"));
        // The count returned by FillReport and the widget's row count agree.
        QCOMPARE(fixture.table.rowCount(), data + 1 + 1000);
    }
};

TALVERIN_TEST(TableTest)
#include "TableTest.moc"
