/*
 * Checks ProgramFolders' answers about where a path lands among the program's own folders. Holding
 * returns the protected folder that holds a path, or empty; Refusal and BackupRefusal give the
 * text shown when a save or backup is refused. initTestCase builds one fixture for all rows: a
 * user store with an audit file, a settings file, a backup, an output folder and a temporary
 * folder of links into the user folder. Every row names a base folder plus a path appended to it,
 * and cleanupTestCase removes the user folder again.
 */
#include "common/UserFiles.h"

#include "common/TestRegistry.h"

#include "app/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where a path of the table starts.
enum Base
{
    // Data rows store bases as int, and BaseFolder turns each one back into a real folder for this
    // run.
    Users,    // the user folder
    Home,     // the home folder
    Settings, // the settings store's folder
    Backup,   // a backup of the user folder
    Elsewhere,
};

} // namespace

// The folders of the program's own files, which no save or export may write into, whatever
// way the path takes to them.
class ProgramFoldersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir elsewhere;

    QString BaseFolder(int base) const
    {
        switch (base) {
        case Users:
            return UserFolder();
        case Home:
            return QDir::homePath();
        case Settings:
            // The settings folder comes from XDG_CONFIG_HOME, so it follows whatever that variable
            // holds when the test runs.
            return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Talverin";
        case Backup:
            return elsewhere.filePath("backup");
        default:
            // Elsewhere, and any other number, maps to the temporary folder, which QTemporaryDir
            // removes when the test object is destroyed.
            return elsewhere.path();
        }
    }

