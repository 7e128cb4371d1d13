#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/LoggerFiles.h"
#include "common/PseudoLanguage.h"
#include "common/ServerTestSupport.h"
#include "common/SharedWindow.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "dialogs/CFirmware.h"
#include "dialogs/CLcdMenu.h"
#include "dialogs/CPass.h"
#include "dialogs/CSettings.h"
#include "files/OpenActs.h"
#include "hub/CMainApp.h"
#include "loggers/CTakLcdMu.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "platform/QtDialogState.h"
#include "production/CProduction.h"
#include "production/CalibrationTab.h"
#include "production/DebugTab.h"
#include "production/ProductionOptions.h"
#include "production/ProductionTab.h"
#include "ui_CalibrationTab.h"
#include "ui_ConfigForm.h"
#include "ui_DebugTab.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "ui_ProductionTab.h"
#include "ui_TemplateTab.h"
#include "ui_UsersTab.h"
#include "useradmin/UsersTab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <tuple>

namespace {

enum State
{
    Off,
    Nobody,
    Viewer,
    Operator,
    Administrator,
    ConfigureOnly,
    DownloadOnly,
    ViewerConfigure,
};

const char *const kStateNames[] = {
    "user administration off", "nobody logged in", "viewer",        "operator",
    "administrator",           "configure only",   "download only", "viewer and configure"};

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
const Account kConfigurer{"carl", "Config12", 0x0008};
const Account kDownloader{"dora", "Downl0ad", 0x0004};
const Account kViewerConfigurer{"vic", "ViewC0nf", 0x0002 | 0x0008};
const QList<Account> kAccounts{kAdministrator, kOperator,   kViewer,
                               kConfigurer,    kDownloader, kViewerConfigurer};

// Who logs in for a state; the administrator for the states without a user of their own.
const Account &AccountOf(State state)
{
    switch (state) {
    case Viewer:
        return kViewer;
    case Operator:
        return kOperator;
    case ConfigureOnly:
        return kConfigurer;
    case DownloadOnly:
        return kDownloader;
    case ViewerConfigure:
        return kViewerConfigurer;
    default:
        return kAdministrator;
    }
}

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
        StoreSettings(server);
        QList<UserRecord> users;
        for (const Account &account : kAccounts)
            users << Stored(account, QString::number(users.size()));
        StoreUsers(users);
        CUserAdmin(nullptr).AddAudit(kOthersLine);
        DialogAnswerer login;
        if (state != Off)
            AnswerLogin(login, AccountOf(state).name, AccountOf(state).password);
        window = std::make_unique<MainWindow>();
        app = PartsOf(*window).mainApp;
        ui = window->Form();
        app->timer1Sec->stop();
        PartsOf(*window).production->timer->stop();
        window->show();
        start = app->settings;
        startTabs = Tabs();
        startTab = ui->m_tabWidget->currentWidget();
        PlugLogger(server);
    }

    void StoreSettings(TestHttpServer &server)
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("serverUrl", server.BaseUrl());
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
        TestSupport::StoreSetting("HomePath", home.path());
        TestSupport::StoreSetting("automtion", 0);
        TestSupport::StoreSetting("modeTemplateEnable", 1);
        TestSupport::StoreSetting("modeUAEnable", state == Off ? 0 : 1);
    }

    void PlugLogger(TestHttpServer &server)
    {
        volumes.Plug("TakLcdMu", "LOG.VXL", PluggedLogger());
        QDir().mkpath(volumes.Root("TakLcdMu") + "SYSTEM");
        server.targets.clear();
    }

    QList<QWidget *> Tabs() const
    {
        QList<QWidget *> tabs;
        for (int i = 0; i < ui->m_tabWidget->count(); ++i)
            tabs << ui->m_tabWidget->widget(i);
        return tabs;
    }

    // Whether the window is still as it was started but for what StartRow sets back: not closed
    // (a restore closes it), the same users, no template edited, no reassessment entered.
    bool Reusable() const
    {
        return window->isVisible() &&
               PartsOf(*window).userAdmin->users.size() == kAccounts.size() &&
               !TemplateOf(ui)->m_checkBoxTemplateButtonAdmin->isChecked() &&
               !ui->m_actionReassessment->isChecked();
    }

    // Sets the window back for the next row of its state, as started: the logger unplugged and its
    // record gone, the settings and the settings store as started, the administrator logged in
    // again where nobody is, no template button chosen, the tabs as they were, the output folder
    // and the row's files emptied; then the logger plugged afresh. The audit trail only grows.
    void StartRow(TestHttpServer &server)
    {
        volumes.Unplug("TakLcdMu");
        app->Timer1Sec();
        window->Timer();
        StartRowIn(*app, start);
        StoreSettings(server);
        // The administrator is the first user.
        if (state == Nobody)
            PartsOf(*window).userAdmin->SetCurrentUser(0);
        app->currentTemplateButton = -1;
        PartsOf(*window).templateTab->UpdateTemplateButtons(-1);
        for (QWidget *tab : Tabs())
            if (!startTabs.contains(tab))
                ui->m_tabWidget->removeTab(ui->m_tabWidget->indexOf(tab));
        ui->m_tabWidget->setCurrentWidget(startTab);
        for (QTemporaryDir *folder : {&home, &files}) {
            QDir(folder->path()).removeRecursively();
            QDir().mkpath(folder->path());
        }
        dialogOpened = false;
        PlugLogger(server);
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
        ConfigOf(ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(ui)->m_checkBoxConfStopTime->setChecked(false);
        imageRead = Image();
        volumeRead = FilesIn(volumes.Root("TakLcdMu"));
        if (state == Nobody)
            PartsOf(*window).userAdmin->SetCurrentUser(-1);
    }

    QByteArray &Image() { return app->loggers[0].ModelAs<CTakLcdMu>()->image; }
    void Show(QWidget *tab)
    {
        if (ui->m_tabWidget->indexOf(tab) < 0)
            ui->m_tabWidget->addTab(tab, tab->objectName());
        ui->m_tabWidget->setCurrentWidget(tab);
    }
    State state;
    SettingsRecord start;
    QList<QWidget *> startTabs;
    QWidget *startTab = nullptr;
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

// Template button 5 holds a template of the plugged logger's family.
void PlaceTemplateButton(Desk &desk)
{
    const QString path = desk.files.filePath("button.vxl");
    QVERIFY(LoggerFileBuilder(18, "LM000000").WriteTo(path));
    desk.app->settings.templateButtons[4] = {1, "Cold room", QString(), path};
    PartsOf(*desk.window).templateTab->UpdateTemplateButtons(-1);
}

// Where Save As is pointed.
enum Place
{
    UserFolderPlace,
    LinkToUserFolder,
    SettingsFolder,
    BackupFolder,
    OrdinaryFolder,
};

// The files of a folder and of its sub-folders by relative path; a folder's path ends in "/".
QMap<QString, QByteArray> TreeIn(const QString &folder)
{
    QMap<QString, QByteArray> tree = FilesIn(folder);
    for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot |
                                                      QDir::Hidden | QDir::NoSymLinks)) {
        tree.insert(name + "/", QByteArray());
        const QMap<QString, QByteArray> inside = TreeIn(folder + "/" + name);
        for (auto file = inside.cbegin(); file != inside.cend(); ++file)
            tree.insert(name + "/" + file.key(), file.value());
    }
    return tree;
}

