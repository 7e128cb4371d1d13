/*
 * Checks how CTable::FillStatistics fills the statistics table: one row per selected logger, with
 * the serial first, then temperature maximum, minimum, average and MKT, then humidity maximum,
 * minimum and average. With one logger, the maximum, minimum and average come from the record's
 * range indices and range average and print without a plus sign, while the MKT comes from the
 * image. With several loggers, every figure comes from the image's whole-recording statistics and
 * carries a sign. Other tests cover Fahrenheit, rounding to zero, empty ranges, a logger without
 * an image, the setting that switches the table off, the height cap and sideways scrolling.
 */
#include "common/TestRegistry.h"
#include "views/TableFixture.h"

#include "views/CTable.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QTest>

namespace {

// A logger whose range statistics point at its samples and whose image holds
// whole-recording statistics.
LoggerRecord &AddLogger(TableFixture &fixture, quint16 model, bool humidity)
{
    // Every logger gets the same samples, so a single-logger row reads 5.25, -3.25 and 1.00, and
    // with humidity 45.00, 9.50 and 31.50.
    LoggerRecord &record = fixture.Add(model, {5.25, -3.25, 1.0},
                                       humidity ? QList<double>{40.0, 9.5, 45.0} : QList<double>{});
    // The indices point into the samples: index 0 is the 5.25 maximum and index 1 is the -3.25
    // minimum.
    record.rangeMaxIndex1 = 0;
    record.rangeMinIndex1 = 1;
    record.rangeAvg1 = 1.0;
    if (humidity) {
        record.rangeMaxIndex2 = 2;
        record.rangeMinIndex2 = 1;
        record.rangeAvg2 = 31.5;
    }
    // The whole-recording figures are in hundredths: -500, 100, 600 and 150 read as -5.00, +1.00,
    // +6.00 and +1.50 once several loggers share the table.
    QByteArray &image = TableFixture::Image(record);
    ImageBytes::SetU16(image, 78, quint16(-500));
    ImageBytes::SetU16(image, 80, 100);
    ImageBytes::SetU16(image, 82, 600);
    ImageBytes::SetU16(image, 84, 150);
    // The humidity words 900, 2000 and 4600 read as +9.00, +20.00 and +46.00 in a several-loggers
    // row. They are written for temperature-only loggers too, whose humidity cells still stay
    // empty.
    ImageBytes::SetU16(image, 508 + 14, 900);
    ImageBytes::SetU16(image, 508 + 16, 2000);
    ImageBytes::SetU16(image, 508 + 18, 4600);
    return record;
}

QStringList Row(const QTableWidget &table, int row)
{
    return TableFixture::RowTexts(table, row);
}

} // namespace

class StatisticsTableTest : public QObject
{
    Q_OBJECT

private slots:
    void oneLoggerShowsTheRange()
    {
        TableFixture fixture;
        AddLogger(fixture, 17, false);
        // The selection holds indices into the fixture's loggers.
        fixture.view.FillStatistics(&fixture.table, {0});
        QCOMPARE(TableFixture::Header(fixture.table),
                 (QStringList{"#", "Max.T.°C", "Min.T.°C", "Avg.T.°C", "MKT°C", "Max.H.%",
                              "Min.H.%", "Avg.H.%"}));
        // The MKT +1.50 comes from the image's 150 hundredths even for a single logger, while the
        // three cells before it come from the range.
        QCOMPARE(Row(fixture.table, 0),
                 (QStringList{"LS000001", "5.25", "-3.25", "1.00", "+1.50", "", "", ""}));
        QVERIFY(fixture.table.item(0, 1)->font().bold());
        // One row stays within the 128-pixel height cap checked further down.
        QVERIFY(fixture.table.height() <= 128);
    }

    void oneHumidityLogger()
    {
        TableFixture fixture;
        AddLogger(fixture, 18, true);
        fixture.view.FillStatistics(&fixture.table, {0});
        QCOMPARE(Row(fixture.table, 0), (QStringList{"LS000001", "5.25", "-3.25", "1.00", "+1.50",
                                                     "45.00", "9.50", "31.50"}));
    }

