/*
 * Drives a whole main window against fake logger volumes. Plug writes a data file onto a volume,
 * runs one poll tick that reads it into the application's logger list, and then runs the window's
 * timer pass that makes the automatic save into a temporary home folder. Each test starts from
 * cleared settings, an emptied home folder and fresh volumes, then compares the files found in
 * that folder and the status line. The cases cover damaged or empty downloads, leftovers of
 * interrupted saves, the bytes of the saved data file, reassessed files across a restart, and how
 * a download picks or avoids an existing set of files.
 */
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFileInfo>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A TakLcd recording of trip 3 started at kLoggerFileStart, one sample a minute.
VxlBuilder TakLcdTrip(int samples, const QByteArray &serial = "AB123456")
{
    // Readings cycle through 2000 to 2049 (i % 50), so sample 57 stores 2007. The 16-bit value at
    // offset 4 is the trip number: 3 here, which gives saved names such as AB123456_0003.
    QList<quint16> temperatures;
    for (int i = 0; i < samples; ++i)
        temperatures << quint16(2000 + i % 50);
    return LoggerFileBuilder(17, serial, temperatures).U16(4, 3);
}

using FileSet = QMap<QString, QByteArray>;

// Offset of the byte in a saved data file whose bit 0x01 is set after a reassessment. The
// comparison rows also set it to 1, together with the 16-bit values at 280 and 282, to build a
// file with a report window.
constexpr int windowFlagsOffset = 276;

} // namespace

// Downloads of a plugged logger, read by the poll and saved by the window's automatic save.
class DownloadSaveTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // Declared before window, so on destruction the window goes first; cleanup resets them in that
    // same order.
    std::unique_ptr<FakeVolumes> volumes;
    std::unique_ptr<MainWindow> window;

    // Valid only while window exists; every helper below reaches the poll and the settings through
    // it.
    CMainApp &App() { return *PartsOf(*window).mainApp; }

    // A fresh start of the program with automatic saving of the data file, text and CSV.
    void Start()
    {
        // Stopping the one-second timer leaves every poll to explicit Timer1Sec calls, so each
        // test decides exactly when a volume is read. The settings are written after construction,
        // and subFolder 0 puts saved files straight into home, the only folder SavedFiles lists.
        window = std::make_unique<MainWindow>();
        App().timer1Sec->stop();
        App().settings.HomePath = home.path();
        App().settings.subFolder = 0;
        App().settings.automtion = 0x0E;
    }
    void Plug(const QByteArray &content, const QString &label = "TakLcd")
    {
        // The poll tick must read the volume into a record first; only then can the window's timer
        // pass find that record and run its automatic save.
        volumes->Plug(label, "LOG.VXL", content);
        App().Timer1Sec();
        window->Timer();
    }
    void Unplug()
    {
        // A tick after removal must leave no record, so the next Plug on this label is read as a
        // new logger.
        volumes->Unplug("TakLcd");
        App().Timer1Sec();
        QVERIFY(App().loggers.isEmpty());
    }
    QMap<QString, QByteArray> SavedFiles() const
    {
        // QDir::Files without QDir::Hidden leaves out dot files, so leftovers named .talverin-*
        // never appear here. QMap keys come out sorted, which the expected csv, txt, vxl lists
        // rely on.
        QMap<QString, QByteArray> files;
        for (const QString &name : QDir(home.path()).entryList(QDir::Files))
            files.insert(name, ReadWholeFile(home.filePath(name)));
        return files;
    }
    QString Status() const { return window->statusBar()->currentMessage(); }
    void WriteFiles(const FileSet &files)
    {
        // A failed write fails the test through QVERIFY, which returns from this helper only.
        for (auto file = files.begin(); file != files.end(); ++file)
            QVERIFY(!WriteFileIn(home, file.key(), file.value()).isEmpty());
    }

