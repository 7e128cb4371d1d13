/*
 * Checks ProgramFolders::Holding and Refusal against a table of paths, each a base folder plus a
 * suffix, with the folder expected to hold it, or -1 for none. initTestCase builds what the table
 * reaches: a user folder with today's audit file, a settings store, a backup, a folder named like
 * the user folder, a lone checksum file and two links into the user folder. BaseFolder maps a Base
 * to its folder, so one mapping gives both the path tried and the holder expected.
 */
#include "common/UserFiles.h"

#include "common/TestRegistry.h"

#include "app/ProgramFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where a path of the table starts.
enum Base
{
    Users,    // the user folder
    Home,     // the home folder
    Settings, // the settings store's folder
    Backup,   // a backup of the user folder
    // Elsewhere, and any value past it, maps to the temporary folder itself.
    Elsewhere,
};

} // namespace

// The folders of the program's own files, which no save or export may write into, whatever
// way the path takes to them.
class ProgramFoldersTest : public QObject
{
    Q_OBJECT

    QTemporaryDir elsewhere;

    // The backup, the checksum folder and both links live under the temporary folder, outside the
    // home folder.
    QString BaseFolder(int base) const
    {
        switch (base) {
        case Users:
            return UserFolder();
        case Home:
            return QDir::homePath();
        case Settings:
            return qEnvironmentVariable("XDG_CONFIG_HOME") + "/Talverin";
        case Backup:
            return elsewhere.filePath("backup");
        default:
            return elsewhere.path();
        }
    }

private slots:
    void initTestCase()
    {
        RemoveUserFolder();
        StartedUserStore users;
        // Makes today's audit file, which the link made below points at.
        QVERIFY(users.AddAudit("today"));
        QVERIFY(QDir().mkpath(BaseFolder(Settings)));
        QVERIFY(WriteAll(BaseFolder(Settings) + "/Talverin Manager.conf", "[Settings]\n"));
        QVERIFY(QDir().mkpath(BaseFolder(Backup)));
        QVERIFY(users.Backup(BaseFolder(Backup)));
        QVERIFY(QDir().mkpath(QDir::homePath() + "/out"));
        // Shares its name's start with the user folder; the table expects no holder for it.
        QVERIFY(QDir().mkpath(QDir::homePath() + "/.VorixManagerUA2"));
        QVERIFY(QDir().mkpath(elsewhere.filePath("checks")));
        // A checksum file alone: the table expects this folder not to count as a backup.
        QVERIFY(WriteAll(elsewhere.filePath("checks/check.txt"), "1234"));
        QVERIFY(QFile::link(UserFolder(), elsewhere.filePath("users")));
        const QString audit =
            ".VorixManagerAudit-" + QDate::currentDate().toString("yyMMdd") + ".txt";
        // The audit file is named by today's date as yyMMdd.
        QVERIFY(QFile::link(UserFolder() + "/" + audit, elsewhere.filePath("audit.txt")));
    }
    void cleanupTestCase() { RemoveUserFolder(); }

    void holdingFolder_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("path");
        // -1 means no program folder holds the path: Holding returns empty and Refusal is empty
        // too.
        QTest::addColumn<int>("holder"); // -1: none
        QTest::newRow("the user file") << int(Users) << "/.ua.bin" << int(Users);
        QTest::newRow("a new file in the user folder") << int(Users) << "/x.vxl" << int(Users);
        QTest::newRow("a folder not made yet in the user folder")
            << int(Users) << "/new/deeper/x.txt" << int(Users);
        // An empty suffix tries the base folder itself.
        QTest::newRow("the user folder itself") << int(Users) << "" << int(Users);
        QTest::newRow("back up through ..")
            << int(Home) << "/out/../.VorixManagerUA/x.csv" << int(Users);
        QTest::newRow("through a link to the user folder")
            << int(Elsewhere) << "/users/x.pdf" << int(Users);
        QTest::newRow("a link to today's audit file")
            << int(Elsewhere) << "/audit.txt" << int(Users);
        QTest::newRow("a folder named alike") << int(Home) << "/.VorixManagerUA2/x.txt" << -1;
        QTest::newRow("the settings store")
            << int(Settings) << "/Talverin Manager.conf" << int(Settings);
        // The lock file is never made here, so this row tries a file not yet on disk in the
        // settings folder.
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
        // Both sides go through cleanPath, so a trailing separator or a "." step does not count as
        // a difference.
        QCOMPARE(QDir::cleanPath(held), QDir::cleanPath(expected));
        const QString refusal = ProgramFolders::Refusal(BaseFolder(base) + path, UserFolder());
        // A refusal is given exactly when some folder holds the path, and it starts with that
        // folder in native separators followed by a space.
        QCOMPARE(refusal.isEmpty(), holder < 0);
        if (holder >= 0)
            QVERIFY2(refusal.startsWith(QDir::toNativeSeparators(held) + " "), qPrintable(refusal));
    }
};

// Registers the class with the runner, so "-only ProgramFoldersTest" runs it alone.
TALVERIN_TEST(ProgramFoldersTest)
#include "ProgramFoldersTest.moc"
