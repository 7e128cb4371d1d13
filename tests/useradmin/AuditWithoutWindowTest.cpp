#include "UserAdminSupport.h"

#include "common/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>

// The user store writes every audit line, in the order asked, whether a window shows it or not.
class AuditWithoutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // User administration on, as a store says it where users log in.
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("modeUAEnable", 1);
    }
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    // A hub without a window, with a user logged in, cannot write the user file: the trail says
    // so, the warning is still shown, and the hub's end writes the logout after it.
    void hubWithoutWindowKeepsItsAuditLines()
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        QString folderInPlaceOfFile;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        {
            CUserAdmin users(nullptr);
            CMainApp app(nullptr, &users);
            app.timer1Sec->stop();
            CUserAdmin *admin = &users;
            admin->SetCurrentUser(0);
            QVERIFY(admin->AddAudit("Before the failed save"));
            folderInPlaceOfFile = admin->uaFile;
            QVERIFY(QFile::remove(folderInPlaceOfFile));
            QVERIFY(QDir().mkdir(folderInPlaceOfFile));
            QVERIFY(!admin->SaveUserFile());
            QTRY_COMPARE(answerer.texts.size(), 1);
        }
        UserStore store;
        QCOMPARE(AuditTexts(&store),
                 (QStringList{"Before the failed save",
                              "Not saved: the user file cannot be written and keeps its "
                              "earlier content",
                              "Logout"}));
        QVERIFY(QDir().rmdir(folderInPlaceOfFile));
    }

    // A line that cannot be written is told to whoever listens, with or without a window.
    void unwrittenLineIsTold()
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        StartedUserStore store;
        int told = 0;
        store.auditFailed = [&told] { ++told; };
        QVERIFY(store.AddAudit("Written"));
        QCOMPARE(told, 0);
        store.uaDir = store.uaFile; // a file: no audit day can be made inside it
        QVERIFY(!store.AddAudit("Not written"));
        QCOMPARE(told, 1);
    }
};

TALVERIN_TEST(AuditWithoutWindowTest)
#include "AuditWithoutWindowTest.moc"