// The files of the program's own folders as they are: the user folder and the others given.
struct StoreSnapshot
{
    explicit StoreSnapshot(const QStringList &others) : folders(others + QStringList{UserFolder()})
    {
        for (const QString &folder : folders)
            files[folder] = KeptTree(folder);
    }

    // The files of a folder but Qt's dialog state, which every file dialog writes as it closes.
    static QMap<QString, QByteArray> KeptTree(const QString &folder)
    {
        QMap<QString, QByteArray> tree = TreeIn(folder);
        const QString state =
            QDir(folder).relativeFilePath(QFileInfo(QtDialogState::FileName()).path()) + "/";
        for (auto file = tree.begin(); file != tree.end();)
            file = file.key().startsWith(state) ? tree.erase(file) : std::next(file);
        return tree;
    }

    // Nothing replaced or added; the audit trail of the day only appended to.
    void VerifyKept() const
    {
        const QString today =
            ".VorixManagerAudit-" + QDate::currentDate().toString("yyMMdd") + ".txt";
        for (const QString &folder : folders) {
            QMap<QString, QByteArray> now = KeptTree(folder);
            const QMap<QString, QByteArray> &was = files[folder];
            if (folder == UserFolder()) {
                QVERIFY(now.value(today).startsWith(was.value(today)));
                now[today] = was.value(today);
            }
            QCOMPARE(now, was);
        }
    }

