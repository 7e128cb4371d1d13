/*
 * Checks the configuration, alarm and summary sections that CTable writes for model-specific
 * logger images. Each test adds loggers to a TableFixture and writes chosen fields into their raw
 * images through ImageBytes. Fill then picks the sections through dataStatus and fills header and
 * report for all loggers. The expected cell texts show how each stored field is printed: dates
 * from day, month and year bytes, values in hundredths, and durations from counts of samples or
 * minutes. Rows grows a table into label-plus-value lists so whole blocks compare at once.
 */
#include "common/TestRegistry.h"
#include "views/TableFixture.h"

#include "views/CTable.h"

#include <QTest>

namespace {

// A humidity logger of model 18 or 16 with a known image.
LoggerRecord &AddHumidityLogger(TableFixture &fixture, quint16 model)
{
    // 1000 samples of 5.0 on the first channel and 40.0 on the second.
    LoggerRecord &record = fixture.Add(model, QVector<double>(1000, 5.0).toList(),
                                       QVector<double>(1000, 40.0).toList());
    QByteArray &image = TableFixture::Image(record);
    // Models 18 and 16 keep the name, serial and description texts at different offsets. The other
    // writes set the fixed values the configuration tests expect.
    const bool mu = model == 18;
    ImageBytes::SetText(image, mu ? 164 : 244, 17, mu ? "TakLcdMuH" : "TakMuH");
    ImageBytes::SetText(image, mu ? 181 : 261, 17, "LS000001");
    ImageBytes::SetText(image, mu ? 198 : 278, 17, "Fridge 4");
    ImageBytes::SetU16(image, 4, 1);
    ImageBytes::SetU16(image, 6, 5);
    ImageBytes::SetU8(image, 9, 0x01);
    ImageBytes::SetU16(image, 64, 2000);
    ImageBytes::SetU16(image, 74, quint16(-40));
    ImageBytes::SetU16(image, 76, 80);
    ImageBytes::SetU16(image, mu ? 518 : 154, 0);
    ImageBytes::SetU16(image, mu ? 520 : 156, 100);
    ImageBytes::SetU16(image, mu ? 288 : 330, mu ? 310 : 270);
    return record;
}

// Column 0 holds the label and the values start at column 3. Columns 1 and 2 are skipped. Both
// first and last are included.
QList<QStringList> Rows(const QTableWidget &table, int first, int last, int values)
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

// The header is filled before the report, as in every test. The return value is the row count from
// FillReport.
int Fill(TableFixture &fixture, quint16 dataStatus)
{
    fixture.app->settings.dataStatus = dataStatus;
    CTable &table = fixture.view;
    table.FillHeader(&fixture.table, fixture.All());
    return table.FillReport(&fixture.table, fixture.All());
}

} // namespace

class SectionsTest : public QObject
{
    Q_OBJECT

private slots:
    void configurationOfTakLcdMuWithHumidity()
    {
        TableFixture fixture;
        QByteArray &image = TableFixture::Image(AddHumidityLogger(fixture, 18));
        // The calibration due bytes hold day 15, month 6 and year 21, which print as "15/06/2021".
        ImageBytes::SetU8(image, 156, 15);
        ImageBytes::SetU8(image, 157, 6);
        ImageBytes::SetU8(image, 158, 21);
        // 19 rows: the title, the 17 configuration rows, and a closing row 18 that spans all five
        // columns.
        QCOMPARE(Fill(fixture, 0x01), 19);
        QCOMPARE(fixture.table.columnSpan(0, 0), 5);
        const QList<QStringList> expected{
            {"Device Name:", "TakLcdMuH", ""},
            {"Serial Number:", "LS000001", ""},
            {"Time Zone:", "GMT:+0 ", ""},
            {"Firmware Version:", "0.00", ""},
            {"Description:", "Fridge 4", ""},
            {"Trip Number:", "1", ""},
            {"Trips Remaining:", "4", ""},
            {"Temp. Unit: / Hum. Unit:", "Celsius", "%R.H."},
            {"Temp. Range: / Hum. Range:", "-40 to +80°C", "0 to 100%R.H."},
            {"Battery:", "3.10V - 100%", ""},
            {"Total Records:", "1000", ""},
            {"Sampling Rate:", "00:01:00", ""},
            {"Start Delay:", "0 sec", ""},
            {"Start Time:", "Parameter not set", ""},
            {"Stop Time:", "Parameter not set", ""},
            {"Recording Duration:", "000d 16h39m00s", ""},
            {"Calibration Due:", "15/06/2021", ""},
        };
        QCOMPARE(Rows(fixture.table, 1, 17, 2), expected);
        // A row with a single value spans the two value columns. A row with both a temperature and
        // a humidity value, such as row 8, keeps one column per value.
        QCOMPARE(fixture.table.columnSpan(1, 3), 2);
        QCOMPARE(fixture.table.columnSpan(8, 3), 1);
        QCOMPARE(fixture.table.columnSpan(18, 0), 5);
    }

