#include "common/LocalZone.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"
#include "common/Widgets.h"

#include "configtab/CTorConfigUi.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "ui_ConfigForm.h"

#include <QTest>
#include <QWidget>
#include <cstring>
#include <memory>

namespace {

constexpr int torThresholds = 88;

QByteArray TorBytesOf(const LoggerRecord &record)
{
    return QByteArray(reinterpret_cast<const char *>(record.internal.bytes),
                      loggerInternalStruct::size);
}

} // namespace

// The Tor family's alarm thresholds through the configuration tab's form.
class TorFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }

    void torThresholdsRoundTrip_data()
    {
        QTest::addColumn<QList<double>>("hundredths");
        QTest::newRow("inside -40..85") << QList<double>{8500, 3000, 0, -4000};
        QTest::newRow("90.00 above") << QList<double>{9000, 8000, 1000, -1000};
        QTest::newRow("-50.00 below") << QList<double>{2000, 1000, -4500, -5000};
        QTest::newRow("both sides") << QList<double>{12050, 9000, -5000, -6025};
    }
    void torThresholdsRoundTrip()
    {
        QFETCH(QList<double>, hundredths);
        QWidget window;
        Ui_ConfigForm ui;
        ui.setupUi(&window);
        QByteArray image(loggerInternalStruct::size, '\0');
        image[15] = 0x01;
        for (int k = 0; k < 4; ++k)
            ImageBytes::SetF64(image, torThresholds + 8 * k, hundredths.at(k));
        LoggerRecord record;
        std::memcpy(record.internal.bytes, image.constData(), loggerInternalStruct::size);
        CTorConfigUi::ConfigToUi(&ui, &record);
        const QDoubleSpinBox *boxes[] = {ui.m_spinBoxConfAlarm_IT_HH, ui.m_spinBoxConfAlarm_IT_H,
                                         ui.m_spinBoxConfAlarm_IT_L, ui.m_spinBoxConfAlarm_IT_LL};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(boxes[k]->value(), hundredths.at(k) / 100);
        CTorConfigUi::UiToConfig(&ui, &record);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(ImageBytes::F64(TorBytesOf(record), torThresholds + 8 * k), hundredths.at(k));
    }

    // A programmed start past 2037 that Qt's own zone rules take for the hour the clocks skip,
    // 29/03/2090 02:30 in Paris (summer time since the 26th), is shown as the Tor holds it and
    // written back as shown, or as typed. The Tor keeps its start at 28 as binary fields: year -
    // 2000, a byte left as it is, day, month, hour, weekday, second, minute; and starts at it by
    // bit 3 of byte 12.
    void programmedStartPast2037()
    {
        const LocalZone paris("Europe/Paris");
        QWidget window;
        Ui_ConfigForm ui;
        ui.setupUi(&window);
        QByteArray image(loggerInternalStruct::size, '\0');
        image[15] = 0x01;
        image[12] = 0x08;
        const QByteArray start("\x5a\x00\x1d\x03\x02\x03\x00\x1e", 8);
        image.replace(28, 8, start);
        LoggerRecord record;
        std::memcpy(record.internal.bytes, image.constData(), loggerInternalStruct::size);
        CTorConfigUi::ConfigToUi(&ui, &record);
        QDateTimeEdit *edit = ui.m_dateTimeEditConfStartTime;
        QCOMPARE(edit->text(), QString("29/03/2090 02:30"));
        CTorConfigUi::UiToConfig(&ui, &record);
        QCOMPARE(TorBytesOf(record).mid(28, 8), start);

        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        StepSection(edit, QDateTimeEdit::HourSection, 1);
        CTorConfigUi::UiToConfig(&ui, &record);
        QCOMPARE(TorBytesOf(record).mid(28, 8), QByteArray("\x5a\x00\x1d\x03\x03\x03\x00\x1e", 8));
    }
};

TALVERIN_TEST(TorFormTest)
#include "TorFormTest.moc"