    void severalLoggersKeepTheirOwnCells()
    {
        TableFixture fixture;
        AddLogger(fixture, 17, false);
        AddLogger(fixture, 18, true);
        // With two loggers selected, both rows switch from the range figures to the signed image
        // figures.
        fixture.view.FillStatistics(&fixture.table, {0, 1});
        QCOMPARE(fixture.table.rowCount(), 2);
        QCOMPARE(Row(fixture.table, 0),
                 (QStringList{"LS000001", "+6.00", "-5.00", "+1.00", "+1.50", "", "", ""}));
        QCOMPARE(Row(fixture.table, 1), (QStringList{"LS000002", "+6.00", "-5.00", "+1.00", "+1.50",
                                                     "+46.00", "+9.00", "+20.00"}));
    }

    void fahrenheit()
    {
        TableFixture fixture;
        fixture.app->settings.modeCelsius = false;
        AddLogger(fixture, 17, false);
        AddLogger(fixture, 17, false);
        CTable &table = fixture.view;
        // The header goes into the fixture's table while the statistics go into a separate widget,
        // so the °F label checked below is set by FillStatistics itself.
        table.FillHeader(&fixture.table, {0, 1});
        QTableWidget statistics;
        table.FillStatistics(&statistics, {0, 1});
        QCOMPARE(TableFixture::Header(statistics).at(1), QString("Max.T.°F"));
        // 600 hundredths is 6.00 °C, and 6.00 × 1.8 + 32 gives +42.80 °F.
        QCOMPARE(TableFixture::Text(statistics, 0, 1), QString("+42.80"));
    }

    // An average of -0.004 and a whole trip's -17.78 °C in Fahrenheit read 0.00, without a sign.
    void figuresRoundedToZeroHaveNoSign()
    {
        TableFixture fixture;
        fixture.app->settings.modeCelsius = false;
        LoggerRecord &one = AddLogger(fixture, 18, true);
        // The range points at 0.004 and -0.004, and the average is -0.004; each prints as 0.00,
        // with no minus sign.
        one.channelValues[0] = {0.004, -0.004, -0.012};
        one.channelValues[1] = {40.0, -0.001, 45.0};
        one.rangeAvg1 = -0.004;
        one.rangeAvg2 = -0.0049;
        // The average, -17.78 °C, stored in hundredths.
        ImageBytes::SetU16(TableFixture::Image(one), 80, quint16(-1778));
        fixture.view.FillStatistics(&fixture.table, {0});
        // The MKT of 150 hundredths, 1.50 °C, becomes 1.50 × 1.8 + 32 = +34.70 °F. The humidity
        // minimum of -0.001 and average of -0.0049 also read 0.00.
        QCOMPARE(Row(fixture.table, 0), (QStringList{"LS000001", "0.00", "0.00", "0.00", "+34.70",
                                                     "45.00", "0.00", "0.00"}));
        // A second logger switches the row to image figures: -17.78 × 1.8 + 32 = -0.004 °F, which
        // is shown as +0.00.
        AddLogger(fixture, 17, false);
        fixture.view.FillStatistics(&fixture.table, {0, 1});
        QCOMPARE(TableFixture::Text(fixture.table, 0, 3), QString("+0.00"));
    }

    void emptyRangeLeavesCellsEmpty()
    {
        TableFixture fixture;
        LoggerRecord &record = AddLogger(fixture, 17, false);
        // With both indices at -1, the maximum, minimum and average cells stay empty although
        // rangeAvg1 is still set; the MKT from the image is still shown.
        record.rangeMaxIndex1 = -1;
        record.rangeMinIndex1 = -1;
        fixture.view.FillStatistics(&fixture.table, {0});
        QCOMPARE(Row(fixture.table, 0), (QStringList{"LS000001", "", "", "", "+1.50", "", "", ""}));
    }

