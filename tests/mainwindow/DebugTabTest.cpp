/*
 * Drives the debug tab of a real MainWindow through its buttons and checks which PDF, VXL and
 * command files end up in a temporary output folder. Each test gets a fresh window from init, with
 * the one-second timer stopped and the output folder emptied, so every file Written finds comes
 * from that test alone. Records come from files written into the temporary folder and opened, or
 * from fake logger volumes that the timers discover. SetSerial renames a record while keeping the
 * choice on it. Checks read the PDFs' text, the debug list and the status bar.
 */
#include "common/ConfigTabForm.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/ViewerStandIn.h"
#include "common/WindowParts.h"
#include "pdf/ToolOutput.h"

#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfFile.h"
#include "mainwindow/MainWindow.h"
#include "production/DebugTab.h"
#include "ui_ConfigForm.h"
#include "ui_DebugTab.h"
#include "ui_MainWindow.h"
#include "useradmin/CUserAdmin.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

} // namespace

// The debug tab's document buttons write into the output folder, named after safe serials.
class DebugTabTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // Recreated in init and destroyed in cleanup, so no record, setting or tab state carries from
    // one test to the next; the temporary folder lives for the whole test case.
    std::unique_ptr<MainWindow> window;

    CMainApp &App() { return *PartsOf(*window).mainApp; }
    // Only *.pdf files directly in the output folder count, sorted by name, so a comparison with a
    // fixed list does not depend on the order of writing; the .vxl files from saving all files are
    // not included.
    QStringList Written() const
    {
        return QDir(folder.filePath("out")).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }
    // Reads the debug list's item texts in row order, so a test can tell whether a button replaced
    // earlier lines or appended to them.
    QStringList DebugLines() const
    {
        QStringList lines;
        for (int i = 0; i < PartsOf(*window).debugTab->Form()->m_listWidgetDebugInfo->count(); ++i)
            lines << PartsOf(*window).debugTab->Form()->m_listWidgetDebugInfo->item(i)->text();
        return lines;
    }
    // Opens a recording of the family of model with the serial; the one opened last is current.
    void Open(const QString &name, const QByteArray &serial = "AB123456", quint16 model = 18)
    {
        const QString path = folder.filePath(name + ".VXL");
        QFile file(path);
        // On failure QVERIFY returns only from this helper, so the calling test goes on and fails
        // at its own next check instead.
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(LoggerFile(model, serial));
        file.close();
        // The file is opened through the command-line path, and one window Timer call then lets
        // the window take up the new record, which becomes current.
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        window->Timer();
    }
    // The record at index given another serial; the current record and the selection follow it.
    void SetSerial(int index, const QString &serial)
    {
        // A reference, so the serial changes in the list itself; the key is read before and after
        // the change so Rekey can move the choice from the old key to the new one.
        LoggerRecord &record = App().loggers[index];
        const RecordKey before = RecordKey::Of(record);
        record.serial = serial;
        App().choice.Rekey(before, RecordKey::Of(record));
    }
    // Plugs a ready logger of the family of model and lets the window find it; its data file.
    QString Plug(FakeVolumes &volumes, quint16 model)
    {
        // Any model other than 17, 18 or 16 is plugged under the oTub label, as model 33 is in
        // createAndSaveTheLoggerPdf.
        const QString label = model == 17   ? "TakLcd"
                              : model == 18 ? "TakLcdMu"
                              : model == 16 ? "TakMu"
                                            : "oTub";
        // Every plugged logger carries the serial DB000001; the returned data file path is what
        // the command file and report paths are derived from.
        const QString dataFile =
            volumes.Plug(label, "LOG.VXL", OnVolume(ReadyLoggerFile(model, "DB000001")));
        QDir().mkpath(volumes.Root(label) + "SYSTEM");
        // init stops timer1Sec, so Timer1Sec is called by hand to find the plugged volume, then
        // the window Timer takes up the found logger.
        App().Timer1Sec();
        window->Timer();
        return dataFile;
    }