    QStringList folders;
    QMap<QString, QMap<QString, QByteArray>> files;
};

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
          [](Desk &desk) { desk.Show(ConfigPageOf(desk.ui)); },
          [](Desk &desk) { Click(ConfigOf(desk.ui)->m_pushButtonConfigureLogger); }, VolumeChanged,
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
          [](Desk &desk, DialogAnswerer &) { PlaceTemplateButton(desk); },
          [](Desk &desk) { desk.Show(TemplatePageOf(desk.ui)); },
          [](Desk &desk) {
              Click(desk.window->findChild<QPushButton *>("m_pushButtonTemplate_5"));
          },
          [](Desk &desk) { return desk.app->currentTemplateButton == 4; }, QString()}},
        // Ticking the Admin box and disabling a template button with it.
        {"Template > Admin",
         {ButtonOffered("m_checkBoxTemplateButtonAdmin"),
          [](Desk &desk, DialogAnswerer &answers) {
              PlaceTemplateButton(desk);
              answers.Next<CPass>([](CPass *dialog) {
                  dialog->findChild<QLineEdit *>("m_lineEditPass1")->setText("Templ4te");
                  dialog->findChild<QLineEdit *>("m_lineEditPass2")->setText("Templ4te");
                  dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
              });
          },
          [](Desk &desk) { desk.Show(TemplatePageOf(desk.ui)); },
          [](Desk &desk) {
              Click(TemplateOf(desk.ui)->m_checkBoxTemplateButtonAdmin);
              if (!TemplateOf(desk.ui)->m_checkBoxTemplateButtonAdmin->isChecked())
                  return;
              Click(desk.window->findChild<QPushButton *>("m_pushButtonTemplate_5"));
              Click(TemplateOf(desk.ui)->m_pushButtonTemplateButtonDisable);
          },
          [](Desk &desk) {
              return desk.app->settings.templateButtons[4].enable == 0 ||
                     !TestSupport::StoredSetting("templateButtonPass").toString().isEmpty();
          },
          "Template #4 disabled: Cold room"}},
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
          "Firmware upgrade failed: " + QString(kSerial) +
              " firmware.hex: the dialog was closed before the upgrade ended"}},
        {"Reassessment > Save and Update Data",
         {ButtonOffered("m_pushButtonReassessmentUpdateData"), nothing,
          [](Desk &desk) {
              desk.Show(GraphPageOf(desk.ui));
              Trigger(desk, "m_actionReassessment");
          },
          [](Desk &desk) { Click(GraphOf(desk.ui)->m_pushButtonReassessmentUpdateData); },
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
          [](Desk &desk) { desk.Show(PartsOf(*desk.window).calibrationTab); },
          [](Desk &desk) {
              Click(PartsOf(*desk.window).calibrationTab->Form()->m_pushButtonCalMatch);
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
          [](Desk &desk) { desk.Show(PartsOf(*desk.window).calibrationTab); },
          [](Desk &desk) {
              Click(PartsOf(*desk.window).calibrationTab->Form()->m_pushButtonCalSet);
          },
          [](Desk &desk) { return desk.Image() != desk.imageRead; }, QString()}},
        {"Debug > Sync Time",
         {ButtonOffered("m_pushButtonDebugSyncTime"), nothing,
          [](Desk &desk) { desk.Show(PartsOf(*desk.window).debugTab); },
          [](Desk &desk) {
              Click(PartsOf(*desk.window).debugTab->Form()->m_pushButtonDebugSyncTime);
          },
          VolumeChanged, "Set clock: " + QString(kSerial)}},
        {"Debug > Save PDF",
         {ButtonOffered("m_pushButtonDebugSavePDF"),
          [](Desk &desk, DialogAnswerer &) {
              QVERIFY(WriteAll(desk.home.filePath("abcd.pdf"), "%PDF-1.4\n%%EOF\n"));
          },
          [](Desk &desk) { desk.Show(PartsOf(*desk.window).debugTab); },
          [](Desk &desk) {
              Click(PartsOf(*desk.window).debugTab->Form()->m_pushButtonDebugSavePDF);
          },
          VolumeChanged, "Logger PDF: " + QString(kSerial)}},
        {"LCD Menu button",
         {ButtonOffered("m_pushButtonConfLcdMenu"),
          [](Desk &, DialogAnswerer &answers) {
              answers.Next<CLcdMenu>([](CLcdMenu *dialog) {
                  dialog->findChild<QCheckBox *>("m_checkBoxLcdMenuBattery")->click();
                  dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
              });
          },
          [](Desk &desk) { desk.Show(ConfigPageOf(desk.ui)); },
          [](Desk &desk) { Click(ConfigOf(desk.ui)->m_pushButtonConfLcdMenu); },
          [](Desk &desk) { return desk.Image() != desk.imageRead; }, QString()}},
        // The password goes into the image, which the next configuration or save writes.
        {"Password button",
         {ButtonOffered("m_pushButtonConfPassword"),
          [](Desk &, DialogAnswerer &answers) {
              answers.Next<CPass>([](CPass *dialog) {
                  dialog->findChild<QRadioButton *>("m_radioButtonPass")->click();
                  dialog->findChild<QLineEdit *>("m_lineEditPass1")->setText("Secr3t");
                  dialog->findChild<QLineEdit *>("m_lineEditPass2")->setText("Secr3t");
                  dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
              });
          },
          [](Desk &desk) { desk.Show(ConfigPageOf(desk.ui)); },
          [](Desk &desk) { Click(ConfigOf(desk.ui)->m_pushButtonConfPassword); },
          [](Desk &desk) { return desk.Image() != desk.imageRead; }, QString()}},
        {"Production switch",
         {ButtonOffered("m_checkBoxProdStressTestEnable"), nothing,
          [](Desk &desk) { desk.Show(PartsOf(*desk.window).productionTab); },
          [](Desk &desk) {
              Click(PartsOf(*desk.window).productionTab->Form()->m_checkBoxProdStressTestEnable);
          },
          [](Desk &desk) {
              return ProductionOption::IsSet(desk.app->settings.prodStatus,
                                             ProductionOption::StressTestEnable);
          },
          QString()}},
        {"Users > audit trail of the day",
         {[](Desk &desk) {
              return PartsOf(*desk.window).usersTab->Form()->m_dateEditUserAdminDate->isEnabled();
          },
          nothing, [](Desk &desk) { desk.Show(PartsOf(*desk.window).usersTab); },
          [](Desk &desk) {
              // The day before, and back to today.
              QDateEdit *date = PartsOf(*desk.window).usersTab->Form()->m_dateEditUserAdminDate;
              date->setFocus();
              QTest::keyClick(date, Qt::Key_Down);
              QTest::keyClick(date, Qt::Key_Up);
          },
          [](Desk &desk) {
              return PartsOf(*desk.window)
                  .usersTab->Form()
                  ->m_plainTextEditUserAdminAudit->toPlainText()
                  .contains(kOthersLine);
          },
          QString(),
          [](Desk &desk) {
              return PartsOf(*desk.window)
                  .usersTab->Form()
                  ->m_plainTextEditUserAdminAudit->toPlainText();
          }}},
        {"Users > New",
         {ButtonOffered("m_pushButtonUserAdminNew"), nothing,
          [](Desk &desk) { desk.Show(PartsOf(*desk.window).usersTab); },
          [](Desk &desk) {
              Click(PartsOf(*desk.window).usersTab->Form()->m_pushButtonUserAdminNew);
          },
          [](Desk &desk) {
              return PartsOf(*desk.window).userAdmin->users.size() == kAccounts.size() + 1;
          },
          "Add new user"}},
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
        {"File > Backup",
         {ActionOffered("m_actionUserAdminBackup"),
          [](Desk &desk, DialogAnswerer &answers) {
              QVERIFY(QDir().mkpath(desk.files.filePath("backup")));
              answers.ChooseFile(desk.files.filePath("backup"));
          },
          none, [](Desk &desk) { Trigger(desk, "m_actionUserAdminBackup"); },
          [](Desk &desk) {
              return PartsOf(*desk.window)
                  .userAdmin->CheckRestoreIntegrity(desk.files.filePath("backup"));
          },
          "Backup Audit Trail: (MAC:"}},
        // A restore done closes the window: the restored folder takes effect at the next start.
        {"File > Restore",
         {ActionOffered("m_actionUserAdminRestore"),
          [](Desk &desk, DialogAnswerer &answers) {
              const QString backup = desk.files.filePath("backup");
              QVERIFY(QDir().mkpath(backup));
              QVERIFY(PartsOf(*desk.window).userAdmin->Backup(backup));
              answers.ChooseFile(backup);
          },
          none, [](Desk &desk) { Trigger(desk, "m_actionUserAdminRestore"); },
          [](Desk &desk) { return !desk.window->isVisible(); }, "Restore Audit Trail: (MAC:"}},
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
    // The window the rows of one state share, while it can be set back to its start.
    std::unique_ptr<Desk> shared;

    Desk &DeskOfRow(State state)
    {
        if (shared && shared->state == state && shared->Reusable()) {
            shared->StartRow(server);
        } else {
            shared.reset();
            shared = std::make_unique<Desk>(server, state);
        }
        return *shared;
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    // Only the access table's rows share a window.
    void init()
    {
        if (qstrcmp(QTest::currentTestFunction(), "everyRouteInEveryState") != 0)
            shared.reset();
    }
    // A row that failed leaves its window to no other.
    void cleanup()
    {
        if (QTest::currentTestFailed())
            shared.reset();
    }
    void cleanupTestCase()
    {
        shared.reset();
        TestSupport::ClearSettingsStore();
    }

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
            {"Template > Admin", {true, false, false, false, true}},
            {"Logger > Firmware", {true, false, false, true, true}},
            {"Reassessment > Save and Update Data", {true, false, true, true, true}},
            {"Logger > Get Calibration from Cloud", {true, false, false, true, true}},
            {"Logger > Open Calibration File", {true, false, false, true, true}},
            {"Calibration > Get", {true, false, false, true, true}},
            {"Calibration > Set", {true, false, false, true, true}},
            {"Debug > Sync Time", {true, false, false, true, true}},
            {"Debug > Save PDF", {true, false, false, true, true}},
            {"LCD Menu button", {true, false, false, true, true}},
            {"Password button", {true, false, false, true, true}},
            {"Production switch", {true, false, false, true, true}},
            {"Users > audit trail of the day", {true, false, false, false, true}},
            {"Users > New", {true, false, false, false, true}},
            {"File > Preferences", {true, false, false, false, true}},
            {"File > Backup", {true, false, false, false, true}},
            {"File > Restore", {true, false, false, false, true}},
        };
        // State by state: the rows of a state share a window.
        for (int state = Off; state <= Administrator; ++state)
            for (const auto &row : table) {
                // Without user administration the users tab, Backup and Restore are not there.
                if (state == Off && (row.first.startsWith("Users") ||
                                     row.first.endsWith("Backup") || row.first.endsWith("Restore")))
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
        Desk &desk = DeskOfRow(State(state));
        const int auditBefore = AuditTexts(PartsOf(*desk.window).userAdmin).size();
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        taken.prepare(desk, answers);
        desk.Ready();
        taken.reach(desk);
        const bool offered = taken.offered(desk);

        taken.take(desk);

        const bool loggedIn = state >= Viewer;
        // The row's own lines: the rows before it in its window wrote theirs to the same trail.
        const QStringList audit = AuditTexts(PartsOf(*desk.window).userAdmin).mid(auditBefore);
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

    // Every route that writes an audit line writes it in English whatever the interface's
    // language: taken by the administrator with the interface in a language that marks every
    // translated text, the route writes its lines (a configuration, whose logger PDF cannot
    // hold the marked labels, its failure's), and no line of the trail holds a marked text.
    // (AuditTrailLanguageTest drives the trail's other writers.)
    void auditedRoutesWriteEnglish_data()
    {
        QTest::addColumn<QString>("route");
        const QMap<QString, Route> &routes = Routes(server);
        for (auto route = routes.cbegin(); route != routes.cend(); ++route) {
            if (!route->audit.isEmpty())
                QTest::newRow(qPrintable(route.key())) << route.key();
        }
    }
    void auditedRoutesWriteEnglish()
    {
        QFETCH(QString, route);
        const Route &taken = Routes(server)[route];
        const PseudoLanguage language;
        Desk desk(server, Administrator);
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        taken.prepare(desk, answers);
        desk.Ready();
        taken.reach(desk);
        CUserAdmin *admin = PartsOf(*desk.window).userAdmin;
        const int before = AuditTexts(admin).size();
        taken.take(desk);
        const QStringList audit = AuditTexts(admin);
        const QString all = audit.join(" | ");
        QVERIFY2(audit.size() > before, qPrintable(all));
        const PseudoLanguage::Marks marks = PseudoLanguage::kWindowMarks;
        QVERIFY2(!all.contains(marks.open) && !all.contains(marks.close), qPrintable(all));
    }

    // Every path that enables the routes of a right ends at the one gate: after each, in every
    // state of the user administration, the window offers exactly the routes the rights allow
    // (the logger connected, without a password, ready to configure, the dates update on;
    // Configure, Program Logger, Firmware Upgrade and Date Update for a connected logger alone, not
    // for an opened file nor a new record), whether the path refreshes the whole window or only
    // shows the logger again (a save that failed), and whatever the window offered before it (after
    // a logout it is left as the last user had it).
    void everyEnablingPathEndsAtTheGate_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("configure");
        QTest::addColumn<bool>("save");
        QTest::addColumn<bool>("exports");
        const QList<std::tuple<State, bool, bool, bool>> table = {
            {Off, true, true, true},           {Nobody, false, false, false},
            {Viewer, false, true, true},       {Operator, true, true, true},
            {Administrator, true, true, true}, {ConfigureOnly, true, false, false},
            {DownloadOnly, false, true, true}, {ViewerConfigure, true, true, false},
        };
        for (const auto &[state, configure, save, exports] : table)
            QTest::addRow("%s", kStateNames[state]) << int(state) << configure << save << exports;
    }
    void everyEnablingPathEndsAtTheGate()
    {
        QFETCH(int, state);
        QFETCH(bool, configure);
        QFETCH(bool, save);
        QFETCH(bool, exports);
        // The routes that act on a connected logger alone come first.
        const int connectedOnly = 4;
        const QList<std::pair<const char *, bool>> gated = {
            {"m_actionProgramLogger", configure},
            {"m_pushButtonConfigureLogger", configure},
            {"m_actionFirmware", configure},
            {"m_pushButtonCalDateUpdate", configure},
            {"m_pushButtonConfPassword", configure},
            {"m_pushButtonConfLcdMenu", configure},
            {"m_actionLoadTemplate", configure},
            {"m_actionSave_As", save},
            {"m_pushButtonReassessmentUpdateData", save},
            {"m_actionSavePdfFile", exports},
        };
        Desk desk(server, State(state));
        // A template as ready to configure as the logger.
        VxlBuilder ready = LoggerFileBuilder(18, "LM000000");
        ready.U8(8, 0x02).U16(6, 0xFFFF).U16(288, 300).Text(198, "Cold room");
        const QString templatePath = desk.files.filePath("ready.vxl");
        QVERIFY(ready.WriteTo(templatePath));
        // A file of another unit, as the user keeps one.
        const QString savedPath = desk.files.filePath("saved.vxl");
        QVERIFY(LoggerFileBuilder(18, "LM5A0002").WriteTo(savedPath));
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        desk.Ready();
        desk.app->settings.flagAutoUpgradeDisable = false;
        desk.Show(GraphPageOf(desk.ui));
        const bool loggedIn = state >= Viewer;
        // Whether the record shown is the connected logger.
        bool connected = true;
        const auto pickLogger = [&] {
            desk.ui->m_treeWidgetLogger->setCurrentItem(
                desk.ui->m_treeWidgetLogger->findItems(kSerial, Qt::MatchExactly, 1).value(0));
            desk.window->Timer();
            QCOMPARE(desk.app->CurrentRecord(), &desk.app->loggers[0]);
            connected = true;
        };
        const QList<std::pair<QString, std::function<void()>>> paths = {
            {"Logger > Reassessment entered",
             [&] {
                 Trigger(desk, "m_actionReassessment");
                 QVERIFY(desk.ui->m_actionReassessment->isChecked());
             }},
            {"Save and Update Data refused by the output folder",
             [&] {
                 desk.app->settings.HomePath = UserFolder();
                 Click(GraphOf(desk.ui)->m_pushButtonReassessmentUpdateData);
                 desk.app->settings.HomePath = desk.home.path();
                 const QString refused = QDir::toNativeSeparators(UserFolder()) + " holds";
                 QCOMPARE(answers.texts.filter(refused).isEmpty(), !save);
             }},
            {"Reassessment > OK", [&] { Click(GraphOf(desk.ui)->m_pushButtonReassessmentOK); }},
            {"a start option ticked", [&] { Click(ConfigOf(desk.ui)->m_checkBoxConfStartTemp); }},
            {"the template panel redrawn",
             [&] { PartsOf(*desk.window).templateTab->UpdateTemplateButtons(-1); }},
            {"Logger > Load Template",
             [&] {
                 if (!desk.ui->m_actionLoadTemplate->isEnabled())
                     return;
                 answers.ChooseFile(templatePath);
                 Trigger(desk, "m_actionLoadTemplate");
                 desk.window->Timer();
                 QVERIFY(desk.Image().contains("Cold room"));
             }},
            {"File > Open of a saved file shown",
             [&] {
                 if (!desk.ui->m_actionOpen->isEnabled())
                     return;
                 answers.ChooseFile(savedPath);
                 Trigger(desk, "m_actionOpen");
                 desk.window->Timer();
                 QCOMPARE(desk.app->CurrentRecord()->serial, QString("LM5A0002"));
                 connected = false;
             }},
            {"the logger picked in the device list", pickLogger},
            {"File > New TakLcdMu shown",
             [&] {
                 const int listed = desk.app->loggers.size();
                 Trigger(desk, "m_actionNew_TakLcdMu");
                 desk.window->Timer();
                 QCOMPARE(desk.app->loggers.size(), listed + 1);
                 connected = false;
             }},
            {"the logger picked in the device list again", pickLogger},
            {"a logout, the same user's login and the logger read again",
             [&] {
                 if (!loggedIn)
                     return;
                 AnswerLogin(answers, AccountOf(State(state)).name,
                             AccountOf(State(state)).password);
                 const RecordKey before = RecordKey::Of(desk.app->loggers.value(0));
                 desk.ui->m_actionUserAdminLogout->trigger();
                 desk.window->Timer();
                 desk.app->Timer1Sec();
                 desk.window->Timer();
                 // The logout closed the user's files and the new record with them.
                 QCOMPARE(desk.app->loggers.size(), 1);
                 QVERIFY(RecordKey::Of(desk.app->loggers.at(0)) != before);
             }},
        };

        for (const auto &[path, take] : paths) {
            take();
            QStringList wrong;
            for (int i = 0; i < gated.size(); ++i) {
                const auto &[route, right] = gated.at(i);
                const bool allowed = right && (connected || i >= connectedOnly);
                const bool offered = desk.window->findChild<QAction *>(route)
                                         ? ActionOffered(route)(desk)
                                         : ButtonOffered(route)(desk);
                if (offered != allowed)
                    wrong << QString(route) + (offered ? " offered" : " not offered");
            }
            QVERIFY2(wrong.isEmpty(), qPrintable(path + ": " + wrong.join(", ")));
        }
        QCOMPARE(answers.Pending(), 0);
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
            desk.Show(PartsOf(*desk.window).calibrationTab);
            Click(desk.window->findChild<QAbstractButton *>(route));
        }
        PartsOf(*desk.window).userAdmin->SetCurrentUser(2);
        // The window takes a reply after the hub's handler has returned: the wait ends once
        // the reply is handled and its refusal told.
        QVERIFY(QTest::qWaitFor(
            [&desk, &answers, &refusals] {
                desk.window->Timer();
                return PartsOf(*desk.window).calibrationTab->SequenceStep() ==
                           CalibrationStep::Idle &&
                       !HasRequestInFlight(*desk.app) &&
                       !desk.app->requests->IsOpen(CDownloader::Request::CalFile) &&
                       answers.texts.size() >= refusals.size();
            },
            10000));

        QVERIFY(!server.targets.isEmpty());
        QCOMPARE(answers.texts, refusals);
        QCOMPARE(desk.Image(), desk.imageRead);
        QCOMPARE(FilesIn(desk.volumes.Root("TakLcdMu")), desk.volumeRead);
    }

    // The template panel's redraw, as the production chain and the login ask for it, enables the
    // editing buttons of a template selected for editing through the gate too: once nobody is
    // logged in, none is offered.
    void templateRedrawEndsAtTheGate()
    {
        Desk desk(server, Administrator);
        PlaceTemplateButton(desk);
        desk.Ready();
        desk.Show(TemplatePageOf(desk.ui));
        Click(TemplateOf(desk.ui)->m_checkBoxTemplateButtonAdmin);
        Click(desk.window->findChild<QPushButton *>("m_pushButtonTemplate_5"));
        QVERIFY(TemplateOf(desk.ui)->m_pushButtonTemplateButtonEdit->isEnabled());
        PartsOf(*desk.window).userAdmin->SetCurrentUser(-1);

        PartsOf(*desk.window).templateTab->UpdateTemplateButtons(desk.app->currentTemplateButton);

        QCOMPARE(desk.app->currentTemplateButton, 4);
        for (QPushButton *button : {TemplateOf(desk.ui)->m_pushButtonTemplateButtonEdit,
                                    TemplateOf(desk.ui)->m_pushButtonTemplateButtonDisable})
            QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
    }

    // The Admin box an administrator ticked is cleared at the logout: the next user edits no
    // template and arms production with a button.
    void templateEditingEndsAtALogout()
    {
        Desk desk(server, Administrator);
        PlaceTemplateButton(desk);
        desk.Show(TemplatePageOf(desk.ui));
        Click(TemplateOf(desk.ui)->m_checkBoxTemplateButtonAdmin);
        QVERIFY(TemplateOf(desk.ui)->m_checkBoxTemplateButtonAdmin->isChecked());
        DialogAnswerer answers;
        AnswerLogin(answers, kOperator.name, kOperator.password);

        desk.ui->m_actionUserAdminLogout->trigger();
        desk.window->Timer();

        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(PartsOf(*desk.window).userAdmin->GetUserName(), QString(kOperator.name));
        QVERIFY(!TemplateOf(desk.ui)->m_checkBoxTemplateButtonAdmin->isChecked());
        QVERIFY(!TemplateOf(desk.ui)->m_pushButtonTemplateButtonEdit->isVisible());
        Click(desk.window->findChild<QPushButton *>("m_pushButtonTemplate_5"));
        QVERIFY(ProductionOption::IsSet(desk.app->settings.prodStatus,
                                        ProductionOption::StressTestEnable));
    }

    // After a download the automatic save writes what the user may save (the data file) and
    // export (text, CSV, report, picture), one audit line per file.
    void automaticSaveWritesWhatTheUserMay_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("written");
        const QStringList every{"csv", "jpg", "pdf", "txt", "vxl"};
        const QList<std::pair<State, QStringList>> table = {
            {Off, every},           {Nobody, {}},
            {Viewer, every},        {Operator, every},
            {Administrator, every}, {ConfigureOnly, {}},
            {DownloadOnly, every},  {ViewerConfigure, {"vxl"}},
        };
        for (const auto &[state, written] : table)
            QTest::addRow("%s", kStateNames[state]) << int(state) << written;
    }
    void automaticSaveWritesWhatTheUserMay()
    {
        QFETCH(int, state);
        QFETCH(QStringList, written);
        Desk desk(server, State(state));
        desk.Ready();
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);
        desk.app->settings.automtion = 0x02 | 0x04 | 0x08 | 0x10 | 0x20;

        PartsOf(*desk.window).followUps.Ask(*desk.app->CurrentRecord(), FollowUps::AutoSave);
        desk.window->Timer();

        const QStringList files = QDir(desk.home.path()).entryList(QDir::Files, QDir::Name);
        QStringList suffixes;
        for (const QString &name : files) {
            QVERIFY2(name.startsWith(QString(kSerial) + "_"), qPrintable(name));
            suffixes << QFileInfo(name).suffix();
        }
        QCOMPARE(suffixes, written);
        QCOMPARE(answers.texts, QStringList());
        QStringList saveLines =
            AuditTexts(PartsOf(*desk.window).userAdmin).filter(QRegularExpression("^Save"));
        saveLines.sort();
        QStringList expected;
        if (state >= Viewer)
            for (const QString &name : files)
                expected << "Save file: " + desk.home.filePath(name);
        QCOMPARE(saveLines, expected);
    }

    // Save Text, Save Excel and Save PDF write the recording shown: with nothing shown they are
    // not offered, and with a logger or a file shown they are offered to whoever may export.
    void exportsAreOfferedWithARecordingShown_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("exports");
        QTest::addColumn<bool>("opens");
        const QList<std::tuple<State, bool, bool>> table = {
            {Off, true, true},           {Nobody, false, false},
            {Viewer, true, true},        {Operator, true, false},
            {Administrator, true, true}, {ConfigureOnly, false, false},
            {DownloadOnly, true, false}, {ViewerConfigure, false, true},
        };
        for (const auto &[state, exports, opens] : table)
            QTest::addRow("%s", kStateNames[state]) << int(state) << exports << opens;
    }
    void exportsAreOfferedWithARecordingShown()
    {
        QFETCH(int, state);
        QFETCH(bool, exports);
        QFETCH(bool, opens);
        const char *const names[] = {"m_actionSaveTextFile", "m_actionSaveExcelFile",
                                     "m_actionSavePdfFile"};
        Desk desk(server, State(state));
        const auto offered = [&desk, &names]() {
            QList<bool> enabled;
            for (const char *name : names)
                enabled << desk.window->findChild<QAction *>(name)->isEnabled();
            return enabled;
        };
        const QList<bool> none{false, false, false};
        const QList<bool> expected{exports, exports, exports};
        QCOMPARE(offered(), none);

        desk.Ready();
        desk.window->RefreshUi();
        QCOMPARE(offered(), expected);
        if (state == Nobody)
            return;

        desk.volumes.Unplug("TakLcdMu");
        desk.app->Timer1Sec();
        desk.window->Timer();
        QVERIFY(desk.app->loggers.isEmpty());
        QCOMPARE(offered(), none);
        if (!opens)
            return;

        const QString path = desk.files.filePath("opened.vxl");
        QVERIFY(LoggerFileBuilder(18, "LM000002").WriteTo(path));
        PartsOf(*desk.window).openActs->OpenCommandLineFile(path);
        desk.window->Timer();
        QCOMPARE(desk.app->loggers.size(), 1);
        QCOMPARE(offered(), expected);
    }

    // The file named on the command line opens after the login, for a user with the Open right.
    void commandLineFileNeedsTheOpenRight_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("opened");
        const QList<std::pair<State, bool>> table = {
            {Off, true},
            {Viewer, true},
            {Operator, false},
            {Administrator, true},
            {ConfigureOnly, false},
            {DownloadOnly, false},
            {ViewerConfigure, true},
        };
        for (const auto &[state, opened] : table)
            QTest::addRow("%s", kStateNames[state]) << int(state) << opened;
    }
    void commandLineFileNeedsTheOpenRight()
    {
        QFETCH(int, state);
        QFETCH(bool, opened);
        Desk desk(server, State(state));
        const QString path = desk.files.filePath("given.vxl");
        QVERIFY(LoggerFileBuilder(18, "LM000002").WriteTo(path));
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);

        PartsOf(*desk.window).openActs->OpenCommandLineFile(path);

        bool found = false;
        for (const LoggerRecord &record : desk.app->loggers)
            found = found || record.filePath == path;
        QCOMPARE(found, opened);
        QCOMPARE(answers.texts,
                 opened
                     ? QStringList()
                     : QStringList{"Your access level does not allow opening or closing files."});
    }

    // Save As takes the right of the type chosen in its file dialog: Save for a data file,
    // Export for the rest.
    void saveAsAsksTheRightOfTheFileType_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("written");
        for (const QString &name :
             QStringList{"chosen.vxl", "chosen.txt", "chosen.csv", "chosen.pdf"}) {
            QTest::addRow("%s, %s", kStateNames[Administrator], qPrintable(name))
                << int(Administrator) << name << true;
            QTest::addRow("%s, %s", kStateNames[ViewerConfigure], qPrintable(name))
                << int(ViewerConfigure) << name << name.endsWith(".vxl");
        }
    }
    void saveAsAsksTheRightOfTheFileType()
    {
        QFETCH(int, state);
        QFETCH(QString, name);
        QFETCH(bool, written);
        Desk desk(server, State(state));
        desk.Ready();
        const QString path = desk.files.filePath(name);
        DialogAnswerer answers;
        answers.ChooseFile(path);
        answers.PressAlways(QMessageBox::Ok);

        Trigger(desk, "m_actionSave_As");

        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(QFile::exists(path), written);
        QCOMPARE(answers.texts,
                 written ? QStringList()
                         : QStringList{"Your access level does not allow exporting files."});
    }

    // The file dialog of Save As offers every folder: a choice among the program's own files
    // (the user folder, the settings store's folder, a backup of the users) is refused, naming
    // the folder, and leaves them as they were; the audit trail only grows.
    void saveAsRefusesTheProgramsOwnFiles_data()
    {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");
        const QString today = QDate::currentDate().toString("yyMMdd");
        const QString yesterday = QDate::currentDate().addDays(-1).toString("yyMMdd");
        QTest::newRow("today's audit trail")
            << int(UserFolderPlace) << ".VorixManagerAudit-" + today + ".txt" << true;
        QTest::newRow("a made-up audit day")
            << int(UserFolderPlace) << ".VorixManagerAudit-" + yesterday + ".txt" << true;
        QTest::newRow("beside the user file") << int(UserFolderPlace) << ".ua.bin.csv" << true;
        QTest::newRow("a data file in the user folder")
            << int(UserFolderPlace) << "AC000001.vxl" << true;
        QTest::newRow("a report through a link to the user folder")
            << int(LinkToUserFolder) << "report.pdf" << true;
        QTest::newRow("the settings store")
            << int(SettingsFolder) << "Talverin Manager.conf" << true;
        QTest::newRow("the instance lock")
            << int(SettingsFolder) << "Talverin Manager.lock" << true;
        QTest::newRow("beside the settings store") << int(SettingsFolder) << "notes.txt" << true;
        QTest::newRow("an audit day of a backup")
            << int(BackupFolder) << "VorixManagerAudit-" + today + ".txt" << true;
        QTest::newRow("a new file in a backup") << int(BackupFolder) << "Quarterly.csv" << true;
        QTest::newRow("an ordinary folder") << int(OrdinaryFolder) << "report.pdf" << false;
    }
    void saveAsRefusesTheProgramsOwnFiles()
    {
        QFETCH(int, place);
        QFETCH(QString, name);
        QFETCH(bool, refused);
        Desk desk(server, Administrator);
        desk.Ready();
        const QString backup = desk.files.filePath("backup");
        QVERIFY(QDir().mkpath(backup));
        QVERIFY(PartsOf(*desk.window).userAdmin->Backup(backup));
        const QString link = desk.files.filePath("link");
        QVERIFY(QFile::link(UserFolder(), link));
        const QString settingsFolder = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Talverin";
        const QMap<int, QString> folders{{UserFolderPlace, UserFolder()},
                                         {LinkToUserFolder, link},
                                         {SettingsFolder, settingsFolder},
                                         {BackupFolder, backup},
                                         {OrdinaryFolder, desk.home.path()}};
        const QString chosen = folders[place] + "/" + name;
        const StoreSnapshot before({backup, settingsFolder});
        DialogAnswerer answers;
        answers.ChooseFile(chosen);
        // The dialog's question whether to replace a file is answered Yes.
        answers.PressAlways(QMessageBox::Yes);

        Trigger(desk, "m_actionSave_As");

        QCOMPARE(answers.Pending(), 0);
        QVERIFY(!QApplication::activeModalWidget());
        if (!refused) {
            QVERIFY(QFile::exists(chosen));
            return;
        }
        const QString shown =
            QDir::toNativeSeparators(place == LinkToUserFolder ? UserFolder() : folders[place]) +
            " holds";
        QVERIFY2(!answers.texts.filter(shown).isEmpty(), qPrintable(answers.texts.join(" | ")));
        before.VerifyKept();
        QVERIFY(PartsOf(*desk.window).userAdmin->CheckRestoreIntegrity(backup));
        QVERIFY(AuditTexts(PartsOf(*desk.window).userAdmin).filter("Save file: ").isEmpty());
    }

    // Every saving route asks the same rule: with the home path (or the calibration tab's folder)
    // set to the user folder, nothing is written there, no sub-folder is made in it, and the
    // refusal names it.
    void everySaveRefusesTheUserFolder_data()
    {
        QTest::addColumn<QString>("route");
        QTest::addColumn<int>("subFolder");
        QTest::newRow("File > Save") << "m_actionSave" << 0;
        QTest::newRow("File > Save Text File") << "m_actionSaveTextFile" << 0;
        QTest::newRow("File > Save Excel File") << "m_actionSaveExcelFile" << 0;
        QTest::newRow("File > Save PDF File") << "m_actionSavePdfFile" << 0;
        QTest::newRow("automatic save") << QString() << 0;
        // Sub-folder bits: 0x01 the date, 0x04 the serial.
        QTest::newRow("File > Save, dated sub-folder") << "m_actionSave" << 0x01;
        QTest::newRow("File > Save PDF File, serial sub-folder") << "m_actionSavePdfFile" << 0x04;
        QTest::newRow("automatic save, dated sub-folder") << QString() << 0x01;
        QTest::newRow("Calibration > Save") << "m_pushButtonCalSave" << 0;
        QTest::newRow("Calibration > Merge") << "m_pushButtonCalMerge" << 0;
    }
    void everySaveRefusesTheUserFolder()
    {
        QFETCH(QString, route);
        QFETCH(int, subFolder);
        Desk desk(server, Administrator);
        desk.Ready();
        const QString settingsFolder = qEnvironmentVariable("XDG_CONFIG_HOME") + "/Talverin";
        const StoreSnapshot before({settingsFolder});
        desk.app->settings.HomePath = UserFolder();
        desk.app->settings.CalHomePath = UserFolder();
        desk.app->settings.calMergePathFinal = UserFolder();
        desk.app->settings.subFolder = quint8(subFolder);
        desk.app->settings.automtion = 0x02 | 0x04 | 0x08 | 0x10 | 0x20;
        DialogAnswerer answers;
        answers.PressAlways(QMessageBox::Ok);

        if (route.isEmpty()) {
            PartsOf(*desk.window).followUps.Ask(*desk.app->CurrentRecord(), FollowUps::AutoSave);
            desk.window->Timer();
        } else if (route.startsWith("m_pushButton")) {
            // A calibration is shown: its sensor's id enables saving it.
            PartsOf(*desk.window)
                .calibrationTab->Form()
                ->m_lineEditCalId->setText("0000ABCD12345678");
            desk.window->RefreshUi();
            desk.window->findChild<QPushButton *>(route)->click();
        } else {
            Trigger(desk, qPrintable(route));
        }

        const QString shown = QDir::toNativeSeparators(UserFolder()) + " holds";
        QVERIFY2(!answers.texts.filter(shown).isEmpty(), qPrintable(answers.texts.join(" | ")));
        before.VerifyKept();
    }

    // A backup is never made into the user folder, into a folder inside it or through a link to
    // it: the refusal names the user folder and nothing is written there.
    void backupRefusesTheUserFolder_data()
    {
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("refused");
        QTest::newRow("the user folder") << "user" << true;
        QTest::newRow("a folder inside it") << "user/old" << true;
        QTest::newRow("a link to it") << "link" << true;
        QTest::newRow("a folder inside it through a link") << "link/old" << true;
        QTest::newRow("an ordinary folder") << "elsewhere" << false;
    }
    void backupRefusesTheUserFolder()
    {
        QFETCH(QString, destination);
        QFETCH(bool, refused);
        Desk desk(server, Administrator);
        desk.Ready();
        QVERIFY(QDir().mkpath(UserFolder() + "/old"));
        QVERIFY(QFile::link(UserFolder(), desk.files.filePath("link")));
        QVERIFY(QDir().mkpath(desk.files.filePath("elsewhere")));
        const QString folder = destination.startsWith("user") ? UserFolder() + destination.mid(4)
                                                              : desk.files.filePath(destination);
        const StoreSnapshot before({});
        DialogAnswerer answers;
        answers.ChooseFile(folder);
        answers.PressAlways(QMessageBox::Ok);

        Trigger(desk, "m_actionUserAdminBackup");

        QCOMPARE(answers.Pending(), 0);
        if (!refused) {
            QVERIFY(PartsOf(*desk.window).userAdmin->CheckRestoreIntegrity(folder));
            return;
        }
        const QString shown = QDir::toNativeSeparators(UserFolder()) + " holds";
        QVERIFY2(!answers.texts.filter(shown).isEmpty(), qPrintable(answers.texts.join(" | ")));
        before.VerifyKept();
    }
};

TALVERIN_TEST(AccessTableTest)
#include "AccessTableTest.moc"
