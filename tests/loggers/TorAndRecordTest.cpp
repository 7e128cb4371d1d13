/*
 * Tests the Tor model's file reading and RTC conversion, the Latin-1 image text helpers, and model
 * creation by code. They also cover how a LoggerRecord holds, hands over, separates and shares its
 * model object. A single StartedState, made in initTestCase, and one temporary folder serve every
 * test. DescribedCode reaches the family description through the record's base model pointer.
 */
#include "common/TestRegistry.h"

#include "common/StartedState.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerFamily.h"
#include "loggers/ModelDispatch.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class TorAndRecordTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    // Shared by every test, so each test writes its own file names.
    QTemporaryDir dir;

    // The model code of the family description the record's model object gives; 0 for none.
    static int DescribedCode(const LoggerRecord &record)
    {
        // Dereferences record.model unchecked, so it is called only on records whose model was
        // created.
        const LoggerFamily *family = record.model->FamilyDescription();
        return family != nullptr ? family->modelCode : 0;
    }

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }

    void torReadsImage_data()
    {
        QTest::addColumn<int>("fileSize");
        QTest::newRow("whole image and more") << 900;
        QTest::newRow("short file reads zero past its end") << 100;
        QTest::newRow("empty file") << 0;
    }
    void torReadsImage()
    {
        QFETCH(int, fileSize);
        QByteArray content(fileSize, '\0');
        // The values i*7+1 repeat only every 256 bytes, so each position within the 760-byte image
        // is distinct.
        for (int i = 0; i < fileSize; ++i)
            content[i] = static_cast<char>(i * 7 + 1);
        const QString path = dir.filePath("tor.vxl");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        LoggerRecord record;
        // 0xEE marks bytes, so any byte the read leaves unwritten would show up in the comparison.
        std::fill(std::begin(record.internal.bytes), std::end(record.internal.bytes), 0xEE);
        CTor tor(app.get());
        QVERIFY(tor.ReadFile(path, record.internal));
        // Only the first 760 bytes count: a longer file is cut there, and a shorter or empty one
        // reads zero past its end.
        QByteArray expected = content.left(760);
        expected.append(QByteArray(760 - expected.size(), '\0'));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(record.internal.bytes), 760), expected);
    }

    void torMissingFileLeavesImage()
    {
        LoggerRecord record;
        record.internal.bytes[5] = 0x42;
        CTor tor(app.get());
        // A missing file returns false and leaves the earlier bytes, such as 0x42 at 5, in place.
        QVERIFY(!tor.ReadFile(dir.filePath("none.vxl"), record.internal));
        QCOMPARE(record.internal.bytes[5], quint8(0x42));
    }

    void torClock()
    {
        quint8 bytes[8] = {0, 0x77, 0, 0, 0, 0, 0, 0};
        const QDateTime t(QDate(2019, 3, 7), QTime(8, 9, 10), Qt::LocalTime);
        CTor::DateTimeToRtc(bytes, t);
        // Bytes are year minus 2000 (0x13), byte 1 kept at 0x77, day 7, month 3, hour 8, weekday
        // 4, seconds 0x0A and minutes 9.
        QCOMPARE(QByteArray(reinterpret_cast<char *>(bytes), 8).toHex(),
                 QByteArray("1377070308040a09"));
        // The two words are those eight bytes read little-endian.
        QCOMPARE(CTor::RtcToDateTime(0x03077713u, 0x090A0408u), t);
        // Month byte 0x0D is 13, which is out of range and gives an invalid result.
        QVERIFY(!CTor::RtcToDateTime(0x000D0013u, 0x00000000u).isValid());
        // The hour byte 0x18 is 24, which is out of range.
        QVERIFY(!CTor::RtcToDateTime(0x03070013u, 0x00000018u).isValid());
    }

    void torDurationsCountDaysModulo100()
    {
        const QDateTime duration(QDate(2105, 1, 1), QTime(0, 0, 10), Qt::LocalTime);
        // CTor counts days modulo 100, so 105 days becomes 5 and 5*86400 + 10 = 432010. The shared
        // DateTimeToSeconds keeps all 105 days.
        QCOMPARE(CTor::DateTimeToSeconds(duration), 432010u);
        QCOMPARE(DateTimeToSeconds(duration), 105u * 86400u + 10u);
    }

    void imageTextsAreLatin1AndCutToTheirField()
    {
        QByteArray image(40, '\x55');
        // The text is converted to Latin-1 and cut to 16 characters, leaving room for a NUL that
        // ends it inside the 17-byte field at 4..20.
        ImageBytes::SetText(image, 4, 17, QString::fromUtf8("Kühlraum Süd, Halle 12"));
        QCOMPARE(image.mid(4, 17), QByteArray("K\xFChlraum S\xFC"
                                              "d, Ha\0",
                                              17));
        // Byte 21, just past the field, keeps its 0x55.
        QCOMPARE(image.at(21), '\x55');
        QCOMPARE(ImageBytes::Text(image, 4, 17), QString::fromUtf8("Kühlraum Süd, Ha"));
        image[20] = 'x';
        // Without a NUL in the field, Text returns all 17 bytes.
        QCOMPARE(ImageBytes::Text(image, 4, 17).size(), 17);
    }

    void createModelByCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("created");
        QTest::newRow("TakMu") << 16 << true;
        QTest::newRow("TakLcd") << 17 << true;
        QTest::newRow("TakLcdMu") << 18 << true;
        QTest::newRow("Tor") << 32 << true;
        QTest::newRow("oTub") << 33 << true;
        QTest::newRow("15") << 15 << false;
        QTest::newRow("0xFF") << 0xFF << false;
    }
    void createModelByCode()
    {
        QFETCH(int, code);
        QFETCH(bool, created);
        LoggerRecord record;
        QCOMPARE(CreateModel(record, static_cast<quint16>(code), app.get()), created);
        // A refused code leaves modelCode at 0.
        QCOMPARE(record.modelCode, quint16(created ? code : 0));
        quint16 visited = 0;
        const bool dispatched =
            VisitVxlModel(record, [&](auto &model) { visited = model.modelCode; });
        // VisitVxlModel dispatches every created model except the Tor, code 32.
        QCOMPARE(dispatched, created && code != 32);
        QCOMPARE(int(visited), dispatched ? code : 0);
        // The model object is reached through its base, which gives the family's description:
        // none for the Tor.
        QCOMPARE(record.model != nullptr, created);
        if (created)
            QCOMPARE(DescribedCode(record), code == 32 ? 0 : code);
    }

    // A record holds one model object: a model made for another family replaces it, and so does
    // the model object another record holds; a separated record holds a copy of its own.
    void recordHoldsOneModel_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        for (const int first : {16, 17, 18, 32, 33})
            for (const int second : {16, 17, 18, 32, 33})
                if (first != second)
                    QTest::addRow("%d then %d", first, second) << first << second;
    }
    void recordHoldsOneModel()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        LoggerRecord record;
        QVERIFY(CreateModel(record, quint16(first), app.get()));
        LoggerRecord other;
        QVERIFY(CreateModel(other, quint16(second), app.get()));
        const std::shared_ptr<LoggerModel> held = other.model;

        // After this, record holds the very object other holds.
        TakeModelOf(record, other);
        QVERIFY(record.model == held);
        // Making a model for a different family replaces the handed-over object.
        QVERIFY(CreateModel(record, quint16(first), app.get()));
        QVERIFY(record.model != held);
        QCOMPARE(DescribedCode(record), first == 32 ? 0 : first);
        QCOMPARE(record.ModelAs<CTor>() != nullptr, first == 32);
        QCOMPARE(record.ModelAs<CoTub>() != nullptr, first == 33);
        QCOMPARE(record.ModelAs<CTakMu>() != nullptr, first == 16);
        QCOMPARE(record.ModelAs<CTakLcd>() != nullptr, first == 17);
        QCOMPARE(record.ModelAs<CTakLcdMu>() != nullptr, first == 18);

        SeparateModel(other);
        // Separating gives other an object of its own, except for the Tor, whose object stays the
        // one already held.
        QCOMPARE(other.model == held, second == 32);
        QCOMPARE(DescribedCode(other), second == 32 ? 0 : second);
    }

    void copiesShareTheModelAndTheLastDeletesIt()
    {
        // QPointer becomes null once the model object is deleted, which shows when the last holder
        // lets go.
        QPointer<QObject> watch;
        {
            QList<LoggerRecord> loggers;
            LoggerRecord record;
            QVERIFY(CreateModel(record, 17, app.get()));
            record.ModelAs<CTakLcd>()->NewFile();
            watch = record.ModelAs<CTakLcd>();
            loggers.append(record);
            LoggerRecord copy = loggers.first();
            // The change made through the copy is seen through the list's record, so both share
            // one object.
            ImageBytes::SetU32(copy.ModelAs<CTakLcd>()->image, 12, 900);
            QCOMPARE(ImageBytes::U32(loggers.first().ModelAs<CTakLcd>()->image, 12), 900u);
            loggers.removeFirst();
            // record and copy still hold the model after the list lets go of it.
            QVERIFY(watch);
        }
        QVERIFY(!watch);
    }
};

TALVERIN_TEST(TorAndRecordTest)
#include "TorAndRecordTest.moc"
