/*
 * Checks that CTakLcd reads, decodes, summarises and writes logger images built byte by byte with
 * VxlBuilder. Most cases write a 512-byte header followed by sample words to a temporary file.
 * Open reads that file back with ReadFile, then fills a LoggerRecord with ToRecording and
 * Statistics, and the case checks decoded fields, samples and statistics. init resets the shared
 * StartedState settings before every case, so a case that switches to Fahrenheit or raw data does
 * not affect later ones. The remaining cases call NewFile, WriteFile, ResetConfig, LoadTemplate,
 * LoadConfigFile and ClearCalibration directly and compare bytes at fixed image offsets.
 */
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"
#include "common/VxlBuilder.h"

#include "common/StartedState.h"
#include "loggers/CMkt.h"
#include "loggers/CTakLcd.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/VxlFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

namespace {

// Start time that TakLcdFile writes at offset 48. Sample timestamps are this value plus multiples
// of the 60-second interval.
const QDateTime takLcdStart(QDate(2021, 3, 4), QTime(10, 0, 0), Qt::LocalTime);
// Download time for Trailer. It carries 250 ms, so the round-trip comparisons also check that
// milliseconds survive.
const QDateTime takLcdDownloaded(QDate(2021, 3, 5), QTime(8, 30, 15, 250), Qt::LocalTime);

// Builds the smallest header the cases rely on: marker byte 0xAA, model 17, firmware bytes 0x01
// 0x14 (read back as 0x0114), interval 60 at offset 12, and sample count at 64 equal to the number
// of words. It also writes sensor range -40..80 at 74/76 and three texts at 164, 181 and 198, then
// appends the words as samples.
VxlBuilder TakLcdFile(const QList<quint16> &words)
{
    VxlBuilder file(512, 512);
    file.U8(0, 0xAA).U8(1, 17).U8(2, 0x01).U8(3, 0x14).U32(12, 60).Time(48, takLcdStart);
    // quint16(-40) stores 0xFFD8, which the reader turns back into the signed range value -40 that
    // fillsRecordFromImage expects.
    file.U16(64, static_cast<quint16>(words.size())).U16(74, quint16(-40)).U16(76, 80);
    file.Text(164, "TakLcd").Text(181, "12345678").Text(198, "Trip to Lyon");
    return file.Words(words);
}

} // namespace

class TakLcdFileTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    // Every file a case writes goes in this directory, so names such as "in.vxl" are overwritten
    // from case to case.
    QTemporaryDir dir;

    QString Path(const QString &name) const { return dir.filePath(name); }

    // A logger object read from words, with its record filled.
    std::shared_ptr<CTakLcd> Open(const VxlBuilder &file, LoggerRecord &record, bool whole = false)
    {
        // Returns nullptr when ReadFile fails, so QVERIFY(Open(...)) also catches read failures.
        // The whole flag goes to Statistics; windowOnAndOff shows that true gives samples from the
        // start instead of the reassessment window.
        const QString path = Path("in.vxl");
        file.WriteTo(path);
        auto logger = std::make_shared<CTakLcd>(app.get());
        if (!logger->ReadFile(path, false))
            return nullptr;
        record.model = logger;
        logger->ToRecording(&record);
        logger->Statistics(&record, whole);
        return logger;
    }

