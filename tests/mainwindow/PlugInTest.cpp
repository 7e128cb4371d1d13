/*
 * Drives the main window through FakeVolumes, which plugs and unplugs logger volumes, and through
 * explicit calls of the application's Timer1Sec and the window's Timer. The one-second timer is
 * stopped, so each step happens only when the test calls it. After Timer1Sec, plugged and
 * unplugged volumes show in app.loggers. window.Timer then acts on them, saving downloads or
 * raising a warning that DialogAnswerer answers and records. The tests check the logger list and
 * tree, files written below the home path, the calibration-coefficient request, and the exact
 * warning text when the output folder cannot be used.
 */
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "app/ReadingText.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// A logger plugged in reaches the window through the request flags and goes when unplugged.
class PlugInTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void downloadIsShownSavedAndDroppedOnUnplug()
    {
        QTemporaryDir home;
        FakeVolumes volumes;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.subFolder = 0;
        app.settings.automtion = 0x02;
        Ui_MainWindow *ui = window.Form();

        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "AB123456")));
        volumes.Plug("oTub", "LOG.VXL", OnVolume(LoggerFile(33, "OT000001")));
        // Timer1Sec runs twice before the window's Timer; by then both volumes must be loaded,
        // with the second one current at index 1.
        app.Timer1Sec();
        app.Timer1Sec();
        window.Timer();

        QCOMPARE(app.loggers.size(), 2);
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 2);
        QCOMPARE(app.CurrentIndex(), 1);
        // The configuration form shows the current logger, the one with serial OT000001.
        QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString("OT000001"));
        // No follow-up entries may remain once both downloads were handled.
        QVERIFY(PartsOf(window).followUps.Entries().isEmpty());
        // Each download is saved on its own, the one read first too.
        const QStringList saved = QDir(home.path()).entryList({"*.vxl"}, QDir::Files, QDir::Name);
        // Sorted by name, the AB123456 download comes first; subFolder 0 puts both straight into
        // the home path.
        QCOMPARE(saved.size(), 2);
        QVERIFY(saved.at(0).startsWith("AB123456"));
        QVERIFY(saved.at(1).startsWith("OT000001"));

        // Both loggers are selected before the first is unplugged, so removal must shift the
        // selection: the removed index is dropped and index 1 becomes 0.
        app.SelectIndexes({0, 1});
        volumes.Unplug("TakLcd");
        // A single Timer1Sec must notice the unplug; the window's Timer is not called, yet the
        // tree already has one item.
        app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 1);
        QCOMPARE(app.SelectedIndexes(), QList<int>{0});
        QCOMPARE(app.loggers.first().serial, QString("OT000001"));
        QCOMPARE(ui->m_treeWidgetLogger->topLevelItemCount(), 1);
    }

    void automaticSaveWritesEveryChosenFile()
    {
        QTemporaryDir home;
        FakeVolumes volumes;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        // subFolder 0x04 puts the files in a folder named after the serial, which is where the
        // listing below looks.
        app.settings.subFolder = 0x04;
        // With these automation and dataStatus values, five files are expected, one for each
        // extension the pattern below allows.
        app.settings.automtion = 0x80 | 0x20 | 0x10 | 0x08 | 0x04 | 0x02;
        app.settings.dataStatus = 0x08;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "AB123456")));
        app.Timer1Sec();
        window.Timer();

        const QStringList saved = QDir(home.filePath("AB123456")).entryList(QDir::Files);
        QCOMPARE(saved.size(), 5);
        const QRegularExpression name("^AB123456_\\d{4}_\\d{8}_\\d{6}\\.(csv|jpg|pdf|txt|vxl)$");
        for (const QString &file : saved)
            QVERIFY2(name.match(file).hasMatch(), qPrintable(file));
        const QStringList pdf = QDir(home.filePath("AB123456")).entryList({"*.pdf"});
        // pdf.value(0) gives an empty name when no PDF was listed, so the path is then the folder
        // itself and the open check fails.
        QFile report(home.filePath("AB123456/" + pdf.value(0)));
        QVERIFY(report.open(QIODevice::ReadOnly));
        // The raw file bytes are searched, not extracted text, so this string must appear in the
        // PDF bytes as they are stored.
        QVERIFY(report.readAll().contains("(Talverin Manager 1.20.10   )"));
        // What the save did stays in the status line: where the download went.
        const QString told = window.statusBar()->currentMessage();
        // The message names the serial folder and a base name without extension, compared with the
        // base name of the first file listed.
        QVERIFY2(told == "The download was saved as AB123456/" +
                             QFileInfo(saved.first()).completeBaseName() + ".",
                 qPrintable(told));
    }

    void openedOTubFileAsksForItsCalibrationCoefficients()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("TRIP.VXL");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QByteArray content = LoggerFile(33, "OT000001");
        content[120] = 0; // not calibrated
        file.write(content);
        file.close();
        MainWindow window;
        PartsOf(window).mainApp->timer1Sec->stop();
        // No calibration-coefficient request may be open beforehand, so the one checked below
        // comes from opening this file.
        QVERIFY(!PartsOf(window).mainApp->requests->IsOpen(CDownloader::Request::CalCoef));
        PartsOf(window).openActs->OpenCommandLineFile(path);
        QCOMPARE(PartsOf(window).mainApp->loggers.size(), 1);
        // The request is keyed to the loaded logger through RecordKey::Of.
        QVERIFY(PartsOf(window).mainApp->requests->IsOpen(
            CDownloader::Request::CalCoef, RecordKey::Of(PartsOf(window).mainApp->loggers[0])));
    }

    // Told only when the download was to be saved: with automatic saving off nothing is missed.
    void missingHomePathIsReported_data()
    {
        QTest::addColumn<int>("subFolder");
        QTest::addColumn<int>("automation");
        QTest::newRow("home path alone") << 0 << 0x02;
        QTest::newRow("date below it") << 0x01 << 0x02;
        QTest::newRow("serial below it") << 0x04 << 0x02;
        // Only this row turns automatic saving off; the others use 0x02 and vary the sub-folder
        // setting alone.
        QTest::newRow("automatic saving off") << 0 << 0x01;
    }
    void missingHomePathIsReported()
    {
        QFETCH(int, subFolder);
        QFETCH(int, automation);
        QTemporaryDir mountPoint;
        FakeVolumes volumes;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        // The logs folder is never created below the temporary mount point, so the home path is
        // missing in every row.
        app.settings.HomePath = mountPoint.filePath("logs");
        app.settings.subFolder = quint8(subFolder);
        app.settings.automtion = quint16(automation);
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "AB123456")));
        app.Timer1Sec();

        // The answerer is made after Timer1Sec and before window.Timer, so the warning it records
        // comes from the window's Timer step.
        DialogAnswerer answers;
        answers.Press(QMessageBox::Ok);
        window.Timer();
        // With automatic saving off no box may be shown at all; the texts are joined only to print
        // them on failure.
        if (automation == 0x01) {
            QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join(" | ")));
            return;
        }
        QCOMPARE(answers.texts.size(), 1);
        const QString warning = answers.texts.first();
        QVERIFY2(warning.startsWith("This home path doesn't exist: " + mountPoint.filePath("logs")),
                 qPrintable(warning));
        // What became of the download, and where another folder is chosen.
        for (const char *told : {"Nothing of the download of TakLcd AB123456 was saved.",
                                 "\"Home Path\"", "File > Preferences", "File > Save As"})
            QVERIFY2(warning.contains(told), qPrintable(warning));
        QVERIFY(PartsOf(window).followUps.Entries().isEmpty());
        // Nothing may appear under the mount point: the save creates neither the missing home path
        // nor a sub-folder.
        QVERIFY(
            QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // An entry that is no folder where the output folder goes (at the home path, or at the dated
    // sub-folder below it) is told as what it is; only where nothing is there, as a home path on
    // a drive not connected (a link that leads nowhere included), is it missing.
    void entryForTheOutputFolderIsTold_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("below");
        // Six entry kinds at two places give twelve rows, and one more puts a file at the home
        // path while a dated sub-folder is set.
        for (const bool below : {false, true})
            for (const Entries::HostileEntry kind :
                 {Entries::HostileEntry::DanglingLink, Entries::HostileEntry::LinkLoop,
                  Entries::HostileEntry::Fifo, Entries::HostileEntry::Device,
                  Entries::HostileEntry::Unreadable, Entries::HostileEntry::Oversized})
                QTest::addRow("%s at the %s", Entries::HostileName(kind),
                              below ? "dated sub-folder" : "home path")
                    << int(kind) << below;
        QTest::newRow("file at the home path above the dated sub-folder")
            << int(Entries::HostileEntry::Unreadable) << false;
    }
    void entryForTheOutputFolderIsTold()
    {
        QFETCH(int, kind);
        QFETCH(bool, below);
        const Entries::HostileEntry hostile = Entries::HostileEntry(kind);
        // The extra row is recognized by the word above in its tag; it turns on the dated
        // sub-folder while the entry stays at the home path.
        const bool dated = below || QString(QTest::currentDataTag()).contains("above");
        QTemporaryDir mountPoint;
        const QString home = mountPoint.filePath("logs");
        // The dated sub-folder's name is the current date in yyyyMMdd form.
        const QString entry = below ? home + "/" + QDate::currentDate().toString("yyyyMMdd") : home;
        // The home path is made a real folder only when the entry goes below it; otherwise this
        // check creates nothing.
        QVERIFY(!below || QDir().mkdir(home));
        QVERIFY(Entries::PlaceHostile(hostile, entry, "a file of the user's"));
        FakeVolumes volumes;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = home;
        app.settings.subFolder = dated ? 0x01 : 0;
        app.settings.automtion = 0x02;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "AB123456")));
        app.Timer1Sec();

        DialogAnswerer answers;
        answers.Press(QMessageBox::Ok);
        window.Timer();
        QCOMPARE(answers.texts.size(), 1);
        const bool link = hostile == Entries::HostileEntry::DanglingLink ||
                          hostile == Entries::HostileEntry::LinkLoop;
        // A dangling or looping link at the home path is reported as a missing home path; below a
        // real home path the same links get their reading text instead.
        if (link && !below) {
            QVERIFY2(answers.texts.first().startsWith("This home path doesn't exist: " + home),
                     qPrintable(answers.texts.first()));
            return;
        }
        const bool file = hostile == Entries::HostileEntry::Unreadable ||
                          hostile == Entries::HostileEntry::Oversized;
        // Unreadable and Oversized entries get the file message; the other kinds get ReadingText
        // for what Entries::ReadingOf gives. Either text follows the fixed sentence about the
        // download.
        const QString told = file ? QString("%1 is a file, not a folder.").arg(entry)
                                  : ReadingText::Of(Entries::ReadingOf(hostile), entry);
        QCOMPARE(answers.texts.first(),
                 "Nothing of the download of TakLcd AB123456 was saved: " + told);
    }
};

TALVERIN_TEST(PlugInTest)
#include "PlugInTest.moc"