    // The description field holds 32 bytes.
    void wholeDescription_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("offset");
        QTest::newRow("TakLcdMu") << 18 << 198;
        QTest::newRow("TakMu") << 16 << 278;
    }

    // A 33-byte slot is written and the whole 32-byte text must come back uncut. In the UTF-8
    // field, the 30-character text has two umlauts of two bytes each, giving 32 bytes. The Latin-1
    // text is 32 characters at one byte each.
    void wholeDescription()
    {
        QFETCH(int, model);
        QFETCH(int, offset);
        TableFixture fixture;
        QByteArray &image = TableFixture::Image(AddHumidityLogger(fixture, quint16(model)));
        // 32 letters in TakLcdMu's Latin-1 field, 32 bytes in TakMu's UTF-8 one.
        const QString description = QString::fromUtf8(
            model == 16 ? "Kühlhaus Süd, Regal 14 (Impf.)" : "Kühlhaus Süd, Regal 14 (Impfst.)");
        ImageBytes::SetText(image, offset, 33, description,
                            model == 16 ? ImageBytes::Encoding::Utf8
                                        : ImageBytes::Encoding::Latin1);
        Fill(fixture, 0x01);
        const QList<QTableWidgetItem *> found =
            fixture.table.findItems("Description:", Qt::MatchExactly);
        // The description appears exactly once, so its value cell is read from that row.
        QCOMPARE(found.size(), 1);
        QCOMPARE(TableFixture::Text(fixture.table, found.first()->row(), 3), description);
    }

    // The calibration due row appears only when a due year is set and the enable byte does not
    // carry 0x20. Without it the report has 18 rows and row 17 holds no label.
    void configurationOfTakMu_data()
    {
        QTest::addColumn<int>("dueYear");
        QTest::addColumn<int>("enableByte");
        QTest::addColumn<bool>("dueRow");
        QTest::newRow("due date set") << 22 << 0x00 << true;
        QTest::newRow("no due year") << 0 << 0x00 << false;
        QTest::newRow("no calibration entry") << 22 << 0x20 << false;
    }
    void configurationOfTakMu()
    {
        QFETCH(int, dueYear);
        QFETCH(int, enableByte);
        QFETCH(bool, dueRow);
        TableFixture fixture;
        QByteArray &image = TableFixture::Image(AddHumidityLogger(fixture, 16));
        ImageBytes::SetU8(image, 236, 1);
        ImageBytes::SetU8(image, 237, 2);
        ImageBytes::SetU8(image, 238, quint8(dueYear));
        ImageBytes::SetU8(image, 118, quint8(enableByte));
        QCOMPARE(Fill(fixture, 0x01), dueRow ? 19 : 18);
        QCOMPARE(TableFixture::Text(fixture.table, 1, 3), QString("TakMuH"));
        QCOMPARE(TableFixture::Text(fixture.table, 2, 3), QString("LS000001"));
        QCOMPARE(TableFixture::Text(fixture.table, 8, 4), QString("%R.H."));
        QCOMPARE(TableFixture::Text(fixture.table, 9, 4), QString("0 to 100%R.H."));
        // The battery percentage is padded to three characters, so 25 prints as " 25" after the
        // dash.
        QCOMPARE(TableFixture::Text(fixture.table, 10, 3), QString("2.70V -  25%"));
        QCOMPARE(TableFixture::Text(fixture.table, 17, 0),
                 dueRow ? QString("Calibration Due:") : QString());
        if (dueRow)
            QCOMPARE(TableFixture::Text(fixture.table, 17, 3), QString("01/02/2022"));
    }

    void summaryOfOTub()
    {
        TableFixture fixture;
        LoggerRecord &record = fixture.Add(33, {5.0, 6.0}, {7.0, 8.0});
        QByteArray &image = TableFixture::Image(record);
        ImageBytes::SetU16(image, 64, 1000);
        ImageBytes::SetU8(image, 8, 0x01);
        // SetBcd writes the time that is shown as the stop time in the second fill.
        SetBcd(image, 56, QDateTime(QDate(2021, 3, 6), QTime(12, 0)));
        // The sensor serial prints the two 32-bit words as sixteen hex digits, high word first.
        ImageBytes::SetU32(image, 128, 0x12345678);
        ImageBytes::SetU32(image, 132, 0x9ABCDEF0);
        ImageBytes::SetU8(image, 121, 5);
        ImageBytes::SetU8(image, 122, 3);
        ImageBytes::SetU8(image, 123, 21);
        ImageBytes::SetU8(image, 124, 5);
        ImageBytes::SetU8(image, 125, 3);
        ImageBytes::SetU8(image, 126, 22);
        // The odometer count reads as minutes: 1500 × 60 s = 90000 s = 1 day 1 hour, shown as "01d
        // 01:00:00".
        ImageBytes::SetU32(image, 592, 1500);
        ImageBytes::SetU8(image, 571, 1);
        using SummaryRows::Row;
        auto at = [](Row row) { return TableFixture::SummaryRowAt(row, 33); };
        // The section's size comes from the fixture's summary layout for model 33, not from a
        // fixed number.
        QCOMPARE(Fill(fixture, 0x04), TableFixture::SummaryRowCount(33));
        QCOMPARE(fixture.table.columnSpan(0, 0), 5);
        QCOMPARE(TableFixture::Text(fixture.table, at(Row::ActiveBookmarks), 3), QString("1"));
        QCOMPARE(TableFixture::Text(fixture.table, at(Row::Status), 3), QString("Recording"));
        // While the status reads "Recording", the stopped time is blank and spans two columns.
        QCOMPARE(TableFixture::Text(fixture.table, at(Row::StoppedTime), 3), QString());
        QCOMPARE(fixture.table.columnSpan(at(Row::StoppedTime), 3), 2);
        const QList<QStringList> expected{
            {"Sensor Serial:", "123456789ABCDEF0"},
            {"Calibration Date:", "05/03/2021"},
            {"Calibration Due:", "05/03/2022"},
            {"Odometer:", "01d 01:00:00"},
        };
        QCOMPARE(Rows(fixture.table, at(Row::SensorSerial), at(Row::Odometer), 1), expected);

        // Recording no more, without a stopped bit of its own: its stop time stands.
        ImageBytes::SetU8(image, 8, 0x00);
        Fill(fixture, 0x04);
        QCOMPARE(TableFixture::Text(fixture.table, at(Row::StoppedTime), 3),
                 QString("06/03/21 12:00:00"));
    }

    void summaryOfTakLcdMuCountsRecords()
    {
        TableFixture fixture;
        LoggerRecord &record = AddHumidityLogger(fixture, 18);
        QByteArray &image = TableFixture::Image(record);
        // In the configuration test, 2000 here gave 1000 records of two channels. 2 leaves a
        // single sample, so no interval elapses and both durations are zero.
        ImageBytes::SetU16(image, 64, 2);
        // The maximums are stored in hundredths: 2500 prints as +25.00°C and 950 as +9.50%.
        ImageBytes::SetU16(image, 82, 2500);
        ImageBytes::SetU16(image, 508 + 18, 950);
        using SummaryRows::Row;
        auto at = [](Row row) { return TableFixture::SummaryRowAt(row, 18); };
        QCOMPARE(Fill(fixture, 0x04), TableFixture::SummaryRowCount(18));
        QCOMPARE(Rows(fixture.table, at(Row::Maximum), at(Row::Maximum), 2),
                 (QList<QStringList>{{"Maximum Temperature:", "+25.00°C", "+9.50%"}}));
        QCOMPARE(TableFixture::Text(fixture.table, at(Row::TripDuration), 3), QString("00:00:00"));
        QCOMPARE(TableFixture::Text(fixture.table, at(Row::TimeWithinSpecification), 3),
                 QString("00:00:00"));
    }

    void alarmsOfTwoHumidityLoggers()
    {
        TableFixture fixture;
        // Both loggers get the same humidity alarm settings. Only the temperature limit differs:
        // 3000 and 3100 in hundredths, printed as +30.00°C and +31.00°C.
        for (int i = 0; i < 2; ++i) {
            QByteArray &image = TableFixture::Image(AddHumidityLogger(fixture, 18));
            ImageBytes::SetU8(image, 118, 0x01);
            ImageBytes::SetU16(image, 86, quint16(3000 + 100 * i));
            ImageBytes::SetU8(image, 562, 0x01);
            ImageBytes::SetU8(image, 563, 0x01);
            ImageBytes::SetU16(image, 530, 8000);
            ImageBytes::SetU16(image, 538, 2);
            ImageBytes::SetU16(image, 554, 3);
        }
        // The alarm section has 18 rows, and its closing row 17 spans all five columns.
        QCOMPARE(Fill(fixture, 0x02), 18);
        QCOMPARE(TableFixture::RowTexts(fixture.table, 1).mid(3),
                 (QStringList{"+30.00°C", "+80.00%", "+31.00°C", "+80.00%"}));
        QCOMPARE(TableFixture::RowTexts(fixture.table, 2).mid(3),
                 (QStringList{"00:00:00", "00:02:00", "00:00:00", "00:02:00"}));
        // The humidity delay of 3 prints as 00:03:00. The temperature cells in this row stay
        // empty, as do those of row 2 in takMuBlanksDelaysOfALevelSomeLoggerLacks.
        QCOMPARE(TableFixture::RowTexts(fixture.table, 4).mid(3),
                 (QStringList{"", "00:03:00", "", "00:03:00"}));
        // Each of the four value header cells, two channels for each of two loggers, carries an
        // icon.
        for (int column = 3; column <= 6; ++column)
            QVERIFY(!fixture.table.item(0, column)->data(Qt::DecorationRole).isNull());
        QCOMPARE(fixture.table.columnSpan(17, 0), 5);
    }

    void takMuBlanksDelaysOfALevelSomeLoggerLacks()
    {
        TableFixture fixture;
        // The two loggers differ only in byte 118, 0x03 against 0x02.
        QByteArray &first = TableFixture::Image(AddHumidityLogger(fixture, 16));
        ImageBytes::SetU8(first, 118, 0x03);
        ImageBytes::SetU8(first, 198, 0x02);
        QByteArray &second = TableFixture::Image(AddHumidityLogger(fixture, 16));
        ImageBytes::SetU8(second, 118, 0x02);
        ImageBytes::SetU8(second, 198, 0x02);
        QCOMPARE(Fill(fixture, 0x02), 18);
        // Row 2 is blank for every logger and channel, not just for the logger whose byte 118
        // differs.
        QCOMPARE(TableFixture::RowTexts(fixture.table, 2).mid(3), (QStringList{"", "", "", ""}));
        QCOMPARE(TableFixture::RowTexts(fixture.table, 6).mid(3),
                 (QStringList{"00:00:00", "00:00:00", "00:00:00", "00:00:00"}));
    }

    void torFirstGivesNoColumnsAndNoRows()
    {
        TableFixture fixture;
        // A model 32 logger with no samples comes first.
        fixture.Add(32, {});
        fixture.Add(17, {1.0});
        // Fill still returns 2 + 2 + 1 rows, while the table gets no columns and neither
        // reportRows nor dataRows receives a row.
        QCOMPARE(Fill(fixture, 0x0F), 2 + 2 + 1);
        QCOMPARE(fixture.table.columnCount(), 0);
        QVERIFY(fixture.view.reportRows.isEmpty());
        QVERIFY(fixture.view.dataRows.isEmpty());
    }
};

TALVERIN_TEST(SectionsTest)
#include "SectionsTest.moc"
