#include "common/ConfigTabForm.h"
#include "common/LoggerFiles.h"
#include "common/SharedWindow.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "configtab/ConfigPage.h"
#include "configtab/ConfigTab.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QRandomGenerator>
#include <QTest>
#include <memory>

namespace {

struct Field
{
    int offset;
    qint16 value;
};

// A family's image of the given size with every byte drawn from seed, except the model code, the
// record layout, the interval and the sensor ranges that showing an image writes for its layout.
QByteArray PatternedImage(quint16 model, int size, quint8 layout, const QList<Field> &ranges,
                          quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray image(size, '\0');
    for (char &byte : image)
        byte = static_cast<char>(random.bounded(256));
    ImageBytes::SetU8(image, 1, quint8(model));
    ImageBytes::SetU8(image, 11, layout);
    ImageBytes::SetU32(image, 12, 600);
    for (const Field &field : ranges)
        ImageBytes::SetU16(image, field.offset, quint16(field.value));
    return image;
}

// What a logger of the family writes: its own time zone, an unset calibration date, a threshold in
// hundredths that the tab rounds, a start time with seconds and a scrambled password.
QByteArray LoggersImage(quint16 model, int size, const QList<Field> &ranges)
{
    VxlBuilder file = LoggerFileBuilder(model, "LR000017");
    QByteArray image = file.Bytes().left(size);
    image.append(QByteArray(size - image.size(), '\0'));
    for (const Field &field : ranges)
        ImageBytes::SetU16(image, field.offset, quint16(field.value));
    ImageBytes::SetU16(image, 64 + 22, 2155);
    ImageBytes::SetU16(image, 64 + 30, 1500); // 25 hours at one a minute
    ImageBytes::SetU8(image, 64 + 54, 0x8F);
    ImageBytes::SetU8(image, 8, 0x0A);
    ImageBytes::SetU32(image, 20, 17610);
    ImageBytes::SetU8(image, 24, 0x25);
    ImageBytes::SetU8(image, 26, 0x17);
    ImageBytes::SetU8(image, 27, 0x03);
    ImageBytes::SetU8(image, 28, 0x09);
    ImageBytes::SetU8(image, 30, 0x42);
    ImageBytes::SetU8(image, 31, 0x15);
    struct OwnFields
    {
        int timeZone;
        int calibrationDates;
        int password;
    };
    const OwnFields own = model == 16   ? OwnFields{329, 233, 311}
                          : model == 33 ? OwnFields{567, -1, 511}
                                        : OwnFields{287, 153, 231};
    ImageBytes::SetU8(image, own.timeZone, 0x01);
    ImageBytes::Fill(image, own.calibrationDates, 6, 0xFF);
    ImageBytes::SetText(image, own.password, 17, "\x35\x21\x7A");
    if (model == 33) {
        ImageBytes::SetU8(image, 11, 0x03); // internal and external sensor
        ImageBytes::SetU16(image, 244 + 22, 1234);
    }
    return image;
}

struct FamilyImage
{
    const char *name;
    quint16 model;
    int size;
    quint8 layout;
    QList<Field> ranges;
    int description;
};

// Each .vxl family's image size, a layout, the sensor ranges showing writes for it and the offset
// of its description.
QList<FamilyImage> FamilyImages()
{
    const QList<Field> temperature{{74, -40}, {76, 80}};
    const QList<Field> humidity{{74, -40}, {76, 80}, {518, 0}, {520, 100}};
    const QList<Field> takMuHumidity{{74, -40}, {76, 80}, {154, 0}, {156, 100}};
    const QList<Field> twoSensors{{74, -40}, {76, 80}, {254, -40}, {256, 80}};
    return {{"TakLcd", 17, 512, 0x01, temperature, 198},
            {"TakLcdMu", 18, 876, 0x04, humidity, 198},
            {"TakMu", 16, 764, 0x04, takMuHumidity, 278},
            {"oTub", 33, 796, 0x03, twoSensors, 478}};
}

} // namespace

// Showing a logger's configuration on the tab (ConfigToUi) and copying the tab back (UiToConfig)
// leaves its image as it was. One window serves every row: each row lists its record alone, and
// showing it fills every field of the tab, whatever the row before left there.
class ConfigRoundTripTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> window;
    SettingsRecord rowStart;

