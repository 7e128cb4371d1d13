/*
 * Checks that CTakLcdMu reads, decodes and writes images whose model variant, record layout and
 * firmware change how samples are decoded and where they start. MuFile builds the header: byte 11
 * holds the record layout, and for firmware below 0x0114 the header is cut to 512 bytes so that
 * samples start at 512. Open mirrors the other logger tests: write, ReadFile, then ToRecording and
 * Statistics over the windowed samples. Further cases call ResetConfig, LoadTemplate,
 * LoadConfigFile, ComputeStopTime, UpdateMaximum and ClearCalibration directly on the image.
 */
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"
#include "common/VxlBuilder.h"

#include "common/StartedState.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

const QDateTime takLcdMuStart(QDate(2022, 11, 20), QTime(6, 30, 0), Qt::LocalTime);
const QDateTime takLcdMuDownloaded(QDate(2022, 11, 22), QTime(9, 0, 0), Qt::LocalTime);

// Layout 0x21 gives one word per sample, 0x24 two, and 0x20 none (see
// layoutWithoutRecordSizeDecodesNothing). Humidity alarm range words go at 518 and 520.
VxlBuilder MuFile(const QByteArray &deviceName, quint8 recordLayout, const QList<quint16> &words,
                  quint16 firmware = 0x0114)
{
    VxlBuilder file(876, firmware >= 0x0114 ? 1024 : 512);
    file.U8(0, 0xAA).U8(1, 18).U8(2, firmware >> 8).U8(3, firmware & 0xFF).U8(11, recordLayout);
    file.U32(12, 60).Time(48, takLcdMuStart).U16(64, static_cast<quint16>(words.size()));
    file.U16(74, quint16(-40)).U16(76, 80).U16(518, 0).U16(520, 100);
    file.Text(164, deviceName).Text(181, "20220001").Text(198, "Cold room");
    if (firmware < 0x0114)
        file.bytes.truncate(512);
    return file.Words(words);
}

} // namespace

class TakLcdMuFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    QTemporaryDir dir;

    QString Path(const QString &name) const { return dir.filePath(name); }

    // Returns nullptr when either the write or the read fails, so callers can QVERIFY the result.
    std::shared_ptr<CTakLcdMu> Open(const VxlBuilder &file, LoggerRecord &record)
    {
        if (!file.WriteTo(Path("in.vxl")))
            return nullptr;
        auto logger = std::make_shared<CTakLcdMu>(app.get());
        if (!logger->ReadFile(Path("in.vxl"), false))
            return nullptr;
        record.model = logger;
        logger->ToRecording(&record);
        logger->Statistics(&record, false);
        return logger;
    }

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }
    void init()
    {
        app->settings.modeCelsius = true;
        app->settings.mktActivationEvergy = 83.1447;
        app->settings.rawData = false;
        app->settings.forceLcdOn = false;
    }

    // EL: 0x1C00 = 7168 becomes 7168 - 16384 = -9216, i.e. -92.16, while 0x1BFF stays 71.67.
    // Plain: 0x1C00 and 0x2000 stay positive, but 0x3000 = 12288 becomes -4096, i.e. -40.96. EC:
    // 0x1508 = 5384 becomes -11000, i.e. -110.00, and 0x1507 stays 53.83.
    void decodesVariants_data()
    {
        QTest::addColumn<QByteArray>("deviceName");
        QTest::addColumn<quint16>("firmware");
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<QList<double>>("expected");
        QTest::newRow("EL 0x1C00")
            << QByteArray("TakLcdMuEL") << quint16(0x0114) << QList<quint16>{0x1C00, 0x1BFF}
            << QList<double>{-92.16, 71.67};
        QTest::newRow("plain keeps out-of-range words")
            << QByteArray("TakLcdMu") << quint16(0x0114) << QList<quint16>{0x1C00, 0x2000, 0x3000}
            << QList<double>{71.68, 81.92, -40.96};
        QTest::newRow("EC 0x1508")
            << QByteArray("TakLcdMuEC") << quint16(0x0114) << QList<quint16>{0x1508, 0x1507}
            << QList<double>{-110.00, 53.83};
        // With 0x0120 firmware E words span 15 bits: 32768 - 100 is -1.00, while 32768 - 5000 =
        // 27768 stays positive as 277.68.
        QTest::newRow("E with new firmware")
            << QByteArray("TakLcdMuE") << quint16(0x0120)
            << QList<quint16>{quint16(32768 - 100), 0x2000, quint16(32768 - 5000)}
            << QList<double>{-1.00, 81.92, 277.68};
        // With older firmware the same word 16384 - 3500 decodes to -35.00 first, but after the
        // 1.00 sample it decodes as 12884, i.e. 128.84.
        QTest::newRow("E with old firmware looks at the previous sample")
            << QByteArray("TakLcdMuE") << quint16(0x0114)
            << QList<quint16>{quint16(16384 - 3500), 100, quint16(16384 - 3500),
                              quint16(16384 - 3000)}
            << QList<double>{-35.00, 1.00, 128.84, -30.00};
    }
    void decodesVariants()
    {
        QFETCH(QByteArray, deviceName);
        QFETCH(quint16, firmware);
        QFETCH(QList<quint16>, words);
        QFETCH(QList<double>, expected);
        LoggerRecord record;
        QVERIFY(Open(MuFile(deviceName, 0x21, words, firmware), record));
        QCOMPARE(record.channelValues.size(), 1);
        QCOMPARE(record.channelValues[0], expected);
        // A one-word layout never sets the second channel.
        QCOMPARE(record.hasChannel2, quint8(0));
    }

    void rawModeTakesWordsAsTheyAre()
    {
        LoggerRecord record;
        // Bit 0x40 of byte 119 gives 0x1C00 unscaled as 7168.
        QVERIFY(Open(MuFile("TakLcdMuEL", 0x21, {0x1C00}).U8(119, 0x40), record));
        QCOMPARE(record.channelValues[0].first(), 7168.0);
    }

    void temperatureAndHumidity()
    {
        // Pairs are (temperature, humidity). 0x3F9C = 16284 decodes to -1.00, the minimum at index
        // 1.
        VxlBuilder file = MuFile("TakLcdMuH", 0x24, {2150, 4500, 0x3F9C, 6000, 2200, 5500});
        // Humidity alarm HH at 530 is 9000 (90.0%), 536 holds 1000, and alarmEnable joins byte 562
        // (low) and 563 (high) into 0x0281. Byte 554 is the first level word.
        file.U16(530, 9000).U16(536, 1000).U16(538, 1).U8(562, 0x81).U8(563, 0x02).U16(554, 4);
        LoggerRecord record;
        auto logger = Open(file, record);
        QVERIFY(logger);
        QCOMPARE(record.wordsPerSample, 2u);
        QCOMPARE(record.hasChannel2, quint8(1));
        QCOMPARE(record.sensorRange[3], 100);
        QCOMPARE(record.channelInfo[2].alarmHH, 90.0);
        QCOMPARE(record.channelInfo[2].alarmEnable, quint16(0x0281));
        QCOMPARE(record.channelInfo[2].alarmLevelWords[0], 4);
        QCOMPARE(record.channelValues.size(), 2);
        QCOMPARE(record.channelValues[0], (QList<double>{21.5, -1.0, 22.0}));
        QCOMPARE(record.channelValues[1], (QList<double>{45.0, 60.0, 55.0}));
        QCOMPARE(record.timeValues[0].size(), 3);
        QCOMPARE(record.rangeMax2, 60.0);
        QCOMPARE(record.rangeMaxIndex2, 1);
        QCOMPARE(record.rangeMin2, 45.0);
        // Humidity mean is (45 + 60 + 55) / 3 = 160 / 3.
        QCOMPARE(record.rangeAvg2, 160.0 / 3);
        QCOMPARE(record.rangeMinIndex1, 1);

        // Lowering HH to 58.00%, below the 60% peak, and reassessing changes byte 563 to 0x01 and
        // the level word to 2, and records the 6000 peak at 526.
        ImageBytes::SetU16(logger->image, 530, 5800);
        logger->Reassess(&record);
        QCOMPARE(ImageBytes::U8(logger->image, 563), quint8(0x01));
        QCOMPARE(ImageBytes::U16(logger->image, 554), quint16(2));
        QCOMPARE(ImageBytes::I16(logger->image, 526), qint16(6000));
    }

    void layoutWithoutRecordSizeDecodesNothing()
    {
        LoggerRecord record;
        auto logger = Open(MuFile("TakLcdMu", 0x20, {100, 200}), record);
        QVERIFY(logger);
        QCOMPARE(record.wordsPerSample, 0u);
        QVERIFY(record.channelValues[0].isEmpty());
        // These calls must run without error when a sample has zero words.
        logger->ApplyReassessmentWindow();
        logger->ComputeStopTime();
        logger->UpdateMaximum(&record);
    }

    // Old firmware keeps samples right after a 512-byte header, and such a file must still
    // round-trip byte for byte, trailer included.
    void oldFirmwareKeepsSamplesAt512()
    {
        const VxlBuilder file = MuFile("TakLcdMu", 0x21, {1000, 2000, 3000}, 0x0110)
                                    .Time(56, takLcdMuStart.addSecs(120))
                                    .Trailer(takLcdMuDownloaded, "old");
        LoggerRecord record;
        auto logger = Open(file, record);
        QVERIFY(logger);
        QCOMPARE(record.channelValues[0], (QList<double>{10.0, 20.0, 30.0}));
        QCOMPARE(logger->note, QString("old"));

        QVERIFY(file.WriteTo(Path("old.vxl")));
        CTakLcdMu plain(app.get());
        QVERIFY(plain.ReadFile(Path("old.vxl"), false));
        QVERIFY(plain.WriteFile(Path("old-out.vxl")));
        QCOMPARE(ReadWholeFile(Path("old-out.vxl")).toHex(), file.Bytes().toHex());
    }

    void writeReadsBackByteForByte()
    {
        // Four words in the two-word layout are two samples, so the stop time is one interval
        // after the start.
        const VxlBuilder file = MuFile("TakLcdMuH", 0x24, {1, 2, 3, 4})
                                    .Time(56, takLcdMuStart.addSecs(60))
                                    .Trailer(takLcdMuDownloaded, "");
        QVERIFY(file.WriteTo(Path("in.vxl")));
        CTakLcdMu logger(app.get());
        QVERIFY(logger.ReadFile(Path("in.vxl"), false));
        QVERIFY(logger.WriteFile(Path("out.vxl")));
        QCOMPARE(ReadWholeFile(Path("out.vxl")).toHex(), file.Bytes().toHex());
    }

    // The humidity id selects layout 0x24 and other ids 0x21. The id field holds 16 characters, so
    // longer ids are cut.
    void newFile_data()
    {
        QTest::addColumn<QString>("modelId");
        QTest::addColumn<quint8>("recordLayout");
        QTest::newRow("humidity model") << "TakLcdMuH" << quint8(0x24);
        QTest::newRow("temperature model") << "TakLcdMu" << quint8(0x21);
        QTest::newRow("long id is cut") << "TakLcdMuExtraLongModelId" << quint8(0x21);
    }
    void newFile()
    {
        QFETCH(QString, modelId);
        QFETCH(quint8, recordLayout);
        CTakLcdMu logger(app.get());
        logger.NewFile(modelId);
        const QByteArray &image = logger.image;
        QCOMPARE(ImageBytes::U8(image, 1), quint8(18));
        QCOMPARE(ImageBytes::U16(image, 6), quint16(0xFFFF));
        QCOMPARE(ImageBytes::U8(image, 11), recordLayout);
        QCOMPARE(ImageBytes::U16(image, 66), quint16(44543));
        QCOMPARE(ImageBytes::U8(image, 562), quint8(0x80));
        QCOMPARE(ImageBytes::I16(image, 520), qint16(100));
        QCOMPARE(ImageBytes::I16(image, 530), qint16(9000));
        QCOMPARE(ImageBytes::I16(image, 536), qint16(1000));
        QCOMPARE(ImageBytes::U16(image, 148), quint16(9215));
        QCOMPARE(ImageBytes::Text(image, 164, 17), modelId.left(16));
        QCOMPARE(ImageBytes::U8(image, 181), quint8('0'));
        QCOMPARE(ImageBytes::Text(image, 181, 17), QString("00000000"));
    }

    // Stop = start + (samples - 1) × 60 s. Ten one-word words give 9 × 60 = 540. Ten words in the
    // two-word layout are 5 samples, giving 4 × 60 = 240. A zero count, or bit 0x40 of byte 8,
    // leaves the stop time untouched.
    void computeStopTime_data()
    {
        QTest::addColumn<quint8>("recordLayout");
        QTest::addColumn<int>("count");
        QTest::addColumn<quint8>("flags");
        QTest::addColumn<int>("expectedSeconds");
        QTest::newRow("10 one-word samples") << quint8(0x21) << 10 << quint8(0) << 540;
        QTest::newRow("5 two-word samples") << quint8(0x24) << 10 << quint8(0) << 240;
        QTest::newRow("count 0 unchanged") << quint8(0x21) << 0 << quint8(0) << -1;
        QTest::newRow("final stop time unchanged") << quint8(0x21) << 10 << quint8(0x40) << -1;
    }
    void computeStopTime()
    {
        QFETCH(quint8, recordLayout);
        QFETCH(int, count);
        QFETCH(quint8, flags);
        QFETCH(int, expectedSeconds);
        CTakLcdMu logger(app.get());
        logger.NewFile("TakLcdMu");
        ImageBytes::SetU8(logger.image, 8, flags);
        ImageBytes::SetU8(logger.image, 11, recordLayout);
        ImageBytes::SetU16(logger.image, 64, static_cast<quint16>(count));
        VxlFile::SetBcdTime(logger.image, 48, takLcdMuStart);
        // The stop time is preset a day before the start so that an unchanged value can be told
        // apart.
        const QDateTime stop = takLcdMuStart.addDays(-1);
        VxlFile::SetBcdTime(logger.image, 56, stop);
        logger.ComputeStopTime();
        const QDateTime expected =
            expectedSeconds < 0 ? stop : takLcdMuStart.addSecs(expectedSeconds);
        QCOMPARE(VxlFile::BcdTime(logger.image, 56), expected);
    }

    // For this model the window flags are at 248 and the bounds at 282/284. Indices 1..2 keep the
    // pairs (200, 20) and (300, 30).
    void twoWordWindow()
    {
        VxlBuilder file = MuFile("TakLcdMuH", 0x24, {100, 10, 200, 20, 300, 30, 400, 40});
        file.U32(248, 1).U16(282, 1).U16(284, 2);
        LoggerRecord record;
        auto logger = Open(file, record);
        QVERIFY(logger);
        // The count stays in words: 2 samples × 2 words = 4. The stop time is at index 2, i.e.
        // +120 s.
        QCOMPARE(ImageBytes::U16(logger->image, 64), quint16(4));
        QCOMPARE(record.channelValues[0], (QList<double>{2.0, 3.0}));
        QCOMPARE(record.channelValues[1], (QList<double>{0.2, 0.3}));
        QCOMPARE(VxlFile::BcdTime(logger->image, 56), takLcdMuStart.addSecs(120));
    }

    void updateMaximumFillsAZeroMaximum_data()
    {
        QTest::addColumn<bool>("celsius");
        QTest::newRow("celsius") << true;
        QTest::newRow("fahrenheit") << false;
    }
    void updateMaximumFillsAZeroMaximum()
    {
        QFETCH(bool, celsius);
        app->settings.modeCelsius = celsius;
        LoggerRecord record;
        // Words below 16384 are negative, so the two samples are -12.50 and -7.33, and the stored
        // maximum at 82 is -733.
        const quint16 minus = 16384;
        auto logger =
            Open(MuFile("TakLcdMu", 0x21, {quint16(minus - 1250), quint16(minus - 733)}), record);
        QVERIFY(logger);
        QCOMPARE(ImageBytes::I16(logger->image, 82), qint16(-733));
        // A non-zero stored maximum is left as it is by UpdateMaximum in both temperature units.
        ImageBytes::SetU16(logger->image, 82, 1500);
        logger->UpdateMaximum(&record);
        QCOMPARE(ImageBytes::I16(logger->image, 82), qint16(1500));
    }

    void resetConfig_data()
    {
        QTest::addColumn<quint16>("firmware");
        QTest::addColumn<QByteArray>("deviceName");
        QTest::addColumn<bool>("defaults");
        QTest::addColumn<bool>("displayOn");
        QTest::newRow("1.22 gets defaults")
            << quint16(0x0116) << QByteArray("TakLcdMu") << true << false;
        QTest::newRow("1.15 does not")
            << quint16(0x010F) << QByteArray("TakLcdMu") << false << false;
        QTest::newRow("1.23 does not")
            << quint16(0x0117) << QByteArray("TakLcdMu") << false << false;
        QTest::newRow("2.01 does not")
            << quint16(0x0201) << QByteArray("TakLcdMuEL") << false << true;
        QTest::newRow("E keeps the display on")
            << quint16(0x0120) << QByteArray("TakLcdMuE") << false << true;
    }
    // Every row expects word 78 to become 80 and word 82 to become -40 (the sensor range written
    // at 76 and 74), words 522 and 563 to be cleared, and the language setting to be written at
    // byte 151. Firmware and variant decide whether the first calibration word gets the default
    // constant and whether display bit 0x80 of byte 11 is set.
    void resetConfig()
    {
        QFETCH(quint16, firmware);
        QFETCH(QByteArray, deviceName);
        QFETCH(bool, defaults);
        QFETCH(bool, displayOn);
        app->settings.language = 4;
        LoggerRecord record;
        auto logger = Open(MuFile(deviceName, 0x21, {1, 2}, firmware)
                               .U32(120, 0x12345678)
                               .U16(522, 7)
                               .U8(563, 0x0F),
                           record);
        QVERIFY(logger);
        logger->ResetConfig(&record);
        const QByteArray &image = logger->image;
        QCOMPARE(ImageBytes::U32(image, 120) == 0x43048438u, defaults);
        QCOMPARE(bool(ImageBytes::U8(image, 11) & 0x80), displayOn);
        QCOMPARE(ImageBytes::I16(image, 78), qint16(80));
        QCOMPARE(ImageBytes::I16(image, 82), qint16(-40));
        QCOMPARE(ImageBytes::U16(image, 522), quint16(0));
        QCOMPARE(ImageBytes::U8(image, 563), quint8(0));
        QCOMPARE(ImageBytes::U8(image, 151), quint8(4));
    }

    // The template sets the humidity layout 0x24 at byte 11, and its 0x0F bits are added to bytes
    // 562/563: 0x40 becomes 0x4F and 0xB0 becomes 0xBF. The words at 564 and 700 and the device
    // name stay the image's own.
    void loadTemplateKeepsHumidityCalibrationAndElWords()
    {
        VxlBuilder templateFile = MuFile("TakLcdMuH", 0x24, {});
        templateFile.U8(562, 0x0F).U8(563, 0x0F).U32(564, 0xAAAAAAAA).U16(700, 0x1111);
        QVERIFY(templateFile.WriteTo(Path("template.vxl")));
        CTakLcdMu logger(app.get());
        logger.NewFile("TakLcdMuEL");
        ImageBytes::SetText(logger.image, 181, 17, "12340001");
        ImageBytes::SetU8(logger.image, 562, 0x40);
        ImageBytes::SetU8(logger.image, 563, 0xB0);
        ImageBytes::SetU32(logger.image, 564, 0xBBBBBBBB);
        ImageBytes::SetU16(logger.image, 700, 0x2222);
        logger.LoadTemplate(Path("template.vxl"));
        QCOMPARE(ImageBytes::U8(logger.image, 11), quint8(0x24));
        QCOMPARE(ImageBytes::U8(logger.image, 562), quint8(0x4F));
        QCOMPARE(ImageBytes::U8(logger.image, 563), quint8(0xBF));
        QCOMPARE(ImageBytes::U32(logger.image, 564), 0xBBBBBBBBu);
        QCOMPARE(ImageBytes::U16(logger.image, 700), quint16(0x2222));
        QCOMPARE(ImageBytes::Text(logger.image, 164, 17), QString("TakLcdMuEL"));
    }

    // Differences at 522 and in the time at 48 still load, but changing byte 875, the last byte of
    // the 876-byte image, makes the load fail.
    void loadConfigFileComparesWholeImage()
    {
        CTakLcdMu logger(app.get());
        logger.NewFile("TakLcdMu");
        QByteArray other = logger.image;
        ImageBytes::SetU16(other, 522, 99);
        ImageBytes::SetU32(other, 48, 0x12345678);
        QFile file(Path("config.vxl"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(other);
        file.close();
        QVERIFY(logger.LoadConfigFile(Path("config.vxl"), "00000000"));
        ImageBytes::SetU8(other, 875, 1);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(other);
        file.close();
        QVERIFY(!logger.LoadConfigFile(Path("config.vxl"), "00000000"));
    }

    // ClearCalibration drops bit 0x80 of byte 563 (0xFF becomes 0x7F) and zeroes the 8 bytes from
    // 564.
    void clearCalibration()
    {
        CTakLcdMu logger(app.get());
        logger.NewFile("TakLcdMuH");
        ImageBytes::SetU8(logger.image, 563, 0xFF);
        ImageBytes::Fill(logger.image, 564, 8, 0x55);
        logger.ClearCalibration();
        QCOMPARE(ImageBytes::U8(logger.image, 563), quint8(0x7F));
        QCOMPARE(logger.image.mid(564, 8), QByteArray(8, '\0'));
    }
};

TALVERIN_TEST(TakLcdMuFileTest)
#include "TakLcdMuFileTest.moc"
