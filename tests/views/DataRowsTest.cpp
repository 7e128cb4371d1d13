/*
 * Checks how CTable turns logger samples into the data section of a report. Each test builds
 * loggers in a TableFixture and sets report settings on its app. It then calls FillHeader before
 * FillReport on the fixture's table widget. The tests read back two things: the cell texts, spans,
 * brushes and fonts, and the dataRows that FillReport keeps alongside the widget. The cases cover
 * number formatting, elapsed and wall-clock times across daylight saving, alarm colours and
 * bookmarks, masked raw values, and merging two loggers by time or by record number.
 */
#include "common/LocalZone.h"
#include "common/TestRegistry.h"
#include "views/TableFixture.h"

#include "views/CTable.h"

#include <QTest>

namespace {

// Start of the samples in the merge tests; the default start also prints as 05/03/2020 10:00:00,
// as oneLoggerThreeSamples expects.
const QDateTime kTen(QDate(2020, 3, 5), QTime(10, 0));

// Only the first count cells are compared, so columns past the loggers under test do not affect
// the check.
QStringList Columns(const QTableWidget &table, int row, int count)
{
    return TableFixture::RowTexts(table, row).mid(0, count);
}

// Limits of channel 0: HH 7, H 6, L 1, LL 0.5, all enabled.
void SetLimits(LoggerRecord &record)
{
    ChannelInfo &info = record.channelInfo[0];
    info.alarmHH = 7;
    info.alarmH = 6;
    info.alarmL = 1;
    info.alarmLL = 0.5;
    info.alarmEnable = 0x0F;
}

} // namespace

class DataRowsTest : public QObject
{
    Q_OBJECT

private slots:
    // One channel gives four columns (#, Elapsed, Time and the value). FillReport returns 4: the
    // "Data" title row plus one row per sample. The samples lie 60 s apart, so the elapsed and
    // wall-clock texts step by a minute.
    void oneLoggerThreeSamples()
    {
        TableFixture fixture;
        fixture.Add(17, {5.0, 5.5, -3.25});
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        QCOMPARE(table.FillReport(&fixture.table, {0}), 4);
        QCOMPARE(TableFixture::Text(fixture.table, 0, 0), QString("Data"));
        QCOMPARE(fixture.table.columnSpan(0, 0), 4);
        QCOMPARE(TableFixture::RowTexts(fixture.table, 1),
                 (QStringList{"1", "000 00:00:00", "05/03/2020 10:00:00", " 5.00"}));
        QCOMPARE(TableFixture::RowTexts(fixture.table, 2),
                 (QStringList{"2", "000 00:01:00", "05/03/2020 10:01:00", " 5.50"}));
        QCOMPARE(TableFixture::RowTexts(fixture.table, 3),
                 (QStringList{"3", "000 00:02:00", "05/03/2020 10:02:00", "-3.25"}));
        QCOMPARE(fixture.table.rowCount(), 4);
        QCOMPARE(table.dataRows.size(), 3);
        // Only the first data row carries the column labels; later rows leave labels empty, as the
        // next check shows.
        QCOMPARE(table.dataRows.first().labels,
                 (QStringList{"#", "Elapsed", "Time", "Internal T.°C"}));
        QVERIFY(table.dataRows.at(1).labels.isEmpty());
        QCOMPARE(fixture.table.item(1, 3)->textAlignment(), int(Qt::AlignCenter));
    }