private slots:
    void initTestCase()
    {
        TestSupport::ClearSettingsStore();
        window = std::make_unique<MainWindow>();
        PartsOf(*window).mainApp->timer1Sec->stop();
        PartsOf(*window).mainApp->settings.GMT = 0x09;
        rowStart = PartsOf(*window).mainApp->settings;
    }
    void init() { StartRowIn(*PartsOf(*window).mainApp, rowStart); }
    void cleanupTestCase()
    {
        window.reset();
        TestSupport::ClearSettingsStore();
    }

    void imageKeepsEveryByte_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("celsius");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<int>("description");
        for (const FamilyImage &family : FamilyImages())
            for (const bool celsius : {true, false}) {
                const char *unit = celsius ? "Celsius" : "Fahrenheit";
                QTest::addRow("%s, logger's own image, %s", family.name, unit)
                    << int(family.model) << celsius
                    << LoggersImage(family.model, family.size, family.ranges) << family.description;
                for (const quint32 seed : {1u, 2u, 3u})
                    QTest::addRow("%s, patterned image %u, %s", family.name, seed, unit)
                        << int(family.model) << celsius
                        << PatternedImage(family.model, family.size, family.layout, family.ranges,
                                          seed)
                        << family.description;
            }
    }
    void imageKeepsEveryByte()
    {
        QFETCH(int, model);
        QFETCH(bool, celsius);
        QFETCH(QByteArray, image);
        QFETCH(int, description);
        CMainApp &app = *PartsOf(*window).mainApp;
        app.settings.modeCelsius = celsius;
        LoggerRecord record;
        QVERIFY(CreateModel(record, quint16(model), &app));
        record.wordsPerSample = 1;
        record.interval = 600;
        app.loggers << record;
        app.MakeCurrent(0);
        LoggerRecord &shown = app.loggers[0];
        Ui_MainWindow *ui = window->Form();
        VisitVxlModel(shown, [&](auto &logger) {
            logger.image = image;
            window->RefreshUi();
            PartsOf(*window).configTab->Store();
            QCOMPARE(DifferingOffsets(logger.image, image), QString());

            // An edited field is still written, and only that field.
            ConfigOf(ui)->m_lineEditConfDeviceDescription->setText("Edited");
            PartsOf(*window).configTab->Store();
            QCOMPARE(ImageBytes::Text(logger.image, description, 33), QString("Edited"));
            QCOMPARE(logger.image.left(description).toHex(' '), image.left(description).toHex(' '));
            QCOMPARE(logger.image.mid(description + 33).toHex(' '),
                     image.mid(description + 33).toHex(' '));
        });
    }

    // Once the logger is known by a serial typed in the tab, storing the tab still writes only
    // what changed: the values the tab showed stay with the record under its new serial.
    void renamedLoggerKeepsEveryOtherByte_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QByteArray>("image");
        for (const FamilyImage &family : FamilyImages())
            QTest::newRow(family.name)
                << int(family.model) << LoggersImage(family.model, family.size, family.ranges);
    }
    void renamedLoggerKeepsEveryOtherByte()
    {
        QFETCH(int, model);
        QFETCH(QByteArray, image);
        CMainApp &app = *PartsOf(*window).mainApp;
        LoggerRecord record;
        QVERIFY(CreateModel(record, quint16(model), &app));
        record.serial = "LR000017";
        record.wordsPerSample = 1;
        record.interval = 600;
        app.loggers << record;
        app.MakeCurrent(0);
        Ui_ConfigForm *config = ConfigOf(window->Form());
        const int lastLetter = image.indexOf("LR000017") + 7;
        VisitVxlModel(app.loggers[0], [&](auto &logger) {
            logger.image = image;
            window->RefreshUi();
            config->m_lineEditConfDeviceSerial->setText("LR000019");
            emit config->m_lineEditConfDeviceSerial->editingFinished();
            QCOMPARE(app.loggers[0].serial, QString("LR000019"));
            PartsOf(*window).configTab->Store();
            QCOMPARE(DifferingOffsets(logger.image, image), QString::number(lastLetter));
        });
    }
};

TALVERIN_TEST(ConfigRoundTripTest)
#include "ConfigRoundTripTest.moc"