    void torLoggerHasEmptyValues()
    {
        TableFixture fixture;
        // For model 32 the fixture writes nothing into an image, so this logger has no figures at
        // all.
        fixture.Add(32, {}).serial = "TOR00001";
        AddLogger(fixture, 17, false);
        fixture.view.FillStatistics(&fixture.table, {0, 1});
        QCOMPARE(Row(fixture.table, 0), (QStringList{"TOR00001", "", "", "", "", "", "", ""}));
        // The second logger still fills its own row from its own image.
        QCOMPARE(TableFixture::Text(fixture.table, 1, 1), QString("+6.00"));
    }

    void switchedOffKeepsTheTable()
    {
        TableFixture fixture;
        AddLogger(fixture, 17, false);
        fixture.app->settings.showStatisticsTable = false;
        fixture.table.setColumnCount(2);
        // With showStatisticsTable off the widget is left as it was, so the two columns set
        // beforehand remain.
        fixture.view.FillStatistics(&fixture.table, {0});
        QCOMPARE(fixture.table.columnCount(), 2);
    }

    void heightStopsAt128()
    {
        TableFixture fixture;
        QList<int> selection;
        for (int i = 0; i < 12; ++i) {
            AddLogger(fixture, 17, false);
            selection << i;
        }
        fixture.view.FillStatistics(&fixture.table, selection);
        QCOMPARE(fixture.table.rowCount(), 12);
        // All 12 rows are present, yet the height is held at 128.
        QCOMPARE(fixture.table.height(), 128);
    }

    // In a box narrower than its columns the table scrolls sideways inside itself, its row in
    // sight above the scroll bar, and never widens the box; with room it shows every column
    // without a scroll bar.
    void narrowBoxScrollsTheTableInside()
    {
        TableFixture fixture;
        AddLogger(fixture, 18, true);
        QWidget box;
        auto *layout = new QHBoxLayout(&box);
        // Stretches on both sides let the layout give the table less than its columns' width
        // instead of widening the box to fit it.
        layout->addStretch();
        layout->addWidget(&fixture.table);
        layout->addStretch();
        fixture.view.FillStatistics(&fixture.table, {0});
        box.show();
        // Sizes and scroll bars only settle once the window is shown and exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QTableWidget &table = fixture.table;
        const QScrollBar *sideways = table.horizontalScrollBar();
        // The sum of the column widths is the viewport width needed to show every column without
        // scrolling.
        int columns = 0;
        for (int column = 0; column < table.columnCount(); ++column)
            columns += table.columnWidth(column);

        box.resize(1400, 200);
        // QTRY_ retries the check because the resize is laid out later, in the event loop.
        QTRY_COMPARE(table.viewport()->width(), columns);
        QCOMPARE(sideways->maximum(), 0);
        // The height without a scroll bar, kept to compare with the narrow case.
        const int wideHeight = table.height();

        box.resize(400, 200);
        QTRY_VERIFY(sideways->maximum() > 0);
        // A minimum size hint below 400 shows that the table does not force its full width onto
        // the box.
        QVERIFY(box.minimumSizeHint().width() < 400);
        QVERIFY(table.width() <= 400);
        QTRY_VERIFY(sideways->isVisible());
        // The table grows by exactly the scroll bar's height, so its row is not covered by the
        // bar.
        QTRY_COMPARE(table.height(), wideHeight + sideways->height());
        const QRect row = table.visualItemRect(table.item(0, 0));
        QVERIFY2(table.viewport()->rect().contains(row),
                 qPrintable(QString("row %1..%2 in a view of %3")
                                .arg(row.top())
                                .arg(row.bottom())
                                .arg(table.viewport()->height())));
        // Its last column is reached by scrolling.
        table.scrollToItem(table.item(0, table.columnCount() - 1));
        QVERIFY(table.viewport()->rect().contains(
            table.visualItemRect(table.item(0, table.columnCount() - 1))));
        // The table is a fixture member, and the box, declared later, is destroyed first and would
        // delete its QObject children. Taking the table out of the layout and unparenting it
        // prevents the box from deleting an object the fixture owns.
        layout->removeWidget(&table);
        table.setParent(nullptr);
    }
};

// The Q_OBJECT class is declared in this .cpp, so the moc output included next must be compiled
// with it.
TALVERIN_TEST(StatisticsTableTest)
#include "StatisticsTableTest.moc"