private slots:
    // One StartedState serves every case; init puts back the settings individual cases change.
    void initTestCase() { app = std::make_unique<StartedState>(); }
    // Celsius, the default activation energy, scaled (not raw) decoding and the LCD flag off are
    // the baseline every case assumes.
    void init()
    {
        app->settings.modeCelsius = true;
        app->settings.mktActivationEvergy = 83.1447;
        app->settings.rawData = false;
        app->settings.forceLcdOn = false;
    }

    // Samples are 14-bit two's-complement hundredths: 0x2000 = 8192 has bit 13 set, so 8192 -
    // 16384 = -8192 gives -81.92. 0x3FFF gives -1, i.e. -0.01, and 0x1FFF stays 8191, i.e. 81.91.
    // In raw mode 0x0BB8 is taken as 3000 with no scaling.
    void decodesSampleWords_data()
    {
        QTest::addColumn<quint16>("word");
        QTest::addColumn<bool>("rawMode");
        QTest::addColumn<double>("expected");
        QTest::newRow("0x2000 is -81.92") << quint16(0x2000) << false << -81.92;
        QTest::newRow("0x1FFF is 81.91") << quint16(0x1FFF) << false << 81.91;
        QTest::newRow("0x3FFF is -0.01") << quint16(0x3FFF) << false << -0.01;
        QTest::newRow("raw 0x0BB8 is 3000") << quint16(0x0BB8) << true << 3000.0;
    }
    void decodesSampleWords()
    {
        QFETCH(quint16, word);
        QFETCH(bool, rawMode);
        QFETCH(double, expected);
        LoggerRecord record;
        // Bit 0x40 of byte 119 selects raw mode. The record has one channel because the file has
        // one word per sample.
        QVERIFY(Open(TakLcdFile({word}).U8(119, rawMode ? 0x40 : 0), record));
        QCOMPARE(record.channelValues.size(), 1);
        QCOMPARE(record.channelValues[0].first(), expected);
    }

    void fillsRecordFromImage()
    {
        LoggerRecord record;
        VxlBuilder file = TakLcdFile({2000});
        // Alarm words sit at 86..92 in hundredths, so -500 at offset 90 becomes alarmL -5.0.
        file.U16(86, 3200).U16(88, 3000).U16(90, quint16(-500)).U16(92, 1800);
        // Level words start at 110, two bytes apart: 110 is index 0 and 116 is index 3, and 0xFFFF
        // there reads as -1. alarmEnable joins byte 118 (low) and byte 119 (high) into 0x0405.
        file.U16(110, 7).U16(116, 0xFFFF).U8(118, 0x05).U8(119, 0x04);
        file.U8(231, 0x3F).U8(232, 0xBD); // "AB" scrambled
        // Byte 291 holds the bookmark count and the bookmark words follow from 292, so offset 294
        // is bookmarks[1].
        file.U8(291, 2).U16(292, 10).U16(294, 20);
        QVERIFY(Open(file, record));
        QCOMPARE(record.modelCode, quint16(17));
        QVERIFY(record.filePath.isEmpty()); // the opener sets it
        QCOMPARE(record.deviceName, QString("TakLcd"));
        QCOMPARE(record.serial, QString("12345678"));
        QCOMPARE(record.description, QString("Trip to Lyon"));
        QCOMPARE(record.password, QString("AB"));
        // Bytes 2 and 3 become the high and low halves of the firmware word, 0x01 and 0x14 giving
        // 0x0114.
        QCOMPARE(record.firmwareVersion, quint16(0x0114));
        QCOMPARE(record.interval, 60u);
        QCOMPARE(record.sensorRange[0], -40);
        QCOMPARE(record.channelInfo[0].alarmL, -5.0);
        QCOMPARE(record.channelInfo[0].alarmEnable, quint16(0x0405));
        QCOMPARE(record.channelInfo[0].alarmLevelWords[0], 7);
        QCOMPARE(record.channelInfo[0].alarmLevelWords[3], -1);
        QCOMPARE(record.bookmarkCount, quint8(2));
        QCOMPARE(record.bookmarks[1], quint16(20));
        QCOMPARE(record.startTime, takLcdStart);
        QCOMPARE(record.dataValid, quint8(1));
    }

    // A first password byte of 0 or 0xFF means no password, whatever the byte after it holds.
    void passwordAbsent_data()
    {
        QTest::addColumn<quint8>("firstByte");
        QTest::newRow("zero") << quint8(0);
        QTest::newRow("erased") << quint8(0xFF);
    }
    void passwordAbsent()
    {
        QFETCH(quint8, firstByte);
        LoggerRecord record;
        QVERIFY(Open(TakLcdFile({}).U8(231, firstByte).U8(232, 0xBE), record));
        QVERIFY(record.password.isEmpty());
    }

    // Mean is (20 + 30 + 25 + 30) / 4 = 26.25. The maximum 30 occurs at indices 1 and 3, and the
    // expected index 1 shows the earliest one is kept.
    void statisticsAndMkt()
    {
        LoggerRecord record;
        auto logger = Open(TakLcdFile({2000, 3000, 2500, 3000}), record);
        QVERIFY(logger);
        QCOMPARE(record.channelValues[0], (QList<double>{20.0, 30.0, 25.0, 30.0}));
        const double t0 = takLcdStart.toSecsSinceEpoch();
        QCOMPARE(record.timeValues[0], (QList<double>{t0, t0 + 60, t0 + 120, t0 + 180}));
        QCOMPARE(record.rangeMax1, 30.0);
        QCOMPARE(record.rangeMaxIndex1, 1);
        QCOMPARE(record.rangeMin1, 20.0);
        QCOMPARE(record.rangeMinIndex1, 0);
        QCOMPARE(record.rangeAvg1, 26.25);
        CMkt mkt(83.1447);
        for (const double t : {20.0, 30.0, 25.0, 30.0})
            mkt.Add(t);
        // MKT is stored at offset 84 as a truncated signed hundredth. Because it weights warm
        // samples more than the plain mean does, it must exceed 2625.
        QCOMPARE(ImageBytes::I16(logger->image, 84), qint16(std::trunc(mkt.Result() * 100)));
        QVERIFY(ImageBytes::I16(logger->image, 84) > 2625);
    }

    // With Fahrenheit selected, 10.00 and 0.00 °C are shown as 50 and 32. rangeMax1 and rangeMin1
    // stay at the Celsius 10 and 0, while rangeAvg1 is the Fahrenheit mean (50 + 32) / 2 = 41.
    void fahrenheitShowsFahrenheitAndTracksCelsius()
    {
        app->settings.modeCelsius = false;
        LoggerRecord record;
        QVERIFY(Open(TakLcdFile({1000, 0}), record));
        QCOMPARE(record.channelValues[0], (QList<double>{50.0, 32.0}));
        QCOMPARE(record.rangeMax1, 10.0);
        QCOMPARE(record.rangeMin1, 0.0);
        QCOMPARE(record.rangeAvg1, 41.0);
    }

    // A single sample is repeated one interval later, giving two equal points 60 s apart, so a
    // line segment can be drawn.
    void oneSampleDrawsASegment()
    {
        LoggerRecord record;
        QVERIFY(Open(TakLcdFile({1234}), record));
        QCOMPARE(record.channelValues[0], (QList<double>{12.34, 12.34}));
        QCOMPARE(record.timeValues[0][1] - record.timeValues[0][0], 60.0);
    }

    // 0x4000 - 5000 decodes to -50.00 and 0x4000 - 4500 to -45.00. An all-negative recording must
    // still report -45 at index 1 as its maximum.
    void recordingBelowRangeKeepsItsMaximum()
    {
        LoggerRecord record;
        QVERIFY(Open(TakLcdFile({quint16(0x4000 - 5000), quint16(0x4000 - 4500)}), record));
        QCOMPARE(record.rangeMax1, -45.0);
        QCOMPARE(record.rangeMaxIndex1, 1);
        QCOMPARE(record.rangeMin1, -50.0);
    }

    // With no samples, average and maximum are NaN and the maximum index is -1. Statistics leaves
    // the stored MKT at 84 alone, and Reassess leaves the words at 80 and 82 alone.
    void noSampleShowsNoneAndKeepsStoredValues()
    {
        LoggerRecord record;
        auto logger = Open(TakLcdFile({}).U16(84, 1111).U16(80, 2222).U16(82, 3333), record);
        QVERIFY(logger);
        QVERIFY(record.channelValues[0].isEmpty());
        QVERIFY(std::isnan(record.rangeAvg1));
        QVERIFY(std::isnan(record.rangeMax1));
        QCOMPARE(record.rangeMaxIndex1, -1);
        QCOMPARE(ImageBytes::U16(logger->image, 84), quint16(1111));
        logger->Reassess(&record);
        QCOMPARE(ImageBytes::U16(logger->image, 80), quint16(2222));
        QCOMPARE(ImageBytes::U16(logger->image, 82), quint16(3333));
    }

    // The file has a 512-byte header and six 2-byte words. Keeping 512 + 7 bytes leaves three
    // whole words plus one stray byte, so the count drops from 6 to 3. A bare or short header, or
    // an empty file, still reads with a count of 0.
    void truncatedFileClampsCount_data()
    {
        QTest::addColumn<int>("keptBytes");
        QTest::addColumn<int>("expectedCount");
        QTest::newRow("half the samples") << 512 + 2 * 3 + 1 << 3;
        QTest::newRow("header only") << 512 << 0;
        QTest::newRow("short header") << 100 << 0;
        QTest::newRow("empty file") << 0 << 0;
    }
    void truncatedFileClampsCount()
    {
        QFETCH(int, keptBytes);
        QFETCH(int, expectedCount);
        VxlBuilder file = TakLcdFile({100, 200, 300, 400, 500, 600});
        file.bytes.truncate(keptBytes);
        LoggerRecord record;
        auto logger = Open(file, record);
        QVERIFY(logger);
        QCOMPARE(int(ImageBytes::U16(logger->image, 64)), expectedCount);
        // With exactly one sample ToRecording would give two points (see oneSampleDrawsASegment);
        // none of these rows hits that case.
        QCOMPARE(record.channelValues[0].size(), expectedCount == 1 ? 2 : expectedCount);
        // Truncation removes the trailer, so no download time or note is read.
        QVERIFY(!logger->downloadTime.isValid());
        QVERIFY(logger->note.isEmpty());
    }

    // A text whose first byte is 0xFF counts as unwritten and reads as empty.
    void unwrittenTextsReadEmpty()
    {
        LoggerRecord record;
        QVERIFY(Open(TakLcdFile({}).U8(164, 0xFF).U8(181, 0xFF).U8(198, 0xFF), record));
        QVERIFY(record.deviceName.isEmpty());
        QVERIFY(record.serial.isEmpty());
        QVERIFY(record.description.isEmpty());
    }

    void readsLaidOutTrailer_data()
    {
        QTest::addColumn<QString>("note");
        // Includes a non-ASCII character to check that the note's encoding survives the trailer.
        QTest::newRow("note") << QString("Pallet 7, door side é");
        QTest::newRow("empty note form") << QString();
    }
    void readsLaidOutTrailer()
    {
        QFETCH(QString, note);
        LoggerRecord record;
        auto logger = Open(TakLcdFile({1, 2, 3}).Trailer(takLcdDownloaded, note), record);
        QVERIFY(logger);
        QCOMPARE(logger->downloadTime, takLcdDownloaded);
        QCOMPARE(logger->note, note);
    }

    // A zone that is none of the system's is read as UTC, its date and time kept, and written so.
    void unknownTimeZoneInTrailerIsReadAsUtc()
    {
        // The trailer is built by hand: an 8-byte day number, 4 zero bytes for midnight, the byte
        // 03, then a 4-byte length 0x18 = 24 for the 12 characters of the zone name. Each
        // character is written as a zero byte followed by its Latin-1 byte.
        VxlBuilder file = TakLcdFile({1});
        QByteArray trailer = QByteArray::fromHex("00000000002585ab"
                                                 "00000000"
                                                 "03");
        const QString zone = "Nowhere/Zone";
        trailer += QByteArray::fromHex("00000018");
        for (const QChar c : zone)
            trailer.append('\0').append(c.toLatin1());
        file.bytes += trailer;
        QVERIFY(file.WriteTo(Path("zone.vxl")));
        CTakLcd logger(app.get());
        QVERIFY(logger.ReadFile(Path("zone.vxl"), false));
        // Only the day and time written above are expected back, now tagged UTC; the unknown zone
        // name is not kept.
        const QDateTime utc(QDate::fromJulianDay(0x2585ab), QTime(0, 0), Qt::UTC);
        QCOMPARE(logger.downloadTime, utc);
        QCOMPARE(logger.downloadTime.timeSpec(), Qt::UTC);
        // Writing and reading again must give the same UTC value, so the written trailer stays
        // readable.
        QVERIFY(logger.WriteFile(Path("zone-out.vxl")));
        CTakLcd again(app.get());
        QVERIFY(again.ReadFile(Path("zone-out.vxl"), false));
        QCOMPARE(again.downloadTime, utc);
    }

    void writeReadsBackByteForByte_data()
    {
        QTest::addColumn<QString>("note");
        QTest::newRow("note") << QString("Checked by QA");
        QTest::newRow("empty note") << QString();
    }
    // Reading and then writing must reproduce the input exactly, trailer included.
    void writeReadsBackByteForByte()
    {
        QFETCH(QString, note);
        const VxlBuilder file = TakLcdFile({10, 20, 30}).Trailer(takLcdDownloaded, note);
        QVERIFY(file.WriteTo(Path("in.vxl")));
        CTakLcd logger(app.get());
        QVERIFY(logger.ReadFile(Path("in.vxl"), false));
        QVERIFY(logger.WriteFile(Path("out.vxl")));
        // WriteFile points filePath at the new file and clears dataFilePath.
        QCOMPARE(logger.filePath, Path("out.vxl"));
        QVERIFY(logger.dataFilePath.isEmpty());
        QCOMPARE(ReadWholeFile(Path("out.vxl")).toHex(), file.Bytes().toHex());
        // An empty note still leaves this fixed five-byte tail at the end of the file.
        if (note.isEmpty())
            QCOMPARE(ReadWholeFile(Path("out.vxl")).right(5), QByteArray::fromHex("0000000100"));
    }

    // WriteFile does not create missing folders; it reports failure instead.
    void writeFailsOnUnwritablePath()
    {
        CTakLcd logger(app.get());
        logger.NewFile();
        QVERIFY(!logger.WriteFile(Path("missing/folder/out.vxl")));
    }

    // A failed read must leave the image NewFile built untouched.
    void readFailsOnMissingFileAndKeepsImage()
    {
        CTakLcd logger(app.get());
        logger.NewFile();
        const QByteArray before = logger.image;
        QVERIFY(!logger.ReadFile(Path("nothing.vxl"), false));
        QCOMPARE(logger.image, before);
    }

    // The reassessment window uses flags at 276, first index at 280 and last index at 282. It is
    // kept only when the flags are not all ones, neither index is 0xFFFF and the last index is not
    // 0. A rejected window has its flags and first index cleared to zero.
    void windowCheck_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint16>("first");
        QTest::addColumn<quint16>("last");
        QTest::addColumn<bool>("kept");
        QTest::newRow("usable") << 1u << quint16(1) << quint16(2) << true;
        QTest::newRow("erased flags") << 0xFFFFFFFFu << quint16(1) << quint16(2) << false;
        QTest::newRow("first 0xFFFF") << 1u << quint16(0xFFFF) << quint16(2) << false;
        QTest::newRow("last 0xFFFF") << 1u << quint16(1) << quint16(0xFFFF) << false;
        QTest::newRow("last 0") << 1u << quint16(0) << quint16(0) << false;
    }
    void windowCheck()
    {
        QFETCH(quint32, flags);
        QFETCH(quint16, first);
        QFETCH(quint16, last);
        QFETCH(bool, kept);
        LoggerRecord record;
        auto logger =
            Open(TakLcdFile({1, 2, 3, 4}).U32(276, flags).U16(280, first).U16(282, last), record);
        QVERIFY(logger);
        QCOMPARE(ImageBytes::U32(logger->image, 276) != 0, kept);
        QCOMPARE(ImageBytes::U16(logger->image, 280) != 0, kept);
    }

    // The window covers indices 1..3 of five samples.
    void windowOnAndOff()
    {
        const VxlBuilder file = TakLcdFile({1000, 2000, 3000, 4000, 5000})
                                    .U32(276, 1)
                                    .U16(280, 1)
                                    .U16(282, 3)
                                    .Trailer(takLcdDownloaded, "w");
        LoggerRecord record;
        auto logger = Open(file, record);
        QVERIFY(logger);
        // In memory the window replaces the recording: count 3, start moved one interval to +60 s,
        // stop at index 3, i.e. +180 s. The samples become 20, 30, 40.
        QCOMPARE(ImageBytes::U16(logger->image, 64), quint16(3));
        QCOMPARE(VxlFile::BcdTime(logger->image, 48), takLcdStart.addSecs(60));
        QCOMPARE(VxlFile::BcdTime(logger->image, 56), takLcdStart.addSecs(180));
        QCOMPARE(record.channelValues[0], (QList<double>{20.0, 30.0, 40.0}));
        QCOMPARE(record.timeValues[0][0], double(takLcdStart.addSecs(60).toSecsSinceEpoch()));

        // Statistics with whole = true takes the first count samples from the original start,
        // giving 10, 20, 30 because the count is now 3.
        LoggerRecord whole;
        logger->ToRecording(&whole);
        logger->Statistics(&whole, true);
        QCOMPARE(whole.channelValues[0], (QList<double>{10.0, 20.0, 30.0}));

        // The written file keeps the original count 5 and the window flags, and it is the same
        // size as the input. The in-memory image keeps its windowed count.
        QVERIFY(logger->WriteFile(Path("window.vxl")));
        QCOMPARE(ImageBytes::U16(logger->image, 64), quint16(3));
        const QByteArray written = ReadWholeFile(Path("window.vxl"));
        QCOMPARE(ImageBytes::U16(written, 64), quint16(5));
        QCOMPARE(ImageBytes::U32(written, 276), 1u);
        QCOMPARE(written.size(), file.Bytes().size());

        CTakLcd reread(app.get());
        // Passing true to ReadFile skips applying the window, so the count stays 5; false applies
        // it again and gives 3.
        QVERIFY(reread.ReadFile(Path("window.vxl"), true));
        QCOMPARE(ImageBytes::U16(reread.image, 64), quint16(5));
        QCOMPARE(reread.note, QString("w"));
        QVERIFY(reread.ReadFile(Path("window.vxl"), false));
        QCOMPARE(ImageBytes::U16(reread.image, 64), quint16(3));
    }

    // NewFile fills the header with fixed defaults and takes the activation energy from the
    // settings, stored as a float at offset 40.
    void newFileDefaults()
    {
        app->settings.modeCelsius = false;
        app->settings.mktActivationEvergy = 90.5;
        CTakLcd logger(app.get());
        logger.NewFile();
        const QByteArray &image = logger.image;
        QCOMPARE(image.left(12).toHex(), QByteArray("aa11010100000100062100"
                                                    "21"));
        QCOMPARE(ImageBytes::U32(image, 12), 60u);
        QCOMPARE(ImageBytes::F32(image, 40), 90.5f);
        QCOMPARE(ImageBytes::U16(image, 66), quint16(20216));
        QCOMPARE(ImageBytes::U16(image, 68), quint16(1));
        QCOMPARE(ImageBytes::I16(image, 74), qint16(-40));
        QCOMPARE(ImageBytes::I16(image, 76), qint16(80));
        QCOMPARE(ImageBytes::I16(image, 86), qint16(3200));
        QCOMPARE(ImageBytes::I16(image, 92), qint16(1800));
        QCOMPARE(ImageBytes::U16(image, 94), quint16(1));
        QCOMPARE(ImageBytes::U16(image, 108), quint16(1));
        QCOMPARE(ImageBytes::U8(image, 118), quint8(0x80));
        QCOMPARE(ImageBytes::Text(image, 164, 17), QString("Pendra"));
        QCOMPARE(ImageBytes::Text(image, 181, 17), QString("00000000"));
        QCOMPARE(ImageBytes::Text(image, 198, 33), QString("New file..."));
        QCOMPARE(ImageBytes::U16(image, 288), quint16(290));

        LoggerRecord record;
        logger.ToRecording(&record);
        logger.Statistics(&record, false);
        QVERIFY(record.channelValues[0].isEmpty());
        QVERIFY(logger.WriteFile(Path("new.vxl")));
        // An image with no samples writes as the 512-byte header plus 13 + 5 trailer bytes.
        QCOMPARE(ReadWholeFile(Path("new.vxl")).size(), 512 + 13 + 5);
    }

    // The CSV separator index picks from tab, ..., space (index 3), and the decimal index picks
    // point (0) or comma (1). Indices outside the table fall back to ';' and '.'.
    void resetConfigExportMarks_data()
    {
        QTest::addColumn<int>("separatorIndex");
        QTest::addColumn<int>("decimalIndex");
        QTest::addColumn<char>("separator");
        QTest::addColumn<char>("decimal");
        QTest::newRow("tab and point") << 0 << 0 << '\t' << '.';
        QTest::newRow("space and comma") << 3 << 1 << ' ' << ',';
        QTest::newRow("outside the table") << 9 << 7 << ';' << '.';
    }
    void resetConfigExportMarks()
    {
        QFETCH(int, separatorIndex);
        QFETCH(int, decimalIndex);
        QFETCH(char, separator);
        QFETCH(char, decimal);
        app->settings.csvSepIndex = separatorIndex;
        app->settings.csvDecIndex = decimalIndex;
        CTakLcd logger(app.get());
        logger.NewFile();
        logger.ResetConfig(nullptr);
        // ResetConfig writes the separator at byte 159 and the decimal mark at byte 152.
        QCOMPARE(char(ImageBytes::U8(logger.image, 159)), separator);
        QCOMPARE(char(ImageBytes::U8(logger.image, 152)), decimal);
    }

    // ResetConfig clears run state: byte 8 0xC7 becomes 0x26, byte 10 is cleared, the count at 64
    // is cleared, the low nibble of byte 119 is cleared, the word at 82 is cleared and the
    // bookmark count is cleared. It also copies pdfFileSize to 160 and the start-button delay to
    // byte 150, and forceLcdOn sets bit 0x80 of byte 11.
    void resetConfigRunState()
    {
        app->settings.startButtonDelay = 5;
        app->settings.forceLcdOn = true;
        LoggerRecord record;
        auto logger = Open(
            TakLcdFile({1, 2, 3}).U8(8, 0xC7).U8(10, 0xFF).U8(119, 0x0F).U16(82, 3000).U8(291, 3),
            record);
        QVERIFY(logger);
        logger->pdfFileSize = 123456;
        logger->ResetConfig(&record);
        const QByteArray &image = logger->image;
        QCOMPARE(ImageBytes::U8(image, 8), quint8(0x26));
        QCOMPARE(ImageBytes::U8(image, 10), quint8(0));
        QCOMPARE(ImageBytes::U16(image, 64), quint16(0));
        QCOMPARE(ImageBytes::U8(image, 119) & 0x0F, 0);
        QCOMPARE(ImageBytes::U16(image, 82), quint16(0));
        QCOMPARE(ImageBytes::U8(image, 291), quint8(0));
        QCOMPARE(ImageBytes::U32(image, 160), 123456u);
        QCOMPARE(ImageBytes::U8(image, 150), quint8(5));
        QCOMPARE(ImageBytes::U8(image, 11) & 0x80, 0x80);
    }

    // Firmware is major byte 2 plus minor byte 3. The row names decide whether a zero first
    // calibration word at 120 gets the default constant, and whether bit 0x80 of byte 119
    // survives. Raw data clears that bit and sets 0x40.
    void resetConfigCalibrationDefaults_data()
    {
        QTest::addColumn<quint8>("major");
        QTest::addColumn<quint8>("minor");
        QTest::addColumn<bool>("rawData");
        QTest::addColumn<quint32>("c0Before");
        QTest::addColumn<quint32>("c0After");
        QTest::addColumn<bool>("bit7");
        QTest::newRow("1.01 gets defaults")
            << quint8(1) << quint8(1) << false << 0u << 0x43048438u << true;
        QTest::newRow("1.01 raw data clears bit 7")
            << quint8(1) << quint8(1) << true << 0u << 0x43048438u << false;
        QTest::newRow("1.20 with default c0 clears bit 7")
            << quint8(1) << quint8(0x14) << false << 0x43048438u << 0x43048438u << false;
        QTest::newRow("2.00 keeps its own")
            << quint8(2) << quint8(0) << false << 0x43000000u << 0x43000000u << true;
    }
    void resetConfigCalibrationDefaults()
    {
        QFETCH(quint8, major);
        QFETCH(quint8, minor);
        QFETCH(bool, rawData);
        QFETCH(quint32, c0Before);
        QFETCH(quint32, c0After);
        QFETCH(bool, bit7);
        app->settings.rawData = rawData;
        CTakLcd logger(app.get());
        logger.NewFile();
        ImageBytes::SetU8(logger.image, 2, major);
        ImageBytes::SetU8(logger.image, 3, minor);
        ImageBytes::SetU32(logger.image, 120, c0Before);
        ImageBytes::SetU8(logger.image, 119, 0x80);
        logger.ResetConfig(nullptr);
        QCOMPARE(ImageBytes::U32(logger.image, 120), c0After);
        QCOMPARE(bool(ImageBytes::U8(logger.image, 119) & 0x80), bit7);
        QCOMPARE(bool(ImageBytes::U8(logger.image, 119) & 0x40), rawData);
    }

    void loadTemplate_data()
    {
        QTest::addColumn<QByteArray>("ownSerial");
        QTest::addColumn<QByteArray>("expectedSerial");
        QTest::addColumn<QByteArray>("expectedName");
        QTest::newRow("blank serial takes the template's")
            << QByteArray("00000000") << QByteArray("12345678") << QByteArray("TakLcd");
        QTest::newRow("own serial stays")
            << QByteArray("87654321") << QByteArray("87654321") << QByteArray("Pendra");
    }
    // The template's interval (300) and byte 118 are copied. Byte 119 ends as the template's 0x4F
    // bits plus the image's own 0x30. The image keeps its firmware byte 3, its calibration word at
    // 120 and its dataFilePath. Byte 286, the count and the window flags end up cleared.
    void loadTemplate()
    {
        QFETCH(QByteArray, ownSerial);
        QFETCH(QByteArray, expectedSerial);
        QFETCH(QByteArray, expectedName);
        TakLcdFile({1, 2})
            .U32(12, 300)
            .U8(118, 0x4F)
            .U8(119, 0xFF)
            .U32(120, 0x11111111)
            .U8(286, 0x33)
            .U32(276, 1)
            .U16(280, 0)
            .U16(282, 1)
            .WriteTo(Path("template.vxl"));
        CTakLcd logger(app.get());
        logger.NewFile();
        // A blank "00000000" serial takes the template's serial and device name; an own serial
        // keeps both the serial and the default name.
        ImageBytes::SetText(logger.image, 181, 17, QString::fromLatin1(ownSerial));
        ImageBytes::SetU8(logger.image, 3, 0x07);
        ImageBytes::SetU8(logger.image, 118, 0x40);
        ImageBytes::SetU8(logger.image, 119, 0x30);
        ImageBytes::SetU32(logger.image, 120, 0x22222222);
        logger.dataFilePath = Path("volume/DATA.vxl");
        logger.LoadTemplate(Path("template.vxl"));
        QCOMPARE(logger.dataFilePath, Path("volume/DATA.vxl"));
        const QByteArray &image = logger.image;
        QCOMPARE(ImageBytes::U32(image, 12), 300u);
        QCOMPARE(ImageBytes::U8(image, 3), quint8(0x07));
        QCOMPARE(ImageBytes::U8(image, 286), quint8(0));
        QCOMPARE(ImageBytes::U8(image, 118), quint8(0x4F));
        QCOMPARE(ImageBytes::U8(image, 119), quint8(0x4F | 0x30));
        QCOMPARE(ImageBytes::U32(image, 120), 0x22222222u);
        QCOMPARE(ImageBytes::TextBytes(image, 181, 17), expectedSerial);
        QCOMPARE(ImageBytes::TextBytes(image, 164, 17), expectedName);
        QCOMPARE(ImageBytes::U16(image, 64), quint16(0));
        QCOMPARE(ImageBytes::U32(image, 276), 0u);
    }

    // The first load succeeds even though the file differs in serial, bit 0x40 of byte 8, the word
    // at 82 and byte 511. The second fails once only the interval at 12 also differs, and a
    // missing file fails too.
    void loadConfigFile()
    {
        CTakLcd logger(app.get());
        logger.NewFile();
        ImageBytes::SetText(logger.image, 181, 17, "11112222");
        QFile configuration(Path("config.vxl"));
        QByteArray other = logger.image;
        ImageBytes::SetText(other, 181, 17, "99990000");
        ImageBytes::SetU8(other, 8, ImageBytes::U8(other, 8) | 0x40);
        ImageBytes::SetU16(other, 82, 1234);
        ImageBytes::SetU8(other, 511, 0x55);
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(other);
        configuration.close();
        QVERIFY(logger.LoadConfigFile(Path("config.vxl"), "11112222"));

        ImageBytes::SetU32(other, 12, 120);
        QVERIFY(configuration.open(QIODevice::WriteOnly));
        configuration.write(other);
        configuration.close();
        QVERIFY(!logger.LoadConfigFile(Path("config.vxl"), "11112222"));
        QVERIFY(!logger.LoadConfigFile(Path("none.vxl"), "11112222"));
    }

    // Clearing calibration drops bit 0x40 of byte 118 (0xFF becomes 0xBF) and bits 0xB0 of byte
    // 119 (0xFF becomes 0x4F). It also zeroes the 28 bytes from 120 and byte 148.
    void clearCalibration()
    {
        CTakLcd logger(app.get());
        logger.NewFile();
        ImageBytes::SetU8(logger.image, 118, 0xFF);
        ImageBytes::SetU8(logger.image, 119, 0xFF);
        ImageBytes::Fill(logger.image, 120, 28, 0x77);
        logger.ClearCalibration();
        QCOMPARE(ImageBytes::U8(logger.image, 118), quint8(0xBF));
        QCOMPARE(ImageBytes::U8(logger.image, 119), quint8(0x4F));
        QCOMPARE(logger.image.mid(120, 28), QByteArray(28, '\0'));
        QCOMPARE(ImageBytes::U8(logger.image, 148), quint8(0));
    }
};

TALVERIN_TEST(TakLcdFileTest)
#include "TakLcdFileTest.moc"
