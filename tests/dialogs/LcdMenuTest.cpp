/*
 * Checks the menu word CLcdMenu builds for a TakLcdMu logger record. TakLcdMu gives a zeroed model
 * image holding only the menu word and a byte at offset 11 chosen by humidity. The dialog reads
 * these when it is built, ClickEach presses named buttons in order, and GetMenuWord returns the
 * word the form now holds.
 */
#include "common/TestRegistry.h"

#include "dialogs/CLcdMenu.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

LoggerRecord TakLcdMu(quint16 word, bool humidity)
{
    LoggerRecord record;
    record.modelCode = CTakLcdMu::modelCode;
    record.model = std::make_shared<CTakLcdMu>(nullptr);
    // The image is sized to CTakLcdMu::imageSize before the Set calls write into it.
    record.ModelAs<CTakLcdMu>()->image = QByteArray(CTakLcdMu::imageSize, '\0');
    ImageBytes::SetU16(record.ModelAs<CTakLcdMu>()->image, CTakLcdMu::lcdMenuWordOffset, word);
    // Byte 11 takes one of two values by humidity; the test expects the humidity-big box to be
    // enabled exactly when humidity is true.
    ImageBytes::SetU8(record.ModelAs<CTakLcdMu>()->image, 11, humidity ? 0x05 : 0x01);
    return record;
}

void ClickEach(CLcdMenu &dialog, const QStringList &names)
{
    // Order matters: a second click on a box toggles it back, and a default button pressed after a
    // box click must keep that box's bit.
    for (const QString &name : names)
        dialog.findChild<QAbstractButton *>(name)->click();
}

} // namespace

// The LCD menu word of a TakLcdMu logger, bit by bit.
class LcdMenuTest : public QObject
{
    Q_OBJECT

private slots:
    void menuWordForEachOption_data()
    {
        QTest::addColumn<int>("held");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("returned");
        QTest::newRow("new file unchanged") << 0x23FF << false << QStringList() << 0x23FF;
        // Alarm display off clears 0x2000 and 0x0008 together, and turning it on again restores
        // only 0x2000, giving 0x23F7.
        QTest::newRow("alarm display off removes the alarm screen")
            << 0x23FF << false << QStringList{"m_checkBoxLcdOptionShowAlarm"} << 0x03F7;
        QTest::newRow("alarm display on again keeps the screen off")
            << 0x23FF << false
            << QStringList{"m_checkBoxLcdOptionShowAlarm", "m_checkBoxLcdOptionShowAlarm"}
            << 0x23F7;
        // Alternate and humidity big exclude each other: checking alternate turns 0x8000 into
        // 0x4000, and checking humidity big turns it back.
        QTest::newRow("alternate clears humidity big")
            << 0xA3FF << true << QStringList{"m_checkBoxLcdOptionAlternateTH"} << 0x63FF;
        QTest::newRow("humidity big clears alternate")
            << 0x63FF << true << QStringList{"m_checkBoxLcdOptionHumBig"} << 0xA3FF;
        QTest::newRow("menu box kept through an option change")
            << 0x23FF << false << QStringList{"m_checkBoxLcdMenuBattery", "m_pushButtonLcdOption"}
            << 0x23BF;
        QTest::newRow("menu default")
            << 0x2000 << false << QStringList{"m_pushButtonLcdMenu"} << 0x23FF;
        QTest::newRow("options default")
            << 0xC007 << true << QStringList{"m_pushButtonLcdOption"} << 0x2207;
        // With no clicks, GetMenuWord still turns 0x1C00 into 0x0200, while 0x43FF comes back
        // whole although the humidity box is disabled.
        QTest::newRow("bits 10 to 12 cleared, bit 9 set")
            << 0x1C00 << false << QStringList() << 0x0200;
        QTest::newRow("humidity options kept without humidity")
            << 0x43FF << false << QStringList() << 0x43FF;
    }

    void menuWordForEachOption()
    {
        QFETCH(int, held);
        QFETCH(bool, humidity);
        QFETCH(QStringList, clicks);
        QFETCH(int, returned);
        LoggerRecord record = TakLcdMu(quint16(held), humidity);
        CLcdMenu dialog(nullptr, &record);
        QCOMPARE(dialog.findChild<QCheckBox *>("m_checkBoxLcdOptionHumBig")->isEnabled(), humidity);
        ClickEach(dialog, clicks);
        QCOMPARE(int(dialog.GetMenuWord()), returned);
    }

    void alarmScreenFollowsTheAlarmDisplayAtOnce()
    {
        LoggerRecord record = TakLcdMu(0x23FF, false);
        CLcdMenu dialog(nullptr, &record);
        ClickEach(dialog, {"m_checkBoxLcdOptionShowAlarm"});
        // The alarm menu box must be unchecked as soon as the click lands, before GetMenuWord is
        // called.
        QVERIFY(!dialog.findChild<QCheckBox *>("m_checkBoxLcdMenuAlarm")->isChecked());
    }

    void otherModelsShowNothing()
    {
        LoggerRecord record;
        record.modelCode = 17;
        CLcdMenu dialog(nullptr, &record);
        for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
            QVERIFY(!box->isChecked());
        // Model code 17 with no model object leaves every box unchecked, and the word is 0x0200
        // alone.
        QCOMPARE(int(dialog.GetMenuWord()), 0x0200);
        QCOMPARE(dialog.windowTitle(), QString("Talverin Manager 1.20.10"));
    }
};

TALVERIN_TEST(LcdMenuTest)
#include "LcdMenuTest.moc"
