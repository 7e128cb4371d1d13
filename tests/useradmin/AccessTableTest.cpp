#include "UserAdminSupport.h"

#include "app/ServerTestSupport.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "dialogs/CFirmware.h"
#include "dialogs/CLcdMenu.h"
#include "dialogs/CSettings.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "production/CProduction.h"
#include "production/ProductionOptions.h"
#include "ui_MainWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>

namespace {

enum State
{
    Off,
    Nobody,
    Viewer,
    Operator,
    Administrator,
};

const char *const kStateNames[] = {"user administration off", "nobody logged in", "viewer",
                                   "operator", "administrator"};

// The users: name, password and access flags as the user file keeps them.
struct Account
{
    const char *name;
    const char *password;
    quint16 levels;
};
const Account kAdministrator{"admin", "Admin12", 0x0001};
const Account kOperator{"olga", "Operate1", 0x0004 | 0x0008};
const Account kViewer{"vera", "Viewer12", 0x0002};

const char *const kSerial = "AC000001";
const char *const kOthersLine = "Message: cold room 4 door left open";

// The plugged logger: a TakLcdMu of firmware 1.24 (offset 2 major, 3 minor) offering its
// calibration from the cloud (8100 at offset 78), ready to configure (a battery level of 2 at
// offset 8, any number of trips at offset 6, a start delay at offset 288).
QByteArray PluggedLogger()
{
    VxlBuilder file = LoggerFileBuilder(18, kSerial);
    file.U8(3, 0x18).U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300).U16(78, 8100);
    return OnVolume(file.Bytes());
}

QByteArray CalibrationFile()
{
    return "[Settings]\r\nsensorId=AC-1\r\ncalDate=02/03/2026\r\ncalDue=02/03/2027\r\n"
           "calNbPoint=3\r\ncalCoeff0=0.5\r\ncalCoeff1=1.25\r\ncalCoeff2=-0.75\r\n";
}

// The window of one state with the logger plugged and read, the poll driven by hand.
struct Desk
{
    Desk(TestHttpServer &server, State state) : state(state)
    {
        RemoveUserFolder();
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("serverUrl", server.BaseUrl());
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
        TestSupport::StoreSetting("HomePath", home.path());
        TestSupport::StoreSetting("automtion", 0);
        TestSupport::StoreSetting("modeTemplateEnable", 1);
        TestSupport::StoreSetting("modeUAEnable", state == Off ? 0 : 1);
        StoreUsers({Stored(kAdministrator, "0"), Stored(kOperator, "1"), Stored(kViewer, "2")});
        CUserAdmin(nullptr).AddAudit(kOthersLine);
        DialogAnswerer login;
        if (state != Off) {
            const Account &account = state == Viewer     ? kViewer
                                     : state == Operator ? kOperator
                                                         : kAdministrator;
            AnswerLogin(login, account.name, account.password);
        }
        window = std::make_unique<MainWindow>();
        app = window->mainApp;
        ui = window->Form();
        app->timer1Sec->stop();
        window->production->timer->stop();
        window->show();
        volumes.Plug("TakLcdMu", "LOG.VXL", PluggedLogger());
        QDir().mkpath(volumes.Root("TakLcdMu") + "SYSTEM");
        server.targets.clear();
    }

    static UserRecord Stored(const Account &account, const QString &employee)
    {
        return MakeUser(account.name, account.levels, account.password, employee);
    }

    // The poll finds the logger and the window shows it; nobody is logged in from then on as
    // after a logout, which leaves the window as the last user had it.
    void Ready()
    {
        app->Timer1Sec();
        window->Timer();
        QCOMPARE(app->loggers.size(), 1);
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(false);
        imageRead = Image();
        volumeRead = FilesIn(volumes.Root("TakLcdMu"));
        if (state == Nobody)
            app->userAdmin->SetCurrentUser(-1);
    }

    QByteArray &Image() { return app->loggers[0].takLcdMu->image; }
    void Show(QWidget *tab)
    {
        if (ui->m_tabWidget->indexOf(tab) < 0)
            ui->m_tabWidget->addTab(tab, tab->objectName());
        ui->m_tabWidget->setCurrentWidget(tab);
    }
    State state;
    bool dialogOpened = false;
    QByteArray imageRead;
    QMap<QString, QByteArray> volumeRead;
    QTemporaryDir home;
    QTemporaryDir files;
    FakeVolumes volumes;
    std::unique_ptr<MainWindow> window;
    CMainApp *app = nullptr;
    Ui_MainWindow *ui = nullptr;
};