private slots:
    // Offline settings are stored once, before any window of the case is built.
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void init()
    {
        window = std::make_unique<MainWindow>();
        App().timer1Sec->stop();
        // Documents go straight into out with subFolder 0, and out is removed and recreated so
        // each test starts with it empty.
        App().settings.HomePath = folder.filePath("out");
        App().settings.subFolder = 0;
        QDir(folder.filePath("out")).removeRecursively();
        QDir().mkpath(folder.filePath("out"));
    }
    void cleanup() { window.reset(); }

    void statementBatchNumbersTheSerials()
    {
        auto *bench = PartsOf(*window).debugTab->Form();
        bench->m_lineEditDebugStatementBatchName->setText("TakLcdMu");
        bench->m_dateEditDebugStatementBatchDate->setDate(QDate(2026, 3, 5));
        bench->m_lineEditDebugStatementBatchSerial->setText("1S3C0005");
        // A count of 3 from the serial 1S3C0005 gives three statements whose serials count up in
        // the last digits: 0005, 0006 and 0007.
        bench->m_lineEditDebugStatementBatchNumber->setText("3");
        bench->m_pushButtonDebugCreateStatementBatch->click();
        QCOMPARE(Written(), (QStringList{"TalverinStatementOfAccuracy_1S3C0005.pdf",
                                         "TalverinStatementOfAccuracy_1S3C0006.pdf",
                                         "TalverinStatementOfAccuracy_1S3C0007.pdf"}));
        const QString text =
            PdfText(folder.filePath("out/TalverinStatementOfAccuracy_1S3C0006.pdf"));
        // The middle statement is read to check that each file's text carries its own serial, not
        // only the first one.
        QVERIFY(text.contains("Serial:      1S3C0006"));
        QVERIFY(text.contains("Date:        05/03/2026"));
        // A count that is not a number writes nothing; out is emptied first so the later check
        // sees only this click's output.
        bench->m_lineEditDebugStatementBatchNumber->setText("x");
        QDir(folder.filePath("out")).removeRecursively();
        QDir().mkpath(folder.filePath("out"));
        bench->m_pushButtonDebugCreateStatementBatch->click();
        QVERIFY(Written().isEmpty());
    }

    void documentsNeedACurrentLogger_data()
    {
        QTest::addColumn<bool>("withLogger");
        QTest::newRow("no logger") << false;
        QTest::newRow("logger open, none current") << true;
    }
    // In both rows no logger is current; MakeCurrent(-1) clears the choice while the opened record
    // stays in the list.
    void documentsNeedACurrentLogger()
    {
        QFETCH(bool, withLogger);
        if (withLogger) {
            Open("TRIP");
            QCOMPARE(App().loggers.size(), 1);
            App().MakeCurrent(-1);
        }
        auto *bench = PartsOf(*window).debugTab->Form();
        // The lot field is filled so that a missing current logger, not an empty lot name, is what
        // keeps the lot statement from being written.
        bench->m_lineEditDebugStatementBatchSerial->setText("Lot 1");
        for (QPushButton *button :
             {bench->m_pushButtonDebugCreateQualityReport, bench->m_pushButtonDebugCreateHeatReport,
              bench->m_pushButtonDebugCreateStatementForLot,
              bench->m_pushButtonDebugCreateStatementFromVxl,
              bench->m_pushButtonDebugCreateStatement, bench->m_pushButtonDebugCreatePDF})
            button->click();
        // None of the six document buttons may write a PDF while no logger is current.
        QVERIFY(Written().isEmpty());
    }

    void getFromConfigFillsTheStatementFields()
    {
        auto *ui = window->Form();
        auto *bench = PartsOf(*window).debugTab->Form();
        ConfigOf(ui)->m_lineEditConfDeviceName->setText("Cold room 4");
        ConfigOf(ui)->m_lineEditConfDeviceSerial->setText("CR040001");
        bench->m_dateEditDebugStatementBatchDate->setDate(QDate(2020, 1, 1));
        // The date is set to another day first, so the check that Get from config resets it to
        // today can fail.
        bench->m_pushButtonDebugGetFromConfig->click();
        QCOMPARE(bench->m_lineEditDebugStatementBatchName->text(), QString("Cold room 4"));
        QCOMPARE(bench->m_lineEditDebugStatementBatchSerial->text(), QString("CR040001"));
        QCOMPARE(bench->m_dateEditDebugStatementBatchDate->date(), QDate::currentDate());
    }

    void createStatementTakesTheImageSerial_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("written");
        // Of these families only model 18 gets a statement from the single-statement button; for
        // 17 and 16 nothing is written.
        QTest::newRow("TakLcdMu") << 18 << true;
        QTest::newRow("TakLcd") << 17 << false;
        QTest::newRow("TakMu") << 16 << false;
    }
    void createStatementTakesTheImageSerial()
    {
        QFETCH(int, model);
        QFETCH(bool, written);
        Open("TRIP", "IM765432", quint16(model));
        QCOMPARE(App().loggers.size(), 1);
        // The record's serial now differs from the one in the file's image, so the statement can
        // show which of the two it takes; it must carry IM765432 and never RECORD01.
        SetSerial(0, "RECORD01");
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCreateStatement->click();
        if (!written) {
            QVERIFY(Written().isEmpty());
            return;
        }
        QCOMPARE(Written(), QStringList{"Statement.pdf"});
        const QString text = PdfText(folder.filePath("out/Statement.pdf"));
        QVERIFY(text.contains("Device Name: TakLcdMu"));
        QVERIFY(text.contains("Serial:      IM765432"));
        QVERIFY(!text.contains("RECORD01"));
        QVERIFY(text.contains("Date:        " + QDate::currentDate().toString("dd/MM/yyyy")));
    }

    // One statement per opened logger, each named after its serial, with the device name taken
    // from the family: model 18 reads TakLcdMu, model 17 TakLcd.
    void statementFromVxlWritesOnePerLogger()
    {
        Open("FIRST", "VX000001");
        Open("SECOND", "VX000002", 17);
        QCOMPARE(App().loggers.size(), 2);
        // The date comes from the batch date field, not from today, as the first statement's text
        // shows.
        PartsOf(*window).debugTab->Form()->m_dateEditDebugStatementBatchDate->setDate(
            QDate(2026, 11, 30));
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCreateStatementFromVxl->click();
        QCOMPARE(Written(), (QStringList{"TalverinStatementOfAccuracy_VX000001.pdf",
                                         "TalverinStatementOfAccuracy_VX000002.pdf"}));
        const QString first =
            PdfText(folder.filePath("out/TalverinStatementOfAccuracy_VX000001.pdf"));
        QVERIFY(first.contains("Device Name: TakLcdMu"));
        QVERIFY(first.contains("Serial:      VX000001"));
        QVERIFY(first.contains("Date:        30/11/2026"));
        const QString second =
            PdfText(folder.filePath("out/TalverinStatementOfAccuracy_VX000002.pdf"));
        QVERIFY(second.contains("Device Name: TakLcd"));
        QVERIFY(second.contains("Serial:      VX000002"));
    }

    void showListsTheImageSize()
    {
        const QStringList expected{"loggerInternalStruct:760"};
        // The earlier line must be gone after Show, which replaces the list with the single
        // image-size line whether or not a logger is open.
        PartsOf(*window).debugTab->Form()->m_listWidgetDebugInfo->addItem("earlier line");
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugShow->click();
        QCOMPARE(DebugLines(), expected);
        Open("TRIP");
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugShow->click();
        QCOMPARE(DebugLines(), expected);
    }

    void syncTimeSendsTheLocalTime()
    {
        FakeVolumes volumes;
        const QString dataFile = Plug(volumes, 17);
        QCOMPARE(App().loggers.size(), 1);
        // The chosen zone is not applied: the command carries the computer's local time.
        App().settings.timeZone = "Pacific/Kiritimati";
        const QDateTime before = QDateTime::currentDateTime();
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugSyncTime->click();
        const QDateTime after = QDateTime::currentDateTime();

        const QByteArray command = ReadWholeFile(LoggerCommand::CommandFilePath(dataFile));
        QCOMPARE(DebugLines(), QStringList{QString::fromLatin1(command).trimmed()});
        // The command is .31 followed by seven two-digit uppercase hex fields and CRLF: hour,
        // minute, second, day of week, day, month and the year counted from 2000; a field of 0E,
        // for example, parses to 14.
        const QRegularExpressionMatch match =
            QRegularExpression("^\\.31([0-9A-F]{2})([0-9A-F]{2})([0-9A-F]{2})([0-9A-F]{2})"
                               "([0-9A-F]{2})([0-9A-F]{2})([0-9A-F]{2})\r\n$")
                .match(QString::fromLatin1(command));
        QVERIFY2(match.hasMatch(), command.constData());
        auto field = [&match](int n) { return match.captured(n).toInt(nullptr, 16); };
        const QDateTime sent(QDate(2000 + field(7), field(6), field(5)),
                             QTime(field(1), field(2), field(3)));
        // The day-of-week field must agree with the date sent, numbered as Qt's dayOfWeek with
        // Monday as 1 and Sunday as 7.
        QCOMPARE(field(4), sent.date().dayOfWeek());
        // The command carries whole seconds, so before is cut back to its second; otherwise a
        // clock read at 10.400 and sent as 10 would fail the lower bound.
        QVERIFY(sent >= before.addMSecs(-before.time().msec()) && sent <= after);
    }

    void syncTimeNeedsACurrentLogger()
    {
        FakeVolumes volumes;
        const QString dataFile = Plug(volumes, 17);
        App().MakeCurrent(-1);
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugSyncTime->click();
        // With no current logger the sync button writes no command file and lists nothing.
        QVERIFY(!QFile::exists(LoggerCommand::CommandFilePath(dataFile)));
        QVERIFY(DebugLines().isEmpty());
    }

    void createAndSaveTheLoggerPdf_data()
    {
        QTest::addColumn<int>("model");
        QTest::newRow("TakLcd") << 17;
        QTest::newRow("TakLcdMu") << 18;
        QTest::newRow("TakMu") << 16;
        QTest::newRow("oTub") << 33;
    }
    void createAndSaveTheLoggerPdf()
    {
        QFETCH(int, model);
        FakeVolumes volumes;
        ViewerStandIn viewer;
        const QString dataFile = Plug(volumes, quint16(model));
        QCOMPARE(App().loggers.size(), 1);
        // The oTub logger, model 33, takes its command at the system command path; every other
        // family at the ordinary one.
        const QString commandFile = model == 33 ? LoggerCommand::SystemCommandFilePath(dataFile)
                                                : LoggerCommand::CommandFilePath(dataFile);
        const QString onLogger = LoggerPdfFile::ReportPath(dataFile);
        const QString pdf = folder.filePath("out/abcd.pdf");

        // Without a PDF made first, the clock is still set and nothing is copied.
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugSavePDF->click();
        // Saving without a PDF made first still writes the set-clock command, copies nothing and
        // says so in the status bar.
        QVERIFY(ReadWholeFile(commandFile).contains(".31"));
        QVERIFY(!QFile::exists(onLogger));
        QVERIFY(window->statusBar()->currentMessage().startsWith("Could not copy"));
        // The command file is removed so the check after the second save sees a command from that
        // click, not a leftover.
        QFile::remove(commandFile);

        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCreatePDF->click();
        QCOMPARE(viewer.opened, QStringList{pdf});
        const QByteArray bytes = ReadWholeFile(pdf);
        QVERIFY(bytes.startsWith("%PDF"));
        QVERIFY(bytes.contains("Talverin Manager 1.20.10"));
        QVERIFY(!bytes.contains("Haru Free PDF Library"));
        QVERIFY(!QFile::exists(onLogger));

        PartsOf(*window).debugTab->Form()->m_pushButtonDebugSavePDF->click();
        // The saved report on the logger must match the created PDF byte for byte, and the clock
        // is set again.
        QCOMPARE(ReadWholeFile(onLogger), bytes);
        QVERIFY(ReadWholeFile(commandFile).contains(".31"));
    }

    void saveAllFilesSavesEveryLogger()
    {
        Open("FIRST", "SA000001");
        Open("SECOND", "SA000002", 17);
        Open("THIRD", "SA000003", 16);
        QCOMPARE(App().loggers.size(), 3);
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugSaveAllFiles->click();
        const QStringList saved =
            QDir(folder.filePath("out")).entryList({"*.vxl"}, QDir::Files, QDir::Name);
        // Saving all writes one .vxl per open logger into out, each name starting with its serial
        // and an underscore.
        QCOMPARE(saved.size(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY2(saved.at(i).startsWith(QString("SA00000%1_").arg(i + 1)),
                     qPrintable(saved.at(i)));
        // Saving all leaves the last opened record, index 2, current.
        QCOMPARE(App().CurrentIndex(), 2);
    }

    void checkCsvAndTheDebugActionChangeNothing()
    {
        Open("TRIP");
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCheckCSV->click();
        window->Form()->m_actionDebug->trigger();
        QCOMPARE(App().loggers.size(), 1);
        QCOMPARE(App().CurrentIndex(), 0);
        // Neither Check CSV nor the menu's debug action adds or drops a record, moves the current
        // one or writes into out.
        QVERIFY(QDir(folder.filePath("out")).isEmpty());
    }

    void hostileSerialsStayInTheOutputFolder()
    {
        Open("TRIP");
        QCOMPARE(App().loggers.size(), 1);
        // Slashes in the serial become underscores in the file names, so both reports land
        // directly in out.
        SetSerial(0, "../../evil");
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCreateHeatReport->click();
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCreateQualityReport->click();
        QCOMPARE(Written(), (QStringList{"QualityReport_.._.._evil.pdf",
                                         "VorixVirusHeatTreatProtocolReport_.._.._evil.pdf"}));
        // The quality report's text reads no record here.
        QVERIFY(PdfText(folder.filePath("out/QualityReport_.._.._evil.pdf")).contains("no record"));

        SetSerial(0, "");
        PartsOf(*window).debugTab->Form()->m_lineEditDebugStatementBatchSerial->clear();
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCreateStatementForLot->click();
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCreateHeatReport->click();
        // With an empty serial and an empty lot field neither click writes a file, so the two
        // earlier reports stay the only ones, and the status bar says no file was written.
        QCOMPARE(Written().size(), 2);
        QVERIFY(window->statusBar()->currentMessage().startsWith("No file written"));
    }

    // With the output folder set to the user folder, no document is written there: each button
    // says so in the status bar, naming the folder.
    void documentsKeepOffTheUserFolder_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("statement") << "m_pushButtonDebugCreateStatement";
        QTest::newRow("statement batch") << "m_pushButtonDebugCreateStatementBatch";
        QTest::newRow("statement from VXL") << "m_pushButtonDebugCreateStatementFromVxl";
        QTest::newRow("statement for a lot") << "m_pushButtonDebugCreateStatementForLot";
        QTest::newRow("quality report") << "m_pushButtonDebugCreateQualityReport";
        QTest::newRow("heat treatment report") << "m_pushButtonDebugCreateHeatReport";
        QTest::newRow("logger PDF") << "m_pushButtonDebugCreatePDF";
    }
    void documentsKeepOffTheUserFolder()
    {
        QFETCH(QString, button);
        // The user admin folder is made to exist and snapshotted, then set as the output folder
        // after init has set out.
        const QString userFolder = PartsOf(*window).userAdmin->uaDir;
        QVERIFY(QDir().mkpath(userFolder));
        const QMap<QString, QByteArray> before = FilesIn(userFolder);
        App().settings.HomePath = userFolder;
        Open("TRIP");
        auto *bench = PartsOf(*window).debugTab->Form();
        bench->m_lineEditDebugStatementBatchName->setText("TakLcdMu");
        bench->m_lineEditDebugStatementBatchSerial->setText("1S3C0005");
        // Name, serial and count are filled so each button has what it needs and only the choice
        // of folder can stop it.
        bench->m_lineEditDebugStatementBatchNumber->setText("2");
        ViewerStandIn viewer;

        window->findChild<QPushButton *>(button)->click();

        QCOMPARE(FilesIn(userFolder), before);
        QVERIFY(viewer.opened.isEmpty());
        const QString shown = window->statusBar()->currentMessage();
        // The refusal names the folder in native separators followed by holds; nothing may be
        // opened in the viewer either.
        QVERIFY2(shown.startsWith(QDir::toNativeSeparators(userFolder) + " holds"),
                 qPrintable(shown));
    }

    void lotStatementNamesEveryLogger()
    {
        Open("TRIP");
        SetSerial(0, "LS0001");
        // The list gets a copy of the first record appended, and only the copy is renamed, with
        // the first record left current.
        App().loggers << App().loggers.first();
        App().loggers[1].serial = "LS0002";
        PartsOf(*window).debugTab->Form()->m_lineEditDebugStatementBatchSerial->setText("Lot 7");
        PartsOf(*window).debugTab->Form()->m_pushButtonDebugCreateStatementForLot->click();
        // A lot statement is one file named after the lot field, its text listing every record's
        // serial joined by commas with no space.
        QCOMPARE(Written(), QStringList{"TalverinStatementOfAccuracy_Lot 7.pdf"});
        QVERIFY(PdfText(folder.filePath("out/TalverinStatementOfAccuracy_Lot 7.pdf"))
                    .contains("LS0001,LS0002"));
    }
};

TALVERIN_TEST(DebugTabTest)
#include "DebugTabTest.moc"
