#include "common/UserFiles.h"

#include "common/DiskFaults.h"
#include "common/TestRegistry.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// Backup of the user folder with its checksum and manifest, and the restore that checks them.
class BackupTest : public QObject
{
    Q_OBJECT

private:
    // A user folder with a user file and two audit days.
    static void FillUserFolder(UserStore &admin)
    {
        admin.users.append(MakeUser("ann", UserRecord::Viewer, QString()));
        QVERIFY(admin.Save(admin.uaFile));
        QVERIFY(WriteAll(admin.uaDir + "/.VorixManagerAudit-200518.txt", "day one\n\n"));
        QVERIFY(admin.AddAudit("today"));
    }

private slots:
    void init() { RemoveUserFolder(); }

    void checksumOfTheDocumentedExample()
    {
        QTemporaryDir folder;
        QVERIFY(WriteAll(folder.filePath("abc"), "abc"));
        QCOMPARE(UserStore::FileChecksum(folder.filePath("abc")), 294);
        QVERIFY(WriteAll(folder.filePath("high"), "\xff\x80"));
        QCOMPARE(UserStore::FileChecksum(folder.filePath("high")), -129);
        QCOMPARE(UserStore::FileChecksum(folder.filePath("missing")), -1);
        QVERIFY(UserStore::WriteChecksumFile(folder.filePath("check.txt"), ~294));
        QCOMPARE(ReadWholeFile(folder.filePath("check.txt")), QByteArray("FFFFFED9"));
        QCOMPARE(UserStore::ReadChecksumFile(folder.filePath("check.txt")), ~294);
        QVERIFY(WriteAll(folder.filePath("bad.txt"), "no number"));
        QCOMPARE(UserStore::ReadChecksumFile(folder.filePath("bad.txt")), -1);
    }

    void backupThenRestoreBringsEveryFileBack()
    {
        QTemporaryDir backup;
        QByteArray userFile;
        {
            StartedUserStore admin;
            FillUserFolder(admin);
            userFile = ReadWholeFile(admin.uaFile);
            QVERIFY(admin.Backup(backup.path()));
        }
        QCOMPARE(
            QDir(backup.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"VorixManagerAudit-200518.txt",
                         "VorixManagerAudit-" + QDate::currentDate().toString("yyMMdd") + ".txt",
                         "check.txt", "manifest.sha256", "ua.bin"}));
        QCOMPARE(ReadWholeFile(backup.filePath("ua.bin")), userFile);
        QVERIFY(
            ReadWholeFile(backup.filePath("manifest.sha256"))
                .contains(QCryptographicHash::hash(userFile, QCryptographicHash::Sha256).toHex() +
                          "  ua.bin\n"));