// One route of the table: how a user takes it and what it leaves when it is taken.
struct Route
{
    // Whether the window offers the route (its action or button enabled).
    std::function<bool(Desk &)> offered;
    // Fixtures before the logger is read, and the answers of the dialogs an allowed route opens.
    std::function<void(Desk &, DialogAnswerer &)> prepare;
    // The steps that bring the route's widget up, and taking it.
    std::function<void(Desk &)> reach;
    std::function<void(Desk &)> take;
    std::function<bool(Desk &)> took;
    // The beginning of the audit line a taken route writes for a logged-in user.
    QString audit;
    // Where the refusal of a route reached anyway is told: a message box, or this view.
    std::function<QString(Desk &)> refusalView = nullptr;
};

std::function<bool(Desk &)> ActionOffered(const char *name)
{
    return [name](Desk &desk) { return desk.window->findChild<QAction *>(name)->isEnabled(); };
}

std::function<bool(Desk &)> ButtonOffered(const char *name)
{
    return
        [name](Desk &desk) { return desk.window->findChild<QAbstractButton *>(name)->isEnabled(); };
}

// Chooses the action as a user would: a disabled entry cannot be chosen.
void Trigger(Desk &desk, const char *name)
{
    QAction *action = desk.window->findChild<QAction *>(name);
    if (action->isEnabled())
        action->trigger();
}

bool VolumeChanged(Desk &desk)
{
    return FilesIn(desk.volumes.Root("TakLcdMu")) != desk.volumeRead;
}

