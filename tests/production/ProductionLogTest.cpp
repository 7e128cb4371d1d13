/*
 * Checks how CProduction writes and reads its yearly production log. WriteLog appends one CSV row
 * per call under prodPath and writes the header only when the file is new; LogRow and ParseLog
 * read rows back. Each test gets a fresh CMainApp from FreshApp and a new temporary folder as
 * prodPath in init, and cleanup destroys the app before the next init. Record builds the logger
 * whose row is written, and the fixed moment now both dates the row and picks the year's file that
 * LogPath names. csvSepIndex picks the separator: 0 a tab, 1 a semicolon, 2 a comma, as the
 * expected rows show.
 */
#include "ProductionFixture.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "hub/CMainApp.h"
#include "loggers/ModelDispatch.h"
#include "production/CProduction.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

class ProductionLogTest : public QObject
{
    Q_OBJECT

    UserStore users;
    // Rebuilt by init for every test and reset by cleanup; users is declared first, so it outlives
    // the app that FreshApp hands it to.
    std::unique_ptr<CMainApp> app;
    std::unique_ptr<QTemporaryDir> folder;
    // The fixed moment given to WriteLog: rows read "14:07:09 05/03/2026" in their Date column and
    // land in the 2026 log, as the file name checked below shows.
    const QDateTime now{QDate(2026, 3, 5), QTime(14, 7, 9)};

    // Builds a record of modelCode whose image carries serial LMG30001 and the description at the
    // model's description offset: 278 for model 16, 198 otherwise, as in LineFamilyOf. The 'B'
    // written at the second offset shows up after the firmware version, giving the "1.20B" that
    // the expected rows read, and the PDF time 14:00:00 fills the Logger Time column.
    LoggerRecord Record(quint16 modelCode, const QByteArray &description)
    {
        LoggerRecord record;
        CreateModel(record, modelCode, app.get());
        VxlBuilder image = LoggerFileBuilder(modelCode, "LMG30001");
        const int at = modelCode == 16 ? 278 : 198;
        image.Text(at, description).U8(modelCode == 16 ? 328 : 286, 'B');
        // The generic lambda sets the image on whichever model type CreateModel put into the
        // record.
        VisitVxlModel(record, [&image](auto &model) { model.image = image.Bytes(); });
        record.pdfCreatedTime = QDateTime(QDate(2026, 3, 5), QTime(14, 0, 0));
        return record;
    }

    // Returns no lines when the log does not exist. Splitting on CRLF leaves an empty last element
    // after the final row's line end, and it would also split a field holding a quoted line break,
    // so tests with such fields read the text themselves.
    QStringList LogLines()
    {
        QFile file(CProduction::LogPath(app->settings, now.date()));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split("\r\n");
    }

private slots:
    void init()
    {
        app = FreshApp(users);
        folder = std::make_unique<QTemporaryDir>();
        app->settings.prodPath = folder->path();
        app->settings.prodDeviceName = "TakLcdMu";
        // Read back as the Template column of the rows written under these settings.
        app->settings.prodTemplate = "/t/Cold chain.vxl";
        app->settings.prodStatus = (1 << 8) | (1 << 17);
    }
    void cleanup() { app.reset(); }

