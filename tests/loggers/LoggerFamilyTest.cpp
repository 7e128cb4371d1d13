#include "common/LoggerFiles.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"

#include "loggers/CalibrationImage.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "report/LoggerFigures.h"
#include "report/RecordImage.h"

#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>

// Each family's description finds the fields of a file built from the documented offsets of its
// image: the record read from it, the reports' reading of its image, its battery by the family's
// scale, and the calibration dates written where the family keeps them.
class LoggerFamilyTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    QTemporaryDir folder;

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }

    void fieldsReadWhereTheFamilyKeepsThem_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("description");
        QTest::addColumn<int>("letter");
        QTest::addColumn<int>("battery");
        QTest::addColumn<int>("bookmarks");
        QTest::addColumn<int>("calDate");
        QTest::addColumn<quint16>("batteryWord");
        QTest::addColumn<QString>("batteryText");
        QTest::newRow("TakLcd") << 17 << 198 << 286 << 288 << 291 << 153 << quint16(280)
                                << "2.80V -  50%";
        QTest::newRow("TakLcdMu") << 18 << 198 << 286 << 288 << 291 << 153 << quint16(250)
                                  << "2.50V -   0%";
        QTest::newRow("TakMu") << 16 << 278 << 328 << 330 << 333 << 233 << quint16(310)
                               << "3.10V - 100%";
        QTest::newRow("oTub") << 33 << 478 << 566 << 568 << 571 << 121 << quint16(150)
                              << "1.50V -  50%";
        QTest::newRow("oTub over 3 V")
            << 33 << 478 << 566 << 568 << 571 << 121 << quint16(320) << "3.00V - 100%";
    }
    void fieldsReadWhereTheFamilyKeepsThem()
    {
        QFETCH(int, model);
        QFETCH(int, description);
        QFETCH(int, letter);
        QFETCH(int, battery);
        QFETCH(int, bookmarks);
        QFETCH(int, calDate);
        QFETCH(quint16, batteryWord);
        QFETCH(QString, batteryText);
        const QString path = folder.filePath("family.vxl");
        QVERIFY(LoggerFileBuilder(quint16(model), "SN-4711")
                    .Text(description, "Cold room 4")
                    .U8(letter, 'C')
                    .U8(letter + 1, 0x21)
                    .U16(battery, batteryWord)
                    .U8(bookmarks, 2)
                    .U16(bookmarks + 1, 1)
                    .U16(bookmarks + 3, 2)
                    .WriteTo(path));
        LoggerRecord record;
        QVERIFY(CreateModel(record, quint16(model), app.get()));
        bool read = false;
        VisitVxlModel(record, [&](auto &logger) {
            read = logger.ReadFile(path, false);
            if (read)
                logger.ToRecording(&record);
        });
        QVERIFY(read);
        QCOMPARE(record.serial, QString("SN-4711"));
        QCOMPARE(record.description, QString("Cold room 4"));
        QCOMPARE(int(record.bookmarkCount), 2);
        QCOMPARE(int(record.bookmarks[1]), 2);

        const RecordImage image(record);
        const LoggerFamily *family = image.Family();
        QVERIFY(family != nullptr);
        QCOMPARE(image.Text(family->serial.offset), QString("SN-4711"));
        QCOMPARE(image.Description(family->description.offset), QString("Cold room 4"));
        QCOMPARE(char(image.U8(family->firmwareLetter)), 'C');
        QCOMPARE(int(image.U8(family->utcOffsetCode)), 0x21);
        QCOMPARE(BatteryText(image), batteryText);

        QByteArray *written = ModelImage(record);
        QVERIFY(CalibrationImage::WriteDates(*written, quint16(model), QDate(2026, 3, 14),
                                             QDate(2027, 3, 14)));
        QCOMPARE(written->mid(calDate, 6).toHex(' '), QByteArray("0e 03 1a 0e 03 1b"));
    }

    // The production device names each kind of step accepts for a family's loggers: whole names
    // and name beginnings, the files' steps the strictest, the oTub made under none.
    void productionStepsAcceptTheFamilysNames_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        using namespace ProductionStep;
        const auto row = [](int model, Kind step, const char *name, bool accepted) {
            QTest::addRow("%d/%d/%s", model, int(step), name)
                << model << int(step) << QString(name) << accepted;
        };
        row(17, Files, "TakLcdSu", true);
        row(17, Checks, "Pendra", true);
        row(17, Files, "TakLcd", false);
        row(17, Checks, "TakLcd", false);
        row(17, Configure, "TakLcd", true);
        row(17, Configure, "PendraMu", false);
        row(17, Result, "Anything", true);
        row(18, Files, "TakLcdMu", true);
        row(18, Files, "Qv7-ML", false);
        row(18, Checks, "Qv7-ML", true);
        row(18, Configure, "Qv7-ML", true);
        row(18, Result, "Qv7-ML", true);
        row(18, Result, "TakLcdSu", false);
        row(18, Configure, "Qv7-MLx", false);
        row(16, Files, "TakMu", true);
        row(16, Files, "Takeaway", true);
        row(16, Files, "PendraMu", true);
        row(16, Files, "Pendra", false);
        row(16, Files, "Qv7-M", false);
        row(16, Checks, "Qv7-M", true);
        row(16, Result, "Qv7-M", true);
        row(16, Configure, "Qv7-M", true);
        row(16, Configure, "Qv7-ML", true);
        row(16, Checks, "Qv7-ML", false);
        row(16, Result, "Qv7-ML", false);
        row(16, Checks, "tak", false);
        row(33, Files, "TakMu", false);
        row(33, Configure, "Pendra", false);
        row(33, Result, "", false);
    }
    void productionStepsAcceptTheFamilysNames()
    {
        QFETCH(int, model);
        QFETCH(int, step);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        const LoggerFamily *family = FamilyOf(model);
        QVERIFY(family != nullptr);
        QCOMPARE(family->AcceptsProductionName(ProductionStep::Kind(step), name), accepted);
    }

    // What the program does by family: the shortest logging interval the configuration accepts
    // (TakLcd and TakMu loggers none below 60 s), whether a new file or a new interval sets the
    // longest duration by itself (all but the oTub), the calibration certificates asked for when
    // a logger connects (the record for TakLcdMu and TakMu, the latest one for TakLcdMu), the
    // production line's "Stop ..." names and the TakMu's "not configured" warning, which
    // selected loggers the graph veils outside the reassessment window (TakMu only the first),
    // and whose count counts samples rather than words (TakLcd, one word each, and the oTub,
    // one record of both sensors each).
    void familyFactsTheProgramActsOn_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("shortestInterval");
        QTest::addColumn<bool>("autoMaxDuration");
        QTest::addColumn<bool>("certificateRecord");
        QTest::addColumn<bool>("latestCertificate");
        QTest::addColumn<QString>("productionTitle");
        QTest::addColumn<bool>("warnsUnconfigured");
        QTest::addColumn<bool>("shadedFirst");
        QTest::addColumn<bool>("shadedLater");
        QTest::addColumn<bool>("countsSamples");
        QTest::newRow("TakLcd") << 17 << 60 << true << false << false << "TakLcdSu" << false << true
                                << true << true;
        QTest::newRow("TakLcdMu") << 18 << 0 << true << true << true << "TakLcdMu" << false << true
                                  << true << false;
        QTest::newRow("TakMu") << 16 << 60 << true << true << false << "TakMu" << true << true
                               << false << false;
        QTest::newRow("oTub") << 33 << 0 << false << false << false << "" << false << false << false
                              << true;
    }
    void familyFactsTheProgramActsOn()
    {
        QFETCH(int, model);
        QFETCH(int, shortestInterval);
        QFETCH(bool, autoMaxDuration);
        QFETCH(bool, certificateRecord);
        QFETCH(bool, latestCertificate);
        QFETCH(QString, productionTitle);
        QFETCH(bool, warnsUnconfigured);
        QFETCH(bool, shadedFirst);
        QFETCH(bool, shadedLater);
        QFETCH(bool, countsSamples);
        const LoggerFamily *family = FamilyOf(model);
        QVERIFY(family != nullptr);
        QCOMPARE(family->shortestInterval, shortestInterval);
        QCOMPARE(family->autoMaxDuration, autoMaxDuration);
        QCOMPARE(family->certificateRecord, certificateRecord);
        QCOMPARE(family->latestCertificate, latestCertificate);
        QCOMPARE(QString::fromLatin1(family->productionTitle), productionTitle);
        QCOMPARE(family->warnsUnconfigured, warnsUnconfigured);
        QCOMPARE(family->ShadesReassessment(0), shadedFirst);
        QCOMPARE(family->ShadesReassessment(1), shadedLater);
        QCOMPARE(family->ShadesReassessment(3), shadedLater);
        QCOMPARE(family->countsSamples, countsSamples);
    }

    // A record of two words per sample (temperature and humidity) makes half as many samples of
    // its count, unless its family counts samples; a code of no family keeps its record's value.
    void countPerSampleFollowsTheFamily_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("perSample");
        QTest::newRow("TakLcd") << 17 << 1;
        QTest::newRow("TakLcdMu") << 18 << 2;
        QTest::newRow("TakMu") << 16 << 2;
        QTest::newRow("oTub") << 33 << 1;
        QTest::newRow("Tor") << 32 << 2;
    }
    void countPerSampleFollowsTheFamily()
    {
        QFETCH(int, model);
        QFETCH(int, perSample);
        LoggerRecord record;
        record.modelCode = quint16(model);
        record.wordsPerSample = 2;
        QCOMPARE(CountPerSample(record), perSample);
    }

    // What a record asks of its family: whether the report table lists it (every .vxl family,
    // not Tor), and whether it holds humidity (a humidity family's record with a second channel).
    void recordsAskTheirFamily_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("secondChannel");
        QTest::addColumn<bool>("listed");
        QTest::addColumn<bool>("humidity");
        QTest::newRow("TakLcd") << 17 << true << true << false;
        QTest::newRow("TakLcdMu with humidity") << 18 << true << true << true;
        QTest::newRow("TakLcdMu without") << 18 << false << true << false;
        QTest::newRow("TakMu with humidity") << 16 << true << true << true;
        QTest::newRow("oTub") << 33 << true << true << false;
        QTest::newRow("Tor") << 32 << true << false << false;
    }
    void recordsAskTheirFamily()
    {
        QFETCH(int, model);
        QFETCH(bool, secondChannel);
        QFETCH(bool, listed);
        QFETCH(bool, humidity);
        LoggerRecord record;
        record.modelCode = quint16(model);
        record.hasChannel2 = secondChannel;
        QCOMPARE(FamilyOf(&record), FamilyOf(model));
        QCOMPARE(IsListed(record), listed);
        QCOMPARE(HoldsHumidity(record), humidity);
        QVERIFY(FamilyOf(static_cast<const LoggerRecord *>(nullptr)) == nullptr);
    }

    // How a family's data report and alarm table read: the oTub's summary pages go unnumbered,
    // the TakMu's report counts an unset calibration due as due and its alarm delays stay blank
    // where a level is not set.
    void reportFactsFollowTheFamily_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("numbersPages");
        QTest::addColumn<bool>("unsetDueIsDue");
        QTest::addColumn<bool>("blanksUnsetDelays");
        QTest::newRow("TakLcd") << 17 << true << false << false;
        QTest::newRow("TakLcdMu") << 18 << true << false << false;
        QTest::newRow("TakMu") << 16 << true << true << true;
        QTest::newRow("oTub") << 33 << false << false << false;
    }
    void reportFactsFollowTheFamily()
    {
        QFETCH(int, model);
        QFETCH(bool, numbersPages);
        QFETCH(bool, unsetDueIsDue);
        QFETCH(bool, blanksUnsetDelays);
        const LoggerFamily *family = FamilyOf(model);
        QVERIFY(family != nullptr);
        QCOMPARE(family->numbersReportPages, numbersPages);
        QCOMPARE(family->unsetDueIsDue, unsetDueIsDue);
        QCOMPARE(family->blanksUnsetDelays, blanksUnsetDelays);
    }

    // Of every model code a record can hold, only the .vxl families' find a family: TakMu 16,
    // TakLcd 17, TakLcdMu 18 and oTub 33. The Tor's 32 finds none. A family added to the program
    // fails here, by its code, until this list has it.
    void codesOfNoFamilyFindNone()
    {
        const QSet<int> familyCodes = {16, 17, 18, 33};
        using ModelCode = decltype(LoggerRecord::modelCode);
        for (int code = 0; code <= std::numeric_limits<ModelCode>::max(); ++code) {
            const LoggerFamily *family = FamilyOf(code);
            if (family != nullptr && !familyCodes.contains(code))
                QFAIL(qPrintable(QString("model code %1 finds the family %2, which this test does "
                                         "not list")
                                     .arg(code)
                                     .arg(family->modelName)));
        }
        LoggerRecord tor;
        tor.modelCode = 32;
        QCOMPARE(BatteryText(RecordImage(tor)), QString());
    }
};

TALVERIN_TEST(LoggerFamilyTest)
#include "LoggerFamilyTest.moc"
