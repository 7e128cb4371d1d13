/*
 * Checks how logger volumes are found and written. It covers which volume label and file name
 * count as a model's data file, and how the periodic scan sees changes. Each write goes through a
 * temporary copy and is refused outside logger volumes or through symbolic links. Held writes are
 * committed all together per volume and stay whole when the disk stops midway. Command lines are
 * built for the logger and its sensor replies are read. Each test builds its own FakeVolumes,
 * whose plugged volumes, named by label, are the ones LoggerVolume's static functions scan. The
 * init slot empties the temporary folder before every test, so a test can check that it left no
 * copy behind.
 */
#include "common/DiskFaults.h"
#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"

#include "loggers/CTakLcd.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerVolume.h"

#include <QDir>
#include <QFile>
#include <QTest>

class LoggerVolumeTest : public QObject
{
    Q_OBJECT

    static QStringList TemporaryCopies()
    {
        // Names of the files in the folder that writes pass through; tests expect it empty once a
        // write has ended, whether it succeeded or failed.
        return QDir(LoggerVolume::TemporaryFolder()).entryList(QDir::Files);
    }

private slots:
    void init()
    {
        // Clears copies left by an earlier test so each check of TemporaryCopies sees only this
        // test's leftovers.
        for (const QString &name : TemporaryCopies())
            QFile::remove(LoggerVolume::TemporaryFolder() + "/" + name);
    }

