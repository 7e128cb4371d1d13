#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "mainwindow/PluggedLogger.h"

#include "dialogs/CSettings.h"
#include "loggers/ReportGraph.h"
#include "report/RecordGraphInfo.h"
#include "ui_MainWindow.h"

#include <QSpinBox>
#include <QTest>
#include <algorithm>

namespace {

// A temperature word of a Tak or oTub data file: 14-bit two's complement hundredths of a degree.
quint16 TakWord(int hundredths)
{
    return quint16(hundredths) & 0x3FFF;
}

// A data file of the family recording the temperatures (hundredths of a degree Celsius) and,
// where given, the humidities (hundredths of a percent), one a minute, as its volume holds it:
// the model code (byte 1), the record layout (byte 11: 0x04 with humidity), the interval (u32 at
// 12), the start (48), the sample word count (u16 at 64), the temperature sensor's range (i16
// whole degrees at 74 and 76), each channel block's lowest and highest reading (+14 and +18 of
// the block: 64, an oTub's second 244), a TakMu's capacity (u16 words at 66), the humidity sensor's
// (0 to 100 %RH at +10 and +12 of the humidity block: 144 on a TakMu, 508 on a TakLcdMu), the
// device name and serial. An oTub's second sensor records the same temperatures.
QByteArray RangeLoggerFile(quint16 model, const QByteArray &serial, const QList<int> &temperatures,
                           const QList<int> &humidities = {})
{
    const bool oTub = model == 33;
    const int imageSize = model == 17 ? 512 : model == 18 ? 876 : model == 16 ? 764 : 796;
    VxlBuilder file(imageSize, model == 17 ? 512 : 1024);
    file.U8(1, quint8(model)).U8(2, 0x01).U8(3, 0x14).U32(12, 60).Time(48, kLoggerFileStart);
    file.U8(11, humidities.isEmpty() ? 0x01 : 0x04);
    if (model == 16)
        file.U16(66, 12792);
    file.U16(74, quint16(-40)).U16(76, 80);
    const int deviceName = model == 16 ? 244 : oTub ? 444 : 164;
    file.Text(deviceName, "Range").Text(deviceName + 17, serial);
    QList<quint16> words;
    for (int i = 0; i < temperatures.size(); ++i) {
        words << TakWord(temperatures.at(i));
        if (oTub)
            words << TakWord(temperatures.at(i));
        if (!humidities.isEmpty())
            words << quint16(humidities.at(i));
    }
    // Each channel block's lowest and highest reading (i16 hundredths at +14 and +18).
    const auto extremes = [&file](int block, const QList<int> &values) {
        file.U16(block + 14, quint16(*std::min_element(values.begin(), values.end())));
        file.U16(block + 18, quint16(*std::max_element(values.begin(), values.end())));
    };
    extremes(64, temperatures);
    if (oTub)
        extremes(244, temperatures);
    if (!humidities.isEmpty()) {
        const int humidityBlock = model == 16 ? 144 : 508;
        file.U16(humidityBlock + 10, 0).U16(humidityBlock + 12, 100);
        extremes(humidityBlock, humidities);
    }
    file.U16(64, quint16(oTub ? temperatures.size() : words.size()));
    file.Words(words, !oTub);
    return file.Bytes();
}

// The volume label of a logger of the family.
QString LabelOf(quint16 model)
{
    return model == 17 ? "TakLcd" : model == 18 ? "TakLcdMu" : model == 16 ? "TakMu" : "oTub";
}

QList<int> Steady(int count, int hundredths)
{
    return QVector<int>(count, hundredths).toList();
}

// What a record's report ranges hold.
QVariantList RangesOf(LoggerRecord &record)
{
    QVariantList ranges;
    VisitVxlModel(record, [&](auto &range) {
        ranges << range.pdfRange1Set << range.pdfRange2Set << range.pdfRangeMaxY1
               << range.pdfRangeMinY1 << range.pdfRangeMaxY2 << range.pdfRangeMinY2
               << range.pdfRangeStartX1 << range.pdfRangeEndX1 << range.pdfRangeStartX2
               << range.pdfRangeEndX2;
    });
    return ranges;
}

} // namespace