    // Values are printed with two decimals, right-aligned to at least five characters, and wider
    // values are not cut. A negative value that rounds to zero loses its sign: -0.004 gives "
    // 0.00", but -0.006 gives "-0.01". 2.675 is stored a little below 2.675 in binary, so it
    // rounds down to " 2.67".
    void valueTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("padded to five") << 5.5 << " 5.50";
        QTest::newRow("rounded from the binary value") << 2.675 << " 2.67";
        QTest::newRow("negative, wider than five") << -12.345 << "-12.35";
        QTest::newRow("negative below a hundredth") << -0.001 << " 0.00";
        QTest::newRow("negative, rounds to zero") << -0.004 << " 0.00";
        QTest::newRow("negative, rounds away from zero") << -0.006 << "-0.01";
        QTest::newRow("negative zero") << -0.0 << " 0.00";
        QTest::newRow("large") << 123456.789 << "123456.79";
        QTest::newRow("not a number") << qQNaN() << "  nan";
        QTest::newRow("infinite") << -qInf() << " -inf";
    }
    void valueTexts()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        TableFixture fixture;
        fixture.Add(17, {value});
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        QCOMPARE(TableFixture::Text(fixture.table, 1, 3), text);
        // The text kept in dataRows matches the cell text exactly.
        QCOMPARE(table.dataRows.first().texts, QStringList{text});
    }

    // The samples are 1800 s apart in Berlin time. In spring, 02:00 jumps to 03:00, so the third
    // sample shows 03:00:00. In autumn, 03:00 summer time falls back to 02:00, so the fourth
    // sample again shows 02:00:00.
    void sampleTimesFollowDaylightSaving_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("start");
        QTest::addColumn<QStringList>("times");
        QTest::newRow("clocks go forward")
            << QDate(2020, 3, 29) << QTime(1, 0)
            << QStringList{"01:00:00", "01:30:00", "03:00:00", "03:30:00"};
        QTest::newRow("clocks go back")
            << QDate(2020, 10, 25) << QTime(1, 30)
            << QStringList{"01:30:00", "02:00:00", "02:30:00", "02:00:00"};
    }
    void sampleTimesFollowDaylightSaving()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, start);
        QFETCH(QStringList, times);
        // berlin lives until the test returns, so every fill and check below runs while it exists.
        const LocalZone berlin("Europe/Berlin");
        TableFixture fixture;
        fixture.Add(17, {1.0, 2.0, 3.0, 4.0}, {}, 1800, QDateTime(date, start));
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        for (int s = 0; s < times.size(); ++s) {
            QCOMPARE(TableFixture::Text(fixture.table, s + 1, 2),
                     date.toString("dd/MM/yyyy") + " " + times.at(s));
            // The elapsed column counts real seconds, s × 1800, whatever the wall clock shows.
            QCOMPARE(TableFixture::Text(fixture.table, s + 1, 1),
                     QString("000 %1").arg(QTime(0, 0).addSecs(s * 1800).toString("hh:mm:ss")));
            // dataRows times stay exactly 1800 s apart in epoch seconds, even where the printed
            // wall-clock time repeats or skips.
            QCOMPARE(table.dataRows.at(s).time.toSecsSinceEpoch(),
                     QDateTime(date, start).toSecsSinceEpoch() + s * 1800);
        }
    }

    void dayCountIsNotWrapped()
    {
        TableFixture fixture;
        // The interval is 400 days plus 61 s, so the second sample's elapsed text keeps the full
        // three-digit day count: "400 00:01:01".
        fixture.Add(17, {1.0, 2.0}, {}, 400 * 86400 + 61);
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        QCOMPARE(TableFixture::Text(fixture.table, 2, 1), QString("400 00:01:01"));
    }

    void sectionSwitchedOff()
    {
        TableFixture fixture;
        fixture.Add(17, {1.0});
        // With dataStatus 0 the data section is left out: no rows are written and dataRows stays
        // empty.
        fixture.app->settings.dataStatus = 0;
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        QCOMPARE(table.FillReport(&fixture.table, {0}), 0);
        QVERIFY(table.dataRows.isEmpty());
        // The logger's samples are still gathered into columns even though no data rows are
        // produced.
        QCOMPARE(table.columns.first().samples.size(), 1);
    }

    void loggerWithoutSamples()
    {
        TableFixture fixture;
        fixture.Add(17, {1.0});
        fixture.Add(17, {});
        // The second logger has no samples; with it selected, FillReport returns 0 rows, although
        // the first logger has one sample.
        fixture.app->settings.dataStatus = 0x0C;
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0, 1});
        QCOMPARE(table.FillReport(&fixture.table, {0, 1}), 0);
    }

    // Modes 0x40, 0x80 and 0x20 are tested for text colour, background colour and plain black.
    // Each is combined with 0x08 in dataStatus below. The Fahrenheit case feeds readings converted
    // from Celsius while the limits set by SetLimits stay as they are.
    void coloursAndBookmarks_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("celsius");
        QTest::newRow("text colour") << 0x40 << true;
        QTest::newRow("background colour") << 0x80 << true;
        QTest::newRow("black") << 0x20 << true;
        QTest::newRow("text colour, Fahrenheit") << 0x40 << false;
    }
    void coloursAndBookmarks()
    {
        QFETCH(int, mode);
        QFETCH(bool, celsius);
        TableFixture fixture;
        fixture.app->settings.modeCelsius = celsius;
        fixture.app->settings.dataStatus = quint16(0x08 | mode);
        auto unit = [celsius](double c) { return celsius ? c : c * 9 / 5 + 32; };
        // With HH 7, H 6, L 1 and LL 0.5, the readings 5, 6, 7, 1, 0.5 and 5.5 land in these
        // states: within limits, H, HH, L, LL, within limits. A reading equal to a limit takes
        // that limit's colour.
        LoggerRecord &record =
            fixture.Add(17, {unit(5), unit(6), unit(7), unit(1), unit(0.5), unit(5.5)});
        SetLimits(record);
        record.bookmarkCount = 2;
        // Both bookmarks point at sample index 5, the sixth sample, which sits in table row 6
        // below the title row. The duplicate must not wrap the text twice.
        record.bookmarks[0] = 5;
        record.bookmarks[1] = 5;
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});

        const SettingsRecord &settings = fixture.app->settings;
        const QList<QColor> expected{Qt::black,
                                     settings.alarmHColor,
                                     settings.alarmHHColor,
                                     settings.alarmLColor,
                                     settings.alarmLLColor,
                                     Qt::black};
        for (int j = 0; j < expected.size(); ++j) {
            // dataRows records the alarm colour in every mode, even where the cell itself is not
            // coloured.
            QCOMPARE(table.dataRows.at(j).colours.first(), expected.at(j));
            const QTableWidgetItem *cell = fixture.table.item(1 + j, 3);
            const bool inLimits = expected.at(j) == QColor(Qt::black);
            if (mode == 0x40) {
                QCOMPARE(cell->foreground().color(), expected.at(j));
                QCOMPARE(cell->foreground().style(), Qt::SolidPattern);
            } else if (mode == 0x80 && !inLimits) {
                QCOMPARE(cell->background().color(), expected.at(j));
                QCOMPARE(cell->foreground().color(), QColor(Qt::white));
            } else {
                QCOMPARE(cell->background().style(), Qt::NoBrush);
                QCOMPARE(cell->foreground().style(), Qt::NoBrush);
            }
        }
        // The bookmarked text is "--> " + value + " <--". In Fahrenheit, 5.5 °C becomes 5.5 × 9/5
        // + 32 = 41.9, which prints as "41.90".
        const QString bookmarked = celsius ? "-->  5.50 <--" : "--> 41.90 <--";
        QCOMPARE(TableFixture::Text(fixture.table, 6, 3), bookmarked);
        QVERIFY(fixture.table.item(6, 3)->font().bold());
        QVERIFY(fixture.table.item(6, 0)->font().bold());
        QVERIFY(fixture.table.item(6, 2)->font().bold());
        // The row before the bookmark stays in a normal font, so only the bookmarked row is bold.
        QVERIFY(!fixture.table.item(5, 3)->font().bold());
    }

    void rawValuesAreMaskedAndNotColoured()
    {
        TableFixture fixture;
        fixture.app->settings.dataStatus = 0x48;
        LoggerRecord &record = fixture.Add(17, {20000, 8.0});
        SetLimits(record);
        // The test sets this image byte to 0x40 so that the values are shown as raw integers
        // without decimals. 20000 (0x4E20) prints as 3616 (0x0E20), keeping its low 12 bits. 8.0
        // prints as "8".
        ImageBytes::SetU8(TableFixture::Image(record), 119, 0x40);
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0});
        table.FillReport(&fixture.table, {0});
        QCOMPARE(TableFixture::Text(fixture.table, 1, 3), QString("3616"));
        QCOMPARE(TableFixture::Text(fixture.table, 2, 3), QString("8"));
        // The masked value 3616 is not compared against the limits, so its colour stays black even
        // though it lies above HH 7.
        QCOMPARE(table.dataRows.at(1).colours.first(), QColor(Qt::black));
    }

    // Logger A samples at 10:00, 10:01 and 10:02; logger B at 10:00:30 and 10:02:00. The rows
    // follow the union of these times in order. A logger with no sample at a row's time shows "  -
    // ". At 10:02 both loggers share one row, so there are 4 data rows plus the title, giving 5.
    void mergeByTime()
    {
        TableFixture fixture;
        fixture.Add(17, {1.0, 2.0, 3.0}, {}, 60, kTen);
        fixture.Add(17, {7.0, 8.0}, {}, 90, kTen.addSecs(30));
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0, 1});
        QCOMPARE(table.FillReport(&fixture.table, {0, 1}), 5);
        QCOMPARE(Columns(fixture.table, 1, 5),
                 (QStringList{"1", "000 00:00:00", "05/03/2020 10:00:00", " 1.00", "  -  "}));
        QCOMPARE(Columns(fixture.table, 2, 5),
                 (QStringList{"2", "000 00:00:30", "05/03/2020 10:00:30", "  -  ", " 7.00"}));
        QCOMPARE(Columns(fixture.table, 3, 5),
                 (QStringList{"3", "000 00:01:00", "05/03/2020 10:01:00", " 2.00", "  -  "}));
        QCOMPARE(Columns(fixture.table, 4, 5),
                 (QStringList{"4", "000 00:02:00", "05/03/2020 10:02:00", " 3.00", " 8.00"}));
        QCOMPARE(fixture.table.rowCount(), 5);
    }

    void mergeByRecordNumber()
    {
        TableFixture fixture;
        // Adding 0x10 aligns the loggers by sample index instead of time. The Time column is left
        // empty, and the row count follows the longer logger: 3 rows plus the title, giving 4.
        fixture.app->settings.dataStatus = 0x18;
        fixture.Add(17, {1.0, 2.0, 3.0}, {}, 60, kTen);
        fixture.Add(17, {7.0, 8.0}, {}, 90, kTen.addSecs(30));
        CTable &table = fixture.view;
        table.FillHeader(&fixture.table, {0, 1});
        QCOMPARE(table.FillReport(&fixture.table, {0, 1}), 4);
        QCOMPARE(Columns(fixture.table, 1, 5),
                 (QStringList{"1", "000 00:00:00", "", " 1.00", " 7.00"}));
        // The elapsed texts step by 90 s, logger B's interval: 00:01:30 and then 00:03:00.
        QCOMPARE(Columns(fixture.table, 2, 5),
                 (QStringList{"2", "000 00:01:30", "", " 2.00", " 8.00"}));
        QCOMPARE(Columns(fixture.table, 3, 5),
                 (QStringList{"3", "000 00:03:00", "", " 3.00", "  -  "}));
        // dataRows times still step by 60 s from logger A's start.
        QCOMPARE(table.dataRows.at(1).time, kTen.addSecs(60));
        QCOMPARE(table.dataRows.at(2).time, kTen.addSecs(120));
    }
};

TALVERIN_TEST(DataRowsTest)
#include "DataRowsTest.moc"