    void findsDataFileByExactLabelAndSuffix_data()
    {
        QTest::addColumn<quint16>("modelCode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("found");
        // A model code accepts only its own labels, matched with case, and only upper-case
        // suffixes. RulLcd volumes take only a '.WYL' file, so 'LOG.VXL' there is not found, and
        // the TakLcd label does not serve model 18.
        QTest::newRow("TakLcd") << quint16(17) << "TakLcd"
                                << "LOG.VXL" << true;
        QTest::newRow("Pendra") << quint16(17) << "Pendra"
                                << "A1.VXL" << true;
        QTest::newRow("RulLcd wyl") << quint16(17) << "RulLcd"
                                    << "LOG.WYL" << true;
        QTest::newRow("RulLcd vxl") << quint16(17) << "RulLcd"
                                    << "LOG.VXL" << false;
        QTest::newRow("wrong-case label") << quint16(17) << "takLcd"
                                          << "LOG.VXL" << false;
        QTest::newRow("lower-case suffix") << quint16(17) << "TakLcd"
                                           << "LOG.vxl" << false;
        QTest::newRow("TakLcdMu") << quint16(18) << "TakLcdMu"
                                  << "LOG.VXL" << true;
        QTest::newRow("Qv7-ML") << quint16(18) << "Qv7-ML"
                                << "LOG.VXL" << true;
        QTest::newRow("RulLcdMu") << quint16(18) << "RulLcdMu"
                                  << "LOG.WYL" << true;
        QTest::newRow("TakLcd label for 18") << quint16(18) << "TakLcd"
                                             << "LOG.VXL" << false;
        QTest::newRow("TakMu") << quint16(16) << "TakMu"
                               << "LOG.VXL" << true;
        QTest::newRow("PendraMu") << quint16(16) << "PendraMu"
                                  << "LOG.VXL" << true;
        QTest::newRow("Qv7-M") << quint16(16) << "Qv7-M"
                               << "LOG.VXL" << true;
        QTest::newRow("RulMu") << quint16(16) << "RulMu"
                               << "LOG.WYL" << true;
        QTest::newRow("oTub") << quint16(33) << "oTub"
                              << "LOG.VXL" << true;
        QTest::newRow("uJar") << quint16(33) << "uJar"
                              << "LOG.VXL" << true;
        QTest::newRow("OTUB") << quint16(33) << "OTUB"
                              << "LOG.VXL" << false;
        QTest::newRow("other file") << quint16(33) << "oTub"
                                    << "LOG.TXT" << false;
        // Model 32 finds no data file even on a volume labelled for model 17.
        QTest::newRow("Tor never") << quint16(32) << "TakLcd"
                                   << "LOG.VXL" << false;
    }
    void findsDataFileByExactLabelAndSuffix()
    {
        QFETCH(quint16, modelCode);
        QFETCH(QString, label);
        QFETCH(QString, fileName);
        QFETCH(bool, found);
        FakeVolumes volumes;
        const QString path = volumes.Plug(label, fileName, "x");
        // FindDataFile returns the whole path of the data file, or an empty string when none is
        // found.
        QCOMPARE(LoggerVolume::FindDataFile(modelCode), found ? path : QString());
    }

    void takesFirstVolumeInOrderAndIgnoresFolders()
    {
        FakeVolumes volumes;
        // A folder whose name ends in '.VXL' is not a data file, so with only that on the volume
        // nothing is found.
        QDir().mkpath(volumes.Root("TakLcd") + "DIR.VXL");
        QVERIFY(LoggerVolume::FindDataFile(17).isEmpty());
        volumes.Plug("TakLcd", "TWO.VXL", "2");
        // Both volumes now hold a data file. The Pendra volume's is returned though the TakLcd
        // volume got its file first, so the order is that of the volumes, not of plugging.
        const QString first = volumes.Plug("Pendra", "ONE.VXL", "1");
        QCOMPARE(LoggerVolume::FindDataFile(17), first);
    }

    // The poll looks at a volume every second: what was made, removed or renamed there since
    // the last look is seen at the next one, and so is a volume plugged again at the same place.
    void nextLookSeesWhatChangedOnTheVolume()
    {
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "notes.txt", "the user's notes");
        QCOMPARE(LoggerVolume::ScanVolumes(CTakLcd::modelCode).dataFile, QString());
        // The same empty result twice: a scan with no change since the last one must still find
        // nothing.
        QCOMPARE(LoggerVolume::ScanVolumes(CTakLcd::modelCode).dataFile, QString());
        const QString data = volumes.Plug("TakLcd", "LOG.VXL", "x");
        QCOMPARE(LoggerVolume::ScanVolumes(CTakLcd::modelCode).dataFile, data);
        // Renaming the suffix away hides the data file at the next scan, and renaming it back
        // shows it again.
        QVERIFY(QFile::rename(data, volumes.Root("TakLcd") + "LOG.TXT"));
        QCOMPARE(LoggerVolume::ScanVolumes(CTakLcd::modelCode).dataFile, QString());
        QVERIFY(QFile::rename(volumes.Root("TakLcd") + "LOG.TXT", data));
        QCOMPARE(LoggerVolume::ScanVolumes(CTakLcd::modelCode).dataFile, data);
        volumes.Unplug("TakLcd");
        QCOMPARE(LoggerVolume::ScanVolumes(CTakLcd::modelCode).dataFile, QString());
        // The same label plugged again after unplugging is seen at once with its new file.
        const QString again = volumes.Plug("TakLcd", "NEW.VXL", "x");
        QCOMPARE(LoggerVolume::ScanVolumes(CTakLcd::modelCode).dataFile, again);
    }

    void writesVolumeFileThroughTemporaryCopy()
    {
        FakeVolumes volumes;
        const QString path = volumes.Plug("TakLcdMu", "LOG.VXL", QByteArray(100, 'o'));
        // The 100-byte file is replaced whole by the 3-byte text, and no temporary copy is left
        // afterwards.
        QVERIFY(LoggerVolume::WriteFile(path, "new"));
        QCOMPARE(ReadWholeFile(path), QByteArray("new"));
        QVERIFY(TemporaryCopies().isEmpty());
        // The mask 0x0077 covers the group and other flags of QFile::Permissions, so the temporary
        // folder must be open to its owner only.
        QCOMPARE(QFileInfo(LoggerVolume::TemporaryFolder()).permissions() & 0x0077, 0);
    }

