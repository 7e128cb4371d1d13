#include "UserAdminSupport.h"

#include "common/TestRegistry.h"

#include "platform/InstanceLock.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Close at the login gate ends the program at once, and the lock of one running program goes
// with it, as when the window is closed: the next start finds no lock file. (The file stayed.)
class LoginCloseTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    // How long the probe may take to start, build its window and end.
    static constexpr int kProbeMilliseconds = 120000;

private slots:
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }
    void init() { RemoveUserFolder(); }
    // A failed row leaves the lock file: the next row starts without it.
    void cleanup() { QFile::remove(InstanceLock::Path()); }

    void closeAtTheGateRemovesTheLockFile_data()
    {
        QTest::addColumn<bool>("damagedUserFile");
        QTest::newRow("the login box closed") << false;
        QTest::newRow("the box of a user file that cannot be read closed") << true;
    }
    void closeAtTheGateRemovesTheLockFile()
    {
        QFETCH(bool, damagedUserFile);
        if (damagedUserFile)
            QVERIFY(PlaceUserFile("no user file"));
        else
            StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        QProcess probe;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":detect_leaks=0");
        probe.setProcessEnvironment(environment);
        probe.start(TALVERIN_LOGIN_CLOSE_PROBE, QStringList());
        QVERIFY(probe.waitForFinished(kProbeMilliseconds));

        QCOMPARE(probe.exitStatus(), QProcess::NormalExit);
        QVERIFY2(probe.exitCode() == 0, probe.readAllStandardError().constData());
        QVERIFY(!QFile::exists(InstanceLock::Path()));
        InstanceLock next;
        QVERIFY(next.TryLock());
    }
};

TALVERIN_TEST(LoginCloseTest)
#include "LoginCloseTest.moc"
