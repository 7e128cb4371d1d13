#include "ProductionLine.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"
#include "useradmin/UserAdminSupport.h"

// A logout never cuts the chain of the logger in hand: it waits for the chain's log row, then
// happens, and the audit trail says why it came late.
class LogoutDuringProductionTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void init() { RemoveUserFolder(); }

    void automaticLogoutWaitsForTheLogRow()
    {
        Line line(server, 18);
        CUserAdmin *admin =
            TurnOnUserAdmin(*line.window, {MakeUser("maker", UserRecord::Configure, "Maker12")}, 0);
        line.window->RefreshUi();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "maker", "Maker12");

        line.Plug();
        QVERIFY(line.RunTo(910));
        admin->logoutCountdown = 1;
        line.Unplug();
        QVERIFY(admin->logoutRequest);
        QVERIFY(line.RunTo(920));
        QCOMPARE(answerer.Pending(), 1);
        line.PlugAgain();
        QVERIFY(line.RunTo(0));
        line.Tick();
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(admin->currentUser, 0);
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).value(12), QString("YES"));
        const QString trail = admin->ReadAuditTrail(QDate::currentDate());
        const QString postponed = "\nAuto Logout postponed until the end of the production\n";
        QCOMPARE(trail.count(postponed), 1);
        QVERIFY2(trail.indexOf("\nAuto Logout\n") > trail.indexOf(postponed), qPrintable(trail));
        QVERIFY(!admin->logoutRequest);
    }
};

TALVERIN_TEST(LogoutDuringProductionTest)
#include "LogoutDuringProductionTest.moc"
