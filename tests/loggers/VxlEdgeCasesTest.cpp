/*
 * Exercises edge cases of reading and writing VXL logger files for the four families in kFamilies.
 * It covers start clocks in a daylight-saving gap or after an autumn change, reassessment windows
 * that limit which samples are decoded, mean kinetic temperature of cold readings, windowed saves,
 * round trips of saved recordings and a failed template load. Each test builds a file image with
 * VxlBuilder and writes it into the temporary directory. It then opens the file through
 * CreateModel and VisitVxlModel, which hands the family's logger to a lambda. The StartedState
 * made in initTestCase is passed to every CreateModel call, so it must exist before any test runs.
 */
#include "common/FakeVolumes.h"
#include "common/LocalZone.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"

#include "common/StartedState.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Where a family keeps its reassessment window: flags (u32), first and last sample (u16 each).
struct WindowOffsets
{
    int flags;
    int first;
    int last;
};

// Every data-driven test makes its rows for these codes in this order; WindowOf, FamilyName and
// FullCount send any code outside 17, 18 and 16 to their default case, which here is 33.
const QList<quint16> kFamilies = {17, 18, 16, 33};

WindowOffsets WindowOf(quint16 modelCode)
{
    switch (modelCode) {
    case 17:
        return {276, 280, 282};
    case 18:
        return {248, 282, 284};
    case 16:
        return {756, 760, 762};
    default:
        return {528, 562, 564};
    }
}

QByteArray FamilyName(quint16 modelCode)
{
    switch (modelCode) {
    case 17:
        return "TakLcd";
    case 18:
        return "TakLcdMu";
    case 16:
        return "TakMu";
    default:
        return "oTub";
    }
}

// Sets the flags word to 1 and stores the first and last sample indices, truncated to 16 bits;
// windowDecodesItsOwnSamples shows the window is inclusive, so first 2 and last 4 keep three
// samples.
void SetWindow(VxlBuilder &file, quint16 modelCode, int first, int last)
{
    const WindowOffsets window = WindowOf(modelCode);
    file.U32(window.flags, 1).U16(window.first, quint16(first)).U16(window.last, quint16(last));
}

// Sample words of the family's memory when full: the capacity word at 66 (an oTub counts
// two-word records up to the count's limit).
int FullCount(quint16 modelCode)
{
    switch (modelCode) {
    case 17:
        return 20216;
    case 18:
        return 44543;
    case 16:
        return 12792;
    default:
        // The largest value the 16-bit count word can hold.
        return 0xFFFF;
    }
}

// 2021-03-28 02:30:00, a Sunday: inside the spring-forward hour of Europe/Berlin.
const QByteArray kGapClockRecord("\x21\x00\x28\x03\x02\x07\x00\x30", 8);

// What one Open call yields; it stays empty, with an invalid start time, when writing, model
// creation or reading fails, so later comparisons fail instead of indexing missing data.
struct Opened
{
    QList<double> times;
    QList<double> values;
    QDateTime startTime;
    QByteArray image;
};

} // namespace

class VxlEdgeCasesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    // One directory serves the whole object, so each Open rewrites the same in.vxl, and a second
    // Open in one test replaces the first file with the same bytes.
    QTemporaryDir dir;

    // Opens the file like the open action: the window applied unless whole.
    Opened Open(quint16 modelCode, const VxlBuilder &file, bool whole)
    {
        const QString path = dir.filePath("in.vxl");
        Opened opened;
        if (!file.WriteTo(path))
            return opened;
        LoggerRecord record;
        // A failed model creation returns the empty Opened before any logger is visited.
        if (!CreateModel(record, modelCode, app.get()))
            return opened;
        // The lambda runs with the family's own logger type; if ReadFile fails the record is left
        // unfilled and the image is not copied.
        VisitVxlModel(record, [&](auto &logger) {
            if (!logger.ReadFile(path, whole))
                return;
            logger.ToRecording(&record);
            // Statistics runs after ToRecording has filled the record and receives the same whole
            // flag as the read.
            logger.Statistics(&record, whole);
            opened.image = logger.image;
        });
        // value(0) gives an empty list when the record has no first channel.
        opened.times = record.timeValues.value(0);
        opened.values = record.channelValues.value(0);
        opened.startTime = record.startTime;
        return opened;
    }

    static void AddFamilyColumn() { QTest::addColumn<quint16>("modelCode"); }
    // One row per family, named by FamilyName, with only the model code column.
    static void OneRowPerFamily()
    {
        AddFamilyColumn();
        for (const quint16 code : kFamilies)
            QTest::newRow(FamilyName(code).constData()) << code;
    }

