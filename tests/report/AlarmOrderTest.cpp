#include "common/AlarmLevels.h"
#include "common/TestRegistry.h"
#include "common/VxlBuilder.h"

#include "report/AlarmOrder.h"

#include <QLocale>
#include <QTest>

// The one rule for the alarm levels of a configuration written, on images laid out as the
// families document them: on every channel the logger keeps alarms for, the levels ticked stand
// each above the next one ticked below it; the refusal names the channel as the alarm pages do,
// the two levels and their values as the tab shows them. Channels the tab does not let the user
// edit are the unit's own, never refused.
class AlarmOrderTest : public QObject
{
    Q_OBJECT

    // A family's configuration image: its size, the model code at byte 1, the layout byte at 11
    // and the device name where the family keeps it (164 TakLcd and TakLcdMu, 244 TakMu, 444
    // oTub).
    static QByteArray Image(int model, quint8 layout, const QByteArray &deviceName)
    {
        const int size = model == 17 ? 512 : model == 18 ? 876 : model == 16 ? 764 : 796;
        const int name = model == 16 ? 244 : model == 33 ? 444 : 164;
        return VxlBuilder(size, size)
            .U8(1, quint8(model))
            .U8(11, layout)
            .Text(name, deviceName)
            .Bytes();
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void cleanupTestCase() { QLocale::setDefault(QLocale::system()); }

    void firstBreakIsNamed_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<QByteArray>("deviceName");
        QTest::addColumn<int>("block");
        QTest::addColumn<AlarmLevels>("levels");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QString>("refusal");
        const AlarmLevels inOrder{{3200, 3000, 200, -100}};
        const QString outOfOrder = "the alarm levels of %1 are out of order: %2 must be above %3";
        for (const int model : {17, 18, 16, 33}) {
            const QByteArray name = model == 33 ? "oTub" : "Logger";
            QTest::addRow("%d, in order", model)
                << model << quint8(0x01) << name << AlarmLevels::temperatureBlock << inOrder << true
                << QString();
            QTest::addRow("%d, Extra high typed below High", model)
                << model << quint8(0x01) << name << AlarmLevels::temperatureBlock
                << AlarmLevels{{1000, 3000, 200, -100}} << true
                << outOfOrder.arg("Int. Temp.", "Extra high (10.0 °C)", "High (30.0 °C)");
        }
        QTest::newRow("Extra high onto High")
            << 17 << quint8(0x01) << QByteArray("TakLcd") << AlarmLevels::temperatureBlock
            << AlarmLevels{{3000, 3000, 200, -100}} << true
            << outOfOrder.arg("Int. Temp.", "Extra high (30.0 °C)", "High (30.0 °C)");
        QTest::newRow("Low above High")
            << 17 << quint8(0x01) << QByteArray("TakLcd") << AlarmLevels::temperatureBlock
            << AlarmLevels{{3200, 800, 1250, -100}} << true
            << outOfOrder.arg("Int. Temp.", "High (8.0 °C)", "Low (12.5 °C)");
        QTest::newRow("Extra low onto Low, below zero")
            << 17 << quint8(0x01) << QByteArray("TakLcd") << AlarmLevels::temperatureBlock
            << AlarmLevels{{3200, 3000, -570, -570}} << true
            << outOfOrder.arg("Int. Temp.", "Low (-5.7 °C)", "Extra low (-5.7 °C)");
        QTest::newRow("a level not ticked is not compared")
            << 17 << quint8(0x01) << QByteArray("TakLcd") << AlarmLevels::temperatureBlock
            << AlarmLevels{{1000, 3000, 200, 500}, 0x06} << true << QString();
        QTest::newRow("none ticked")
            << 17 << quint8(0x01) << QByteArray("TakLcd") << AlarmLevels::temperatureBlock
            << AlarmLevels{{0, 0, 0, 0}, 0} << true << QString();
        QTest::newRow("High against the next level ticked")
            << 17 << quint8(0x01) << QByteArray("TakLcd") << AlarmLevels::temperatureBlock
            << AlarmLevels{{3200, 3000, 3500, 3000}, 0x0B} << true
            << outOfOrder.arg("Int. Temp.", "High (30.0 °C)", "Extra low (30.0 °C)");
        QTest::newRow("in degrees Fahrenheit")
            << 17 << quint8(0x01) << QByteArray("TakLcd") << AlarmLevels::temperatureBlock
            << AlarmLevels{{1000, 3000, 200, -100}} << false
            << outOfOrder.arg("Int. Temp.", "Extra high (50.0 °F)", "High (86.0 °F)");
        QTest::newRow("TakLcdMu external probe")
            << 18 << quint8(0x01) << QByteArray("TakLcdMuE") << AlarmLevels::temperatureBlock
            << AlarmLevels{{1000, 3000, 200, -100}} << true
            << outOfOrder.arg("Ext. Temp.", "Extra high (10.0 °C)", "High (30.0 °C)");
        for (const int model : {18, 16}) {
            QTest::addRow("%d, humidity recorded", model)
                << model << quint8(0x05) << QByteArray("LoggerH")
                << AlarmLevels::SecondBlockOf(model) << AlarmLevels{{7000, 8000, 2000, 1000}}
                << true << outOfOrder.arg("Int. Hum.", "Extra high (70.0 %RH)", "High (80.0 %RH)");
            QTest::addRow("%d, humidity in order, Fahrenheit", model)
                << model << quint8(0x05) << QByteArray("LoggerH")
                << AlarmLevels::SecondBlockOf(model) << AlarmLevels{{9000, 8000, 2000, 1000}}
                << false << QString();
            QTest::addRow("%d, humidity not recorded", model)
                << model << quint8(0x01) << QByteArray("Logger")
                << AlarmLevels::SecondBlockOf(model) << AlarmLevels{{7000, 8000, 2000, 1000}}
                << true << QString();
        }
        // Channels the tab does not let the user edit are the unit's own: the oTub's second
        // temperature, and a channel its layout does not record.
        QTest::newRow("oTub second temperature")
            << 33 << quint8(0x03) << QByteArray("oTub") << AlarmLevels::SecondBlockOf(33)
            << AlarmLevels{{1000, 900, 950, -100}} << false << QString();
        for (const int model : {17, 33})
            QTest::addRow("%d, temperature not recorded", model)
                << model << quint8(0x08) << QByteArray("Logger") << AlarmLevels::temperatureBlock
                << AlarmLevels{{1000, 3000, 200, -100}} << true << QString();
        for (const int model : {18, 16})
            QTest::addRow("%d, temperature edited while humidity is recorded", model)
                << model << quint8(0x04) << QByteArray("LoggerH") << AlarmLevels::temperatureBlock
                << AlarmLevels{{1000, 3000, 200, -100}} << true
                << outOfOrder.arg("Int. Temp.", "Extra high (10.0 °C)", "High (30.0 °C)");
    }
    void firstBreakIsNamed()
    {
        QFETCH(int, model);
        QFETCH(quint8, layout);
        QFETCH(QByteArray, deviceName);
        QFETCH(int, block);
        QFETCH(AlarmLevels, levels);
        QFETCH(bool, celsius);
        QFETCH(QString, refusal);
        QByteArray image = Image(model, layout, deviceName);
        levels.WriteInto(image, block);
        const ToldText told = AlarmOrder::Refusal(model, image, celsius, QByteArray());
        QCOMPARE(told.English(), refusal);
        QCOMPARE(told.Shown(), refusal);
    }