    void refusesFilesOutsideLoggerVolumes()
    {
        FakeVolumes volumes;
        // A file directly in the folder that holds the volumes belongs to no volume, and it must
        // not be created.
        const QString outside = volumes.Path() + "/OUTSIDE.VXL";
        // USBSTICK is no logger's label, so writing its file is refused and the file keeps its
        // content.
        const QString other = volumes.Plug("USBSTICK", "LOG.VXL", "keep");
        QVERIFY(!LoggerVolume::WriteFile(outside, "x"));
        QVERIFY(!QFileInfo::exists(outside));
        QVERIFY(!LoggerVolume::WriteFile(other, "x"));
        QCOMPARE(ReadWholeFile(other), QByteArray("keep"));
        // A path that starts in a logger volume and climbs out with '..' is refused as well.
        QVERIFY(!LoggerVolume::WriteFile(volumes.Root("TakLcd") + "../USBSTICK/LOG.VXL", "x"));
        QCOMPARE(ReadWholeFile(other), QByteArray("keep"));
    }

    void followsNoSymbolicLink()
    {
        FakeVolumes volumes;
        const QString victim = volumes.Plug("USBSTICK", "VICTIM.TXT", "keep");
        volumes.Plug("TakLcd", "LOG.VXL", "x");
        // A file link inside a logger volume pointing at another volume's file is refused. So is a
        // path through a folder link at 607.
        QVERIFY(QFile::link(victim, volumes.Root("TakLcd") + "CMD.TXT"));
        QVERIFY(!LoggerVolume::WriteFile(volumes.Root("TakLcd") + "CMD.TXT", "x"));
        volumes.Plug("oTub", "LOG.VXL", "x");
        QVERIFY(QFile::link(volumes.Root("USBSTICK"), volumes.Root("oTub") + "SYSTEM"));
        QVERIFY(!LoggerVolume::WriteFile(volumes.Root("oTub") + "SYSTEM/VICTIM.TXT", "x"));
        QCOMPARE(ReadWholeFile(victim), QByteArray("keep"));
    }