private slots:
    void initTestCase()
    {
        app = std::make_unique<StartedState>();
        // These settings apply to every logger created from app in every test.
        app->settings.modeCelsius = true;
        app->settings.mktActivationEvergy = 83.1447;
    }

    void startInDaylightSavingGap_data()
    {
        AddFamilyColumn();
        QTest::addColumn<int>("windowFirst");
        for (const quint16 code : kFamilies) {
            // A negative windowFirst opens the whole file without writing a window; 1 applies a
            // window of samples 1 to 2.
            QTest::newRow((FamilyName(code) + " whole").constData()) << code << -1;
            QTest::newRow((FamilyName(code) + " window").constData()) << code << 1;
        }
    }
    void startInDaylightSavingGap()
    {
        QFETCH(quint16, modelCode);
        QFETCH(int, windowFirst);
        const LocalZone berlin("Europe/Berlin");
        // Confirms the Berlin zone is in effect: the local 02:30 on the gap day does not exist.
        QVERIFY(!QDateTime(QDate(2021, 3, 28), QTime(2, 30), Qt::LocalTime).isValid());
        // 02:30 standard time (UTC+1), 03:30 on the summer-time clock.
        const qint64 loggerStart =
            QDateTime(QDate(2021, 3, 28), QTime(1, 30), Qt::UTC).toSecsSinceEpoch();

        VxlBuilder file = LoggerFileBuilder(modelCode, "GAP00001");
        // Overwrites the built start clock with the record inside the skipped hour.
        file.bytes.replace(Vxl::startTimeOffset, 8, kGapClockRecord);
        if (windowFirst >= 0)
            SetWindow(file, modelCode, windowFirst, 2);
        const Opened opened = Open(modelCode, file, windowFirst < 0);

        // Worked example: the window row has windowFirst 1, so the first time is loggerStart + 60;
        // the whole row gives qMax(-1, 0) = 0, so it is loggerStart itself; samples are 60 seconds
        // apart.
        const qint64 first = loggerStart + 60 * qMax(windowFirst, 0);
        QVERIFY(opened.startTime.isValid());
        QCOMPARE(opened.startTime.toSecsSinceEpoch(), first);
        QVERIFY(opened.times.size() >= 2);
        QCOMPARE(qint64(opened.times.at(0)), first);
        QCOMPARE(qint64(opened.times.at(1)), first + 60);
        // For TakMu only, the image's stop clock record is checked at 120 seconds after the logger
        // start, in both rows.
        if (modelCode == 16) {
            const QDateTime stop = VxlFile::BcdTime(opened.image, Vxl::stopTimeOffset);
            QCOMPARE(stop.toSecsSinceEpoch(), loggerStart + 120);
        }
    }

    // The words of one clock are read in the offset its start is read in: a stop word of 03:00
    // after a start at 02:30 in the skipped hour is half an hour after it, not before it. Before
    // the trip has readings, the programmed start anchors the clock.
    void clockWordsReadByTheStartsClock_data()
    {
        AddFamilyColumn();
        QTest::addColumn<bool>("readings");
        for (const quint16 code : kFamilies) {
            QTest::newRow((FamilyName(code) + " stopped trip").constData()) << code << true;
            QTest::newRow((FamilyName(code) + " waiting to start").constData()) << code << false;
        }
    }
    void clockWordsReadByTheStartsClock()
    {
        QFETCH(quint16, modelCode);
        QFETCH(bool, readings);
        const LocalZone berlin("Europe/Berlin");
        // 2021-03-28 03:00:00, the end of the skipped hour.
        const QByteArray gapEnd("\x21\x00\x28\x03\x03\x07\x00\x00", 8);
        VxlBuilder file =
            LoggerFileBuilder(modelCode, "GAP00002",
                              readings ? QList<quint16>{2000, 2010, 2020, 2030} : QList<quint16>{});
        // A 600-second interval: the fourth reading falls 3 × 600 = 1800 seconds after the start.
        file.U32(Vxl::intervalOffset, 600);
        file.U8(Vxl::statusFlagsOffset, readings ? 0x40 | 0x18 : 0x02 | 0x18);
        // Both start records hold the gap clock and both stop records hold the end of the skipped
        // hour.
        for (const int offset : {Vxl::startAtOffset, Vxl::startTimeOffset})
            file.bytes.replace(offset, 8, kGapClockRecord);
        for (const int offset : {Vxl::stopAtOffset, Vxl::stopTimeOffset})
            file.bytes.replace(offset, 8, gapEnd);
        const Opened opened = Open(modelCode, file, true);
        const qint64 start =
            QDateTime(QDate(2021, 3, 28), QTime(1, 30), Qt::UTC).toSecsSinceEpoch();
        // The stop record reads 03:00 in the start's UTC+1 offset, 02:00 UTC, so it is 1800
        // seconds after the 01:30 UTC start, not before it.
        QCOMPARE(VxlFile::BcdTime(opened.image, Vxl::startAtOffset).toSecsSinceEpoch(), start);
        QCOMPARE(VxlFile::BcdTime(opened.image, Vxl::stopAtOffset).toSecsSinceEpoch(),
                 start + 1800);
        if (readings) {
            QCOMPARE(VxlFile::BcdTime(opened.image, Vxl::startTimeOffset).toSecsSinceEpoch(),
                     start);
            QCOMPARE(VxlFile::BcdTime(opened.image, Vxl::stopTimeOffset).toSecsSinceEpoch(),
                     start + 1800);
            // The last of four readings at 600-second steps matches the stop clock, 1800 seconds
            // after the start.
            QCOMPARE(qint64(opened.times.last()), start + 1800);
        }
    }

    // A window starting after the autumn change, of a trip started in summer time: its start,
    // rewritten as the window's, reads back as the instant of its first sample.
    void windowAfterAutumnChange_data() { OneRowPerFamily(); }
    void windowAfterAutumnChange()
    {
        QFETCH(quint16, modelCode);
        const LocalZone paris("Europe/Paris");
        VxlBuilder file =
            LoggerFileBuilder(modelCode, "WIN00002", {2000, 2010, 2020, 2030, 2040, 2050, 2060});
        // 2026-10-25 01:30:00 summer time, a Sunday; a sample each half hour.
        file.bytes.replace(Vxl::startTimeOffset, 8,
                           QByteArray("\x26\x00\x25\x10\x01\x07\x00\x30", 8));
        // A sample every 1800 seconds; sample 5 comes 9000 seconds after the first, past the
        // autumn change.
        file.U32(Vxl::intervalOffset, 1800).U8(Vxl::statusFlagsOffset, 0x40);
        // The window keeps the last two of the seven samples, indices 5 and 6.
        SetWindow(file, modelCode, 5, 6);
        const Opened whole = Open(modelCode, file, true);
        const Opened window = Open(modelCode, file, false);
        // The start clock is read in summer time, UTC+2, so the first sample lands two hours
        // earlier in UTC.
        QCOMPARE(qint64(whole.times.first()),
                 QDateTime(QDate(2026, 10, 24), QTime(23, 30), Qt::UTC).toSecsSinceEpoch());
        QCOMPARE(window.times, whole.times.mid(5, 2));
        // The window's stop record is rewritten to the instant of its last sample, sample 6 of the
        // whole recording.
        QCOMPARE(VxlFile::BcdTime(window.image, Vxl::stopTimeOffset).toSecsSinceEpoch(),
                 qint64(whole.times.at(6)));
    }

    void windowDecodesItsOwnSamples_data() { OneRowPerFamily(); }
    void windowDecodesItsOwnSamples()
    {
        QFETCH(quint16, modelCode);
        // Words 0 to 500 decode as 0 to 5, so a word counts hundredths.
        VxlBuilder file = LoggerFileBuilder(modelCode, "WIN00001", {0, 100, 200, 300, 400, 500});
        SetWindow(file, modelCode, 2, 4);
        const Opened whole = Open(modelCode, file, true);
        const Opened window = Open(modelCode, file, false);
        QCOMPARE(whole.values, (QList<double>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(window.values, (QList<double>{2, 3, 4}));
        QCOMPARE(window.times, whole.times.mid(2, 3));
        // The window's start moves to sample 2, 2 × 60 = 120 seconds after the built file's start.
        QCOMPARE(window.startTime, kLoggerFileStart.addSecs(120));
    }

    void mktOfColdRecordings_data()
    {
        AddFamilyColumn();
        QTest::addColumn<QList<quint16>>("words");
        QTest::addColumn<qint16>("mkt");
        // 0x4000 − 1870 = 14514, which read as 14-bit two's complement is −1870, that is −18.70 in
        // hundredths.
        const quint16 minus1870 = 0x4000 - 1870; // 14-bit two's complement
        for (const quint16 code : kFamilies) {
            QTest::newRow((FamilyName(code) + " one sample -18.70").constData())
                << code << QList<quint16>{minus1870} << qint16(-1870);
            QTest::newRow((FamilyName(code) + " constant -18.70").constData())
                << code << QList<quint16>{minus1870, minus1870, minus1870} << qint16(-1870);
            // 20.00 and 30.00 give 2625, above their mean of 2500, because mean kinetic
            // temperature weights the warmer reading more.
            QTest::newRow((FamilyName(code) + " 20 and 30").constData())
                << code << QList<quint16>{2000, 3000} << qint16(2625);
        }
    }
    void mktOfColdRecordings()
    {
        QFETCH(quint16, modelCode);
        QFETCH(QList<quint16>, words);
        QFETCH(qint16, mkt);
        const Opened opened =
            Open(modelCode, LoggerFileBuilder(modelCode, "MKT00001", words), true);
        // The result is read as a signed 16-bit value at image offset 84; one sample or a constant
        // run must give exactly the reading, even below zero.
        QCOMPARE(ImageBytes::I16(opened.image, 84), mkt);
    }

    void windowedSaveKeepsClockRecords_data()
    {
        AddFamilyColumn();
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("stop");
        // An erased record is eight 0xFF bytes.
        const QByteArray erased(8, '\xFF');
        const QByteArray noMonth("\x25\x00\x01\x00\x08\x07\x00\x00", 8);
        for (const quint16 code : kFamilies) {
            // An empty start leaves the builder's own start record in place.
            QTest::newRow((FamilyName(code) + " erased stop").constData())
                << code << QByteArray() << erased;
            QTest::newRow((FamilyName(code) + " month 0 stop").constData())
                << code << QByteArray() << noMonth;
            QTest::newRow((FamilyName(code) + " start in the gap").constData())
                << code << kGapClockRecord << erased;
        }
    }
    void windowedSaveKeepsClockRecords()
    {
        QFETCH(quint16, modelCode);
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, stop);
        const LocalZone berlin("Europe/Berlin");
        VxlBuilder file = LoggerFileBuilder(modelCode, "KEEP0001", {2000, 2010, 2020, 2030});
        if (!start.isEmpty())
            file.bytes.replace(Vxl::startTimeOffset, 8, start);
        file.bytes.replace(Vxl::stopTimeOffset, 8, stop);
        SetWindow(file, modelCode, 1, 2);
        // Captures the 16 bytes from the start record's offset as built, before the logger reads
        // them.
        const QByteArray original = file.Bytes().mid(Vxl::startTimeOffset, 16);
        QVERIFY(file.WriteTo(dir.filePath("in.vxl")));

        LoggerRecord record;
        QVERIFY(CreateModel(record, modelCode, app.get()));
        bool written = false;
        VisitVxlModel(record, [&](auto &logger) {
            QVERIFY(logger.ReadFile(dir.filePath("in.vxl"), false));
            // After the windowed read the image counts only the two window samples.
            QCOMPARE(ImageBytes::U16(logger.image, Vxl::countOffset), quint16(2));
            written = logger.WriteFile(dir.filePath("out.vxl"));
        });
        QVERIFY(written);
        const QByteArray saved = ReadWholeFile(dir.filePath("out.vxl"));
        // The saved clock bytes match those built, and the count is back to all four samples, so a
        // windowed save writes the full recording.
        QCOMPARE(saved.mid(Vxl::startTimeOffset, 16).toHex(), original.toHex());
        QCOMPARE(ImageBytes::U16(saved, Vxl::countOffset), quint16(4));
    }

    void savedRecordingReopensAsSaved_data()
    {
        AddFamilyColumn();
        QTest::addColumn<int>("count");
        QTest::addColumn<quint8>("status");
        for (const quint16 code : kFamilies) {
            const QByteArray family = FamilyName(code);
            QTest::newRow((family + " recording, none yet").constData())
                << code << 0 << quint8(0x01);
            QTest::newRow((family + " stopped, none").constData()) << code << 0 << quint8(0x40);
            QTest::newRow((family + " stopped, 1").constData()) << code << 1 << quint8(0x40);
            QTest::newRow((family + " recording, 1").constData()) << code << 1 << quint8(0x01);
            QTest::newRow((family + " stopped, 2").constData()) << code << 2 << quint8(0x40);
            QTest::newRow((family + " memory full").constData())
                << code << FullCount(code) << quint8(0x40);
        }
    }
    // A recording saved with its trailer reopens with the readings it was saved with, and saving
    // it again writes the same bytes.
    void savedRecordingReopensAsSaved()
    {
        QFETCH(quint16, modelCode);
        QFETCH(int, count);
        QFETCH(quint8, status);
        QList<quint16> words;
        QList<double> readings;
        for (int i = 0; i < count; ++i) {
            // The modulo keeps every word within 1000 to 3999, even for the memory-full rows,
            // which exceed 3000 samples; each reading is its word in hundredths.
            words << quint16(1000 + i % 3000);
            readings << (1000 + i % 3000) / 100.0;
        }
        VxlBuilder file = LoggerFileBuilder(modelCode, "SAVE0001", words);
        file.U8(Vxl::statusFlagsOffset, status)
            .U16(Vxl::capacityOffset, quint16(FullCount(modelCode)));
        // The trailer carries the text "one" only in the single-reading rows.
        file.Trailer(QDateTime(QDate(2025, 6, 2), QTime(9, 15)), count == 1 ? "one" : "");
        QVERIFY(file.WriteTo(dir.filePath("saved.vxl")));

        QByteArray written[2];
        // Pass 0 reads saved.vxl and writes again0.vxl; pass 1 reads that output and writes
        // again1.vxl, so the two outputs must match byte for byte.
        for (int pass = 0; pass < 2; ++pass) {
            const QString from = dir.filePath(pass == 0 ? "saved.vxl" : "again0.vxl");
            LoggerRecord record;
            QVERIFY(CreateModel(record, modelCode, app.get()));
            bool saved = false;
            VisitVxlModel(record, [&](auto &logger) {
                QVERIFY(logger.ReadFile(from, true));
                logger.ToRecording(&record);
                logger.Statistics(&record, true);
                // The reopened image keeps the saved count, including zero and the memory-full
                // value.
                QCOMPARE(int(ImageBytes::U16(logger.image, Vxl::countOffset)), count);
                saved = logger.WriteFile(dir.filePath(QString("again%1.vxl").arg(pass)));
            });
            QVERIFY(saved);
            const QList<double> values = record.channelValues.value(0);
            QCOMPARE(values.mid(0, count), readings);
            // A single reading is drawn as a level line: its value once more.
            QCOMPARE(values.size(), count == 1 ? 2 : count);
            written[pass] = ReadWholeFile(dir.filePath(QString("again%1.vxl").arg(pass)));
        }
        // An empty string from DifferingOffsets means the two saves are identical.
        QCOMPARE(DifferingOffsets(written[0], written[1]), QString());
        // oTub samples take four bytes and the others two; TakLcd samples start at 512, the other
        // families' at 1024.
        const int unitBytes = modelCode == 33 ? 4 : 2;
        const int sampleStart = modelCode == 17 ? 512 : 1024;
        // Both the sample bytes and every byte after them match what the builder wrote.
        QCOMPARE(written[0].mid(sampleStart, count * unitBytes),
                 file.Bytes().mid(sampleStart, count * unitBytes));
        QCOMPARE(written[0].mid(sampleStart + count * unitBytes),
                 file.Bytes().mid(sampleStart + count * unitBytes));
    }

    void unreadableTemplateClearsCountAndWindow_data() { OneRowPerFamily(); }
    void unreadableTemplateClearsCountAndWindow()
    {
        QFETCH(quint16, modelCode);
        VxlBuilder file = LoggerFileBuilder(modelCode, "TPL00001", {2000, 2010, 2020, 2030});
        SetWindow(file, modelCode, 1, 2);
        QVERIFY(file.WriteTo(dir.filePath("in.vxl")));
        LoggerRecord record;
        QVERIFY(CreateModel(record, modelCode, app.get()));
        const WindowOffsets window = WindowOf(modelCode);
        VisitVxlModel(record, [&](auto &logger) {
            QVERIFY(logger.ReadFile(dir.filePath("in.vxl"), false));
            QCOMPARE(ImageBytes::U16(logger.image, Vxl::countOffset), quint16(2));
            // Loading a template that does not exist must leave the image with no count and no
            // window.
            logger.LoadTemplate(dir.filePath("missing.vxl"));
            QCOMPARE(ImageBytes::U16(logger.image, Vxl::countOffset), quint16(0));
            // The flags and both sample indices of the window are cleared, checked at the family's
            // own offsets.
            QCOMPARE(ImageBytes::U32(logger.image, window.flags), 0u);
            QCOMPARE(ImageBytes::U16(logger.image, window.first), quint16(0));
            QCOMPARE(ImageBytes::U16(logger.image, window.last), quint16(0));
        });
    }
};

TALVERIN_TEST(VxlEdgeCasesTest)
#include "VxlEdgeCasesTest.moc"