    // Each value as its box on the alarm page shows it: one decimal, rounded as the box rounds,
    // the decimal mark of the number locale, the unit of the tab.
    void valuesAsTheBoxesShowThem_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<int>("block");
        QTest::addColumn<AlarmLevels>("levels");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("values");
        const QLocale german(QLocale::German, QLocale::Germany);
        const int temperature = AlarmLevels::temperatureBlock;
        // 89.7 °F typed is stored as 3206 hundredths of a degree Celsius, shown again as 89.7.
        QTest::newRow("°F typed 89.7")
            << 17 << quint8(0x01) << temperature << AlarmLevels{{3206, 3300, 200, -100}} << false
            << QLocale::c() << "Extra high (89.7 °F) must be above High (91.4 °F)";
        QTest::newRow("°C, one decimal")
            << 17 << quint8(0x01) << temperature << AlarmLevels{{3550, 3600, 200, -100}} << true
            << QLocale::c() << "Extra high (35.5 °C) must be above High (36.0 °C)";
        QTest::newRow("°C, below zero, German")
            << 17 << quint8(0x01) << temperature << AlarmLevels{{3200, 3000, -570, -570}} << true
            << german << "Low (-5,7 °C) must be above Extra low (-5,7 °C)";
        QTest::newRow("°C, German")
            << 17 << quint8(0x01) << temperature << AlarmLevels{{2050, 3000, 200, -100}} << true
            << german << "Extra high (20,5 °C) must be above High (30,0 °C)";
        QTest::newRow("°F, German")
            << 17 << quint8(0x01) << temperature << AlarmLevels{{2050, 3000, 200, -100}} << false
            << german << "Extra high (68,9 °F) must be above High (86,0 °F)";
        QTest::newRow("humidity, German")
            << 18 << quint8(0x05) << AlarmLevels::SecondBlockOf(18)
            << AlarmLevels{{6050, 8000, 2000, 1000}} << false << german
            << "Extra high (60,5 %RH) must be above High (80,0 %RH)";
        QTest::newRow("humidity") << 16 << quint8(0x05) << AlarmLevels::SecondBlockOf(16)
                                  << AlarmLevels{{6050, 8000, 2000, 1000}} << true << QLocale::c()
                                  << "Extra high (60.5 %RH) must be above High (80.0 %RH)";
    }
    void valuesAsTheBoxesShowThem()
    {
        QFETCH(int, model);
        QFETCH(quint8, layout);
        QFETCH(int, block);
        QFETCH(AlarmLevels, levels);
        QFETCH(bool, celsius);
        QFETCH(QLocale, locale);
        QFETCH(QString, values);
        QByteArray image = Image(model, layout, "Logger");
        levels.WriteInto(image, block);
        QLocale::setDefault(locale);
        const QString refusal = AlarmOrder::Refusal(model, image, celsius, QByteArray()).English();
        QLocale::setDefault(QLocale::c());
        QVERIFY2(refusal.endsWith(": " + values), qPrintable(refusal));
    }

    // A data file keeps a channel whose levels and boxes are those of the file it was read from;
    // a level or a box changed since is looked at. The channel first out of order is named.
    void levelsAsReadAreKept_data()
    {
        QTest::addColumn<AlarmLevels>("read");
        QTest::addColumn<AlarmLevels>("written");
        QTest::addColumn<bool>("kept");
        const AlarmLevels read{{1000, 3000, 200, -100}};
        QTest::newRow("as read") << read << read << true;
        QTest::newRow("a level typed since")
            << read << AlarmLevels{{1100, 3000, 200, -100}} << false;
        QTest::newRow("a box ticked since") << AlarmLevels{{1000, 3000, 200, -100}, 0x0E}
                                            << AlarmLevels{{1000, 3000, 200, -100}} << false;
    }
    void levelsAsReadAreKept()
    {
        QFETCH(AlarmLevels, read);
        QFETCH(AlarmLevels, written);
        QFETCH(bool, kept);
        QByteArray before = Image(18, 0x05, "TakLcdMuH");
        read.WriteInto(before, AlarmLevels::temperatureBlock);
        AlarmLevels{{7000, 8000, 2000, 1000}}.WriteInto(before, AlarmLevels::SecondBlockOf(18));
        QByteArray image = before;
        written.WriteInto(image, AlarmLevels::temperatureBlock);
        const QString refusal = AlarmOrder::Refusal(18, image, true, before).English();
        // The humidity levels, out of order as read, are kept too.
        QCOMPARE(refusal.isEmpty(), kept);
        QVERIFY2(kept || refusal.contains("Int. Temp."), qPrintable(refusal));
        QVERIFY(!AlarmOrder::Refusal(18, image, true, QByteArray()).IsEmpty());
    }

    // Neither a code of no family nor a short image is looked at.
    void noFamilyNoRefusal()
    {
        QByteArray image(900, '\0');
        AlarmLevels{{1000, 3000, 200, -100}}.WriteInto(image, AlarmLevels::temperatureBlock);
        QVERIFY(AlarmOrder::Refusal(32, image, true, QByteArray()).IsEmpty());
        QVERIFY(AlarmOrder::Refusal(17, image.left(100), true, QByteArray()).IsEmpty());
    }
};

TALVERIN_TEST(AlarmOrderTest)

#include "AlarmOrderTest.moc"
