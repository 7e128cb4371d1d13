#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "app/SettingsBits.h"
#include "files/OpenActs.h"
#include "files/SaveActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Save As of an opened file: the record becomes the file saved only when that is a data file
// that was written. An export (PDF, text, Excel) or a failed write leaves it the file it was
// opened from, so that a later File > Save or note never writes into the export.
class SaveAsRecordFileTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void recordKeepsItsFileUnlessAVxlIsWritten_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("becomesChosen");
        QTest::newRow("pdf report") << "report.pdf" << true << false;
        QTest::newRow("text export") << "export.txt" << true << false;
        QTest::newRow("excel export") << "export.csv" << true << false;
        QTest::newRow("data file written") << "copy.vxl" << true << true;
        QTest::newRow("data file in a missing folder")
            << "no-such-folder/copy.vxl" << false << false;
    }

    void recordKeepsItsFileUnlessAVxlIsWritten()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, written);
        QFETCH(bool, becomesChosen);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkdir("out"));
        const QString opened = WriteFileIn(folder, "TRIP.VXL", LoggerFile(17, "AB123456"));
        QVERIFY(!opened.isEmpty());
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        app.timer1Sec->stop();
        app.settings.HomePath = folder.filePath("out");
        // The exports list the readings of the data section.
        app.settings.dataStatus = DataStatus::kSections | DataStatus::ColourBackground;
        PartsOf(window).openActs->OpenCommandLineFile(opened);
        window.Timer();
        QCOMPARE(app.loggers.size(), 1);

        const QString name = folder.filePath(chosen);
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        answers.ChooseFile(name);
        window.Form()->m_actionSave_As->trigger();
        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(QFileInfo::exists(name), written);
        QCOMPARE(answers.texts.isEmpty(), written);
        const QString recordFile = becomesChosen ? name : opened;
        QCOMPARE(app.loggers.first().filePath, recordFile);

        // File > Save and the note under the graph write the record's data, never into the
        // export; the note goes into the record's own file.
        const QByteArray saved = ReadWholeFile(name);
        window.Form()->m_actionSave->trigger();
        QVERIFY(PartsOf(window).saveActs->SaveGraphNote("Pallet 4"));
        QCOMPARE(answers.texts.isEmpty(), written);
        QCOMPARE(ReadWholeFile(recordFile).contains(Utf16BigEndian("Pallet 4")), true);
        if (!becomesChosen)
            QCOMPARE(ReadWholeFile(name), saved);
    }

private:
    // A note as the data file's trailer holds it.
    static QByteArray Utf16BigEndian(const char *text)
    {
        QByteArray bytes;
        for (; *text != '\0'; ++text)
            bytes.append('\0').append(*text);
        return bytes;
    }
};

TALVERIN_TEST(SaveAsRecordFileTest)
#include "SaveAsRecordFileTest.moc"
