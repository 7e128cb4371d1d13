/*
 * Tests UserStore's backup and restore of the user folder: an additive checksum written as hex, a
 * SHA-256 manifest, and the copies of the user file and the audit days. The restore checks all of
 * them before it writes anything. Other cases cover tampered or missing parts, owner-only
 * permissions and an older backup without a manifest. A restore keeps an audit day that grew
 * locally and stores the backup's copy beside it. A backup refresh is killed at every disk change,
 * and restore sizes up the files before reading any. Each slot starts from an emptied user folder,
 * and FillUserFolder gives it a user file plus two audit days.
 */
#include "common/UserFiles.h"

#include "common/BytesRead.h"
#include "common/DiskFaults.h"
#include "common/Journals.h"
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
        // A second user saved gives the user file content beyond its start. The older audit day is
        // written by hand under a fixed date, and AddAudit writes today's.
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
        // The checksum adds the bytes: 97 + 98 + 99 = 294.
        QCOMPARE(UserStore::FileChecksum(folder.filePath("abc")), 294);
        QVERIFY(WriteAll(folder.filePath("high"), "\xff\x80"));
        // Bytes count as signed: 0xff is -1 and 0x80 is -128, so the sum is -129.
        QCOMPARE(UserStore::FileChecksum(folder.filePath("high")), -129);
        QCOMPARE(UserStore::FileChecksum(folder.filePath("missing")), -1);
        // ~294 is -295, stored as the upper-case hex of its 32-bit two's complement: 0x126
        // inverted gives FFFFFED9.
        QVERIFY(UserStore::WriteChecksumFile(folder.filePath("check.txt"), ~294));
        QCOMPARE(ReadWholeFile(folder.filePath("check.txt")), QByteArray("FFFFFED9"));
        QCOMPARE(UserStore::ReadChecksumFile(folder.filePath("check.txt")), ~294);
        QVERIFY(WriteAll(folder.filePath("bad.txt"), "no number"));
        // Content that is no hex number reads as -1, the same as a missing file.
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
        // The copies drop the leading dot of the user folder's names; upper-case names sort before
        // lower-case ones.
        QCOMPARE(
            QDir(backup.path()).entryList(QDir::Files, QDir::Name),
            QStringList({"VorixManagerAudit-200518.txt",
                         "VorixManagerAudit-" + QDate::currentDate().toString("yyMMdd") + ".txt",
                         "check.txt", "manifest.sha256", "ua.bin"}));
        QCOMPARE(ReadWholeFile(backup.filePath("ua.bin")), userFile);
        // A manifest line reads as sha256sum writes it: hex digest, two spaces, name, newline.
        QVERIFY(
            ReadWholeFile(backup.filePath("manifest.sha256"))
                .contains(QCryptographicHash::hash(userFile, QCryptographicHash::Sha256).toHex() +
                          "  ua.bin\n"));

        // The restore then works from the backup alone, into a folder that never held these files.
        RemoveUserFolder();
        StartedUserStore fresh;
        QVERIFY(fresh.CheckRestoreIntegrity(backup.path()));
        QVERIFY(fresh.Restore(backup.path()));
        QCOMPARE(ReadWholeFile(fresh.uaFile), userFile);
        QCOMPARE(ReadWholeFile(fresh.uaDir + "/.VorixManagerAudit-200518.txt"),
                 QByteArray("day one\n\n"));
        QVERIFY(fresh.ReadAuditTrail(QDate::currentDate()).contains("today"));
        // The restored user file is readable by neither group nor others.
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
        // After the backup, the local day grows; the restore must keep it and write the backup's
        // copy as "-restored".
        QVERIFY(WriteAll(day, "day one\n\nwritten later\n\n"));
        QVERIFY(admin.Restore(backup.path()));
        QCOMPARE(ReadWholeFile(day), QByteArray("day one\n\nwritten later\n\n"));
        QCOMPARE(ReadWholeFile(admin.uaDir + "/.VorixManagerAudit-200518-restored.txt"),
                 QByteArray("day one\n\n"));
        // With that copy already kept, a second restore adds no further numbered copy.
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
        // The "sealed" rows make the manifest and checksum agree with the changed user file, so
        // only the user file itself can fail: forged bytes cannot be read, and a missing file is
        // no user file.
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
        // The second argument of Seal decides whether a manifest is written, as
        // backupWithoutManifest shows.
        if (QByteArray(QTest::currentDataTag()).endsWith("sealed"))
            QVERIFY(Seal(backup.path(), true));
        const QByteArray userFile = ReadWholeFile(admin.uaFile);
        // The local audit day is removed, so the last check can show that no refused restore
        // brought it back.
        QFile::remove(admin.uaDir + "/.VorixManagerAudit-200518.txt");
        UserStore::BackupFiles files;
        QCOMPARE(admin.ReadBackup(backup.path(), UserStore::ManifestRequired, files).Shown(),
                 problem);
        // Every entry point refuses, and the user file keeps its bytes.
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
        // An older copy readable by group and others already stands where the backup writes
        // ua.bin.
        QVERIFY(WriteAll(backup.filePath("ua.bin"), "older copy"));
        QVERIFY(QFile::setPermissions(backup.filePath("ua.bin"),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther));
        QVERIFY(admin.Backup(backup.path()));
        const QStringList names = QDir(backup.path()).entryList(QDir::Files);
        // Five files: user file, two audit days, manifest and checksum; none may keep a permission
        // beyond the owner's, not even the replaced one.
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
        // The backup is made by hand from a placed user file and one audit day, so its only check
        // is whatever Seal writes.
        QVERIFY(PlaceUserFile(DocumentedFile(1, {MakeUser("ann", UserRecord::Admin, "Old1234")})));
        QVERIFY(WriteAll(backup.filePath("ua.bin"), ReadWholeFile(UserFolder() + "/.ua.bin")));
        QVERIFY(WriteAll(backup.filePath("VorixManagerAudit-200518.txt"), "day one\n\n"));
        QVERIFY(Seal(backup.path(), change == "manifest"));
        // A wrong sum in check.txt must fail the restore even when a missing manifest is accepted.
        if (change == "check")
            QVERIFY(WriteAll(backup.filePath("check.txt"), "FFFFFFFF"));
        // The same bytes in another order: the checksum holds, the manifest does not.
        if (change == "manifest")
            QVERIFY(WriteAll(backup.filePath("VorixManagerAudit-200518.txt"), "yad one\n\n"));
        RemoveUserFolder();
        StartedUserStore admin;
        const QByteArray before = ReadWholeFile(admin.uaFile);
        QCOMPARE(UserStore::HasManifest(backup.path()), change == "manifest");
        // ManifestIfPresent lets a backup without a manifest through; ManifestRequired refuses it.
        const auto check = accepted ? UserStore::ManifestIfPresent : UserStore::ManifestRequired;
        QCOMPARE(admin.Restore(backup.path(), check), restored);
        QCOMPARE(ReadWholeFile(admin.uaFile),
                 restored ? ReadWholeFile(backup.filePath("ua.bin")) : before);
        // The audit day is back exactly when the restore succeeded.
        QCOMPARE(QFile::exists(admin.uaDir + "/.VorixManagerAudit-200518.txt"), restored);
    }

    // A kill after any change to the disk while a backup is refreshed in the folder of an
    // earlier one, on a folder with hard links and on one without (FAT): the folder then holds
    // the earlier backup or the new one, whole and restorable, and no temporary file. When the
    // key that proves the journal is lost or another installation's, the folder may keep a
    // half-replaced backup, with its journal and copies: the earlier backup or the new one is
    // still restored whole, and no file is missing.
    void refreshCutShortLeavesAWholeBackup_data()
    {
        QTest::addColumn<bool>("links");
        QTest::addColumn<int>("fate");
        // A deleted key and another installation's fare alike: each is tried on one folder.
        const QList<std::pair<bool, JournalKey::Fate>> rows{{true, JournalKey::Fate::Kept},
                                                            {false, JournalKey::Fate::Kept},
                                                            {true, JournalKey::Fate::Deleted},
                                                            {false, JournalKey::Fate::Replaced}};
        for (const auto &[links, fate] : rows)
            QTest::addRow("%s, %s", links ? "hard links" : "no hard links", JournalKey::Name(fate))
                << links << int(fate);
    }
    void refreshCutShortLeavesAWholeBackup()
    {
        QFETCH(bool, links);
        QFETCH(int, fate);
        // Only while the journal key is kept must the folder end as exactly one whole backup.
        const bool kept = JournalKey::Fate(fate) == JournalKey::Fate::Kept;
        using Files = QMap<QString, QByteArray>;
        // The files ReadBackup hands over are the copies alone, so manifest and checksum are left
        // out before comparing.
        const auto copiesOf = [](Files files) {
            files.remove("manifest.sha256");
            files.remove("check.txt");
            return files;
        };
        QTemporaryDir backup;
        QTemporaryDir fresh;
        StartedUserStore admin;
        FillUserFolder(admin);
        QVERIFY(admin.Backup(backup.path()));
        const Files earlier = FilesIn(backup.path());
        // A second user makes the later backup differ from the earlier one.
        admin.users.append(MakeUser("bob", UserRecord::Viewer, QString()));
        QVERIFY(admin.Save(admin.uaFile));
        QVERIFY(admin.Backup(fresh.path()));
        const Files later = FilesIn(fresh.path());
        // The user folder the new backup is made of, without what the audit trail says later.
        const Files userFolder = FilesIn(admin.uaDir);
        bool stopped = true;
        // Round stop kills the backup at its stop-th disk change. The first round whose backup
        // finishes before that ends the loop, and that round must leave the later backup exactly.
        for (int stop = 1; stopped; ++stop) {
            // Both folders are reset each round, since a cut-short backup, and the audit trail,
            // may have changed them.
            for (auto file = userFolder.cbegin(); file != userFolder.cend(); ++file)
                QVERIFY(WriteAll(admin.uaDir + "/" + file.key(), file.value()));
            QVERIFY(QDir(backup.path()).removeRecursively() && QDir().mkpath(backup.path()));
            for (auto file = earlier.cbegin(); file != earlier.cend(); ++file)
                QVERIFY(WriteAll(backup.filePath(file.key()), file.value()));
            {
                // The faults last as long as this block; Stopped tells whether the backup was cut
                // short.
                const DiskFaults killed(links, stop);
                admin.Backup(backup.path());
                stopped = killed.Stopped();
            }
            // The journal key is kept, deleted or replaced, as the row asks, before the folder is
            // read again.
            QVERIFY(JournalKey::Meet(JournalKey::Fate(fate)));
            const DiskFaults restarted(links);
            // A description of the stop and the folder's files, shown when a check fails.
            const QByteArray after = AfterStop(stop, FilesIn(backup.path()));
            QVERIFY2(UserStore::HasManifest(backup.path()), after);
            UserStore::BackupFiles files;
            QVERIFY2(admin.ReadBackup(backup.path(), UserStore::ManifestRequired, files).IsEmpty(),
                     after);
            // Whatever the stop, the manifest check passes and yields the earlier copies or the
            // later ones, whole.
            QVERIFY2(files == copiesOf(earlier) || files == copiesOf(later), after);
            Files recovered = FilesIn(backup.path());
            if (kept)
                QVERIFY2(recovered == earlier || recovered == later, after);
            // Every file of the later backup holds its later or its earlier bytes, or is absent
            // only where the earlier backup had none.
            for (auto file = later.cbegin(); file != later.cend(); ++file)
                QVERIFY2(recovered.value(file.key()) == file.value() ||
                             recovered.value(file.key()) == earlier.value(file.key(), "(none)") ||
                             (!earlier.contains(file.key()) && !recovered.contains(file.key())),
                         after);
            if (!stopped)
                QCOMPARE(recovered, later);
        }
    }

    // A restore reads only the files the manifest lists, and sizes them all up before it reads
    // any: a large file that is no part of the backup, or listed files too large together, are
    // refused unread.
    void restoreReadsOnlyWhatTheBackupHolds_data()
    {
        QTest::addColumn<QStringList>("listed"); // added to the manifest
        QTest::addColumn<QStringList>("large");  // 150 MB each, sparse
        QTest::addColumn<QString>("problem");
        QTest::newRow("a large file not listed")
            << QStringList() << QStringList("Quarterly report.txt")
            << "Quarterly report.txt is not listed in the manifest.";
        const QStringList days{"VorixManagerAudit-200101.txt", "VorixManagerAudit-200102.txt"};
        QTest::newRow("listed files too large together")
            << days << days
            << "VorixManagerAudit-200102.txt is too large for a backup of the user folder.";
    }
    void restoreReadsOnlyWhatTheBackupHolds()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, large);
        QFETCH(QString, problem);
        QTemporaryDir backup;
        StartedUserStore admin;
        FillUserFolder(admin);
        QVERIFY(admin.Backup(backup.path()));
        QByteArray manifest = ReadWholeFile(backup.filePath("manifest.sha256"));
        // A made-up 64-digit digest lists each extra name, so that the listing check passes and
        // only the sizes are judged.
        for (const QString &name : listed)
            manifest += QByteArray(64, 'a') + "  " + name.toUtf8() + "\n";
        QVERIFY(WriteAll(backup.filePath("manifest.sha256"), manifest));
        for (const QString &name : large) {
            QFile file(backup.filePath(name));
            // resize extends the file without writing its bytes.
            QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(150) << 20));
        }
        // A negative count would mean the reading counter is not available.
        const qint64 before = BytesReadSoFar();
        QVERIFY(before >= 0);
        UserStore::BackupFiles files;
        QCOMPARE(admin.ReadBackup(backup.path(), UserStore::ManifestRequired, files).Shown(),
                 problem);
        // Under 4 MB read in all, so neither 150 MB file was read before the refusal.
        QVERIFY(BytesReadSoFar() - before < (qint64(4) << 20));
    }

    void emptyFolderIsNoBackup()
    {
        QTemporaryDir empty;
        StartedUserStore admin;
        // A folder with none of a backup's files restores nothing.
        QVERIFY(!admin.Restore(empty.path()));
    }

    void backupIntoAMissingFolderFails()
    {
        QTemporaryDir parent;
        StartedUserStore admin;
        // A backup aimed at a folder that does not exist fails.
        QVERIFY(!admin.Backup(parent.filePath("missing")));
    }
};

// Registers the test class with the program's test registry.
TALVERIN_TEST(BackupTest)

#include "BackupTest.moc"
