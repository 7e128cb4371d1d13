/*
 * Tests the TakMu logger model on files built with TakMuFixture. Each test saves a fixture into a
 * fresh temporary folder, lets a CTakMu read it through Opened, and checks the filled LoggerRecord
 * or bytes of the model's image. Decoded adds the ToRecording and Statistics steps. Several tests
 * then call Reassess, WriteFile, ResetConfig, ClearCalibration, LoadTemplate or LoadConfigFile on
 * the same model. init gives every test its own StartedState in Celsius mode with a set activation
 * energy; tests that need Fahrenheit switch the mode before decoding.
 */
#include "common/TestRegistry.h"
#include "loggers/TakMuFixture.h"

#include "common/StartedState.h"
#include "loggers/CTakMu.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"

#include <QDataStream>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <memory>

class TakMuTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    // Recreated in init for each test, so files saved by one test never reach another.
    std::unique_ptr<QTemporaryDir> folder;

    QString PathOf(const QString &name) const { return folder->filePath(name); }

    // A record whose TakMu object has read the fixture's file.
    LoggerRecord Opened(const TakMuFixture &fixture, bool wholeFile = false)
    {
        LoggerRecord record;
        // Model code 16 matches byte 1 of the fixture. ModelAs<CTakMu> relies on CreateModel
        // having built that model.
        CreateModel(record, 16, app.get());
        const QString path = PathOf("opened.vxl");
        // A save or read failure ends the whole run through qFatal, since every later check would
        // read an unloaded model. wholeFile is passed on to ReadFile; windowNarrowsRecording shows
        // that true reads past a sample window.
        if (!fixture.Save(path) || !record.ModelAs<CTakMu>()->ReadFile(path, wholeFile))
            qFatal("fixture not readable");
        return record;
    }

    LoggerRecord Decoded(const TakMuFixture &fixture, bool wholeFile = false)
    {
        LoggerRecord record = Opened(fixture, wholeFile);
        // ToRecording runs first because Statistics works on the values it filled in. Both steps
        // use the same wholeFile choice.
        record.ModelAs<CTakMu>()->ToRecording(&record);
        record.ModelAs<CTakMu>()->Statistics(&record, wholeFile);
        return record;
    }