// The report range boxes of the preferences, opened through the window for a logger whose report
// scale lies beyond what the boxes take (a freezer's top below 1, a hot recording's bottom above
// 99 degF, a top past the sensor's high, a dry recording's bottom below 0 %RH), with a second
// logger plugged: each box shows the bound the report takes. A value beyond the box's limits is
// never taken, typed or stepped; one within them is, and stays as typed when the preferences are
// opened again, the report taking it; opened and closed untouched, they store nothing new.
class SettingsRangeBoxTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PluggedLogger> bench;
    TableRows rows;
    SettingsRecord start;

    // The box is given the keys of text, from an emptied box.
    static void Type(QSpinBox *box, const QString &text)
    {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }
    // The same, and the box left for the next one.
    static void TypeInto(QSpinBox *box, const QString &text)
    {
        Type(box, text);
        QTest::keyClick(box, Qt::Key_Tab);
    }

    // Opens the preferences through the window's action, runs edit in them, and closes them as a
    // user does, with Escape.
    void InPreferences(const std::function<void(CSettings *)> &edit)
    {
        DialogAnswerer answerer;
        answerer.Next<CSettings>([&](CSettings *dialog) {
            dialog->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            edit(dialog);
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        bench->ui->m_actionPreferences->trigger();
        QCOMPARE(answerer.Pending(), 0);
        QVERIFY(answerer.texts.isEmpty());
    }

private slots:
    void cleanupTestCase() { bench.reset(); }

    void eachBoxShowsWhatTheReportTakes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("celsius");
        // The box whose bound, the report's, lies beyond what it takes, and keys it never takes;
        // then the box given keys it takes ("down": the key Down) and the value they leave; the
        // report's frame from that value and the other bound of the graph.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("shown");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("takenBox");
        QTest::addColumn<QString>("taken");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QList<int>>("frame");
        const QString maxY1 = "m_spinBoxPdfRangeMaxY1";
        const QString minY1 = "m_spinBoxPdfRangeMinY1";
        const QString maxY2 = "m_spinBoxPdfRangeMaxY2";
        const QString minY2 = "m_spinBoxPdfRangeMinY2";
        const QList<int> freezer{-2872, -2500, -2235};
        // -28.72..-22.35 degC: -29..-22 (a TakMu's top rounds away from zero: -23) in steps of 1,
        // -31..-19 (-32..-20) about the centre. The top typed 5 frames -31..5 in steps of 3 from
        // -12: -30..6 (-32..5 in steps of 4: -36..12); the bottom typed -25 frames -25..-19, the
        // top kept below 1: -28..-16.
        QTest::newRow("TakLcd freezer")
            << RangeLoggerFile(17, "RB000017", freezer) << true << maxY1 << -19 << "-15" << maxY1
            << "5" << 5 << QList<int>{-30, 6, 3};
        QTest::newRow("oTub freezer")
            << RangeLoggerFile(33, "RB000033", freezer) << true << maxY1 << -19 << "0" << minY1
            << "-25" << -25 << QList<int>{-28, -16, 1};
        QTest::newRow("TakMu freezer")
            << RangeLoggerFile(16, "RB000016", freezer) << true << maxY1 << -20 << "-1" << maxY1
            << "5" << 5 << QList<int>{-36, 12, 4};
        // 40..45 degC are 104..113 degF: 102..114 in steps of 1. The top typed 120 frames
        // 102..120, the bottom kept above 99: in steps of 2 from 110, 98..122.
        QTest::newRow("TakLcdMu hot in degF")
            << RangeLoggerFile(18, "RB000018", {4000, 4250, 4500}) << false << minY1 << 102 << ""
            << maxY1 << "120" << 120 << QList<int>{98, 122, 2};
        // 75..80 degC: 71..83, past the sensor's 80. The top stepped down takes 80, the nearest
        // it takes: 71..80 frames 69..81.
        QTest::newRow("TakLcd at the sensor's high")
            << RangeLoggerFile(17, "RB000117", {7500, 7800, 8000}) << true << maxY1 << 83 << "0"
            << maxY1 << "down" << 80 << QList<int>{69, 81, 1};
        // 0..4 %RH: -3..7 in steps of 1, below 0 %RH. The bottom typed 2 frames 2..7: -1..9; the
        // top typed 9 frames -3..9, the bottom kept below 0: in steps of 2 from 2, -8..12.
        QTest::newRow("TakMu dry")
            << RangeLoggerFile(16, "RB000116", Steady(3, 2000), {0, 200, 400}) << true << minY2
            << -3 << "-2" << minY2 << "2" << 2 << QList<int>{-1, 9, 1};
        QTest::newRow("TakLcdMu dry")
            << RangeLoggerFile(18, "RB000118", Steady(3, 2000), {0, 200, 400}) << true << minY2
            << -3 << "-2" << maxY2 << "9" << 9 << QList<int>{-8, 12, 2};
    }
    void eachBoxShowsWhatTheReportTakes()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, celsius);
        QFETCH(QString, box);
        QFETCH(int, shown);
        QFETCH(QString, refused);
        QFETCH(QString, takenBox);
        QFETCH(QString, taken);
        QFETCH(int, kept);
        QFETCH(QList<int>, frame);
        const quint16 model = quint8(file.at(1));
        if (!rows.LaterRow()) {
            bench = std::make_unique<PluggedLogger>(LabelOf(model), OnVolume(file));
            start = PartsOf(bench->window).mainApp->settings;
        } else {
            bench->PlugForLaterRow(LabelOf(model), OnVolume(file), start);
        }
        CMainApp &app = *PartsOf(bench->window).mainApp;
        // A second logger, of another family, read after it and shown no more.
        const quint16 other = model == 33 ? 17 : 33;
        bench->volumes.Plug(LabelOf(other), "LOG.VXL", OnVolume(LoggerFile(other, "RB000002")));
        app.Timer1Sec();
        bench->window.Timer();
        QCOMPARE(app.loggers.size(), 2);
        bench->window.UpdateDeviceTree(0);
        app.settings.modeCelsius = celsius;
        for (LoggerRecord &record : app.loggers)
            MakeRecordWhole(record);
        const RecordKey key = RecordKey::Of(app.loggers.first());
        const QVariantList second = RangesOf(app.loggers.last());
        const int graph = box.endsWith('1') ? 1 : 2;
        const auto bound = [&](const ReportGraph &scale, const QString &of) {
            return of.contains("Max") ? scale.graphMax : scale.graphMin;
        };
        const ReportGraph *scale = ReportScaleOf(*app.FindRecord(key), graph);
        QVERIFY(scale != nullptr);
        QCOMPARE(bound(*scale, box), shown);

        InPreferences([&](CSettings *dialog) {
            auto *spin = dialog->findChild<QSpinBox *>(box);
            QCOMPARE(spin->value(), shown);
            // Keys of a value it does not take stay as typed, not taken, until the box is left.
            if (!refused.isEmpty()) {
                Type(spin, refused);
                QCOMPARE(spin->text(), refused);
                QCOMPARE(spin->value(), shown);
                QTest::keyClick(spin, Qt::Key_Tab);
                QCOMPARE(spin->text(), QString::number(shown));
            }
            // A step away from the values the box takes does nothing.
            QTest::keyClick(spin, shown < 1 ? Qt::Key_Down : Qt::Key_Up);
            QCOMPARE(spin->value(), shown);
            VisitVxlModel(*app.FindRecord(key), [&](auto &range) {
                QVERIFY(!(graph == 1 ? range.pdfRange1Set : range.pdfRange2Set));
            });
            auto *takes = dialog->findChild<QSpinBox *>(takenBox);
            if (taken == "down")
                QTest::keyClick(takes, Qt::Key_Down);
            else
                TypeInto(takes, taken);
            QCOMPARE(takes->value(), kept);
        });
        VisitVxlModel(*app.FindRecord(key), [&](auto &range) {
            QVERIFY(graph == 1 ? range.pdfRange1Set : range.pdfRange2Set);
            QCOMPARE(range.ShownBound(graph, takenBox.contains("Max"), celsius), kept);
        });
        scale = ReportScaleOf(*app.FindRecord(key), graph);
        QCOMPARE((QList<int>{scale->graphMin, scale->graphMax, scale->graphStep}), frame);

        // Opened again and closed untouched: each box shows the bound the report took.
        const QVariantList ranges = RangesOf(*app.FindRecord(key));
        InPreferences([&](CSettings *dialog) {
            QCOMPARE(dialog->findChild<QSpinBox *>(takenBox)->value(), kept);
            if (takenBox != box)
                QCOMPARE(dialog->findChild<QSpinBox *>(box)->value(), shown);
        });
        QCOMPARE(RangesOf(*app.FindRecord(key)), ranges);
        QCOMPARE(RangesOf(app.loggers.last()), second);
    }
};

TALVERIN_TEST(SettingsRangeBoxTest)
#include "SettingsRangeBoxTest.moc"
