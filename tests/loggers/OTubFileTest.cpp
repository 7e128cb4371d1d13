/*
 * Tests the oTub model on whole files written to a temporary folder. It covers decoding of both
 * temperature channels, byte-exact write-back, a record window, new-file defaults, resetting
 * configuration and loading a template. OTubFile lays out a 1024-byte file with a 796-byte image
 * and fixed header fields. Open writes that file, reads it into a fresh CoTub, then fills a
 * LoggerRecord through ToRecording and then Statistics. The shared settings are restored before
 * each test because some tests change them.
 */
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"
#include "common/VxlBuilder.h"

#include "common/StartedState.h"
#include "loggers/CoTub.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QDateTime oTubStart(QDate(2023, 2, 1), QTime(12, 0, 0), Qt::LocalTime);
const QDateTime oTubDownloaded(QDate(2023, 2, 3), QTime(7, 45, 0), Qt::LocalTime);

// Records of (first, second) temperature words, little-endian.
VxlBuilder OTubFile(const QList<quint16> &words)
{
    VxlBuilder file(796, 1024);
    file.U8(0, 0xAA).U8(1, 33).U32(12, 300).Time(48, oTubStart);
    // Each record is a pair of words, so the count at 64 is half the list's length: six words give
    // three records.
    file.U16(64, static_cast<quint16>(words.size() / 2)).U16(74, quint16(-40)).U16(76, 80);
    file.U16(86, 2500).U16(94, 1).U8(118, 0x01).U16(266, 1000).U8(298, 0x03).U16(290, 6);
    file.Text(444, "uJar").Text(461, "30000001").Text(478, "Freezer");
    file.U8(571, 1).U16(572, 3);
    return file.Words(words, false);
}

} // namespace

class OTubFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    QTemporaryDir dir;

    QString Path(const QString &name) const { return dir.filePath(name); }

    // Returns null when the file cannot be written or read, so callers check the result with
    // QVERIFY. The record holds a shared reference to the same model that is returned.
    std::shared_ptr<CoTub> Open(const VxlBuilder &file, LoggerRecord &record, bool noWindow)
    {
        if (!file.WriteTo(Path("in.vxl")))
            return nullptr;
        auto logger = std::make_shared<CoTub>(app.get());
        if (!logger->ReadFile(Path("in.vxl"), noWindow))
            return nullptr;
        record.model = logger;
        logger->ToRecording(&record);
        logger->Statistics(&record, false);
        return logger;
    }

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }
    // init runs before every test and restores Celsius mode and the MKT activation energy, since
    // secondTemperatureInFahrenheit and resetConfig switch to Fahrenheit.
    void init()
    {
        app->settings.modeCelsius = true;
        app->settings.mktActivationEvergy = 83.1447;
    }

    void decodesTwoTemperatures()
    {
        LoggerRecord record;
        auto logger = Open(OTubFile({2000, 0x3F9C, 3000, 150, 2600, 0x2000}), record, false);
        QVERIFY(logger);
        QCOMPARE(record.modelCode, quint16(33));
        QCOMPARE(record.deviceName, QString("uJar"));
        QCOMPARE(record.serial, QString("30000001"));
        QCOMPARE(record.hasChannel2, quint8(1));
        QCOMPARE(record.channelInfo[1].alarmHH, 10.0);
        QCOMPARE(record.channelInfo[1].alarmEnable, quint16(0x0003));
        QCOMPARE(record.channelInfo[1].alarmLevelWords[0], 6);
        QCOMPARE(record.bookmarkCount, quint8(1));
        QCOMPARE(record.bookmarks[0], quint16(3));
        QCOMPARE(record.recordCount, 3u);
        // First words are hundredths of a degree: 2000, 3000 and 2600 give 20, 30 and 26.
        QCOMPARE(record.channelValues[0], (QList<double>{20.0, 30.0, 26.0}));
        // The expected values read second words as 14-bit two's-complement hundredths. 0x3F9C is
        // 16284 − 16384 = −100, giving −1.0; 150 gives 1.5; 0x2000 is −8192, giving −81.92.
        QCOMPARE(record.channelValues[1], (QList<double>{-1.0, 1.5, -81.92}));
        QCOMPARE(record.rangeMax1, 30.0);
        QCOMPARE(record.rangeMaxIndex1, 1);
        QCOMPARE(record.rangeMaxIndex2, -1);
        // With 300 seconds between records, set at offset 12, record 2 lies 600 seconds after
        // record 0.
        QCOMPARE(record.timeValues[0][2] - record.timeValues[0][0], 600.0);
        QVERIFY(ImageBytes::I16(logger->image, 84) > 2533);

        logger->Reassess(&record);
        QCOMPARE(ImageBytes::U8(logger->image, 119) & 0x0F, 0x01);
        QCOMPARE(ImageBytes::U16(logger->image, 110), quint16(2));
        QCOMPARE(ImageBytes::U16(logger->image, 290), quint16(6));
    }

    void secondTemperatureInFahrenheit()
    {
        app->settings.modeCelsius = false;
        LoggerRecord record;
        QVERIFY(Open(OTubFile({0, 1000}), record, false));
        // 1000 hundredths is 10 °C, which reads as 50 °F.
        QCOMPARE(record.channelValues[1], (QList<double>{50.0, 50.0}));
    }

    void writeReadsBackByteForByte()
    {
        const VxlBuilder file = OTubFile({1, 2, 3, 4, 5, 6}).Trailer(oTubDownloaded, "Pallet 3");
        QVERIFY(file.WriteTo(Path("in.vxl")));
        CoTub logger(app.get());
        QVERIFY(logger.ReadFile(Path("in.vxl"), false));
        QCOMPARE(logger.downloadTime, oTubDownloaded);
        QCOMPARE(logger.note, QString("Pallet 3"));
        QVERIFY(logger.WriteFile(Path("out.vxl")));
        // Comparing hex strings makes a mismatch print readably.
        QCOMPARE(ReadWholeFile(Path("out.vxl")).toHex(), file.Bytes().toHex());
    }

    void windowCountsRecords()
    {
        // Four records with a window over records 1 to 2. The image counts 2 records and its times
        // move to +300 and +600 seconds, while the file written back keeps the full count of 4 and
        // the same length.
        const VxlBuilder file = OTubFile({100, 1, 200, 2, 300, 3, 400, 4})
                                    .U32(528, 1)
                                    .U16(562, 1)
                                    .U16(564, 2)
                                    .Trailer(oTubDownloaded, "");
        LoggerRecord record;
        auto logger = Open(file, record, false);
        QVERIFY(logger);
        QCOMPARE(ImageBytes::U16(logger->image, 64), quint16(2));
        QCOMPARE(VxlFile::BcdTime(logger->image, 48), oTubStart.addSecs(300));
        QCOMPARE(VxlFile::BcdTime(logger->image, 56), oTubStart.addSecs(600));
        QVERIFY(logger->WriteFile(Path("out.vxl")));
        QCOMPARE(ReadWholeFile(Path("out.vxl")).size(), file.Bytes().size());
        QCOMPARE(ImageBytes::U16(ReadWholeFile(Path("out.vxl")), 64), quint16(4));
    }

    void newFileDefaults()
    {
        CoTub logger(app.get());
        // Bytes 16..19 are set before NewFile to show that NewFile keeps them.
        ImageBytes::SetU32(logger.image, 16, 777);
        logger.NewFile();
        const QByteArray &image = logger.image;
        QCOMPARE(image.left(12).toHex(), QByteArray("aa210101"
                                                    "0000ffff06000021"));
        QCOMPARE(ImageBytes::U32(image, 16), 777u);
        QCOMPARE(ImageBytes::U16(image, 66), quint16(0));
        QCOMPARE(ImageBytes::U16(image, 68), quint16(20));
        QCOMPARE(ImageBytes::U16(image, 248), quint16(20));
        QCOMPARE(ImageBytes::I16(image, 266), qint16(3200));
        QCOMPARE(ImageBytes::U8(image, 298), quint8(0x80));
        QCOMPARE(ImageBytes::Text(image, 444, 17), QString("uJar"));
        QCOMPARE(ImageBytes::Text(image, 478, 33), QString("New oTub file..."));
    }

    void resetConfig()
    {
        // Separator index 2 and decimal index 1 both end up as ',' at 439 and 438, and pdfFileSize
        // is stored at 440.
        app->settings.csvSepIndex = 2;
        app->settings.csvDecIndex = 1;
        app->settings.modeCelsius = false;
        LoggerRecord record;
        // Fields at 119, 299, 84 and 264 are filled first so the reset can be seen to change them.
        auto logger = Open(OTubFile({1, 2}).U8(119, 0xFF).U8(299, 0xFF).U16(84, 5).U16(264, 5),
                           record, false);
        QVERIFY(logger);
        logger->pdfFileSize = 4096;
        logger->ResetConfig(&record);
        const QByteArray &image = logger->image;
        QCOMPARE(ImageBytes::U8(image, 119), quint8(0xF0));
        QCOMPARE(ImageBytes::U8(image, 299), quint8(0xF0));
        QCOMPARE(ImageBytes::U16(image, 84), quint16(0));
        QCOMPARE(ImageBytes::U16(image, 264), quint16(0));
        QCOMPARE(ImageBytes::U8(image, 439), quint8(','));
        QCOMPARE(ImageBytes::U8(image, 438), quint8(','));
        QCOMPARE(ImageBytes::U32(image, 440), 4096u);
        QCOMPARE(ImageBytes::U8(image, 9) & 0x01, 0x01);
        QCOMPARE(ImageBytes::U8(image, 571), quint8(0));
    }

    void loadTemplateKeepsIdentityAndCalibration()
    {
        // The template differs from the logger at 12, 119, 566 and 152. LoadTemplate takes 12 from
        // it and clears 566, while the logger's own 4, 152 and serial text at 461 survive.
        OTubFile({})
            .U32(12, 900)
            .U8(119, 0x7F)
            .U8(566, 9)
            .U32(152, 0xCCCCCCCC)
            .WriteTo(Path("template.vxl"));
        CoTub logger(app.get());
        logger.NewFile();
        ImageBytes::SetText(logger.image, 461, 17, "55554444");
        ImageBytes::SetU16(logger.image, 4, 3);
        ImageBytes::SetU8(logger.image, 119, 0x80);
        ImageBytes::SetU32(logger.image, 152, 0x12121212);
        logger.LoadTemplate(Path("template.vxl"));
        QCOMPARE(ImageBytes::U32(logger.image, 12), 900u);
        QCOMPARE(ImageBytes::U16(logger.image, 4), quint16(3));
        QCOMPARE(ImageBytes::U8(logger.image, 119), quint8(0xFF));
        QCOMPARE(ImageBytes::U8(logger.image, 566), quint8(0));
        QCOMPARE(ImageBytes::U32(logger.image, 152), 0x12121212u);
        QCOMPARE(ImageBytes::Text(logger.image, 461, 17), QString("55554444"));
    }
};

TALVERIN_TEST(OTubFileTest)
#include "OTubFileTest.moc"