        RemoveUserFolder();
        StartedUserStore fresh;
        QVERIFY(fresh.CheckRestoreIntegrity(backup.path()));
        QVERIFY(fresh.Restore(backup.path()));
        QCOMPARE(ReadWholeFile(fresh.uaFile), userFile);
        QCOMPARE(ReadWholeFile(fresh.uaDir + "/.VorixManagerAudit-200518.txt"),
                 QByteArray("day one\n\n"));
        QVERIFY(fresh.ReadAuditTrail(QDate::currentDate()).contains("today"));
        QCOMPARE(QFileInfo(fresh.uaFile).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                 QFile::Permissions());
    }

    void auditDayThatExistsHereIsKept()
    {
        QTemporaryDir backup;
        StartedUserStore admin;
        FillUserFolder(admin);
        QVERIFY(admin.Backup(backup.path()));
        const QString day = admin.uaDir + "/.VorixManagerAudit-200518.txt";
        QVERIFY(WriteAll(day, "day one\n\nwritten later\n\n"));
        QVERIFY(admin.Restore(backup.path()));
        QCOMPARE(ReadWholeFile(day), QByteArray("day one\n\nwritten later\n\n"));
        QCOMPARE(ReadWholeFile(admin.uaDir + "/.VorixManagerAudit-200518-restored.txt"),
                 QByteArray("day one\n\n"));
        QVERIFY(admin.Restore(backup.path()));
        QVERIFY(!QFile::exists(admin.uaDir + "/.VorixManagerAudit-200518-restored2.txt"));
    }

    // The refusal names the file that failed its check.
    void tamperedBackupIsRefused_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // empty: the file is removed
        QTest::addColumn<QString>("problem");
        const QString changed = " differs from the copy the manifest lists: it was changed after "
                                "the backup.";
        QTest::newRow("user file changed")
            << "ua.bin" << QByteArray("forged") << "ua.bin" + changed;
        QTest::newRow("audit day changed") << "VorixManagerAudit-200518.txt" << QByteArray("x\n\n")
                                           << "VorixManagerAudit-200518.txt" + changed;
        QTest::newRow("audit day missing")
            << "VorixManagerAudit-200518.txt" << QByteArray()
            << "VorixManagerAudit-200518.txt is listed in the manifest but missing.";
        QTest::newRow("user file missing")
            << "ua.bin" << QByteArray() << "The backup holds no user file (ua.bin).";
        QTest::newRow("manifest missing")
            << "manifest.sha256" << QByteArray() << "The backup has no manifest (manifest.sha256).";
        QTest::newRow("manifest damaged") << "manifest.sha256" << QByteArray("no hash here\n")
                                          << "The manifest (manifest.sha256) is damaged.";
        QTest::newRow("check missing")
            << "check.txt" << QByteArray()
            << "The checksum file (check.txt) is missing or cannot be read.";
        QTest::newRow("check wrong") << "check.txt" << QByteArray("FFFFFFFF")
                                     << "The files do not add up to the checksum in check.txt.";
        QTest::newRow("file not in the manifest")
            << "Manual.pdf" << QByteArray("%PDF") << "Manual.pdf is not listed in the manifest.";
        QTest::newRow("unreadable user file, sealed")
            << "ua.bin" << QByteArray("sealed")
            << "The user file of this backup (ua.bin) cannot be read.";
        QTest::newRow("no user file, sealed")
            << "ua.bin" << QByteArray() << "The backup holds no user file (ua.bin).";
    }
    void tamperedBackupIsRefused()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, problem);
        QTemporaryDir backup;
        StartedUserStore admin;
        FillUserFolder(admin);
        QVERIFY(admin.Backup(backup.path()));
        if (content.isEmpty())
            QVERIFY(QFile::remove(backup.filePath(file)));
        else
            QVERIFY(WriteAll(backup.filePath(file), content));
        if (QByteArray(QTest::currentDataTag()).endsWith("sealed"))
            QVERIFY(Seal(backup.path(), true));
        const QByteArray userFile = ReadWholeFile(admin.uaFile);
        QFile::remove(admin.uaDir + "/.VorixManagerAudit-200518.txt");
        UserStore::BackupFiles files;
        QCOMPARE(admin.ReadBackup(backup.path(), UserStore::ManifestRequired, files), problem);
        QVERIFY(!admin.CheckRestoreIntegrity(backup.path()));
        QVERIFY(!admin.Restore(backup.path()));
        QCOMPARE(ReadWholeFile(admin.uaFile), userFile);
        QVERIFY(!QFile::exists(admin.uaDir + "/.VorixManagerAudit-200518.txt"));
    }

    void backupIsReadableByItsOwnerOnly()
    {
        QTemporaryDir backup;
        StartedUserStore admin;
        FillUserFolder(admin);
        QVERIFY(WriteAll(backup.filePath("ua.bin"), "older copy"));
        QVERIFY(QFile::setPermissions(backup.filePath("ua.bin"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther));
        QVERIFY(admin.Backup(backup.path()));
        const QStringList names = QDir(backup.path()).entryList(QDir::Files);
        QCOMPARE(names.size(), 5);
        for (const QString &name : names)
            QCOMPARE(OthersPermissions(backup.filePath(name)), QFile::Permissions());
    }

    // Older versions wrote no manifest: such a backup is restored only when the caller accepts
    // it, and still by its checksum; a manifest that is there is always checked.
    void backupWithoutManifest_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("restored");
        QTest::newRow("refused") << false << "" << false;
        QTest::newRow("accepted") << true << "" << true;
        QTest::newRow("accepted, checksum wrong") << true << "check" << false;
        QTest::newRow("accepted, manifest wrong") << true << "manifest" << false;
    }
    void backupWithoutManifest()
    {
        QFETCH(bool, accepted);
        QFETCH(QString, change);
        QFETCH(bool, restored);
        QTemporaryDir backup;
        QVERIFY(PlaceUserFile(DocumentedFile(1, {MakeUser("ann", UserRecord::Viewer, "Old1234")})));
        QVERIFY(WriteAll(backup.filePath("ua.bin"), ReadWholeFile(UserFolder() + "/.ua.bin")));
        QVERIFY(WriteAll(backup.filePath("VorixManagerAudit-200518.txt"), "day one\n\n"));
        QVERIFY(Seal(backup.path(), change == "manifest"));
        if (change == "check")
            QVERIFY(WriteAll(backup.filePath("check.txt"), "FFFFFFFF"));
        // The same bytes in another order: the checksum holds, the manifest does not.
        if (change == "manifest")
            QVERIFY(WriteAll(backup.filePath("VorixManagerAudit-200518.txt"), "yad one\n\n"));
        RemoveUserFolder();
        StartedUserStore admin;
        const QByteArray before = ReadWholeFile(admin.uaFile);
        QCOMPARE(UserStore::HasManifest(backup.path()), change == "manifest");
        const auto check = accepted ? UserStore::ManifestIfPresent : UserStore::ManifestRequired;
        QCOMPARE(admin.Restore(backup.path(), check), restored);
        QCOMPARE(ReadWholeFile(admin.uaFile),
                 restored ? ReadWholeFile(backup.filePath("ua.bin")) : before);
        QCOMPARE(QFile::exists(admin.uaDir + "/.VorixManagerAudit-200518.txt"), restored);
    }

    // A kill after any change to the disk while a backup is refreshed in the folder of an
    // earlier one, on a folder with hard links and on one without (FAT): the folder then holds
    // the earlier backup or the new one, whole and restorable, and no temporary file.
    void refreshCutShortLeavesAWholeBackup_data()
    {
        QTest::addColumn<bool>("links");
        QTest::newRow("hard links") << true;
        QTest::newRow("no hard links") << false;
    }
    void refreshCutShortLeavesAWholeBackup()
    {
        QFETCH(bool, links);
        using Files = QMap<QString, QByteArray>;
        QTemporaryDir backup;
        QTemporaryDir fresh;
        StartedUserStore admin;
        FillUserFolder(admin);
        QVERIFY(admin.Backup(backup.path()));
        const Files earlier = FilesIn(backup.path());
        admin.users.append(MakeUser("bob", UserRecord::Viewer, QString()));
        QVERIFY(admin.Save(admin.uaFile));
        QVERIFY(admin.Backup(fresh.path()));
        const Files later = FilesIn(fresh.path());
        bool stopped = true;
        for (int stop = 1; stopped; ++stop) {
            QVERIFY(QDir(backup.path()).removeRecursively() && QDir().mkpath(backup.path()));
            for (auto file = earlier.cbegin(); file != earlier.cend(); ++file)
                QVERIFY(WriteAll(backup.filePath(file.key()), file.value()));
            {
                const DiskFaults killed(links, stop);
                admin.Backup(backup.path());
                stopped = killed.Stopped();
            }
            const DiskFaults restarted(links);
            QVERIFY(admin.CheckRestoreIntegrity(backup.path()));
            const Files recovered = FilesIn(backup.path());
            QVERIFY2(recovered == earlier || recovered == later,
                     AfterStop(stop, recovered).constData());
            if (!stopped)
                QCOMPARE(recovered, later);
        }
    }

    void emptyFolderIsNoBackup()
    {
        QTemporaryDir empty;
        StartedUserStore admin;
        QVERIFY(!admin.Restore(empty.path()));
    }

    void backupIntoAMissingFolderFails()
    {
        QTemporaryDir parent;
        StartedUserStore admin;
        QVERIFY(!admin.Backup(parent.filePath("missing")));
    }
};

TALVERIN_TEST(BackupTest)

#include "BackupTest.moc"
