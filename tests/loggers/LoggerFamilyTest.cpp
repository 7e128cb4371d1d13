#include "common/LoggerFiles.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"

#include "loggers/CalibrationImage.h"
#include "loggers/Families.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "report/LoggerFigures.h"
#include "report/RecordImage.h"

#include <QTemporaryDir>
#include <QTest>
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

    void codesOfNoFamilyFindNone()
    {
        for (const int code : {0, 1, 32, 34, 0xFFFF})
            QVERIFY2(FamilyOf(code) == nullptr, qPrintable(QString::number(code)));
        LoggerRecord tor;
        tor.modelCode = 32;
        QCOMPARE(BatteryText(RecordImage(tor)), QString());
    }
};

TALVERIN_TEST(LoggerFamilyTest)
#include "LoggerFamilyTest.moc"
