#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "common/Entries.h"
#include "common/TestRegistry.h"

#include "platform/SettingsStore.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Entries;

namespace {

const char *const kKeptOnAudit = "Settings store damaged or missing: user administration kept on, "
                                 "as the user folder holds users";

// A store this program wrote, with the user administration's line as given (none when empty).
QByteArray StoreWithUserAdministration(const QString &homePath, const QByteArray &line)
{
    return "[Settings]\nappVersion=1.20.10\nHomePath=" + homePath.toUtf8() +
           "\nserverUrl=http://127.0.0.1:9\nflagAutoUpgradeDisable=true\n" +
           (line.isEmpty() ? QByteArray() : line + "\n");
}

// Puts state at the store's name: an entry that is no store, bytes of no store, or a store.
bool PlaceStoreState(const QString &state, const QString &homePath, const QString &elsewhere)
{
    const QString path = SettingsStore::FileName();
    if (!RemoveAt(path) || !RemoveAt(path + ".damaged"))
        return false;
    const QByteArray on = StoreWithUserAdministration(homePath, "modeUAEnable=1");
    if (state == "a directory")
        return PlaceDirectory(path);
    if (state == "a FIFO")
        return PlaceFifo(path);
    if (state == "random bytes") {
        QByteArray bytes(4096, '\0');
        QRandomGenerator seeded(71);
        for (char &byte : bytes)
            byte = char(seeded.bounded(256));
        return PlaceFile(path, bytes);
    }
    if (state == "an oversized store")
        return PlaceFile(path, on + ';' + QByteArray(1 << 20, 'x') + '\n');
    if (state == "a link to a store")
        return PlaceFile(elsewhere + "/store.conf", on) &&
               PlaceLink(elsewhere + "/store.conf", path);
    if (state == "no store")
        return true;
    if (state.startsWith("modeUAEnable"))
        return PlaceFile(path, StoreWithUserAdministration(homePath, state.toUtf8()));
    return PlaceFile(path, StoreWithUserAdministration(homePath, QByteArray()));
}

bool MainWindowShown()
{
    for (const QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<const MainWindow *>(widget) != nullptr && widget->isVisible())
            return true;
    }
    return false;
}

} // namespace

// Whether user administration is on is not lost with the settings store: a store that does not
// say it (set aside as damaged, missing, its modeUAEnable lost or out of its range) keeps it on
// while the user folder holds users, and the login comes first; the damage is told after the
// login and written to the audit trail. Only a store that says modeUAEnable=0 turns it off, and
// a user folder holding "admin" alone without a password (as every first start makes it) holds
// no users.
class DamagedStoreTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;
    QTemporaryDir elsewhere;

private slots:
    void init() { RemoveUserFolder(); }
    void cleanupTestCase()
    {
        RemoveUserFolder();
        QVERIFY(RemoveAt(SettingsStore::FileName() + ".damaged"));
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void loginComesFirstWhileUsersAreKept_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("users");
        QTest::addColumn<bool>("gate");
        for (const char *state :
             {"a directory", "a FIFO", "random bytes", "an oversized store", "a link to a store",
              "no store", "a store without modeUAEnable", "modeUAEnable=many", "modeUAEnable=2"})
            QTest::newRow(state) << QString(state) << true << true;
        QTest::newRow("modeUAEnable=0, users") << "modeUAEnable=0" << true << false;
        QTest::newRow("a directory, admin alone") << "a directory" << false << false;
        QTest::newRow("no store, admin alone") << "no store" << false << false;
    }
    void loginComesFirstWhileUsersAreKept()
    {
        QFETCH(QString, state);
        QFETCH(bool, users);
        QFETCH(bool, gate);
        if (users)
            StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                        MakeUser("ann", UserRecord::Viewer, "Secret1")});
        else
            StoreUsers({MakeUser("admin", UserRecord::Admin, QString(), "0")});
        QVERIFY(PlaceStoreState(state, home.path(), elsewhere.path()));

        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        bool hiddenAtLogin = false;
        QStringList toldBeforeLogin;
        answerer.Next<CUserAdminPass>([&](CUserAdminPass *dialog) {
            hiddenAtLogin = !MainWindowShown();
            toldBeforeLogin = answerer.texts;
            dialog->findChild<QLineEdit *>("m_lineEditUserName")->setText("ann");
            dialog->findChild<QLineEdit *>("m_lineEditPassword")->setText("Secret1");
            dialog->accept();
        });
        auto window = std::make_unique<MainWindow>();
        PartsOf(*window).mainApp->timer1Sec->stop();
        QCoreApplication::sendPostedEvents();

        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QCOMPARE(admin->enabled, gate);
        QCOMPARE(answerer.Pending(), gate ? 0 : 1);
        QCOMPARE(admin->IsLoggedIn(), gate);
        if (gate) {
            QVERIFY(hiddenAtLogin);
            QCOMPARE(toldBeforeLogin, QStringList());
            QCOMPARE(admin->GetUserName(), QString("ann"));
            QCOMPARE(TestSupport::StoredSetting("modeUAEnable").toInt(), 1);
        }
        QCOMPARE(AuditTexts(admin).contains(kKeptOnAudit), gate);
        QCOMPARE(answerer.texts.filter("user administration stays on").size(), gate ? 1 : 0);
    }
};

TALVERIN_TEST(DamagedStoreTest)
#include "DamagedStoreTest.moc"