const QMap<QString, Route> &Routes(TestHttpServer &server)
{
    const auto nothing = [](Desk &, DialogAnswerer &) {};
    const auto none = [](Desk &) {};
    static const QMap<QString, Route> routes = {
        {"Logger > Program Logger",
         {ActionOffered("m_actionProgramLogger"), nothing, none,
          [](Desk &desk) { Trigger(desk, "m_actionProgramLogger"); }, VolumeChanged,
          "Configure: "}},
        {"Configure button",
         {ButtonOffered("m_pushButtonConfigureLogger"), nothing,
          [](Desk &desk) { desk.Show(desk.ui->m_configure); },
          [](Desk &desk) { Click(desk.ui->m_pushButtonConfigureLogger); }, VolumeChanged,
          "Configure: "}},
        {"Logger > Load Template",
         {ActionOffered("m_actionLoadTemplate"),
          [](Desk &desk, DialogAnswerer &answers) {
              VxlBuilder file = LoggerFileBuilder(18, "LM000000");
              file.Text(198, "Cold room");
              const QString path = desk.files.filePath("cold.vxl");
              QVERIFY(file.WriteTo(path));
              answers.ChooseFile(path);
          },
          none, [](Desk &desk) { Trigger(desk, "m_actionLoadTemplate"); },
          [](Desk &desk) { return desk.Image().contains("Cold room"); }, QString()}},
        {"Template button",
         {ButtonOffered("m_pushButtonTemplate_5"),
          [](Desk &desk, DialogAnswerer &) {
              const QString path = desk.files.filePath("button.vxl");
              QVERIFY(LoggerFileBuilder(18, "LM000000").WriteTo(path));
              desk.app->settings.templateButtons[4] = {1, "Cold room", QString(), path};
              desk.window->UpdateTemplateButtons(-1);
          },
          [](Desk &desk) { desk.Show(desk.ui->m_tabTemplate); },
          [](Desk &desk) {
              Click(desk.window->findChild<QPushButton *>("m_pushButtonTemplate_5"));
          },
          [](Desk &desk) { return desk.app->currentTemplateButton == 4; }, QString()}},
        {"Logger > Firmware",
         {ActionOffered("m_actionFirmware"),
          [](Desk &desk, DialogAnswerer &answers) {
              const QString path = desk.files.filePath("firmware.hex");
              QVERIFY(WriteAll(path, FirmwareHex(18, {1, 0x19, 'a'})));
              answers.Next<CFirmware>([path](CFirmware *dialog) {
                  dialog->timer->stop();
                  dialog->SetFirmwareFile(path);
                  QTest::mouseClick(dialog->findChild<QPushButton *>("m_pushButtonUpgrade"),
                                    Qt::LeftButton);
                  dialog->reject();
              });
          },
          none, [](Desk &desk) { Trigger(desk, "m_actionFirmware"); },
          [](Desk &desk) { return QFile::exists(desk.home.filePath(QString(kSerial) + ".vxl")); },
          "Firmware upgrade: " + QString(kSerial) + " firmware.hex"}},
        {"Reassessment > Save and Update Data",
         {ButtonOffered("m_pushButtonReassessmentUpdateData"), nothing,
          [](Desk &desk) {
              desk.Show(desk.ui->m_graph);
              Trigger(desk, "m_actionReassessment");
          },
          [](Desk &desk) { Click(desk.ui->m_pushButtonReassessmentUpdateData); },
          [](Desk &desk) {
              return !QDir(desk.home.path())
                          .entryList({QString(kSerial) + "_*.vxl"}, QDir::Files)
                          .isEmpty();
          },
          "Save file: "}},
        {"Logger > Get Calibration from Cloud",
         {ActionOffered("m_actionGetCalibrationFromCloud"),
          [&server](Desk &, DialogAnswerer &) {
              server.Serve("/bramo/calCert/" + QString(kSerial) + ".ini", CalibrationFile());
          },
          none,
          [](Desk &desk) {
              Trigger(desk, "m_actionGetCalibrationFromCloud");
              QVERIFY(QTest::qWaitFor([&desk] { return !HasRequestInFlight(*desk.app); }, 10000));
          },
          [&server](Desk &) { return !server.targets.isEmpty(); }, QString()}},
        {"Logger > Open Calibration File",
         {ActionOffered("m_actionOpenCalibrationFile"),
          [](Desk &desk, DialogAnswerer &answers) {
              const QString path = desk.files.filePath("AC-1.ini");
              QVERIFY(WriteAll(path, CalibrationFile()));
              answers.ChooseFile(path);
          },
          none, [](Desk &desk) { Trigger(desk, "m_actionOpenCalibrationFile"); },
          [](Desk &desk) { return desk.Image() != desk.imageRead; }, QString()}},
        {"Calibration > Get",
         {ButtonOffered("m_pushButtonCalMatch"),
          [&server](Desk &, DialogAnswerer &) {
              server.Serve("/bramo/calCert/" + QString(kSerial) + ".ini", CalibrationFile());
          },
          [](Desk &desk) { desk.Show(desk.ui->m_tabCalibration); },
          [](Desk &desk) {
              Click(desk.ui->m_pushButtonCalMatch);
              QVERIFY(QTest::qWaitFor([&desk] { return !HasRequestInFlight(*desk.app); }, 10000));
          },
          [&server](Desk &) { return !server.targets.isEmpty(); }, QString()}},
        {"Calibration > Set",
         {ButtonOffered("m_pushButtonCalSet"),
          [](Desk &desk, DialogAnswerer &) {
              CalibrationRecord &cal = desk.app->settings.cal;
              cal.calNbPoint = 3;
              cal.calCoeff[0] = 0.5;
              cal.calCoeff[1] = 1.25;
              cal.calCoeff[2] = -0.75;
          },
          [](Desk &desk) { desk.Show(desk.ui->m_tabCalibration); },
          [](Desk &desk) { Click(desk.ui->m_pushButtonCalSet); },
          [](Desk &desk) { return desk.Image() != desk.imageRead; }, QString()}},
        {"Debug > Sync Time",
         {ButtonOffered("m_pushButtonDebugSyncTime"), nothing,
          [](Desk &desk) { desk.Show(desk.ui->m_tabDebug); },
          [](Desk &desk) { Click(desk.ui->m_pushButtonDebugSyncTime); }, VolumeChanged,
          "Set clock: " + QString(kSerial)}},
        {"Debug > Save PDF",
         {ButtonOffered("m_pushButtonDebugSavePDF"),
          [](Desk &desk, DialogAnswerer &) {
              QVERIFY(WriteAll(desk.home.filePath("abcd.pdf"), "%PDF-1.4\n%%EOF\n"));
          },
          [](Desk &desk) { desk.Show(desk.ui->m_tabDebug); },
          [](Desk &desk) { Click(desk.ui->m_pushButtonDebugSavePDF); }, VolumeChanged,
          "Logger PDF: " + QString(kSerial)}},
        {"LCD Menu button",
         {ButtonOffered("m_pushButtonConfLcdMenu"),
          [](Desk &, DialogAnswerer &answers) {
              answers.Next<CLcdMenu>([](CLcdMenu *dialog) {
                  dialog->findChild<QCheckBox *>("m_checkBoxLcdMenuBattery")->click();
                  dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
              });
          },
          [](Desk &desk) { desk.Show(desk.ui->m_configure); },
          [](Desk &desk) { Click(desk.ui->m_pushButtonConfLcdMenu); },
          [](Desk &desk) { return desk.Image() != desk.imageRead; }, QString()}},
        {"Production switch",
         {ButtonOffered("m_checkBoxProdStressTestEnable"), nothing,
          [](Desk &desk) { desk.Show(desk.ui->m_tabProduction); },
          [](Desk &desk) { Click(desk.ui->m_checkBoxProdStressTestEnable); },
          [](Desk &desk) {
              return ProductionOption::IsSet(desk.app->settings.prodStatus,
                                             ProductionOption::StressTestEnable);
          },
          QString()}},
        {"Users > audit trail of the day",
         {[](Desk &desk) { return desk.ui->m_dateEditUserAdminDate->isEnabled(); }, nothing,
          [](Desk &desk) { desk.Show(desk.ui->m_tabUserAdmin); },
          [](Desk &desk) {
              // The day before, and back to today.
              QDateEdit *date = desk.ui->m_dateEditUserAdminDate;
              date->setFocus();
              QTest::keyClick(date, Qt::Key_Down);
              QTest::keyClick(date, Qt::Key_Up);
          },
          [](Desk &desk) {
              return desk.ui->m_plainTextEditUserAdminAudit->toPlainText().contains(kOthersLine);
          },
          QString(),
          [](Desk &desk) { return desk.ui->m_plainTextEditUserAdminAudit->toPlainText(); }}},
        {"Users > New",
         {ButtonOffered("m_pushButtonUserAdminNew"), nothing,
          [](Desk &desk) { desk.Show(desk.ui->m_tabUserAdmin); },
          [](Desk &desk) { Click(desk.ui->m_pushButtonUserAdminNew); },
          [](Desk &desk) { return desk.app->userAdmin->users.size() == 4; }, "Add new user"}},
        {"File > Preferences",
         {ActionOffered("m_actionPreferences"),
          [](Desk &desk, DialogAnswerer &answers) {
              answers.Next<CSettings>([&desk](CSettings *dialog) {
                  desk.dialogOpened = true;
                  dialog->reject();
              });
          },
          none, [](Desk &desk) { Trigger(desk, "m_actionPreferences"); },
          [](Desk &desk) { return desk.dialogOpened; }, QString()}},
    };
    return routes;
}

} // namespace

