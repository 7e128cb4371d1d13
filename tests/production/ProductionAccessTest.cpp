/*
 * Checks that, with user administration on, a production run and its template buttons depend on
 * the current user holding the configure right. Each row of the first test chooses when a viewer
 * takes over from the maker: never, after the button click but before the logger is plugged, or
 * once the logger is in the chain. The test then checks the dialog texts, the untouched volume,
 * the disabled button, production switched off and the number of error rows. The second test runs
 * a whole chain as a configure-and-download user and reads the audit trail for the logger it
 * produced.
 */
#include "ProductionLine.h"
#include "common/DialogAnswerer.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "useradmin/UserAdminSupport.h"

#include <QPushButton>

using namespace ProductionOption;

namespace {

// Expected both as the single dialog text and as the ending of column 11 in the error row whenever
// the viewer takes over.
const char *const kStopped = "Production stopped: the user has no right to configure loggers.";

// When a user without the configure right takes over from one with it.
enum Handover
{
    Never,
    BeforeTheLogger,
    DuringTheRun,
};

} // namespace

// With user administration on, only a user with the configure right selects a template button
// and runs a production; a logger plugged for anybody else keeps its volume as it was.
class ProductionAccessTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    // Switches the current user and refreshes the window, so the enabled state of every button
    // follows that user's rights; each handover in these tests goes through here.
    static void LogIn(Line &line, int user)
    {
        line.app->userStore->SetCurrentUser(user);
        line.window->RefreshUi();
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void viewerNeverConfiguresALogger_data()
    {
        QTest::addColumn<int>("handover");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<int>("rows");
        QTest::newRow("viewer selects the button") << int(Never) << QStringList() << 0;
        QTest::newRow("viewer before the logger")
            << int(BeforeTheLogger) << QStringList{kStopped} << 0;
        QTest::newRow("viewer during the run") << int(DuringTheRun) << QStringList{kStopped} << 1;
    }
    void viewerNeverConfiguresALogger()
    {
        QFETCH(int, handover);
        QFETCH(QStringList, boxes);
        QFETCH(int, rows);
        Line line(server, 17);
        SettingsRecord &settings = line.app->settings;
        // Index 4 is the fifth template button, which is why the click goes to
        // m_pushButtonTemplate_5 and a successful click leaves currentTemplateButton at 4.
        settings.templateButtons[4] = {1, "Cold room", QString(), settings.prodTemplate};
        // All production option bits start cleared, so StressTestEnable found off at the end holds
        // whatever the button click did.
        settings.prodStatus = 0;
        TurnOnUserAdmin(*line.window,
                        {MakeUser("viewer", UserRecord::Viewer, QString()),
                         MakeUser("maker", UserRecord::Configure, QString(), "8")},
                        -1);
        // Indexes into the user list just passed to TurnOnUserAdmin: the viewer comes first and
        // the maker second.
        const int viewer = 0;
        const int maker = 1;
        Ui_MainWindow *ui = line.ui;
        ui->m_tabWidget->insertTab(0, TemplatePageOf(ui), "Template");
        ui->m_tabWidget->setCurrentWidget(TemplatePageOf(ui));
        line.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(line.window.get()));
        // Only the Never row starts as the viewer; the other rows start as the maker, so the click
        // takes effect and the viewer takes over later.
        LogIn(line, handover == Never ? viewer : maker);
        DialogAnswerer answerer;
        // Every box is accepted at once, so the stop message ends up in answerer.texts instead of
        // blocking the ticks.
        answerer.PressAlways(QMessageBox::Ok);

        QPushButton *button = line.window->findChild<QPushButton *>("m_pushButtonTemplate_5");
        QTest::mouseClick(button, Qt::LeftButton);
        // The viewer's click selects nothing (-1); the maker's click selects index 4.
        QCOMPARE(line.app->currentTemplateButton, handover == Never ? -1 : 4);
        if (handover == BeforeTheLogger)
            LogIn(line, viewer);
        line.Plug();
        if (handover == DuringTheRun)
            LogIn(line, viewer);
        // Forty ticks give the chain time either to stop for the viewer or to finish before the
        // checks below.
        for (int tick = 0; tick < 40; ++tick)
            line.Tick();

        QCOMPARE(line.VolumeFiles(), line.plugged);
        QCOMPARE(answerer.texts.join("|"), boxes.join("|"));
        QVERIFY(!button->isEnabled());
        QCOMPARE(line.app->currentTemplateButton, -1);
        QVERIFY(!IsSet(settings.prodStatus, StressTestEnable));
        const QList<QStringList> logged = line.LogRows();
        // Zero rows when the viewer took over before the logger was in hand; one ERROR row naming
        // the logger's serial when the viewer took over during the run.
        QCOMPARE(logged.size(), rows);
        if (rows != 0) {
            QCOMPARE(logged.first().value(2), line.loggerSerial);
            QVERIFY(logged.first().value(11).endsWith(kStopped));
            QCOMPARE(logged.first().value(12), QString("ERROR"));
        }
    }

    // Each logger a logged-in user produces is in the audit trail, with its configuration.
    void producedLoggerIsAudited()
    {
        // Starting with no user folder leaves the audit trail empty, so the Production filter
        // below finds exactly one entry.
        RemoveUserFolder();
        Line line(server, 17);
        CUserAdmin *admin = TurnOnUserAdmin(
            *line.window,
            {MakeUser("maker", UserRecord::Configure | UserRecord::Download, QString())}, 0);
        line.window->RefreshUi();

        line.RunChain();

        const QStringList texts = AuditTexts(admin);
        // Exactly one Production entry, naming the line's logger; any number of Configure entries
        // is accepted as long as there is at least one.
        QCOMPARE(texts.filter("Production: "), QStringList{"Production: " + line.loggerSerial});
        QVERIFY(!texts.filter("Configure: ").isEmpty());
    }
};

TALVERIN_TEST(ProductionAccessTest)
#include "ProductionAccessTest.moc"
