#include "common/StartedState.h"
#include "common/TestRegistry.h"

#include "loggers/CTor.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "ui_MainWindow.h"

#include <QMainWindow>
#include <QTest>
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
        QMainWindow window;
        Ui_MainWindow ui;
        ui.setupUi(&window);
        QByteArray image(loggerInternalStruct::size, '\0');
        image[15] = 0x01;
        for (int k = 0; k < 4; ++k)
            ImageBytes::SetF64(image, torThresholds + 8 * k, hundredths.at(k));
        LoggerRecord record;
        std::memcpy(record.internal.bytes, image.constData(), loggerInternalStruct::size);
        CTor tor(app.get());
        tor.ConfigToUi(&ui, &record);
        const QDoubleSpinBox *boxes[] = {ui.m_spinBoxConfAlarm_IT_HH, ui.m_spinBoxConfAlarm_IT_H,
                                         ui.m_spinBoxConfAlarm_IT_L, ui.m_spinBoxConfAlarm_IT_LL};
        for (int k = 0; k < 4; ++k)
            QCOMPARE(boxes[k]->value(), hundredths.at(k) / 100);
        tor.UiToConfig(&ui, &record);
        for (int k = 0; k < 4; ++k)
            QCOMPARE(ImageBytes::F64(TorBytesOf(record), torThresholds + 8 * k), hundredths.at(k));
    }
};

TALVERIN_TEST(TorFormTest)
#include "TorFormTest.moc"