    void failedWriteLeavesNoTemporaryCopy_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("folder in the way") << "oTub/SYSTEM/CMD.TXT";
        QTest::newRow("missing folder") << "oTub/MISSING/CMD.TXT";
        QTest::newRow("not a logger volume") << "USBSTICK/CMD.TXT";
        QTest::newRow("symbolic link") << "oTub/LINK.TXT";
        QTest::newRow("read-only file") << "oTub/LOCKED.TXT";
    }
    void failedWriteLeavesNoTemporaryCopy()
    {
        QFETCH(QString, target);
        FakeVolumes volumes;
        volumes.Plug("oTub", "LOG.VXL", "x");
        volumes.Plug("USBSTICK", "CMD.TXT", "keep");
        // SYSTEM/CMD.TXT is made a folder so that the 'folder in the way' row finds a folder where
        // its file should go.
        QVERIFY(QDir().mkpath(volumes.Root("oTub") + "SYSTEM/CMD.TXT"));
        QVERIFY(
            QFile::link(volumes.Root("USBSTICK") + "CMD.TXT", volumes.Root("oTub") + "LINK.TXT"));
        const QString locked = volumes.Plug("oTub", "LOCKED.TXT", "keep");
        // Readable by its owner only, so the write into it must fail.
        QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner));
        // Each row fails on its own ground. None may leave a copy in the temporary folder or
        // change USBSTICK's file, which the link row points at.
        QVERIFY(!LoggerVolume::WriteFile(volumes.Path() + "/" + target, "payload"));
        QCOMPARE(TemporaryCopies(), QStringList());
        QCOMPARE(ReadWholeFile(volumes.Root("USBSTICK") + "CMD.TXT"), QByteArray("keep"));
    }

    // A commit puts every held file of its logger in place or none (a file written twice
    // included); another logger's held files wait for their own commit, and a volume nobody
    // holds is written at once.
    void heldWritesAreCommittedPerVolume()
    {
        FakeVolumes volumes;
        const QString data = volumes.Plug("TakLcd", "LOG.VXL", "old data");
        const QString report = volumes.Plug("TakLcd", "LOG.PDF", "old report");
        const QString otherData = volumes.Plug("TakLcdMu", "LOG.VXL", "other data");
        const QString command = volumes.Plug("TakMu", "CMD.TXT", "idle");
        // Each HeldVolumeWrites is made with a data file. After Hold, writes to that file's volume
        // wait for its Commit.
        HeldVolumeWrites first(data);
        HeldVolumeWrites second(otherData);
        first.Hold();
        second.Hold();
        QVERIFY(LoggerVolume::WriteFile(data, "new data"));
        QVERIFY(LoggerVolume::WriteFile(otherData, "new other data"));
        // A second write to the same held file; the failed commit below must leave neither content
        // in place.
        QVERIFY(LoggerVolume::WriteFile(data, "newer data"));
        QVERIFY(LoggerVolume::WriteFile(report, "new report"));
        // TakMu's volume is held by neither, so its command file is written at once.
        QVERIFY(LoggerVolume::WriteFile(command, ".FF\r\n"));
        QCOMPARE(ReadWholeFile(command), QByteArray(".FF\r\n"));
        QCOMPARE(ReadWholeFile(data), QByteArray("old data"));
        QCOMPARE(ReadWholeFile(report), QByteArray("old report"));
        // A folder now stands where the report is to go.
        QVERIFY(QFile::remove(report));
        // The report's path is now a folder, so the first commit cannot place the report.
        QVERIFY(QDir().mkpath(report + "/FOLDER"));

        // The commit fails, and the data file, which could have been placed, keeps its old
        // content. The folder at LOG.PDF is absent from the expected map, which holds only files.
        QVERIFY(!first.Commit());
        using Files = QMap<QString, QByteArray>;
        QCOMPARE(FilesIn(volumes.Root("TakLcd")), (Files{{"LOG.VXL", "old data"}}));
        // TakLcdMu's held write still waits for its own commit, untouched by the other's failure.
        QCOMPARE(FilesIn(volumes.Root("TakLcdMu")).value("LOG.VXL"), QByteArray("other data"));
        QVERIFY(second.Commit());
        // After its commit the volume holds the new data and nothing else, so no staged file is
        // left beside it.
        QCOMPARE(FilesIn(volumes.Root("TakLcdMu")), (Files{{"LOG.VXL", "new other data"}}));
    }

    // A configuration killed after any change to its volume, on a FAT volume (as loggers are,
    // without hard links) and on a folder with them: once the volume is found again, its image
    // and its PDF are both the earlier ones or both the new ones, and it holds no other file.
    void configurationCutShortIsWholeWhenTheVolumeIsFound_data()
    {
        QTest::addColumn<bool>("links");
        QTest::newRow("FAT") << false;
        QTest::newRow("hard links") << true;
    }
    void configurationCutShortIsWholeWhenTheVolumeIsFound()
    {
        QFETCH(bool, links);
        using Files = QMap<QString, QByteArray>;
        const Files earlier{{"LOG.PDF", "old report"}, {"LOG.VXL", "old data"}};
        const Files later{{"LOG.PDF", "new report"}, {"LOG.VXL", "new data"}};
        bool stopped = true;
        bool repaired = false;
        // Each pass stops the disk one change later than the last, starting at the first change.
        // The loop ends after the first pass that finishes without being stopped, so every point
        // where the configuration can be cut is tried.
        for (int stop = 1; stopped; ++stop) {
            FakeVolumes volumes;
            const QString data = volumes.Plug("TakLcd", "LOG.VXL", "old data");
            const QString report = volumes.Plug("TakLcd", "LOG.PDF", "old report");
            {
                // Built with the row's hard-link choice and this pass's stop count; Stopped then
                // tells whether the writes and commit in this scope were stopped.
                const DiskFaults killed(links, stop);
                HeldVolumeWrites held(data);
                held.Hold();
                LoggerVolume::WriteFile(data, "new data");
                LoggerVolume::WriteFile(report, "new report");
                held.Commit();
                stopped = killed.Stopped();
            }
            // Made after the first scope closes, with no stop count, so the scan below runs as
            // after a restart.
            const DiskFaults restarted(links);
            const LoggerVolume::Scan scan = LoggerVolume::ScanVolumes(CTakLcd::modelCode);
            // At least one pass must see the scan report the TakLcd volume as repaired; checked
            // once the loop ends.
            repaired = repaired || scan.repaired == QStringList(volumes.Root("TakLcd"));
            QCOMPARE(scan.dataFile, data);
            QCOMPARE(LoggerVolume::FindDataFile(CTakLcd::modelCode), data);
            const Files found = FilesIn(volumes.Root("TakLcd"));
            // Whatever the stop point, the volume holds both old files or both new ones and no
            // third file. AfterStop formats the stop and the files for the failure message.
            QVERIFY2(found == earlier || found == later, AfterStop(stop, found).constData());
            if (!stopped)
                QCOMPARE(found, later);
        }
        QVERIFY(repaired);
    }

    void commandFiles()
    {
        FakeVolumes volumes;
        const QString tak = volumes.Plug("TakLcd", "LOG.VXL", "x");
        // Send writes CMD.TXT in the data file's volume root, and a second command replaces the
        // first whole.
        QVERIFY(LoggerCommand::Send(tak, ".FF\r\n"));
        QCOMPARE(ReadWholeFile(volumes.Root("TakLcd") + "CMD.TXT"), QByteArray(".FF\r\n"));
        QVERIFY(LoggerCommand::Send(tak, ".04\r\n"));
        QCOMPARE(ReadWholeFile(volumes.Root("TakLcd") + "CMD.TXT"), QByteArray(".04\r\n"));

        const QString oTub = volumes.Plug("oTub", "LOG.VXL", "x");
        QDir().mkpath(volumes.Root("oTub") + "SYSTEM");
        // For the oTub the system command file is CMD.TXT in the volume's SYSTEM folder.
        // SendSystem writes the text 'CMD.TXT' before the command, so '.0C\r\n' becomes
        // 'CMD.TXT.0C\r\n'.
        const QString system = LoggerCommand::SystemCommandFilePath(oTub);
        QCOMPARE(system, volumes.Root("oTub") + "SYSTEM/CMD.TXT");
        QVERIFY(LoggerCommand::SendSystem(system, ".0C\r\n"));
        QCOMPARE(ReadWholeFile(system), QByteArray("CMD.TXT.0C\r\n"));
        QVERIFY(TemporaryCopies().isEmpty());
    }

    void clockLine_data()
    {
        QTest::addColumn<QDateTime>("time");
        QTest::addColumn<QString>("line");
        // Each expected line is compared whole, trailing CR LF included; the two rows fall on a
        // Friday and a Sunday.
        QTest::newRow("Friday") << QDateTime(QDate(2024, 5, 17), QTime(14, 5, 9))
                                << ".310E050905110518\r\n";
        QTest::newRow("Sunday") << QDateTime(QDate(2023, 12, 31), QTime(9, 8, 7))
                                << ".31090807071F0C17\r\n";
    }
    void clockLine()
    {
        QFETCH(QDateTime, time);
        QFETCH(QString, line);
        QCOMPARE(LoggerCommand::ClockLine(time), line);
    }

    void clockTimeFollowsZone()
    {
        const QDateTime instant(QDate(2024, 5, 17), QTime(5, 5, 9), Qt::UTC);
        // 05:05:09 UTC is 14:05:09 in Tokyo, so this line equals the Friday row's. Paris in May is
        // two hours ahead of UTC, at 07:05:09, and its line differs only in the two characters
        // after '.31'.
        QCOMPARE(LoggerCommand::ClockLine(LoggerCommand::ZoneTime("Asia/Tokyo", instant)),
                 QString(".310E050905110518\r\n"));
        QCOMPARE(LoggerCommand::ClockLine(LoggerCommand::ZoneTime("Europe/Paris", instant)),
                 QString(".3107050905110518\r\n"));
        // An unknown zone name gives the instant in local time.
        QCOMPARE(LoggerCommand::ZoneTime("No/Such_Zone", instant).time(),
                 instant.toLocalTime().time());
    }

    void sensorReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("withHumidity");
        QTest::addColumn<bool>("hasTemperature");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<bool>("hasHumidity");
        QTest::addColumn<double>("humidity");
        // The doubled backslash puts the four characters '\260' in the reply. The Latin-1 byte
        // 0xB0 and the UTF-8 pair 0xC2 0xB0 in the next rows read the same way, before C or F.
        QTest::newRow("celsius") << QByteArray("21.50\\260C") << false << true << 21.5 << false
                                 << 0.0;
        QTest::newRow("Latin-1 degree sign") << QByteArray("21.50\xB0"
                                                           "C")
                                             << false << true << 21.5 << false << 0.0;
        QTest::newRow("UTF-8 degree sign") << QByteArray("21.50\xC2\xB0"
                                                         "C\r\n")
                                           << false << true << 21.5 << false << 0.0;
        QTest::newRow("Latin-1 degree sign, humidity") << QByteArray("22.10\xB0"
                                                                     "C 45.5%")
                                                       << true << true << 22.1 << true << 45.5;
        QTest::newRow("UTF-8 degree sign, fahrenheit, humidity")
            << QByteArray("-3.25\xC2\xB0"
                          "F 45.5%")
            << true << true << -3.25 << true << 45.5;
        QTest::newRow("fahrenheit")
            << QByteArray("-3.25\\260F\r\n") << false << true << -3.25 << false << 0.0;
        // A bare 'C' marks the temperature only when two blanks follow it; with one blank the
        // reply gives no temperature.
        QTest::newRow("C and two blanks")
            << QByteArray("18.00C  ") << false << true << 18.0 << false << 0.0;
        QTest::newRow("C and one blank, Lcd")
            << QByteArray("18.00C ") << false << false << 0.0 << false << 0.0;
        // With no marker, or a marker after text that is no number, nothing is read and both
        // values stay 0.0.
        QTest::newRow("no marker") << QByteArray("BUSY") << false << false << 0.0 << false << 0.0;
        QTest::newRow("marker, no number")
            << QByteArray("ERR\\260C") << false << false << 0.0 << false << 0.0;
        QTest::newRow("humidity") << QByteArray("22.10\\260C 45.5%\r\n") << true << true << 22.1
                                  << true << 45.5;
        // When humidity is asked for, a bare 'C' before the humidity still reads as the
        // temperature.
        QTest::newRow("humidity fallback")
            << QByteArray("22.10C 45.5%") << true << true << 22.1 << true << 45.5;
        // Asking for humidity where the reply has none still sets hasHumidity, with the value 0.0.
        QTest::newRow("empty humidity part")
            << QByteArray("22.10\\260C") << true << true << 22.1 << true << 0.0;
        // A marker that begins only after 128 leading blanks is not read.
        QTest::newRow("past 128 bytes")
            << QByteArray(128, ' ') + "21.50\\260C" << false << false << 0.0 << false << 0.0;
    }
    void sensorReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, withHumidity);
        QFETCH(bool, hasTemperature);
        QFETCH(double, temperature);
        QFETCH(bool, hasHumidity);
        QFETCH(double, humidity);
        const LoggerCommand::Reading reading = LoggerCommand::ParseSensorReply(reply, withHumidity);
        QCOMPARE(reading.hasTemperature, hasTemperature);
        // Values are compared even where their flag is false, so a value not read must stay 0.0.
        QCOMPARE(reading.temperature, temperature);
        QCOMPARE(reading.hasHumidity, hasHumidity);
        QCOMPARE(reading.humidity, humidity);
    }

    void replacesDataSuffix_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("withWyl");
        QTest::addColumn<QString>("expected");
        // Unlike ReportPath, this replaces a lower-case '.vxl' and keeps the case of the rest of
        // the name. '.WYL' is replaced only when withWyl is set, and a '.VXL' that is not the last
        // suffix is left alone.
        QTest::newRow("VXL") << "/v/LOG.VXL" << false << "/v/LOG.PDF";
        QTest::newRow("lower vxl") << "/v/log.vxl" << false << "/v/log.PDF";
        QTest::newRow("WYL") << "/v/LOG.WYL" << true << "/v/LOG.PDF";
        QTest::newRow("WYL not asked") << "/v/LOG.WYL" << false << "";
        QTest::newRow("inner VXL only") << "/v/A.VXL.PDF" << true << "";
        QTest::newRow("no suffix") << "/v/LOG" << true << "";
    }
    void replacesDataSuffix()
    {
        QFETCH(QString, path);
        QFETCH(bool, withWyl);
        QFETCH(QString, expected);
        QCOMPARE(LoggerVolume::ReplaceDataSuffix(path, ".PDF", withWyl), expected);
    }
};

TALVERIN_TEST(LoggerVolumeTest)
#include "LoggerVolumeTest.moc"