// The one access table, walked through the window's own actions and buttons: every route that
// writes to a logger, a file or the user store, or reads the audit trail, in every state of the
// user administration. A route that is refused is not offered, and a route reached anyway (the
// window left as the last user had it, as after a logout) is refused with a message and leaves
// nothing.
class AccessTableTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    void everyRouteInEveryState_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("allowed");
        // Columns: off, nobody, viewer, operator (download and configure), administrator.
        const QList<std::pair<QString, QList<bool>>> table = {
            {"Logger > Program Logger", {true, false, false, true, true}},
            {"Configure button", {true, false, false, true, true}},
            {"Logger > Load Template", {true, false, false, true, true}},
            {"Template button", {true, false, false, true, true}},
            {"Logger > Firmware", {true, false, false, true, true}},
            {"Reassessment > Save and Update Data", {true, false, true, true, true}},
            {"Logger > Get Calibration from Cloud", {true, false, false, true, true}},
            {"Logger > Open Calibration File", {true, false, false, true, true}},
            {"Calibration > Get", {true, false, false, true, true}},
            {"Calibration > Set", {true, false, false, true, true}},
            {"Debug > Sync Time", {true, false, false, true, true}},
            {"Debug > Save PDF", {true, false, false, true, true}},
            {"LCD Menu button", {true, false, false, true, true}},
            {"Production switch", {true, false, false, true, true}},
            {"Users > audit trail of the day", {true, false, false, false, true}},
            {"Users > New", {true, false, false, false, true}},
            {"File > Preferences", {true, false, false, false, true}},
        };
        for (const auto &row : table)
            for (int state = Off; state <= Administrator; ++state) {
                // Without user administration the users tab is not there.
                if (state == Off && row.first.startsWith("Users"))
                    continue;
                QTest::addRow("%s, %s", qPrintable(row.first), kStateNames[state])
                    << row.first << state << row.second.at(state);
            }
    }
    void everyRouteInEveryState()
    {
        QFETCH(QString, route);
        QFETCH(int, state);
        QFETCH(bool, allowed);
        const Route &taken = Routes(server)[route];
        Desk desk(server, State(state));
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        taken.prepare(desk, answers);
        desk.Ready();
        taken.reach(desk);
        const bool offered = taken.offered(desk);

        taken.take(desk);

        const bool loggedIn = state >= Viewer;
        const QStringList audit = AuditTexts(desk.app->userAdmin);
        if (allowed) {
            QVERIFY(offered);
            QVERIFY(taken.took(desk));
            if (loggedIn && !taken.audit.isEmpty())
                QVERIFY2(
                    !audit.filter(QRegularExpression("^" + QRegularExpression::escape(taken.audit)))
                         .isEmpty(),
                    qPrintable(audit.join(" | ")));
            return;
        }
        QVERIFY(!taken.took(desk));
        if (!taken.audit.isEmpty())
            QVERIFY(audit.filter(QRegularExpression("^" + QRegularExpression::escape(taken.audit)))
                        .isEmpty());
        const QString refusal = state == Nobody ? "Nobody is logged in." : QString();
        if (offered) {
            QVERIFY(state == Nobody);
            if (taken.refusalView)
                QCOMPARE(taken.refusalView(desk), refusal);
            else
                QVERIFY2(answers.texts.contains(refusal), qPrintable(answers.texts.join(" | ")));
        }
        desk.window->RefreshUi();
        QVERIFY(!taken.offered(desk));
    }

    // A route the administrator started, whose write comes later (a server reply, a step of the
    // window's timer), meets the rights of whoever is logged in by then.
    void writeLeftRunningMeetsTheRightsOfItsTime_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("refusals");
        const QString refusal = "Your access level does not allow configuring loggers.";
        QTest::newRow("reply of Get Calibration from Cloud")
            << "m_actionGetCalibrationFromCloud" << QStringList{refusal};
        // The configuration does not follow a refused calibration: one refusal.
        QTest::newRow("Get, Set and Configure of the calibration tab")
            << "m_pushButtonCalGetSetConf" << QStringList{refusal};
    }
    void writeLeftRunningMeetsTheRightsOfItsTime()
    {
        QFETCH(QString, route);
        QFETCH(QStringList, refusals);
        server.Serve("/bramo/calCert/" + QString(kSerial) + ".ini", CalibrationFile());
        Desk desk(server, Administrator);
        desk.Ready();
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        if (QAction *action = desk.window->findChild<QAction *>(route)) {
            action->trigger();
        } else {
            desk.Show(desk.ui->m_tabCalibration);
            Click(desk.window->findChild<QAbstractButton *>(route));
        }
        desk.app->userAdmin->SetCurrentUser(2);
        QVERIFY(QTest::qWaitFor(
            [&desk] {
                desk.window->Timer();
                return desk.window->calState == 0 && !HasRequestInFlight(*desk.app) &&
                       !desk.app->requests->IsOpen(CDownloader::Request::CalFile);
            },
            10000));

        QVERIFY(!server.targets.isEmpty());
        QCOMPARE(answers.texts, refusals);
        QCOMPARE(desk.Image(), desk.imageRead);
        QCOMPARE(FilesIn(desk.volumes.Root("TakLcdMu")), desk.volumeRead);
    }
};

TALVERIN_TEST(AccessTableTest)
#include "AccessTableTest.moc"