    void writesHeaderOnceAndOneRowPerLogger()
    {
        app->settings.csvSepIndex = 1;
        CProduction production(app.get(), nullptr);
        LoggerRecord record = Record(18, "Fridge 4");
        // The same record is written twice, and the header comes only with the first row. The
        // comma in the first result is written as a blank, giving "T=21.5  Double Check: OK" with
        // two blanks, and the result holding ERROR gets ERROR in the Success column where the
        // other gets YES.
        production.WriteLog(&record, "T=21.5, Double Check: OK", now);
        production.WriteLog(&record, "T=21.5 Double Check: ERROR", now);
        const QStringList lines = LogLines();
        // The header, two rows and the empty text after the last CRLF.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines.at(0), QString("Date;Name;Serial;Description;Firmware;Template;Turn OFF;"
                                      "Clean Cal.;Statement of Accuracy;Double Check;Logger Time;"
                                      "Results;Success"));
        QCOMPARE(lines.at(1), QString("14:07:09 05/03/2026;TakLcdMu;LMG30001;Fridge 4;1.20B;"
                                      "/t/Cold chain.vxl;-;-;-;Yes;14:00:00 05/03/2026;"
                                      "T=21.5  Double Check: OK;YES"));
        QVERIFY(lines.at(2).endsWith(";T=21.5 Double Check: ERROR;ERROR"));
        QCOMPARE(lines.at(3), QString());
        // The file's name ends in the year of the row's date.
        QVERIFY(QFile::exists(folder->filePath("Talverin Manager Admin_2026.csv")));
    }

    // A field is quoted when it holds the separator, a double quote (doubled inside) or a line
    // break; a tab is quoted only when it is the separator itself. A leading =, +, - or @ gets an
    // apostrophe in front of it, inside the quotes when the field is also quoted.
    void quotesFieldsAndGuardsFormulas_data()
    {
        QTest::addColumn<int>("csvSepIndex");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("field");
        QTest::newRow("separator") << 1 << QByteArray("a;b") << "\"a;b\"";
        QTest::newRow("tab kept with ;") << 1 << QByteArray("a\tb") << "a\tb";
        QTest::newRow("tab separator") << 0 << QByteArray("a\tb") << "\"a\tb\"";
        QTest::newRow("quote") << 2 << QByteArray("6\" probe") << "\"6\"\" probe\"";
        QTest::newRow("line break") << 1 << QByteArray("x\r\ny") << "\"x\r\ny\"";
        QTest::newRow("formula") << 1 << QByteArray("=HYPERLINK(1)") << "'=HYPERLINK(1)";
        QTest::newRow("plus") << 1 << QByteArray("+1") << "'+1";
        QTest::newRow("minus") << 1 << QByteArray("-5 C") << "'-5 C";
        QTest::newRow("at") << 1 << QByteArray("@cmd") << "'@cmd";
        QTest::newRow("formula and separator") << 2 << QByteArray("=1,2") << "\"'=1,2\"";
    }
    void quotesFieldsAndGuardsFormulas()
    {
        QFETCH(int, csvSepIndex);
        QFETCH(QByteArray, description);
        QFETCH(QString, field);
        app->settings.csvSepIndex = csvSepIndex;
        CProduction production(app.get(), nullptr);
        // Model 16 keeps its description at its own offset, and the device name is set to match
        // that family.
        LoggerRecord record = Record(16, description);
        app->settings.prodDeviceName = "TakMu";
        production.WriteLog(&record, "OK", now);
        QFile file(CProduction::LogPath(app->settings, now.date()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString separator(CsvSeparator(csvSepIndex));
        // Takes the text after the header's CRLF instead of using LogLines, because a quoted line
        // break must stay inside the row.
        const QString row = text.mid(text.indexOf("\r\n") + 2);
        // The field must sit between separators just before the firmware field.
        QVERIFY2(row.contains(separator + field + separator + "1.20B" + separator),
                 qPrintable(row));
        QVERIFY(row.endsWith(separator + "OK" + separator + "YES\r\n"));
    }

    // The description as its field holds it: Latin-1 bytes (that happen to be valid UTF-8) in
    // TakLcdMu's field, UTF-8 in TakMu's, each up to its 32 bytes.
    void descriptionReadInItsFieldsEncoding_data()
    {
        QTest::addColumn<int>("modelCode");
        QTest::addColumn<QByteArray>("description");
        QTest::addColumn<QString>("field");
        QTest::newRow("Latin-1") << 18 << QByteArray("\x4D\x61\xDF\xB0\x43 K\xFChlraum Nord 12")
                                 << QString::fromUtf8(u8"Maß°C Kühlraum Nord 12");
        QTest::newRow("UTF-8") << 16
                               << QByteArray("Kho l\xE1\xBA\xA1nh s\xE1\xBB\x91 2 \xE2\x80\x93 "
                                             "v\xE1\xBA\xAF"
                                             "c")
                               << QString::fromUtf8(u8"Kho lạnh số 2 – vắc");
    }
    void descriptionReadInItsFieldsEncoding()
    {
        QFETCH(int, modelCode);
        QFETCH(QByteArray, description);
        QFETCH(QString, field);
        app->settings.csvSepIndex = 1;
        CProduction production(app.get(), nullptr);
        // The raw bytes go into the model's description field, and the row must show them decoded
        // in that field's encoding, between the serial and the firmware.
        LoggerRecord record = Record(quint16(modelCode), description);
        production.WriteLog(&record, "OK", now);
        const QStringList lines = LogLines();
        QVERIFY(lines.size() > 1);
        QVERIFY2(lines.at(1).contains(";LMG30001;" + field + ";1.20B;"), qPrintable(lines.at(1)));
    }

    // Every row names its logger, whatever device name the production runs with.
    void commaInResultsBecomesBlankAndEveryRowNamesItsLogger_data()
    {
        QTest::addColumn<QString>("deviceName");
        QTest::newRow("template button's name") << "TakLcd";
        QTest::newRow("another family's name") << "TakLcdMu";
        QTest::newRow("the family's name") << "TakLcdSu";
    }
    void commaInResultsBecomesBlankAndEveryRowNamesItsLogger()
    {
        QFETCH(QString, deviceName);
        app->settings.csvSepIndex = 0;
        app->settings.prodStatus = 1 << 12;
        app->settings.prodDeviceName = deviceName;
        CProduction production(app.get(), nullptr);
        LoggerRecord record = Record(17, "Room");
        production.WriteLog(&record, "Rename VXL Error,x", now);
        const QStringList lines = LogLines();
        // A model 17 record is named TakLcd in the Name column under each of the three device
        // names, and the comma in the result becomes a blank under the tab separator too.
        QCOMPARE(lines.at(1), QString("14:07:09 05/03/2026\tTakLcd\tLMG30001\tRoom\t1.20B\t"
                                      "Configuration not set\tYes\t-\t-\t-\t"
                                      "14:00:00 05/03/2026\tRename VXL Error x\tYES"));
    }

    void logRowFindsTheSerialsLastRow()
    {
        app->settings.csvSepIndex = 0;
        // A comma in the template and quotes in the description must come back from LogRow
        // unchanged after being quoted in the file.
        app->settings.prodTemplate = "/t/Cold, chain.vxl";
        CProduction production(app.get(), nullptr);
        LoggerRecord record = Record(18, "Fridge \"4\"");
        // A row dated a year back goes to the previous year's log, so each year's file holds one
        // row for the serial.
        production.WriteLog(&record, "T=21.5 ERROR", now.addYears(-1));
        production.WriteLog(&record, "T=21.5 H=40.0 ", now);
        // LogRow returns the serial's last row split into its 13 fields, with quoting undone.
        const QStringList row = CProduction::LogRow(app->settings, "LMG30001", now.date());
        QCOMPARE(row.size(), 13);
        QCOMPARE(row.at(0), QString("14:07:09 05/03/2026"));
        QCOMPARE(row.at(3), QString("Fridge \"4\""));
        QCOMPARE(row.at(5), QString("/t/Cold, chain.vxl"));
        QCOMPARE(row.at(11), QString("T=21.5 H=40.0 "));
        QCOMPARE(row.at(12), QString("YES"));
        // Last year's log when this year's has no row.
        const QDate nextYear = now.date().addYears(1);
        // No log exists for 2027, so the 2026 row is found; asking for 2025 finds that year's
        // ERROR row.
        QCOMPARE(CProduction::LogRow(app->settings, "LMG30001", nextYear).value(12),
                 QString("YES"));
        QCOMPARE(CProduction::LogRow(app->settings, "LMG30001", now.date().addYears(-1)).value(12),
                 QString("ERROR"));
        // An unknown serial and an empty serial both give an empty list.
        QVERIFY(CProduction::LogRow(app->settings, "LMG39999", now.date()).isEmpty());
        QVERIFY(CProduction::LogRow(app->settings, "", now.date()).isEmpty());
    }

    void parseLogKeepsQuotedBreaksAndEmptyFields()
    {
        // Input: a quoted field with a CRLF, an empty field, a doubled quote, then a blank line
        // and a last record with no line end; the blank line yields no row.
        const QList<QStringList> rows =
            CProduction::ParseLog("a,\"b\r\nc\",,\"d\"\"\"\r\n\r\ne,f", ',');
        QCOMPARE(rows.size(), 2);
        QCOMPARE(rows.at(0), (QStringList{"a", "b\r\nc", "", "d\""}));
        QCOMPARE(rows.at(1), (QStringList{"e", "f"}));
        // An unterminated quote runs to the end of the input as one field, separator included.
        QVERIFY(CProduction::ParseLog("\"unterminated,x", ',').value(0) ==
                QStringList{"unterminated,x"});
    }
};

TALVERIN_TEST(ProductionLogTest)
#include "ProductionLogTest.moc"
