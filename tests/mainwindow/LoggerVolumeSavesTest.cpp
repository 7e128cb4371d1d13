/*
 * Opens a recording from a fake logger volume in a real MainWindow and checks that saving or
 * exporting it never changes that volume. A DialogAnswerer answers every dialog and records each
 * message text. The volume's files, with their contents, are captured before the action and
 * compared after it. Save As rows aim the file dialog at the volume and expect one refusal. Batch
 * rows expect a file in the output folder and no message. A second test puts the automatic
 * download folder on a volume and expects one refusal for each of the two loggers.
 */
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "app/SettingsBits.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QDirIterator>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// A logger's files are its own: no save or export of a recording opened from its volume writes
// onto that volume, whatever the route; the batch export puts its file into the output folder
// instead, as it does a connected logger's.
class LoggerVolumeSavesTest : public QObject
{
    Q_OBJECT

private slots:
    // Settings are stored once for the whole class and cleared after the last test, so every row
    // starts from the same stored settings.
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void nothingIsWrittenOntoTheVolume_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("chosen"); // the name picked in the file dialog; none: no dialog
        // Save As rows queue this name, joined to the volume root, as the dialog's answer, so the
        // save targets the volume itself.
        QTest::newRow("Save As a data file") << "m_actionSave_As"
                                             << "COPY.VXL";
        QTest::newRow("Save As a text export") << "m_actionSave_As"
                                               << "LOG.TXT";
        // Batch rows open no file dialog; their output is expected under HomePath, which the test
        // points at a temporary folder.
        QTest::newRow("batch text export") << "m_actionExportBatchText" << QString();
        QTest::newRow("batch PDF export") << "m_actionExportBatchPdf" << QString();
    }

    void nothingIsWrittenOntoTheVolume()
    {
        QFETCH(QString, action);
        QFETCH(QString, chosen);
        FakeVolumes volumes;
        QTemporaryDir output;
        // Plug returns the path of the file it placed; the recording is opened from that path on
        // the volume.
        const QString dataFile =
            volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "VS0001")));
        // A second file on the volume, which the snapshot below also covers, so overwriting it
        // would be caught too.
        QVERIFY(!volumes.Plug("TakLcd", "LOG.PDF", "%PDF-1.4 the logger's own report").isEmpty());
        // A map from each file to its contents; the comparison after the action fails if any file
        // is added, removed or changed.
        const QMap<QString, QByteArray> volume = FilesIn(volumes.Root("TakLcd"));
        MainWindow window;
        // With the one-second timer stopped, only the test's own Timer calls advance the app.
        PartsOf(window).mainApp->timer1Sec->stop();
        PartsOf(window).mainApp->settings.HomePath = output.path();
        PartsOf(window).openActs->OpenCommandLineFile(dataFile);
        window.Timer();
        // The opened recording must appear as exactly one logger before any action runs.
        QCOMPARE(PartsOf(window).mainApp->loggers.size(), 1);

        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        if (!chosen.isEmpty())
            answers.ChooseFile(volumes.Root("TakLcd") + chosen);
        window.findChild<QAction *>(action)->trigger();
        // No queued answer may be left over, so a Save As row really went through its file dialog.
        QCOMPARE(answers.Pending(), 0);

        QCOMPARE(FilesIn(volumes.Root("TakLcd")), volume);
        // Batch rows need at least one file anywhere under the output folder, and no message at
        // all.
        if (chosen.isEmpty()) {
            QDirIterator written(output.path(), QDir::Files, QDirIterator::Subdirectories);
            QVERIFY(written.hasNext());
            QVERIFY(answers.texts.isEmpty());
            return;
        }
        QCOMPARE(answers.texts.size(), 1);
        // The refusal names the file chosen, once.
        QVERIFY2(answers.texts.first().contains("lies on the logger volume") &&
                     answers.texts.first().count(volumes.Root("TakLcd") + chosen) == 1,
                 qPrintable(answers.texts.first()));
    }

    // With the output folder on a logger's volume, every download is refused, each in a box that
    // names its logger.
    void eachRefusedDownloadNamesItsLogger()
    {
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "VS0001")));
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "VS0002")));
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        // The download folder lies inside TakLcd's volume, so both loggers' downloads target a
        // logger volume.
        app.settings.HomePath = volumes.Root("TakLcd") + "saved";
        app.settings.subFolder = 0;
        app.settings.automtion = Automation::SaveVxl;

        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        // Three rounds of one app tick and two window ticks let both volumes be found and their
        // downloads tried.
        for (int tick = 0; tick < 3; ++tick) {
            app.Timer1Sec();
            window.Timer();
            window.Timer();
        }
        QCOMPARE(app.loggers.size(), 2);
        // The test sorts a copy because it does not rely on the order of the messages; "TakLcd "
        // sorts before "TakLcdMu" because a space comes before 'M'.
        QStringList told = answers.texts;
        told.sort();
        QCOMPARE(told.size(), 2);
        QVERIFY2(
            told.at(0).startsWith("Nothing of the download of TakLcd VS0001 was saved: ") &&
                told.at(1).startsWith("Nothing of the download of TakLcdMu VS0002 was saved: "),
            qPrintable(told.join('\n')));
        for (const QString &text : told)
            QVERIFY2(text.contains("lies on the logger volume"), qPrintable(text));
    }
};

// Registers the class with the suite; the moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
TALVERIN_TEST(LoggerVolumeSavesTest)
#include "LoggerVolumeSavesTest.moc"
