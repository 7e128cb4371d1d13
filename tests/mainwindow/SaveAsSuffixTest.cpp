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

#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// Save As writes the type that the chosen name's suffix names, whatever the suffix's case.
class SaveAsSuffixTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void suffixInAnyCase_data()
    {
        QTest::addColumn<QString>("suffix");
        for (const char *suffix : {".txt", ".csv", ".vxl", ".pdf"})
            QTest::newRow(suffix) << suffix;
    }

    // A recording saved under a lower-case and an upper-case suffix gives the same file.
    void suffixInAnyCase()
    {
        QFETCH(QString, suffix);
        QTemporaryDir folder;
        const QString recording = WriteFileIn(folder, "TRIP.VXL", LoggerFile(17, "AB123456"));
        QVERIFY(!recording.isEmpty());
        MainWindow window;
        PartsOf(window).mainApp->timer1Sec->stop();
        // The exports list the readings of the data section.
        PartsOf(window).mainApp->settings.dataStatus =
            DataStatus::kSections | DataStatus::ColourBackground;
        PartsOf(window).openActs->OpenCommandLineFile(recording);
        window.Timer();
        QCOMPARE(PartsOf(window).mainApp->loggers.size(), 1);

        const QString lower = folder.filePath("lower" + suffix);
        const QString upper = folder.filePath("UPPER" + suffix.toUpper());
        DialogAnswerer answers;
        for (const QString &name : {lower, upper}) {
            answers.ChooseFile(name);
            window.Form()->m_actionSave_As->trigger();
            QCOMPARE(answers.Pending(), 0);
            QCOMPARE(window.statusBar()->currentMessage(), "Saved:" + name);
        }
        QVERIFY(answers.texts.isEmpty());
        const QByteArray saved = ReadWholeFile(upper);
        if (suffix == ".pdf") {
            QVERIFY(saved.startsWith("%PDF-"));
            QVERIFY(ReadWholeFile(lower).startsWith("%PDF-"));
        } else {
            // A data file holds the serial; a text or CSV file a title line and three readings.
            QVERIFY(suffix == ".vxl" ? saved.contains("AB123456") : saved.count("\r\n") == 4);
            QCOMPARE(saved, ReadWholeFile(lower));
        }
    }
};

TALVERIN_TEST(SaveAsSuffixTest)
#include "SaveAsSuffixTest.moc"
