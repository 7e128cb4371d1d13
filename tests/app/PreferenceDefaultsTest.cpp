/*
 * Checks what PreferenceDefaults writes into a SettingsRecord: SetTheme's colours and widths for
 * each theme, the fields SetDefaults resets and the ones it leaves alone, SetLogPdfDefaults'
 * report graph values, and ColorText's rendering. Each test builds a fresh record and seeds fields
 * with values no default uses. It then calls one function and compares, so a seeded value that
 * survives shows a field the function did not write.
 */
#include "common/TestRegistry.h"

#include "app/PreferenceDefaults.h"
#include "app/SettingsRecord.h"

#include <QTest>

namespace {

using Colors = QList<QColor>;

// The five colours a theme sets, in the order the themes_data rows list them.
Colors ThemeColors(const SettingsRecord &s)
{
    return {s.backgroundColor, s.curveColor, s.curveColor2, s.textColor, s.gridColor};
}

Colors AlarmColors(const SettingsRecord &s)
{
    return {s.alarmHHColor, s.alarmHColor, s.alarmLColor, s.alarmLLColor};
}

// Alarm widths from HH down to LL, then grid width, text size and the two curve widths, matching
// kThemeWidths element by element.
QList<int> ThemeWidths(const SettingsRecord &s)
{
    return {s.alarmWidthHH, s.alarmWidthH, s.alarmWidthL, s.alarmWidthLL,
            s.gridWidth,    s.textSize,    s.curveWidth,  s.curveWidth2};
}

// Alarm colours every theme sets, theme 0 included, from HH to LL. The report graph's alarm
// colours are expected to be the same four.
const Colors kAlarmColors{QColor(255, 0, 0), QColor(255, 102, 102), QColor(102, 102, 255),
                          QColor(0, 0, 255)};
// Widths every theme sets; the text size of 12 replaces the 30 seeded in themes.
const QList<int> kThemeWidths{3, 2, 2, 3, 1, 12, 3, 3};

} // namespace

class PreferenceDefaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void themes_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<Colors>("colors");
        const QColor custom(1, 2, 3);
        // Theme 0 leaves the five theme colours as seeded, yet still sets the alarm colours and
        // widths.
        QTest::newRow("custom keeps colours")
            << 0 << Colors{custom, custom, custom, custom, custom};
        QTest::newRow("White") << 1
                               << Colors{QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 180, 0),
                                         QColor(0, 0, 0), QColor(230, 230, 230)};
        QTest::newRow("Grey") << 2
                              << Colors{QColor(230, 230, 230), QColor(0, 0, 0), QColor(0, 180, 0),
                                        QColor(0, 0, 0), QColor(204, 204, 204)};
        QTest::newRow("Dark") << 3
                              << Colors{QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 180, 0),
                                        QColor(200, 200, 200), QColor(76, 76, 76)};
    }
    void themes()
    {
        QFETCH(int, theme);
        QFETCH(Colors, colors);
        SettingsRecord s;
        s.backgroundColor = s.curveColor = s.curveColor2 = s.textColor = s.gridColor =
            QColor(1, 2, 3);
        // Alarm H and text size get seeded values of their own, so the comparisons prove SetTheme
        // overwrites them in every theme.
        s.alarmHColor = QColor(9, 9, 9);
        s.textSize = 30;
        PreferenceDefaults::SetTheme(&s, theme);
        QCOMPARE(s.currentGraphTheme, theme);
        QCOMPARE(ThemeColors(s), colors);
        QCOMPARE(AlarmColors(s), kAlarmColors);
        QCOMPARE(ThemeWidths(s), kThemeWidths);
    }

    void defaultsOfAFreshRecord()
    {
        // Fields set before SetDefaults fall into two groups. The path, zone, delay, legend
        // description and mode are expected back unchanged. The calibration values, merge path and
        // sound flag are expected cleared.
        SettingsRecord s;
        s.HomePath = "/out";
        s.timeZone = "Europe/Oslo";
        s.startButtonDelay = 4;
        s.showLegendDescription = true;
        s.modeUAEnable = 1;
        s.cal.calNbPoint = 5;
        s.cal.calRef[31] = 1.5;
        s.cal.calLogg[0] = 2.5;
        s.calMergePathHum = "/merge";
        s.flagSoundEnable = true;
        PreferenceDefaults::SetDefaults(&s);

        QCOMPARE(s.modeCelsius, true);
        QCOMPARE(s.automtion, quint16(0x0001));
        QCOMPARE(s.autoSetTab, 1);
        QCOMPARE(s.alarmStyle, 1);
        QVERIFY(!s.zoomFitToScreen && !s.showStatistics && s.showLegends);
        // SetDefaults applies theme 1, so the background is White's.
        QCOMPARE(s.currentGraphTheme, 1);
        QCOMPARE(s.backgroundColor, QColor(255, 255, 255));
        QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
        QCOMPARE(s.pdfstatus, quint16(0x0001));
        QCOMPARE(s.dataStatus, quint16(0x008F));
        QCOMPARE(s.mktActivationEvergy, 83.1447);
        QCOMPARE(s.subFolder, quint8(0));
        QCOMPARE(s.cal.calNbPoint, 0);
        QCOMPARE(s.cal.calRef[31], 0.0);
        QCOMPARE(s.cal.calLogg[0], 0.0);
        QVERIFY(s.calMergePathHum.isEmpty());
        QVERIFY(!s.flagSoundEnable);
        QCOMPARE(s.language, 3);
        QCOMPARE(s.csvSepIndex, 1);
        QCOMPARE(s.csvDecIndex, 0);

        QCOMPARE(s.HomePath, QString("/out"));
        QCOMPARE(s.timeZone, QString("Europe/Oslo"));
        QCOMPARE(s.startButtonDelay, 4);
        QVERIFY(s.showLegendDescription);
        QCOMPARE(s.modeUAEnable, 1);
    }

    void defaultsKeepUnrelatedStatusBits_data()
    {
        QTest::addColumn<int>("pdfBefore");
        QTest::addColumn<int>("pdfAfter");
        QTest::addColumn<int>("dataBefore");
        QTest::addColumn<int>("dataAfter");
        // dataStatus gains 0x008F over what it held: 0x0010 | 0x008F = 0x009F and 0x0020 | 0x008F
        // = 0x00AF. pdfstatus gets bit 0 set and bit 1 cleared while higher bits stay: 0x0002
        // becomes 0x0001, and 0x0104 becomes 0x0105.
        QTest::newRow("sync bit kept") << 0x0002 << 0x0001 << 0x0010 << 0x009F;
        QTest::newRow("black data colours") << 0x0104 << 0x0105 << 0x0020 << 0x00AF;
    }
    void defaultsKeepUnrelatedStatusBits()
    {
        QFETCH(int, pdfBefore);
        QFETCH(int, pdfAfter);
        QFETCH(int, dataBefore);
        QFETCH(int, dataAfter);
        SettingsRecord s;
        s.pdfstatus = quint16(pdfBefore);
        s.dataStatus = quint16(dataBefore);
        PreferenceDefaults::SetDefaults(&s);
        QCOMPARE(int(s.pdfstatus), pdfAfter);
        QCOMPARE(int(s.dataStatus), dataAfter);
    }

    void reportGraphDefaults()
    {
        SettingsRecord s;
        PreferenceDefaults::SetLogPdfDefaults(&s);
        QCOMPARE(s.curveLogPdfWidth, 2);
        QCOMPARE(s.curveLog2PdfWidth, 2);
        QCOMPARE(s.curveLogPdfColor, QColor(127, 0, 127));
        QCOMPARE(s.curveLog2PdfColor, QColor(0, 180, 0));
        QCOMPARE((Colors{s.logPdfAlarmColorHH, s.logPdfAlarmColorH, s.logPdfAlarmColorL,
                         s.logPdfAlarmColorLL}),
                 kAlarmColors);
        QCOMPARE((QList<int>{s.logPdfAlarmWidthHH, s.logPdfAlarmWidthH, s.logPdfAlarmWidthL,
                             s.logPdfAlarmWidthLL}),
                 (QList<int>{1, 1, 1, 1}));
    }

    void colorText_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<QString>("text");
        // Components are written as decimal numbers joined by commas, red first, with no spaces.
        QTest::newRow("red") << QColor(255, 0, 0) << "255,0,0";
        QTest::newRow("high alarm") << QColor(255, 102, 102) << "255,102,102";
        QTest::newRow("green curve") << QColor(0, 180, 0) << "0,180,0";
    }
    void colorText()
    {
        QFETCH(QColor, color);
        QFETCH(QString, text);
        QCOMPARE(PreferenceDefaults::ColorText(color), text);
    }
};

TALVERIN_TEST(PreferenceDefaultsTest)
#include "PreferenceDefaultsTest.moc"