private slots:
    void init()
    {
        // Settings from earlier tests are cleared, and the upgrade flag is stored before Start
        // constructs the window.
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
        // removeRecursively deletes the folder itself as well, so mkpath recreates the same path.
        QDir(home.path()).removeRecursively();
        QVERIFY(QDir().mkpath(home.path()));
        volumes = std::make_unique<FakeVolumes>();
        Start();
    }
    void cleanup()
    {
        // The window is destroyed while the volumes it polled still exist.
        window.reset();
        volumes.reset();
    }

    void damagedDataFileSavesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // Each row is a data file the poll must refuse. The rows are the first 1400 bytes of a
        // 500-sample recording, nothing at all, or a whole file whose count at offset 64 claims
        // 40000 samples while only 500 are present.
        const QByteArray whole = OnVolume(TakLcdTrip(500).Bytes());
        QTest::newRow("cut at 1400 bytes") << whole.left(1400);
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("count beyond the file") << OnVolume(TakLcdTrip(500).U16(64, 40000).Bytes());
    }
    void damagedDataFileSavesNothing()
    {
        QFETCH(QByteArray, content);
        // A sound download comes first. Its 500 samples give 501 CSV lines, a heading plus one per
        // sample, in three files named after serial and trip.
        Plug(OnVolume(TakLcdTrip(500).Bytes()));
        const QMap<QString, QByteArray> saved = SavedFiles();
        QCOMPARE(saved.keys(),
                 (QStringList{"AB123456_0003.csv", "AB123456_0003.txt", "AB123456_0003.vxl"}));
        QCOMPARE(saved.value("AB123456_0003.csv").count("\r\n"), 501);
        Unplug();

        // The damaged file on the same label must leave no record, name the cleaned volume root in
        // the status line, and change no saved file by a single byte.
        Plug(content);
        QVERIFY(App().loggers.isEmpty());
        QCOMPARE(Status(), QString("The logger on %1 was not read: its data file LOG.VXL cannot be "
                                   "read.")
                               .arg(QDir::cleanPath(volumes->Root("TakLcd"))));
        QCOMPARE(SavedFiles(), saved);
    }

    // What a save killed in an earlier run left in the output folder goes at the start and at
    // the next save there; the user's files, hidden ones named alike included, stay.
    void leftoversOfKilledSavesGoFromTheOutputFolder()
    {
        // The window is rebuilt so that its start already finds the home path in the settings
        // store; Start sets HomePath only after the window exists.
        window.reset();
        TestSupport::StoreSetting("HomePath", home.path());
        const QString atStart = WriteFileIn(home, ".talverin-0a1b2c3d", "cut");
        const QString alike = WriteFileIn(home, ".talverin-notes", "mine");
        // Both files are made an hour old. At the start the leftover-named one goes, while
        // .talverin-notes, named alike, is checked unchanged at the end.
        QVERIFY(MadeAnHourAgo(atStart) && MadeAnHourAgo(alike));
        Start();
        QVERIFY(!QFileInfo::exists(atStart));

        // A second leftover made after the start must be gone once the next save has written its
        // files.
        const QString beforeSave = WriteFileIn(home, ".talverin-0a1b2c3e", "cut");
        QVERIFY(MadeAnHourAgo(beforeSave));
        Plug(OnVolume(TakLcdTrip(500).Bytes()));
        QVERIFY(SavedFiles().contains("AB123456_0003.vxl"));
        QVERIFY(!QFileInfo::exists(beforeSave));
        QCOMPARE(ReadWholeFile(alike), QByteArray("mine"));
    }

    // The saved data file holds the logger's own settings, those the configuration tab does not
    // show included: its time zone and its external sensor.
    void savedDataFileKeepsTheLoggersSettings()
    {
        // Model 33 with trip 7 gives the name OT000042_0007.vxl. The same settings go into both
        // channel blocks, at 64 and 244, plus bytes at 11 and 567 outside them.
        VxlBuilder logger = LoggerFileBuilder(33, "OT000042");
        logger.U8(11, 0x03).U8(567, 0x01).U16(4, 7);
        for (const int block : {64, 244}) {
            logger.U16(block + 10, quint16(-40)).U16(block + 12, 80).U8(block + 54, 0x83);
            logger.U16(block + 22, 3050).U16(block + 24, 2575).U16(block + 30, 2);
            for (const int total : {38, 40, 42, 44})
                logger.U16(block + total, 5);
        }
        const QByteArray volumeFile = OnVolume(logger.Bytes());
        Plug(volumeFile, "oTub");
        // Only the first 796 bytes are compared; every offset written above lies inside them.
        QByteArray saved = SavedFiles().value("OT000042_0007.vxl").left(796);
        QByteArray expected = volumeFile.left(796);
        // The running values of each channel are computed again from the samples.
        for (const int block : {64, 244}) {
            // Zeroed on both sides, so only the remaining bytes decide the comparison.
            saved.replace(block + 14, 8, QByteArray(8, '\0'));
            expected.replace(block + 14, 8, QByteArray(8, '\0'));
        }
        // An empty result means no byte differs.
        QCOMPARE(DifferingOffsets(saved, expected), QString());
    }

    // A freshly configured logger holds an empty recording of the same trip.
    void emptyRecordingKeepsTheSavedTrip_data()
    {
        QTest::addColumn<bool>("restart");
        QTest::newRow("unplugged and plugged again") << false;
        QTest::newRow("program restarted with the logger plugged") << true;
    }
    void emptyRecordingKeepsTheSavedTrip()
    {
        QFETCH(bool, restart);
        // 3000 samples give 3001 CSV lines. The same serial and trip are then plugged again with
        // no samples.
        Plug(OnVolume(TakLcdTrip(3000).Bytes()));
        const FileSet saved = SavedFiles();
        QCOMPARE(saved.keys(),
                 (QStringList{"AB123456_0003.csv", "AB123456_0003.txt", "AB123456_0003.vxl"}));
        QCOMPARE(saved.value("AB123456_0003.csv").count("\r\n"), 3001);
        // A restart keeps the volume plugged, so the fresh window's first poll meets the empty
        // recording; otherwise the logger is unplugged and plugged again.
        if (restart) {
            window.reset();
            Start();
        } else {
            Unplug();
        }
        Plug(OnVolume(TakLcdTrip(0).Bytes()));
        // The empty recording is still read as a record, yet no file changes and the status line
        // names the existing set.
        QCOMPARE(App().loggers.size(), 1);
        QCOMPARE(SavedFiles(), saved);
        QCOMPARE(
            Status(),
            QString("The recording is empty and was not saved: AB123456_0003 exists already."));
    }

    void reassessedFileIsKeptAtTheNextStart()
    {
        Plug(OnVolume(TakLcdTrip(3000).Bytes()));
        // The window must be shown and exposed because the reassessment is driven through its
        // action, check box, date editor and button.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        Ui_MainWindow *ui = window->Form();
        ui->m_actionReassessment->trigger();
        GraphOf(ui)->m_checkBoxReassessmentStart->click();
        // The reassessment starts 600 s after the recording's start. Applying it rewrites the data
        // file and sets bit 0x01 at windowFlagsOffset.
        GraphOf(ui)->m_dateTimeEditReassessmentStart->setDateTime(kLoggerFileStart.addSecs(600));
        QTest::mouseClick(GraphOf(ui)->m_pushButtonReassessmentUpdateData, Qt::LeftButton);
        const FileSet reassessed = SavedFiles();
        QCOMPARE(Status(), "Saved:" + home.filePath("AB123456_0003.vxl"));
        QCOMPARE(quint8(reassessed.value("AB123456_0003.vxl").at(windowFlagsOffset)) & 0x01, 1);

        // After a restart with the logger still plugged, one tick and one timer pass run the
        // automatic save again.
        window.reset();
        Start();
        App().Timer1Sec();
        window->Timer();
        // The reassessed data file holds the whole recording the logger gives again: nothing is
        // written.
        QCOMPARE(SavedFiles(), reassessed);
        // The set's CSV still holds all 3000 samples plus its heading, and the status line stays
        // empty.
        QCOMPARE(reassessed.value("AB123456_0003.csv").count("\r\n"), 3001);
        QCOMPARE(Status(), QString());
    }

    // Files already in the output folder, then a download of trip 3: the set its files go to,
    // and what the status line says. A set whose data file holds the same recording gets only
    // the files it lacks; every other download goes beside the trip's sets. No file there is
    // ever written over.
    void savedFilesAreNeverWrittenOver_data()
    {
        // Each row gives the files written into home beforehand, the downloaded bytes, the base
        // name the csv, txt and vxl files must end under, and the expected status.
        QTest::addColumn<FileSet>("existing");
        QTest::addColumn<QByteArray>("download");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("status");
        const QByteArray trip = TakLcdTrip(3000).Bytes();
        const QByteArray later = TakLcdTrip(3100).Bytes();
        const QString kept = "The saved files AB123456_0003 were kept; this download was saved "
                             "as %1.";
        // The files a set that holds the recording lacked were added to it.
        const QString added = "The download was saved as %1.";
        QTest::newRow("same trip again") << FileSet{{"AB123456_0003.vxl", trip}} << trip
                                         << "AB123456_0003" << added.arg("AB123456_0003");
        // Only the trailer date differs, and the set still counts as holding the same recording.
        QTest::newRow("same trip downloaded at another time")
            << FileSet{{"AB123456_0003.vxl",
                        TakLcdTrip(3000).Trailer(kLoggerFileStart.addDays(3), "").Bytes()}}
            << trip << "AB123456_0003" << added.arg("AB123456_0003");
        QTest::newRow("same trip in a time-stamped set")
            << FileSet{{"AB123456_0003_20250604_101500.vxl", trip}} << trip
            << "AB123456_0003_20250604_101500" << added.arg("AB123456_0003_20250604_101500");
        // 3100 samples against a saved 3000 are another recording, so a (2) set is made and the
        // first set's PDF stays.
        QTest::newRow("same trip with more samples")
            << FileSet{{"AB123456_0003.vxl", trip}, {"AB123456_0003.pdf", "report"}} << later
            << "AB123456_0003 (2)" << kept.arg("AB123456_0003 (2)");
        QTest::newRow("same trip with fewer samples")
            << FileSet{{"AB123456_0003.vxl", later}} << trip << "AB123456_0003 (2)"
            << kept.arg("AB123456_0003 (2)");
        // One 16-bit value at offset 1000 differs while the sample count matches.
        QTest::newRow("same samples, other readings")
            << FileSet{{"AB123456_0003.vxl", TakLcdTrip(3000).U16(1000, 0x0999).Bytes()}} << trip
            << "AB123456_0003 (2)" << kept.arg("AB123456_0003 (2)");
        // The existing file's time at offset 48 is nine days earlier.
        QTest::newRow("another start")
            << FileSet{{"AB123456_0003.vxl",
                        TakLcdTrip(3000).Time(48, kLoggerFileStart.addDays(-9)).Bytes()}}
            << trip << "AB123456_0003 (2)" << kept.arg("AB123456_0003 (2)");
        QTest::newRow("another trip")
            << FileSet{{"AB123456_0003.vxl", TakLcdTrip(3000).U16(4, 2).Bytes()}} << trip
            << "AB123456_0003 (2)" << kept.arg("AB123456_0003 (2)");
        QTest::newRow("another logger")
            << FileSet{{"AB123456_0003.vxl", TakLcdTrip(3000, "CD654321").Bytes()}} << trip
            << "AB123456_0003 (2)" << kept.arg("AB123456_0003 (2)");
        // A saved file with its window flag and the values at 280 and 282 set still matches a
        // 3000-sample download, but not the 3100-sample one in the next row.
        QTest::newRow("report window over the same samples")
            << FileSet{{"AB123456_0003.vxl",
                        TakLcdTrip(3000).U8(windowFlagsOffset, 1).U16(280, 5).U16(282, 90).Bytes()}}
            << trip << "AB123456_0003" << added.arg("AB123456_0003");
        QTest::newRow("report window over fewer samples")
            << FileSet{{"AB123456_0003.vxl",
                        TakLcdTrip(3000).U8(windowFlagsOffset, 1).U16(280, 5).U16(282, 90).Bytes()}}
            << later << "AB123456_0003 (2)" << kept.arg("AB123456_0003 (2)");
        // With no data file, or only a one-byte one, nothing shows that the set holds the
        // recording, so the download goes to (2).
        QTest::newRow("no data file to compare")
            << FileSet{{"AB123456_0003.csv", "#;Elapsed\r\n"}} << trip << "AB123456_0003 (2)"
            << kept.arg("AB123456_0003 (2)");
        QTest::newRow("unreadable data file")
            << FileSet{{"AB123456_0003.vxl", trip.left(1)}} << trip << "AB123456_0003 (2)"
            << kept.arg("AB123456_0003 (2)");
        // (2) is already taken by a text file, so (3) is used. In the next row (2) holds a vxl of
        // the same trip, so the missing files go there instead.
        QTest::newRow("first copy taken too")
            << FileSet{{"AB123456_0003.jpg", "picture"}, {"AB123456_0003 (2).txt", "text"}} << trip
            << "AB123456_0003 (3)" << kept.arg("AB123456_0003 (3)");
        QTest::newRow("first copy holds the same trip")
            << FileSet{{"AB123456_0003.jpg", "picture"}, {"AB123456_0003 (2).vxl", trip}} << trip
            << "AB123456_0003 (2)" << added.arg("AB123456_0003 (2)");
        // The first copy holds 3000 samples and the download 3100, so the download moves on to
        // (3).
        QTest::newRow("first copy holds a shorter recording")
            << FileSet{{"AB123456_0003.jpg", "picture"}, {"AB123456_0003 (2).vxl", trip}} << later
            << "AB123456_0003 (3)" << kept.arg("AB123456_0003 (3)");
    }
    void savedFilesAreNeverWrittenOver()
    {
        QFETCH(FileSet, existing);
        QFETCH(QByteArray, download);
        QFETCH(QString, written);
        QFETCH(QString, status);
        // The files are written before the plug, so the automatic save meets them on its first
        // pass.
        WriteFiles(existing);
        Plug(OnVolume(download));
        FileSet files = SavedFiles();
        // Every file there was stays as it was.
        for (auto file = existing.cbegin(); file != existing.cend(); ++file)
            QCOMPARE(files.take(file.key()), file.value());
        // The sample count is the little-endian 16-bit value at offset 64. For example, 3000 is
        // stored as 0xB8, 0x0B, and 184 + 256 × 11 = 3000. The CSV holds one line more, its
        // heading.
        const int samples = quint8(download.at(64)) + 256 * quint8(download.at(65));
        const QStringList saved{written + ".csv", written + ".txt", written + ".vxl"};
        QCOMPARE(files.value(saved.at(0)).count("\r\n"), samples + 1);
        QVERIFY(files.contains(saved.at(1)));
        // A set that holds the recording keeps its own data file.
        if (!existing.contains(saved.at(2)))
            QCOMPARE(ImageBytes::U16(files.value(saved.at(2)), 64), quint16(samples));
        for (const QString &name : saved)
            files.remove(name);
        // Anything left is a file the save wrote beyond the three expected; the failure message
        // lists it.
        QVERIFY2(files.isEmpty(), qPrintable(files.keys().join(", ")));
        QCOMPARE(Status(), status);
    }
};

TALVERIN_TEST(DownloadSaveTest)
#include "DownloadSaveTest.moc"