private slots:
    void initTestCase()
    {
        RemoveUserFolder();
        StartedUserStore users;
        QVERIFY(users.AddAudit("today"));
        QVERIFY(QDir().mkpath(BaseFolder(Settings)));
        QVERIFY(WriteAll(BaseFolder(Settings) + "/Talverin Manager.conf", "[Settings]\n"));
        QVERIFY(QDir().mkpath(BaseFolder(Backup)));
        QVERIFY(users.Backup(BaseFolder(Backup)));
        QVERIFY(QDir().mkpath(QDir::homePath() + "/out"));
        // A sibling whose name only extends the user folder's name, so a prefix test on the path
        // text would wrongly count it as held.
        QVERIFY(QDir().mkpath(QDir::homePath() + "/.VorixManagerUA2"));
        QVERIFY(QDir().mkpath(elsewhere.filePath("empty")));
        QVERIFY(QDir().mkpath(elsewhere.filePath("saved")));
        QVERIFY(WriteAll(elsewhere.filePath("saved/AB123456_0003.vxl"), "saved"));
        QVERIFY(WriteAll(QDir::homePath() + "/out/AB123456_0003.csv", "saved"));
        QVERIFY(QDir().mkpath(elsewhere.filePath("checks")));
        // A folder holding a checksum file alone, which the rows below expect not to count as a
        // backup.
        QVERIFY(WriteAll(elsewhere.filePath("checks/check.txt"), "1234"));
        QVERIFY(QFile::link(UserFolder(), elsewhere.filePath("users")));
        QVERIFY(QDir().mkpath(UserFolder() + "/sub"));
        QVERIFY(QFile::link(UserFolder() + "/sub", elsewhere.filePath("sub")));
        // The link's target does not exist yet, so resolving the path must still place it in the
        // user folder.
        QVERIFY(QFile::link(UserFolder() + "/tomorrow.txt", elsewhere.filePath("dangling")));
        // The link points at the audit file named for today's date in yyMMdd form.
        const QString audit =
            ".VorixManagerAudit-" + QDate::currentDate().toString("yyMMdd") + ".txt";
        QVERIFY(QFile::link(UserFolder() + "/" + audit, elsewhere.filePath("audit.txt")));
    }
    void cleanupTestCase() { RemoveUserFolder(); }

    void holdingFolder_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("holder"); // -1: none
        QTest::newRow("the user file") << int(Users) << "/.ua.bin" << int(Users);
        QTest::newRow("a new file in the user folder") << int(Users) << "/x.vxl" << int(Users);
        QTest::newRow("a folder not made yet in the user folder")
            << int(Users) << "/new/deeper/x.txt" << int(Users);
        // An empty path tests the folder itself, not only what lies under it.
        QTest::newRow("the user folder itself") << int(Users) << "" << int(Users);
        QTest::newRow("back up through ..")
            << int(Home) << "/out/../.VorixManagerUA/x.csv" << int(Users);
        QTest::newRow("through a link to the user folder")
            << int(Elsewhere) << "/users/x.pdf" << int(Users);
        QTest::newRow("a link to today's audit file")
            << int(Elsewhere) << "/audit.txt" << int(Users);
        // After a link, .. must step up from the link's target. For example,
        // elsewhere/sub/../x.vxl is UserFolder/sub/../x.vxl, that is UserFolder/x.vxl, whereas
        // cleaning the text alone would give elsewhere/x.vxl and no holder.
        QTest::newRow("a link to a sub-folder of the user folder, then ..")
            << int(Elsewhere) << "/sub/../x.vxl" << int(Users);
        QTest::newRow("a new folder after a link to the user folder's sub-folder, then ..")
            << int(Elsewhere) << "/sub/new/../../x.vxl" << int(Users);
        QTest::newRow("a link to a file the user folder will hold")
            << int(Elsewhere) << "/dangling" << int(Users);
        // Holder -1 means no protected folder holds the path, so Holding is empty and there is no
        // refusal.
        QTest::newRow("a folder named alike") << int(Home) << "/.VorixManagerUA2/x.txt" << -1;
        QTest::newRow("the settings store")
            << int(Settings) << "/Talverin Manager.conf" << int(Settings);
        QTest::newRow("the instance lock")
            << int(Settings) << "/Talverin Manager.lock" << int(Settings);
        QTest::newRow("a file in a backup") << int(Backup) << "/Quarterly.csv" << int(Backup);
        QTest::newRow("a backup as the folder to save into") << int(Backup) << "" << int(Backup);
        QTest::newRow("a folder with a checksum file alone")
            << int(Elsewhere) << "/checks/x.txt" << -1;
        QTest::newRow("the home folder") << int(Home) << "/out/x.txt" << -1;
    }
    void holdingFolder()
    {
        QFETCH(int, base);
        QFETCH(QString, path);
        QFETCH(int, holder);
        const QString held = ProgramFolders::Holding(BaseFolder(base) + path, UserFolder());
        const QString expected = holder < 0 ? QString() : BaseFolder(holder);
        // Both sides are cleaned, so a trailing separator or dot on either does not decide the
        // comparison.
        QCOMPARE(QDir::cleanPath(held), QDir::cleanPath(expected));
        const QString refusal =
            ProgramFolders::Refusal(BaseFolder(base) + path, UserFolder()).Shown();
        QCOMPARE(refusal.isEmpty(), holder < 0);
        if (holder >= 0)
            QVERIFY2(refusal.startsWith(QDir::toNativeSeparators(held) + " "), qPrintable(refusal));
    }

    // A backup goes into an empty folder, or refreshes an earlier one: a folder that holds other
    // files (the output folder, say) would refuse every later save once it held a backup.
    void backupDestination_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("refused");
        QTest::newRow("an empty folder") << int(Elsewhere) << "/empty" << false;
        QTest::newRow("an earlier backup") << int(Backup) << "" << false;
        QTest::newRow("a folder of saved files") << int(Elsewhere) << "/saved" << true;
        QTest::newRow("the output folder") << int(Home) << "/out" << true;
        QTest::newRow("the user folder") << int(Users) << "" << true;
        // The link's own path holds nothing, but it resolves to the user folder, so BackupRefusal
        // must see through it.
        QTest::newRow("the user folder through a link") << int(Elsewhere) << "/users" << true;
    }
    void backupDestination()
    {
        QFETCH(int, base);
        QFETCH(QString, path);
        QFETCH(bool, refused);
        const QString destination = BaseFolder(base) + path;
        const QString refusal = ProgramFolders::BackupRefusal(destination, UserFolder()).Shown();
        QCOMPARE(refusal.isEmpty(), !refused);
        if (refused)
            QVERIFY2(refusal.contains(QDir::toNativeSeparators(destination)) ||
                         refusal.contains(QDir::toNativeSeparators(UserFolder())),
                     qPrintable(refusal));
    }

    // The user folder mounted a second time elsewhere is the same folder; mounting needs the
    // right to, which a test run may not have.
    void bindMountOfTheUserFolderIsRefused()
    {
        const QString mounted = elsewhere.filePath("mounted");
        QVERIFY(QDir().mkpath(mounted));
        QProcess mount;
        mount.start("mount", {"--bind", UserFolder(), mounted});
        // Without permission to mount, the test is skipped rather than failed.
        if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit ||
            mount.exitCode() != 0)
            QSKIP("no bind mount permitted here");
        const QString held = ProgramFolders::Holding(mounted + "/sub/x.vxl", UserFolder());
        const QString heldItself = ProgramFolders::Holding(mounted, UserFolder());
        // Unmounting comes before the comparisons, because a failed QCOMPARE returns at once and
        // would leave the mount in place.
        QCOMPARE(QProcess::execute("umount", {mounted}), 0);
        QCOMPARE(held, UserFolder());
        QCOMPARE(heldItself, UserFolder());
    }
};

TALVERIN_TEST(ProgramFoldersTest)
#include "ProgramFoldersTest.moc"
