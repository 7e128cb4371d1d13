#include "common/TestRegistry.h"
#include "common/Widgets.h"

#include "app/AppState.h"
#include "app/SettingsRecord.h"
#include "dialogs/CSettings.h"
#include "loggers/ModelDispatch.h"
#include "report/RecordGraphInfo.h"

#include <QSpinBox>
#include <QTest>
#include <QtEndian>

namespace {

// A TakMu data file's image as documented: the model code (byte 1), the record layout (byte 11,
// 0x04 with humidity), the sample word count (u16 at 64) and the channel blocks (temperature at
// 64, humidity at 144), each with its sensor range (i16 whole units at +10, +12) and its lowest
// and highest reading (i16 hundredths at +14, +18).
constexpr int kLayout = 11;
constexpr int kWordCount = 64;
constexpr int kTemperatureBlock = 64;
constexpr int kHumidityBlock = 144;

void SetI16At(QByteArray &image, int offset, int value)
{
    qToLittleEndian(quint16(qint16(value)), image.data() + offset);
}

void SetChannel(QByteArray &image, int block, int low, int high, int lowest, int highest)
{
    SetI16At(image, block + 10, low);
    SetI16At(image, block + 12, high);
    SetI16At(image, block + 14, lowest);
    SetI16At(image, block + 18, highest);
}

} // namespace

// The preferences' automatic range of the data report shows the scale the report prints on every
// graph, in the dialog's unit, whatever side of zero or of the sensor's range it lies: a cold
// recording's maximum below 1 included. Where the scale lies within them the boxes keep the form's
// and the sensor's limits.
class SettingsRangeScaleTest : public QObject
{
    Q_OBJECT

private slots:
    void boxesShowTheReportsScale_data()
    {
        QTest::addColumn<bool>("fahrenheit");
        QTest::addColumn<int>("lowest");
        QTest::addColumn<int>("highest");
        QTest::addColumn<int>("humidityLowest");
        QTest::addColumn<int>("humidityHighest");
        // The report's temperature scale as printed, in the dialog's unit, where known (else 0..0);
        // whether the scale lies within the boxes' own limits, which then stand.
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<bool>("within");
        QTest::newRow("freezer -28.72..-22.35 degC")
            << false << -2872 << -2235 << 4000 << 5000 << -32 << -20 << false;
        QTest::newRow("deep freezer -40..-30 degC")
            << false << -4000 << -3000 << 4000 << 5000 << -41 << -29 << false;
        QTest::newRow("freezer -28.72..-22.35 degC in degF")
            << true << -2872 << -2235 << 4000 << 5000 << 0 << 0 << false;
        QTest::newRow("dry 0..4 %RH") << false << 1800 << 2500 << 0 << 400 << 0 << 0 << false;
        QTest::newRow("room 18..25 degC")
            << false << 1800 << 2500 << 4000 << 5000 << 0 << 0 << true;
    }
    void boxesShowTheReportsScale()
    {
        QFETCH(bool, fahrenheit);
        QFETCH(int, lowest);
        QFETCH(int, highest);
        QFETCH(int, humidityLowest);
        QFETCH(int, humidityHighest);
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(bool, within);
        AppState state;
        LoggerRecord logger;
        QVERIFY(CreateModel(logger, 16, &state));
        logger.serial = "1M0000001";
        logger.filePath = "/media/a/DATA.VXL";
        logger.wordsPerSample = 2;
        logger.sensorRange[0] = -40;
        logger.sensorRange[1] = 80;
        logger.sensorRange[2] = 0;
        logger.sensorRange[3] = 100;
        VisitVxlModel(logger, [&](auto &model) {
            QByteArray &image = model.image;
            image.fill('\0');
            image[1] = char(16);
            image[kLayout] = char(0x04);
            qToLittleEndian(quint16(4), image.data() + kWordCount);
            SetChannel(image, kTemperatureBlock, -40, 80, lowest, highest);
            SetChannel(image, kHumidityBlock, 0, 100, humidityLowest, humidityHighest);
        });
        const auto shown = [&](int hundredths) {
            const double value = hundredths / 100.0;
            return fahrenheit ? value * 9.0 / 5.0 + 32.0 : value;
        };
        logger.channelValues = {{shown(lowest), shown(highest)},
                                {humidityLowest / 100.0, humidityHighest / 100.0}};
        state.loggers << logger;
        SettingsRecord settings = state.settings;
        settings.modeCelsius = !fahrenheit;
        state.settings.modeCelsius = !fahrenheit;
        const ReportGraph *temperature = ReportScaleOf(state.loggers.first(), 1);
        QVERIFY(temperature != nullptr);
        const int temperatureMin = temperature->graphMin;
        const int temperatureMax = temperature->graphMax;
        const ReportGraph *humidity = ReportScaleOf(state.loggers.first(), 2);
        QVERIFY(humidity != nullptr);
        const int humidityMin = humidity->graphMin;
        const int humidityMax = humidity->graphMax;

        CSettings dialog(state, nullptr, &settings, RecordKey::Of(state.loggers.first()));
        auto *maxY1 = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY1");
        auto *minY1 = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY1");
        auto *maxY2 = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMaxY2");
        auto *minY2 = Child<QSpinBox>(dialog, "m_spinBoxPdfRangeMinY2");
        QCOMPARE(maxY1->value(), temperatureMax);
        QCOMPARE(minY1->value(), temperatureMin);
        QCOMPARE(maxY2->value(), humidityMax);
        QCOMPARE(minY2->value(), humidityMin);
        if (min != 0 || max != 0) {
            QCOMPARE(temperatureMin, min);
            QCOMPARE(temperatureMax, max);
        }
        if (within) {
            QCOMPARE(maxY1->minimum(), 1);
            QCOMPARE(maxY1->maximum(), 80);
            QCOMPARE(minY1->minimum(), -40);
            QCOMPARE(minY1->maximum(), 99);
            QCOMPARE(maxY2->minimum(), 1);
            QCOMPARE(maxY2->maximum(), 100);
            QCOMPARE(minY2->minimum(), 0);
            QCOMPARE(minY2->maximum(), 99);
        }
    }
};

TALVERIN_TEST(SettingsRangeScaleTest)
#include "SettingsRangeScaleTest.moc"