private slots:
    void init()
    {
        // A fresh state per test keeps settings changed by one test, such as the Celsius mode, out
        // of the next.
        app = std::make_unique<StartedState>();
        app->settings.modeCelsius = true;
        app->settings.mktActivationEvergy = 83.1447;
        folder = std::make_unique<QTemporaryDir>();
    }
    void cleanup()
    {
        folder.reset();
        app.reset();
    }

    void decodesTemperatureWords_data()
    {
        QTest::addColumn<quint16>("word");
        QTest::addColumn<bool>("rawCounts");
        QTest::addColumn<double>("expected");
        // With bit 13 set, the expected value is (word - 0x4000) / 100. For example, 0x2710 =
        // 10000 gives (10000 - 16384) / 100 = -63.84, and 0x2000 gives -81.92. In the raw-count
        // rows the word comes back as it is.
        QTest::newRow("80.00") << quint16(0x1F40) << false << 80.0;
        QTest::newRow("bit 13: -0.01") << quint16(0x3FFF) << false << -0.01;
        QTest::newRow("bit 13: -81.92") << quint16(0x2000) << false << -81.92;
        QTest::newRow("bit 13: -63.84") << quint16(0x2710) << false << -63.84;
        QTest::newRow("raw counts 0x3FFF") << quint16(0x3FFF) << true << 16383.0;
        QTest::newRow("raw counts 0x0BB8") << quint16(0x0BB8) << true << 3000.0;
    }
    void decodesTemperatureWords()
    {
        QFETCH(quint16, word);
        QFETCH(bool, rawCounts);
        QFETCH(double, expected);
        TakMuFixture fixture;
        // 0x40 at byte 119 gives raw counts; 0 leaves every bit of that byte clear.
        fixture.U8(119, rawCounts ? 0x40 : 0);
        fixture.Words({word});
        const LoggerRecord record = Decoded(fixture);
        QCOMPARE(record.channelValues.size(), 1);
        QCOMPARE(record.channelValues.at(0).first(), expected);
    }

    void statisticsOfTemperatureRecording()
    {
        TakMuFixture fixture;
        // The mean is 120 / 5 = 24. The maximum 30 occurs at indices 1 and 4, and the first is
        // reported. Times are 60 s apart from Start, matching the interval at byte 12.
        fixture.Temperatures({2000, 3000, 2500, 1500, 3000});
        const LoggerRecord record = Decoded(fixture);
        const double t0 = TakMuFixture::Start().toSecsSinceEpoch();
        QCOMPARE(record.timeValues.at(0),
                 (QList<double>{t0, t0 + 60, t0 + 120, t0 + 180, t0 + 240}));
        QCOMPARE(record.channelValues.at(0), (QList<double>{20, 30, 25, 15, 30}));
        QCOMPARE(record.rangeMax1, 30.0);
        QCOMPARE(record.rangeMaxIndex1, 1);
        QCOMPARE(record.rangeMin1, 15.0);
        QCOMPARE(record.rangeMinIndex1, 3);
        QCOMPARE(record.rangeAvg1, 24.0);
        QCOMPARE(record.startTime, TakMuFixture::Start());
        QCOMPARE(record.hasChannel2, quint8(0));
    }

    void mktStoredInHundredths_data()
    {
        QTest::addColumn<QList<int>>("samples");
        QTest::addColumn<qint16>("stored");
        // Expected values are hundredths. 2625 is 26.25 degC, above the arithmetic mean 25 of 20
        // and 30. A constant series gives its own value, and no sample writes 0.
        QTest::newRow("20 and 30 degC") << QList<int>{2000, 3000} << qint16(2625);
        QTest::newRow("constant 25 degC") << QList<int>{2500, 2500, 2500} << qint16(2500);
        QTest::newRow("no sample") << QList<int>{} << qint16(0);
    }
    void mktStoredInHundredths()
    {
        QFETCH(QList<int>, samples);
        QFETCH(qint16, stored);
        TakMuFixture fixture;
        // Preset to 1234 so each row shows the field is overwritten, even with 0 for an empty
        // recording.
        fixture.I16(84, 1234);
        fixture.Temperatures(samples);
        const LoggerRecord record = Decoded(fixture);
        QCOMPARE(I16At(record.ModelAs<CTakMu>()->image, 84), stored);
    }

    void fahrenheitDisplayKeepsCelsiusExtremes()
    {
        app->settings.modeCelsius = false;
        TakMuFixture fixture;
        fixture.Temperatures({2000, 3000});
        const LoggerRecord record = Decoded(fixture);
        // Shown values become Fahrenheit (20 -> 68, 30 -> 86) and the mean follows them, (68 + 86)
        // / 2 = 77. The extremes stay in Celsius.
        QCOMPARE(record.channelValues.at(0), (QList<double>{68, 86}));
        QCOMPARE(record.rangeMax1, 30.0);
        QCOMPARE(record.rangeMin1, 20.0);
        QCOMPARE(record.rangeAvg1, 77.0);
    }

    void recordingBelowSensorRangeKeepsTrueMaximum()
    {
        TakMuFixture fixture;
        // All three samples are negative and stored as offsets from 0x4000. The maximum found must
        // still be -50 at index 0.
        fixture.Temperatures({-5000, -6000, -5500});
        const LoggerRecord record = Decoded(fixture);
        QCOMPARE(record.rangeMax1, -50.0);
        QCOMPARE(record.rangeMaxIndex1, 0);
        QCOMPARE(record.rangeMin1, -60.0);
        QCOMPARE(record.rangeMinIndex1, 1);
    }

    void singleSampleDrawsSegment()
    {
        // Layout 0x24 holds two words per sample, so these two words make one sample. That single
        // point is drawn twice, at t0 and t0 + 60, giving a segment one interval long.
        TakMuFixture fixture(0x24);
        fixture.Words({2150, 4500});
        const LoggerRecord record = Decoded(fixture);
        const double t0 = TakMuFixture::Start().toSecsSinceEpoch();
        QCOMPARE(record.timeValues.at(0), (QList<double>{t0, t0 + 60}));
        QCOMPARE(record.channelValues.at(0), (QList<double>{21.5, 21.5}));
        QCOMPARE(record.channelValues.at(1), (QList<double>{45, 45}));
    }

    void humidityRecording()
    {
        TakMuFixture fixture(0x24);
        // Clears the word at 154 and sets bytes 198 and 199, which read back as alarmEnable
        // 0x0181. The word at 190 (144 + 46) reads back as alarmLevelWords[0].
        fixture.I16(154, 0);
        fixture.U8(198, 0x81);
        fixture.U8(199, 0x01);
        fixture.U16(190, 7);
        // Words come in pairs, temperature first and humidity second, so six words give three
        // samples.
        fixture.Words({2000, 5000, 2100, 6550, 1900, 3900});
        const LoggerRecord record = Decoded(fixture);
        QCOMPARE(record.wordsPerSample, 2u);
        QCOMPARE(record.hasChannel2, quint8(1));
        QCOMPARE(record.timeValues.at(0).size(), 3);
        QCOMPARE(record.channelValues.at(0), (QList<double>{20, 21, 19}));
        QCOMPARE(record.channelValues.at(1), (QList<double>{50, 65.5, 39}));
        QCOMPARE(record.rangeMax2, 65.5);
        QCOMPARE(record.rangeMaxIndex2, 1);
        QCOMPARE(record.rangeMin2, 39.0);
        // (50 + 65.5 + 39) / 3 = 51.5. The constructor's thresholds 9000 and 1000 at 144 + 22 and
        // 144 + 28 become the limits 90 and 10.
        QCOMPARE(record.rangeAvg2, 51.5);
        QCOMPARE(record.sensorRange[3], 100);
        QCOMPARE(record.channelInfo[2].alarmHH, 90.0);
        QCOMPARE(record.channelInfo[2].alarmLL, 10.0);
        QCOMPARE(record.channelInfo[2].alarmEnable, quint16(0x0181));
        QCOMPARE(record.channelInfo[2].alarmLevelWords[0], 7);
    }

    void recordFromImage()
    {
        TakMuFixture fixture;
        // Bytes 2 and 3 give firmwareVersion 0x0116 and bytes 118 and 119 give alarmEnable 0x0485.
        // The bookmark count comes from 333 and the bookmark words from 334.
        fixture.U8(2, 1);
        fixture.U8(3, 0x16);
        fixture.U8(118, 0x85);
        fixture.U8(119, 0x04);
        fixture.I16(110, -2);
        fixture.U8(333, 2);
        fixture.U16(334, 10);
        fixture.U16(336, 25);
        // The password field at 311 holds the scrambled bytes and a NUL; ToRecording turns them
        // back into Kühl.
        fixture.image.replace(311, 6, AppState::Scramble("Kühl") + '\0');
        fixture.Temperatures({2000});
        // Only ToRecording runs, so rangeMaxIndex1 keeps -1.
        LoggerRecord record = Opened(fixture);
        record.ModelAs<CTakMu>()->ToRecording(&record);
        QCOMPARE(record.modelCode, quint16(16));
        QCOMPARE(record.deviceName, QString("TakMu"));
        QCOMPARE(record.serial, QString("1M123456"));
        QCOMPARE(record.description, QString("Cold chain"));
        QCOMPARE(record.password, QString("Kühl"));
        QCOMPARE(record.firmwareVersion, quint16(0x0116));
        QCOMPARE(record.channelInfo[0].alarmEnable, quint16(0x0485));
        // Thresholds are stored in hundredths: 3200 at 86 becomes alarmHH 32.
        QCOMPARE(record.channelInfo[0].alarmHH, 32.0);
        QCOMPARE(record.channelInfo[0].alarmLevelWords[0], -2);
        QCOMPARE(record.sensorRange[0], -40);
        QCOMPARE(record.interval, 60u);
        QCOMPARE(record.bookmarkCount, quint8(2));
        QCOMPARE(record.bookmarks[1], quint16(25));
        QCOMPARE(record.dataValid, quint8(1));
        QCOMPARE(record.rangeMaxIndex1, -1);
    }

    void passwordScrambleRoundTrips_data()
    {
        QTest::addColumn<QString>("password");
        QTest::newRow("ASCII") << QString("abc123");
        QTest::newRow("Latin-1") << QString("Kühl");
        QTest::newRow("Chinese") << QString("密码");
    }
    void passwordScrambleRoundTrips()
    {
        QFETCH(QString, password);
        const QByteArray scrambled = AppState::Scramble(password);
        // The scrambled bytes must not contain the plain UTF-8 text. Unscramble must invert
        // Scramble for one-, two- and three-byte UTF-8 characters.
        QVERIFY(!scrambled.contains(password.toUtf8()));
        QCOMPARE(AppState::Unscramble(scrambled), password);
    }

    void passwordOfNonUtf8BytesReadsOneCharacterEach()
    {
        // 0x16 unscrambles to 0xE9, which alone is no UTF-8.
        QCOMPARE(AppState::Unscramble(QByteArray("\x16\x16", 2)), QString("éé"));
    }

    void reassessment_data()
    {
        QTest::addColumn<quint8>("layout");
        QTest::addColumn<int>("base");
        QTest::addColumn<quint16>("consecutive");
        QTest::addColumn<quint16>("total");
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<quint16>("counted");
        QTest::addColumn<bool>("reached");
        // Eleven samples with a single run of three at 3300, above the first threshold 3200.
        const QList<int> threeBeyond = {2500, 2500, 2500, 2500, 2500, 3300,
                                        3300, 3300, 2500, 2500, 2500};
        // A run of three beyond the level with consecutive 3 counts once.
        QTest::newRow("temperature, consecutive 3")
            << quint8(0x21) << 64 << quint16(3) << quint16(0) << threeBeyond << quint16(1) << true;
        // Only two 9500 values in a row lie beyond 9000, too few for consecutive 3, so nothing
        // counts.
        QTest::newRow("humidity, consecutive 3")
            << quint8(0x24) << 144 << quint16(3) << quint16(0) << QList<int>{1, 1, 1, 9500, 9500}
            << quint16(0) << false;
        // The three samples of 3300 beyond 3200 count 3.
        QTest::newRow("temperature, defaults")
            << quint8(0x21) << 64 << quint16(1) << quint16(1)
            << QList<int>{3300, 2500, 3300, 3200, 3300} << quint16(3) << true;
        // A sample equal to the threshold is not beyond it.
        QTest::newRow("temperature, threshold itself not beyond")
            << quint8(0x21) << 64 << quint16(1) << quint16(1) << QList<int>{3200, 3200}
            << quint16(0) << false;
        // With consecutive 0 and total 2, three samples beyond give an expected count of 2.
        QTest::newRow("temperature, total 2")
            << quint8(0x21) << 64 << quint16(0) << quint16(2) << QList<int>{3300, 2500, 3300, 3300}
            << quint16(2) << true;
    }
    void reassessment()
    {
        QFETCH(quint8, layout);
        QFETCH(int, base);
        QFETCH(quint16, consecutive);
        QFETCH(quint16, total);
        QFETCH(QList<int>, values);
        QFETCH(quint16, counted);
        QFETCH(bool, reached);
        TakMuFixture fixture(layout);
        // 0x81 at base + 54 selects the first level, as 0x82 selects the second in
        // reassessmentComparesCelsiusWithFahrenheitDisplay. The words at base + 30 and base + 38
        // hold the consecutive and total settings under test.
        fixture.U8(base + 54, 0x81);
        fixture.U16(base + 30, consecutive);
        fixture.U16(base + 38, total);
        QList<quint16> words;
        for (int value : values) {
            // The block at 144 takes the second word of each two-word sample, so a constant first
            // word of 2000 goes before every value.
            if (base == 144)
                words << quint16(2000);
            words << quint16(value);
        }
        fixture.Words(words);
        LoggerRecord record = Decoded(fixture);
        record.ModelAs<CTakMu>()->Reassess(&record);
        const QByteArray &image = record.ModelAs<CTakMu>()->image;
        // The count is at base + 46 and the reached flag is bit 0 of base + 55. Bits 1 to 3 must
        // stay clear.
        QCOMPARE(U16At(image, base + 46), counted);
        QCOMPARE(bool(U8At(image, base + 55) & 0x01), reached);
        QCOMPARE(U8At(image, base + 55) & 0x0E, 0);
    }

    // The humidity channel counts like the temperature channel: only samples beyond the level.
    void humidityCountsOnlySamplesBeyond()
    {
        TakMuFixture fixture(0x24);
        fixture.U8(144 + 54, 0x81);
        fixture.U16(144 + 30, 3);
        fixture.U16(144 + 38, 0);
        QList<quint16> words;
        for (int value : {5000, 5000, 5000, 5000, 5000, 9500, 9500, 9500, 5000, 5000})
            words << quint16(2000) << quint16(value);
        fixture.Words(words);
        LoggerRecord record = Decoded(fixture);
        record.ModelAs<CTakMu>()->Reassess(&record);
        // The single run of three 9500 values beyond 9000 counts once, as in the temperature row.
        QCOMPARE(U16At(record.ModelAs<CTakMu>()->image, 144 + 46), quint16(1));
        QVERIFY(U8At(record.ModelAs<CTakMu>()->image, 144 + 55) & 0x01);
    }

    void reassessmentWritesTrackers()
    {
        TakMuFixture fixture;
        // Preset to 1 so the check shows the field is rewritten.
        fixture.I16(78, 1);
        fixture.Temperatures({-1000, -500, -2000, -29});
        LoggerRecord record = Decoded(fixture);
        record.ModelAs<CTakMu>()->Reassess(&record);
        const QByteArray &image = record.ModelAs<CTakMu>()->image;
        // 82 and 72 get -29, which is both the highest and the last sample, and 78 gets the
        // lowest, -2000. 80 gets -882, the mean -3529 / 4 = -882.25 cut toward zero.
        QCOMPARE(I16At(image, 82), qint16(-29));
        QCOMPARE(I16At(image, 78), qint16(-2000));
        QCOMPARE(I16At(image, 80), qint16(-882));
        QCOMPARE(I16At(image, 72), qint16(-29));
    }

    void reassessmentComparesCelsiusWithFahrenheitDisplay()
    {
        app->settings.modeCelsius = false;
        TakMuFixture fixture;
        // 0x82 selects the second level, whose threshold is 3000.
        fixture.U8(118, 0x82);
        fixture.Temperatures({3100, 2900, 3100});
        LoggerRecord record = Decoded(fixture);
        record.ModelAs<CTakMu>()->Reassess(&record);
        const QByteArray &image = record.ModelAs<CTakMu>()->image;
        // Only the two 31 degC samples exceed 3000 hundredths. Comparing the shown values 87.8,
        // 84.2 and 87.8 with 30 would count 3, so the result 2 shows the comparison is done in
        // Celsius.
        QCOMPARE(U16At(image, 112), quint16(2));
        QCOMPARE(U8At(image, 119) & 0x0F, 0x02);
        QCOMPARE(I16At(image, 82), qint16(3100));
    }

    void trailerRoundTrip_data()
    {
        QTest::addColumn<QString>("note");
        // The non-ASCII dash checks that the note text survives; the empty note checks the fixed
        // tail.
        QTest::newRow("note") << QString("Trip 42 – Lyon");
        QTest::newRow("empty note") << QString();
    }
    void trailerRoundTrip()
    {
        QFETCH(QString, note);
        TakMuFixture fixture;
        fixture.Temperatures({2000, 2100, 2200});
        LoggerRecord record = Opened(fixture);
        const QDateTime downloaded(QDate(2024, 3, 2), QTime(8, 30, 15));
        record.ModelAs<CTakMu>()->downloadTime = downloaded;
        record.ModelAs<CTakMu>()->note = note;
        const QString saved = PathOf("saved.vxl");
        QVERIFY(record.ModelAs<CTakMu>()->WriteFile(saved));
        QCOMPARE(record.ModelAs<CTakMu>()->filePath, saved);

        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The saved file holds the model's 764-byte image, 260 bytes of 0xFF up to 1024, the 6
        // sample bytes, then a trailer with the download time and note.
        QCOMPARE(bytes.left(764), record.ModelAs<CTakMu>()->image);
        QCOMPARE(bytes.mid(764, 260), QByteArray(260, '\xFF'));
        QCOMPARE(bytes.mid(1024, 6), fixture.samples);
        // An empty note leaves exactly these five bytes as the end of the file.
        if (note.isEmpty())
            QCOMPARE(bytes.right(5), QByteArray("\0\0\0\1\0", 5));

        LoggerRecord reopened;
        CreateModel(reopened, 16, app.get());
        // A second model reading the saved file must recover the download time, the note and the
        // image byte for byte.
        QVERIFY(reopened.ModelAs<CTakMu>()->ReadFile(saved, false));
        QCOMPARE(reopened.ModelAs<CTakMu>()->downloadTime, downloaded);
        QCOMPARE(reopened.ModelAs<CTakMu>()->note, note);
        QCOMPARE(reopened.ModelAs<CTakMu>()->image, record.ModelAs<CTakMu>()->image);
    }

    void windowNarrowsRecording()
    {
        TakMuFixture fixture;
        QList<int> values;
        for (int i = 0; i < 30; ++i)
            values << 1000 + i;
        fixture.Temperatures(values);
        // Bit 0 at 756 with first 10 and last 19, both zero-based and inclusive, keeps samples 10
        // to 19, i.e. 10 samples.
        fixture.U32(756, 1);
        fixture.U16(760, 10);
        fixture.U16(762, 19);
        const QDateTime start = TakMuFixture::Start();

        LoggerRecord record = Decoded(fixture);
        CTakMu &model = *record.ModelAs<CTakMu>();
        QCOMPARE(U16At(model.image, 64), quint16(10));
        // The start at 48 moves by 10 intervals, 600 s. The stop at 56 lies 9 intervals after the
        // new start, 600 + 540 s.
        QCOMPARE(VxlFile::BcdTime(model.image, 48), start.addSecs(600));
        QCOMPARE(VxlFile::BcdTime(model.image, 56), start.addSecs(600 + 540));
        QCOMPARE(record.channelValues.at(0).size(), 10);
        // Sample 10 was 1000 + 10 hundredths, so 10.10.
        QCOMPARE(record.channelValues.at(0).first(), 10.10);
        QCOMPARE(record.timeValues.at(0).first(), double(start.addSecs(600).toSecsSinceEpoch()));

        const QByteArray narrowed = model.image;
        const QString saved = PathOf("windowed.vxl");
        // WriteFile saves the whole recording rather than the window: count 30, the original
        // start, the window fields and all 60 sample bytes. The model's image in memory stays
        // narrowed.
        QVERIFY(model.WriteFile(saved));
        QCOMPARE(model.image, narrowed);
        QFile file(saved);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QCOMPARE(U16At(bytes, 64), quint16(30));
        QCOMPARE(bytes.mid(48, 8), fixture.image.mid(48, 8));
        QCOMPARE(U16At(bytes, 760), quint16(10));
        QCOMPARE(U8At(bytes, 756), quint8(1));
        QCOMPARE(bytes.mid(1024, 60), fixture.samples);

        // With wholeFile true the window is ignored and all 30 samples are read.
        const LoggerRecord whole = Decoded(fixture, true);
        QCOMPARE(U16At(whole.ModelAs<CTakMu>()->image, 64), quint16(30));
        QCOMPARE(whole.channelValues.at(0).size(), 30);
    }

    void unusableWindowIsSwitchedOff_data()
    {
        QTest::addColumn<quint32>("flags");
        QTest::addColumn<quint16>("first");
        QTest::addColumn<quint16>("last");
        // Each row makes the window unusable: flag bits other than bit 0, a last of 0, 0xFFFF as
        // first or last, last before first, or last 5 beyond the samples 0 to 4.
        QTest::newRow("other flag bits") << quint32(0x3) << quint16(1) << quint16(3);
        QTest::newRow("last 0") << quint32(1) << quint16(0) << quint16(0);
        QTest::newRow("last 0xFFFF") << quint32(1) << quint16(1) << quint16(0xFFFF);
        QTest::newRow("first 0xFFFF") << quint32(1) << quint16(0xFFFF) << quint16(3);
        QTest::newRow("last before first") << quint32(1) << quint16(4) << quint16(2);
        QTest::newRow("past the recording") << quint32(1) << quint16(2) << quint16(5);
    }
    void unusableWindowIsSwitchedOff()
    {
        QFETCH(quint32, flags);
        QFETCH(quint16, first);
        QFETCH(quint16, last);
        TakMuFixture fixture;
        fixture.Temperatures({1000, 1100, 1200, 1300, 1400});
        fixture.U32(756, flags);
        fixture.U16(760, first);
        fixture.U16(762, last);
        const LoggerRecord record = Decoded(fixture);
        // The flag byte is cleared and all five samples are kept.
        QCOMPARE(U8At(record.ModelAs<CTakMu>()->image, 756), quint8(0));
        QCOMPARE(U16At(record.ModelAs<CTakMu>()->image, 64), quint16(5));
        QCOMPARE(record.channelValues.at(0).size(), 5);
    }

    void stopTimeFromCount()
    {
        TakMuFixture fixture;
        fixture.Temperatures({1000, 1000, 1000, 1000});
        // Here the stop at 56 follows from the count: 4 samples at 60 s end 3 intervals, 180 s,
        // after the start.
        QCOMPARE(VxlFile::BcdTime(Opened(fixture).ModelAs<CTakMu>()->image, 56),
                 TakMuFixture::Start().addSecs(180));

        const QDateTime kept(QDate(2024, 3, 5), QTime(9, 0, 0));
        // With 0x40 at byte 8, the stop time in the file is kept as written.
        fixture.U8(8, 0x40);
        fixture.Time(56, kept);
        QCOMPARE(VxlFile::BcdTime(Opened(fixture).ModelAs<CTakMu>()->image, 56), kept);

        fixture.U8(8, 0);
        // Layout 0x20 is neither 0x21 nor 0x24. The stored stop time stays, no values are decoded
        // and no maximum index is set.
        fixture.U8(11, 0x20);
        const LoggerRecord noLayout = Decoded(fixture);
        QCOMPARE(VxlFile::BcdTime(noLayout.ModelAs<CTakMu>()->image, 56), kept);
        QVERIFY(noLayout.channelValues.at(0).isEmpty());
        QCOMPARE(noLayout.rangeMaxIndex1, -1);
    }

    void runningLoggerCountsItsSamples()
    {
        TakMuFixture fixture;
        // Byte 8 = 0x01, a count of 0 and sample words followed by 0xFF fill. The reader counts
        // the five words before the fill, sets savedCount to 5 and marks a reassessment pending.
        // 999 at 82 is preset to show it gets recomputed.
        fixture.U8(8, 0x01);
        fixture.U8(118, 0x81);
        fixture.I16(82, 999);
        fixture.Temperatures({2000, 2100, 3300, 2000, 2000});
        fixture.U16(64, 0);
        fixture.samples += QByteArray(20, '\xFF');
        LoggerRecord record = Opened(fixture);
        CTakMu &model = *record.ModelAs<CTakMu>();
        QCOMPARE(U16At(model.image, 64), quint16(5));
        QCOMPARE(model.savedCount, quint16(5));
        QCOMPARE(model.reassessPending, quint8(1));
        model.ToRecording(&record);
        model.Statistics(&record, false);
        // Statistics carries out the pending reassessment. 82 becomes 3300, the highest sample,
        // and 110 becomes 1 for the one sample above 3200.
        QCOMPARE(model.reassessPending, quint8(0));
        QCOMPARE(I16At(model.image, 82), qint16(3300));
        QCOMPARE(U16At(model.image, 110), quint16(1));
    }

    // A file cut short inside its image is read as far as it goes, the bytes it lacks keeping the
    // values they had, with no samples (whoever opened it tells that it may be damaged); a
    // missing file is refused, nothing changed; a count beyond the samples present is clamped.
    void shortFilesAreReadAsFarAsTheyGoOrClamped()
    {
        LoggerRecord record;
        CreateModel(record, 16, app.get());
        // NewFile gives a known image, so the bytes the short file lacks can be compared with it.
        record.ModelAs<CTakMu>()->NewFile("TakMu");
        const QByteArray before = record.ModelAs<CTakMu>()->image;
        TakMuFixture fixture;
        fixture.Temperatures({1000, 1100});
        const QString shortPath = PathOf("short.vxl");
        QFile shortFile(shortPath);
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        // 700 bytes end inside the 764-byte image, so the file carries no samples.
        shortFile.write(fixture.File().left(700));
        shortFile.close();
        QVERIFY(record.ModelAs<CTakMu>()->ReadFile(shortPath, false));
        const QByteArray read = record.ModelAs<CTakMu>()->image;
        QCOMPARE(read.size(), before.size());
        QCOMPARE(read.mid(700), before.mid(700));
        // Only the first 64 bytes and bytes 244 to 699 are compared with the file. The count at 64
        // reads 0 because no samples are present.
        QCOMPARE(read.left(64), fixture.File().left(64));
        QCOMPARE(read.mid(244, 456), fixture.File().mid(244, 456));
        QCOMPARE(U16At(read, 64), quint16(0));
        QVERIFY(!record.ModelAs<CTakMu>()->ReadFile(PathOf("missing.vxl"), false));
        QCOMPARE(record.ModelAs<CTakMu>()->image, read);

        // A count of 500 against two sample words is clamped to 2 on reading.
        fixture.U16(64, 500);
        const LoggerRecord clamped = Decoded(fixture);
        QCOMPARE(U16At(clamped.ModelAs<CTakMu>()->image, 64), quint16(2));
        QCOMPARE(clamped.channelValues.at(0), (QList<double>{10, 11}));
    }

    void identityTextsAsRead()
    {
        TakMuFixture fixture;
        // The serial's first two characters read back as 1M while the rest is kept. 0xFF as the
        // first byte of the name or description gives an empty string.
        fixture.Text(261, "LS654321");
        fixture.U8(244, 0xFF);
        fixture.U8(278, 0xFF);
        fixture.Temperatures({1000});
        LoggerRecord record = Opened(fixture);
        record.ModelAs<CTakMu>()->ToRecording(&record);
        QCOMPARE(record.serial, QString("1M654321"));
        QVERIFY(record.deviceName.isEmpty());
        QVERIFY(record.description.isEmpty());
    }

    void newFileDefaults_data()
    {
        QTest::addColumn<QString>("modelId");
        QTest::addColumn<quint16>("tripsAllowed");
        QTest::addColumn<quint8>("layout");
        // TakMu and TakMuH allow 0xFFFF at byte 6 and Tak allows 1. Only TakMuH gets layout 0x24
        // and a second channel.
        QTest::newRow("TakMu") << "TakMu" << quint16(0xFFFF) << quint8(0x21);
        QTest::newRow("TakMuH") << "TakMuH" << quint16(0xFFFF) << quint8(0x24);
        QTest::newRow("Tak") << "Tak" << quint16(1) << quint8(0x21);
    }
    void newFileDefaults()
    {
        QFETCH(QString, modelId);
        QFETCH(quint16, tripsAllowed);
        QFETCH(quint8, layout);
        // In Fahrenheit mode the new image must still hold the same thresholds and ranges as the
        // Celsius fixture, e.g. 3200 and -40.
        app->settings.modeCelsius = false;
        LoggerRecord record;
        CreateModel(record, 16, app.get());
        CTakMu &model = *record.ModelAs<CTakMu>();
        model.NewFile(modelId);
        model.ToRecording(&record);
        const QByteArray &image = model.image;
        QCOMPARE(image.left(4), QByteArray("\xAA\x10\x01\x01"));
        QCOMPARE(U16At(image, 6), tripsAllowed);
        QCOMPARE(U8At(image, 8), quint8(0x06));
        QCOMPARE(U8At(image, 9), quint8(0x01));
        QCOMPARE(U8At(image, 11), layout);
        QCOMPARE(U16At(image, 12), quint16(60));
        QCOMPARE(U16At(image, 66), quint16(12792));
        float energy;
        std::memcpy(&energy, image.constData() + 40, 4);
        // The float at 40 is the activation energy that init put into the settings.
        QCOMPARE(energy, 83.1447f);
        QCOMPARE(I16At(image, 74), qint16(-40));
        QCOMPARE(I16At(image, 86), qint16(3200));
        QCOMPARE(I16At(image, 92), qint16(1800));
        QCOMPARE(U16At(image, 94), quint16(1));
        QCOMPARE(U16At(image, 108), quint16(1));
        QCOMPARE(U8At(image, 118), quint8(0x80));
        QCOMPARE(U16At(image, 148), quint16(1));
        QCOMPARE(I16At(image, 156), qint16(100));
        QCOMPARE(I16At(image, 166), qint16(9000));
        QCOMPARE(I16At(image, 172), qint16(1000));
        QCOMPARE(U8At(image, 198), quint8(0x80));
        QCOMPARE(U16At(image, 330), quint16(290));
        QCOMPARE(record.deviceName, modelId);
        QCOMPARE(record.serial, QString("00000000"));
        QCOMPARE(record.description, QString("New file..."));
        QVERIFY(record.password.isEmpty());
        QCOMPARE(record.hasChannel2, quint8(layout == 0x24));
    }

    void resetBeforeConfiguring_data()
    {
        QTest::addColumn<quint8>("minor");
        QTest::addColumn<quint8>("major");
        QTest::addColumn<bool>("defaultCoefficients");
        // Firmware 1.18 (byte 2 = 1, byte 3 = 0x12) gets default coefficients at 120 and 144 and
        // 0x80 at 119. Versions 1.19 and 2.01 get zeros.
        QTest::newRow("firmware 1.18") << quint8(0x12) << quint8(1) << true;
        QTest::newRow("firmware 1.19") << quint8(0x13) << quint8(1) << false;
        QTest::newRow("firmware 2.01") << quint8(0x01) << quint8(2) << false;
    }
    void resetBeforeConfiguring()
    {
        QFETCH(quint8, minor);
        QFETCH(quint8, major);
        QFETCH(bool, defaultCoefficients);
        app->settings.modeCelsius = false;
        // ResetConfig copies these settings into the image: csvSepIndex 0 gives a tab at 239,
        // csvDecIndex 1 a comma at 232, language goes to 231, startButtonDelay to 230, and
        // pdfFileSize to 240.
        app->settings.csvSepIndex = 0;
        app->settings.csvDecIndex = 1;
        app->settings.language = 2;
        app->settings.startButtonDelay = 7;
        TakMuFixture fixture;
        fixture.U8(2, major);
        fixture.U8(3, minor);
        fixture.U8(8, 0xC7);
        fixture.U8(10, 0x5A);
        fixture.U8(119, 0x0F);
        fixture.U8(199, 0x03);
        fixture.I16(82, 2500);
        fixture.I16(162, 6000);
        fixture.U8(333, 3);
        fixture.Temperatures({1000});
        LoggerRecord record = Opened(fixture);
        record.ModelAs<CTakMu>()->pdfFileSize = 4321;
        record.ModelAs<CTakMu>()->ResetConfig(&record);
        const QByteArray &image = record.ModelAs<CTakMu>()->image;
        QCOMPARE(U8At(image, 8), quint8(0x26));
        QCOMPARE(U8At(image, 9), quint8(0x01));
        QCOMPARE(U8At(image, 10), quint8(0));
        // ResetConfig also clears the count, the bookmark count at 333, the words at 82 and 162,
        // and byte 199.
        QCOMPARE(U16At(image, 64), quint16(0));
        QCOMPARE(U8At(image, 333), quint8(0));
        QCOMPARE(I16At(image, 82), qint16(0));
        QCOMPARE(I16At(image, 162), qint16(0));
        QCOMPARE(U8At(image, 199), quint8(0));
        QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 240), 4321u);
        QCOMPARE(image.at(239), '\t');
        QCOMPARE(image.at(232), ',');
        QCOMPARE(U8At(image, 231), quint8(2));
        QCOMPARE(U8At(image, 230), quint8(7));
        QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 120),
                 defaultCoefficients ? 0x43029947u : 0u);
        QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 144),
                 defaultCoefficients ? 0x9AA1497Eu : 0u);
        QCOMPARE(U8At(image, 119), quint8(defaultCoefficients ? 0x80 : 0x00));
    }

    void clearCalibration()
    {
        TakMuFixture fixture;
        // Expected masks: 118 loses bit 6 (0xC3 -> 0x83), 119 loses 0xB0 (0xF5 -> 0x45), and 199
        // loses bit 7 (0x81 -> 0x01). The 28 bytes from 120 become zero.
        fixture.U8(118, 0xC3);
        fixture.U8(119, 0xF5);
        fixture.U8(199, 0x81);
        fixture.U32(120, 0x43029947);
        fixture.U32(144, 0x9AA1497E);
        fixture.Temperatures({1000});
        LoggerRecord record = Opened(fixture);
        record.ModelAs<CTakMu>()->ClearCalibration();
        const QByteArray &image = record.ModelAs<CTakMu>()->image;
        QCOMPARE(U8At(image, 118), quint8(0x83));
        QCOMPARE(U8At(image, 119), quint8(0x45));
        QCOMPARE(U8At(image, 199), quint8(0x01));
        QCOMPARE(image.mid(120, 28), QByteArray(28, '\0'));
    }

    void templateKeepsIdentityAndCalibration_data()
    {
        QTest::addColumn<QByteArray>("ownSerial");
        QTest::addColumn<QString>("serial");
        // A logger serial is kept, while the all-zero serial of a new file is replaced by the
        // template's.
        QTest::newRow("logger serial kept") << QByteArray("1M777777") << "1M777777";
        QTest::newRow("new-file serial replaced") << QByteArray("00000000") << "TPL00001";
    }
    void templateKeepsIdentityAndCalibration()
    {
        QFETCH(QByteArray, ownSerial);
        QFETCH(QString, serial);
        TakMuFixture own;
        own.U8(3, 0x17);
        own.U8(328, 'B');
        own.Text(261, ownSerial);
        // Several logger values must survive the template: 0x40 at 118, 0xB0 at 119 and 0x80 at
        // 199 (the bits ClearCalibration removes), 0x40 at 198, the word at 120 and byte 205.
        own.U8(118, 0x40);
        own.U8(119, 0xB0);
        own.U8(198, 0x40);
        own.U8(199, 0x80);
        own.U32(120, 0x43029947);
        own.U8(205, 0x5A);
        own.Temperatures({1000, 1000});
        LoggerRecord record = Opened(own);

        TakMuFixture templ;
        templ.U8(3, 0x10);
        templ.Text(244, "TakMuH");
        templ.Text(261, "TPL00001");
        templ.Text(278, "Template A");
        templ.U32(12, 300);
        templ.U8(118, 0x8F);
        templ.U8(119, 0x4F);
        templ.U8(199, 0x03);
        templ.U32(756, 1);
        templ.U16(760, 0);
        templ.U16(762, 1);
        templ.Temperatures({1000, 1000, 1000});
        const QString path = PathOf("template.vxl");
        QVERIFY(templ.Save(path));
        QVERIFY(record.ModelAs<CTakMu>()->LoadTemplate(path));
        record.ModelAs<CTakMu>()->ToRecording(&record);
        const QByteArray &image = record.ModelAs<CTakMu>()->image;
        QCOMPARE(U8At(image, 3), quint8(0x17));
        QCOMPARE(U8At(image, 328), quint8('B'));
        QCOMPARE(record.serial, serial);
        QCOMPARE(record.deviceName, QString("TakMuH"));
        QCOMPARE(record.description, QString("Template A"));
        QCOMPARE(record.interval, 300u);
        // Kept logger bits are ORed with the template's: 0x40 | 0x8F = 0xCF, 0xB0 | 0x4F = 0xFF,
        // 0x40 | 0x80 = 0xC0, 0x80 | 0x03 = 0x83.
        QCOMPARE(U8At(image, 118), quint8(0xCF));
        QCOMPARE(U8At(image, 119), quint8(0xFF));
        QCOMPARE(U8At(image, 198), quint8(0xC0));
        QCOMPARE(U8At(image, 199), quint8(0x83));
        QCOMPARE(qFromLittleEndian<quint32>(image.constData() + 120), 0x43029947u);
        QCOMPARE(U8At(image, 205), quint8(0x5A));
        // The template's window and samples are not taken over: the flag and last are cleared and
        // the count is 0.
        QCOMPARE(U8At(image, 756), quint8(0));
        QCOMPARE(U16At(image, 762), quint16(0));
        QCOMPARE(U16At(image, 64), quint16(0));

        const QByteArray kept = image;
        // A missing template fails and leaves the image untouched.
        QVERIFY(!record.ModelAs<CTakMu>()->LoadTemplate(PathOf("missing.vxl")));
        QCOMPARE(record.ModelAs<CTakMu>()->image, kept);
    }

    void configurationCompare()
    {
        TakMuFixture logger;
        logger.Temperatures({1000});
        LoggerRecord record = Opened(logger);

        TakMuFixture configuration;
        configuration.image = record.ModelAs<CTakMu>()->image;
        // Differences at 3, 78, 330 and 239 and an all-zero serial still let the file match logger
        // 1M123456; a different serial makes it fail.
        configuration.U8(3, 0x30);
        configuration.I16(78, 1234);
        configuration.U16(330, 100);
        configuration.U8(239, ';');
        configuration.Text(261, "00000000");
        const QString path = PathOf("config.vxl");
        QVERIFY(configuration.Save(path));
        QVERIFY(record.ModelAs<CTakMu>()->LoadConfigFile(path, "1M123456"));
        QVERIFY(!record.ModelAs<CTakMu>()->LoadConfigFile(path, "1M999999"));

        // A different interval makes the configuration no longer match.
        configuration.U32(12, 120);
        QVERIFY(configuration.Save(path));
        QVERIFY(!record.ModelAs<CTakMu>()->LoadConfigFile(path, "1M123456"));

        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file shorter than the image is refused, and so is a missing one.
        file.write(logger.image.left(500));
        file.close();
        QVERIFY(!record.ModelAs<CTakMu>()->LoadConfigFile(path, "1M123456"));
        QVERIFY(!record.ModelAs<CTakMu>()->LoadConfigFile(PathOf("missing.vxl"), "1M123456"));
    }
};

TALVERIN_TEST(TakMuTest)
#include "TakMuTest.moc"
