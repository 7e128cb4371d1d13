/*
 * Runs the real main window with user administration on and checks what the login gate, access
 * levels, users tab, backup, restore and audit trail do, judged by the user file, the audit lines,
 * the widgets and the boxes shown. Each test stores its users, queues every answer in a
 * DialogAnswerer (logins, password changes, chosen folders, box buttons) and only then opens the
 * window, because the gate's dialogs come up while the window is being made. Pending() of 0 at the
 * end proves each queued answer was used. init removes the user folder, so every test starts from
 * its own users and an empty audit day.
 */
#include "UserAdminWindow.h"
#include "UserAdminSupport.h"
#include "common/WindowParts.h"

#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/PseudoLanguage.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "app/LanguageSetting.h"
#include "files/OpenActs.h"
#include "files/SaveActs.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "production/DebugTab.h"
#include "ui_ConfigForm.h"
#include "ui_DebugTab.h"
#include "ui_MainWindow.h"
#include "ui_UsersTab.h"
#include "useradmin/CUserAdminNewPass.h"
#include "useradmin/CUserAdminPass.h"
#include "useradmin/UserFolderBackup.h"
#include "useradmin/UsersTab.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <memory>

// The login gate, the access levels on the real window, logout and the audit lines of the
// window's actions, with user administration on.
class UserAdminWindowTest : public QObject
{
    Q_OBJECT

private:
    // Sets the text without typing, so no focus change and no editingFinished come with it. The
    // name must belong to a QLineEdit in the dialog: findChild returns null for any other name.
    static void Type(QDialog *dialog, const char *field, const QString &text)
    {
        dialog->findChild<QLineEdit *>(field)->setText(text);
    }

    // Answers the change-password dialog with each pair of new entries in turn while it stays
    // open, noting what it says of each refused one; an empty old password leaves that field
    // alone.
    static void ChangePassword(DialogAnswerer &answerer, const QString &old,
                               const QList<QStringList> &attempts, QStringList *refusals = nullptr)
    {
        // The handler is copied by value and runs once for each time the dialog shows, so the
        // number of attempts so far lives in shared storage that every copy and every call sees. A
        // plain captured int would be a const copy that starts at 0 on each call.
        auto tried = std::make_shared<int>(0);
        answerer.Next<CUserAdminNewPass>([=](CUserAdminNewPass *dialog) {
            const auto *said = dialog->findChild<QLabel *>("m_labelRefusal");
            // The refusal label is read at the start of the next call, since the dialog only shows
            // it after an attempt was refused; the first call has no earlier attempt to judge. So
            // three attempts where only the last is taken give two refusals, and a hidden label is
            // recorded as an empty string.
            if (*tried > 0 && refusals != nullptr)
                refusals->append(said->isVisible() ? said->text() : QString());
            // Past the end of the list the last pair is used again: with two pairs, the third call
            // takes index qMin(2, 1) = 1. value() gives an empty list for an out-of-range index,
            // so an empty list of attempts types empty entries.
            const QStringList entries = attempts.value(qMin(*tried, int(attempts.size()) - 1));
            ++*tried;
            if (!old.isEmpty())
                Type(dialog, "m_lineEditOldPassword", old);
            // A pair with one entry leaves the repeat field empty, as value(1) returns an empty
            // string.
            Type(dialog, "m_lineEditNewPassword", entries.value(0));
            Type(dialog, "m_lineEditNewPassword_2", entries.value(1));
            // Accepting hands the entries to the dialog's own check; a refused pair keeps the
            // dialog up, which calls this handler again with the next pair.
            dialog->accept();
        });
    }

    // OpenWindow stops the one-second timer, so logger polling and the logout countdown advance
    // only where a test calls Timer1Sec or starts the timer itself.
    std::unique_ptr<MainWindow> Open() { return OpenWindow(); }

    // The window of the administrator "admin" and the viewer "ann", opened by one of them.
    std::unique_ptr<MainWindow> OpenAs(DialogAnswerer &answerer, const QString &name,
                                       const QString &password)
    {
        // Both users are stored anew in each call; "ann" gets MakeUser's default employee number.
        // Every box is then answered with Ok so a stray notice never blocks, and the login answer
        // comes before Open() so the gate finds it.
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("ann", UserRecord::Viewer, "Secret1")});
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, name, password);
        return Open();
    }

    // HomePath points here (initTestCase), so saved and exported files land in this folder;
    // accessLevelsOnTheWindow counts them, so it must be empty between rows.
    QTemporaryDir home;

private slots:
    // Settings are stored once for the whole class: user administration on, no server, a fixed
    // application version that shows up in the window titles compared below.
    void initTestCase() { StoreUserAdminSettings(home.path()); }
    // Removing the user folder also removes the audit days kept in it, so each test's AuditTexts
    // begins with its own first login line.
    void init() { RemoveUserFolder(); }

    // A password that the users tab accepts must also fit into the login and change dialogs, so
    // all six fields must carry the same maxLength as CUserAdmin::kPasswordMaxLength.
    void passwordFieldsShareOneLengthLimit()
    {
        CUserAdminPass login;
        CUserAdminNewPass change(nullptr, "ann", QString());
        // The users tab's form is set up on a bare widget, which gives its two password fields
        // without opening a main window.
        Ui_UsersTab form;
        QWidget page;
        form.setupUi(&page);
        const QList<QLineEdit *> fields = {login.findChild<QLineEdit *>("m_lineEditPassword"),
                                           change.findChild<QLineEdit *>("m_lineEditOldPassword"),
                                           change.findChild<QLineEdit *>("m_lineEditNewPassword"),
                                           change.findChild<QLineEdit *>("m_lineEditNewPassword_2"),
                                           form.m_lineEditUserAdminPassword,
                                           form.m_lineEditUserAdminPassword2};
        for (QLineEdit *field : fields)
            QCOMPARE(field->maxLength(), CUserAdmin::kPasswordMaxLength);
    }

    // A new password the rules refuse is asked for again in the dialog, which says why; only a
    // wrong login goes back to the login box. (A refused new password went back to the login box
    // before.)
    void firstUseLeadsToThePasswordChange()
    {
        // Nothing is stored before the window opens: the wrong password is refused and the gate
        // asks again, then "admin" with an empty password gets in and leads on to the password
        // change. No box is shown on the way, as texts stays empty.
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "admin", "wrong");
        AnswerLogin(answerer, "admin", "");
        QStringList refusals;
        // The three pairs are refused by the rule, refused for not being typed the same twice, and
        // taken; so two refusals are recorded, the rule text first.
        ChangePassword(answerer, QString(),
                       {{"short", "short"}, {"Admin12", "Admin13"}, {"Admin12", "Admin12"}},
                       &refusals);
        auto window = Open();
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QCOMPARE(answerer.Pending(), 0);
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(refusals.size(), 2);
        QCOMPARE(refusals.first(), QString(CUserAdmin::kPasswordRuleText));
        QVERIFY2(refusals.last().contains("twice"), qPrintable(refusals.last()));
        QCOMPARE(admin->currentUser, 0);
        QCOMPARE(window->windowTitle(), QString("Talverin Manager 1.20.10 User: admin (#0)"));
        QVERIFY(window->isVisible());
        const UserRecord &user = admin->users.first();
        QVERIFY(CUserAdmin::PasswordMatches(user.password, "Admin12"));
        // A first-use change sets the next due date one year ahead; compare the 30 days kept in
        // duePasswordChangeKeepsTheUsersDuration.
        QCOMPARE(user.passwordDate, QDate::currentDate().addDays(365));
        // The failed login is audited, the change masks both passwords as ****, and the Login line
        // is written only after the change is done.
        QCOMPARE(AuditTexts(admin),
                 QStringList({"Login failed: admin", "User: admin Change password: **** --> ****",
                              "Login"}));
        // The tab's audit view ends with the newest entry, entries being separated by a blank
        // line.
        QVERIFY(PartsOf(*window)
                    .usersTab->Form()
                    ->m_plainTextEditUserAdminAudit->toPlainText()
                    .endsWith("Login\n\n"));
        // A fresh CUserAdmin reads the user file from disk, which proves the new password was
        // saved; Login gives the user's index, or -1 when refused.
        CUserAdmin reloaded(nullptr);
        QCOMPARE(reloaded.Login("admin", ""), -1);
        QCOMPARE(reloaded.Login("admin", "Admin12"), 0);
    }

    // The audit trail is English whatever the interface's language, the time-out's line too.
    // (It was written in the interface's language before.)
    void timeOutLineIsEnglishInEveryLanguage()
    {
        // The translator is installed before the window opens so that its texts go through German,
        // and removed before the comparison; the audit line must still be the English text.
        QTranslator german;
        QVERIFY(german.load(TranslationResource(kLanguageGerman)));
        QCoreApplication::installTranslator(&german);
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        // setText emits no editingFinished, so the tab's slot is called by name through the
        // meta-object system.
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminTimeOut->setText("5");
        QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                  "on_m_lineEditUserAdminTimeOut_editingFinished");
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(AuditTexts(PartsOf(*window).userAdmin).last(), QString("Change time out: 5 min"));
        // The edit also changed the stored time-out, which later tests would otherwise start from;
        // it is set back to 0 here.
        TestSupport::StoreSetting("UserAdminLogoutTime", 0);
    }

    // The reason is given in the interface's language.
    void refusedNewPasswordIsToldInTheLanguage()
    {
        // Only the login is queued, with no box answer, since refusals appear in the dialog's
        // label rather than in a box.
        QTranslator german;
        QVERIFY(german.load(TranslationResource(kLanguageGerman)));
        QCoreApplication::installTranslator(&german);
        DialogAnswerer answerer;
        AnswerLogin(answerer, "admin", "");
        QStringList refusals;
        ChangePassword(answerer, QString(), {{"short", "short"}, {"Admin12", "Admin12"}},
                       &refusals);
        auto window = Open();
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(answerer.Pending(), 0);
        // The expected text is the translator's own German for the rule text in the CUserAdmin
        // context; the following check makes sure a translation exists, or both sides would be the
        // English text and the test would prove nothing.
        QCOMPARE(refusals,
                 QStringList{german.translate("CUserAdmin", CUserAdmin::kPasswordRuleText)});
        QVERIFY(refusals.first() != CUserAdmin::kPasswordRuleText);
    }

    void duePasswordChangeKeepsTheUsersDuration()
    {
        // ann's password falls due today with a period of 30 days, so her login goes straight to
        // the change dialog with her old password filled in.
        UserRecord ann = MakeUser("ann", UserRecord::Viewer, "Secret1", "12");
        ann.passwordDate = QDate::currentDate();
        ann.SetPasswordDays(30);
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"), ann});
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "ann", "Secret1");
        QStringList refusals;
        // Reusing the old password is refused with a text containing "differ"; the second pair is
        // taken, giving one refusal.
        ChangePassword(answerer, "Secret1", {{"Secret1", "Secret1"}, {"Better22", "Better22"}},
                       &refusals);
        auto window = Open();
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QCOMPARE(answerer.Pending(), 0);
        QVERIFY(answerer.texts.isEmpty());
        QCOMPARE(refusals.size(), 1);
        QVERIFY(refusals.first().contains("differ"));
        QCOMPARE(admin->currentUser, 1);
        QCOMPARE(window->windowTitle(), QString("Talverin Manager 1.20.10 User: ann (#12)"));
        // The new due date follows ann's own 30 days, not the year of a first use, and the old
        // password is kept as previousPassword to refuse its reuse.
        QCOMPARE(admin->users.at(1).passwordDate, QDate::currentDate().addDays(30));
        QVERIFY(CUserAdmin::PasswordMatches(admin->users.at(1).previousPassword, "Secret1"));
        // A viewer gets a disabled users tab.
        QVERIFY(!PartsOf(*window).usersTab->isEnabled());
    }

    // Levels are bit masks: 0x1 administrator, 0x2 viewer, 0x4 download, 0x8 configure; the last
    // row is 0x2 | 0x8 = 0xA. Each list holds five flags, one for each group named in the comment
    // below.
    void accessLevelsOnTheWindow_data()
    {
        QTest::addColumn<int>("levels");
        // open/close, load template, export, save, preferences and backup
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("administrator") << 0x1 << QList<bool>{true, true, true, true, true};
        QTest::newRow("viewer") << 0x2 << QList<bool>{true, false, true, true, false};
        QTest::newRow("download") << 0x4 << QList<bool>{false, false, true, true, false};
        QTest::newRow("configure") << 0x8 << QList<bool>{false, true, false, false, false};
        QTest::newRow("viewer and configure") << 0xA << QList<bool>{true, true, false, true, false};
    }
    void accessLevelsOnTheWindow()
    {
        QFETCH(int, levels);
        QFETCH(QList<bool>, enabled);
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("ann", quint16(levels), "Secret1")});
        // A fake volume stands in for a plugged logger; Timer1Sec finds LOG.VXL on it and
        // window->Timer takes the logger in, which writes the "Download: AB123456" audit line
        // expected below.
        FakeVolumes volumes;
        DialogAnswerer answerer;
        AnswerLogin(answerer, "ann", "Secret1");
        auto window = Open();
        CMainApp &app = *PartsOf(*window).mainApp;
        app.settings.automtion = 0;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "AB123456")));
        app.Timer1Sec();
        window->Timer();
        QCOMPARE(app.loggers.size(), 1);
        Ui_MainWindow *ui = window->Form();
        // Each flag is true only when every action of its group is enabled; the last one also
        // needs backup and restore visible and the users tab enabled.
        const QList<bool> shown = {
            ui->m_actionOpen->isEnabled() && ui->m_actionCloseAllFiles->isEnabled() &&
                ui->m_actionCloseCurrentFile->isEnabled(),
            ui->m_actionLoadTemplate->isEnabled(),
            ui->m_actionSaveTextFile->isEnabled() && ui->m_actionSaveExcelFile->isEnabled(),
            ui->m_actionSave->isEnabled() && ui->m_actionSave_As->isEnabled(),
            ui->m_actionPreferences->isEnabled() && ui->m_actionUserAdminBackup->isVisible() &&
                ui->m_actionUserAdminRestore->isVisible() &&
                PartsOf(*window).usersTab->isEnabled()};
        QCOMPARE(shown, enabled);
        // Where loading a template is off, programming and configuring the logger are off too.
        if (!enabled.at(1))
            QVERIFY(!ui->m_actionProgramLogger->isEnabled() &&
                    !ConfigOf(ui)->m_pushButtonConfigureLogger->isEnabled());
        // Logout stays visible at every level.
        QVERIFY(ui->m_actionUserAdminLogout->isVisible());

        // The slots refuse what the actions do not offer, and say why.
        answerer.PressAlways(QMessageBox::Ok);
        // The slots are called directly, past the disabled actions, to prove each one checks the
        // level itself; emitting triggered on a disabled action reaches its slot all the same.
        PartsOf(*window).saveActs->SaveCurrentVxl();
        PartsOf(*window).saveActs->ExportText(".txt");
        QVERIFY(QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                          "on_m_pushButtonUserAdminNew_clicked"));
        emit ui->m_actionCloseAllFiles->triggered();
        // The refusals are listed in the order of the calls above: save, export, new user, close
        // all files.
        QStringList refusals;
        if (!enabled.at(3))
            refusals << "Your access level does not allow saving files.";
        if (!enabled.at(2))
            refusals << "Your access level does not allow exporting files.";
        if (!enabled.at(4))
            refusals << "This needs the administrator access level.";
        if (!enabled.at(0))
            refusals << "Your access level does not allow opening or closing files.";
        // Only the texts beginning with "Your" or "This" are compared, so any other box shown on
        // the way does not count.
        QCOMPARE(answerer.texts.filter(QRegularExpression("^(Your|This)")), refusals);
        QStringList expected = {"Login", "Download: AB123456"};
        const QStringList saved = QDir(home.path()).entryList(QDir::Files, QDir::Name);
        // One file lands in home for an allowed save and one for an allowed export; for the viewer
        // that is 2, for configure 0. Each gets a "Save file:" audit line after Login and
        // Download.
        QCOMPARE(saved.size(), int(enabled.at(3)) + int(enabled.at(2)));
        for (const QString &name : saved)
            expected.append("Save file: " + home.path() + "/" + name);
        // An allowed new user writes three audit lines and makes a third user.
        if (enabled.at(4))
            expected << "Add new user"
                     << "User: New User Change viewer access level: Enable"
                     << "User: New User Change active: Yes";
        QCOMPARE(AuditTexts(PartsOf(*window).userAdmin), expected);
        QCOMPARE(PartsOf(*window).userAdmin->users.size(), enabled.at(4) ? 3 : 2);
        // The logger is gone only when closing files was allowed.
        QCOMPARE(app.loggers.isEmpty(), enabled.at(0));
        // The saved files are removed so the next row counts only its own.
        for (const QString &name : saved)
            QFile::remove(home.filePath(name));
    }

    // The audit line names a configuration once it is written, or says that it failed (the
    // logger's data file read-only): never a configuration that did not happen.
    void configuringALoggerIsAudited_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("written") << false;
        QTest::newRow("data file read-only") << true;
    }
    // carl may view and configure. Yes answers every question the configuring asks, and the volume
    // gets a SYSTEM folder next to the logger's file.
    void configuringALoggerIsAudited()
    {
        QFETCH(bool, readOnly);
        StoreUsers(
            {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
             MakeUser("carl", quint16(UserRecord::Viewer | UserRecord::Configure), "Secret1")});
        FakeVolumes volumes;
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Yes);
        AnswerLogin(answerer, "carl", "Secret1");
        auto window = Open();
        CMainApp &app = *PartsOf(*window).mainApp;
        app.settings.automtion = 0;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(ReadyLoggerFile(17, "CF000001")));
        QDir().mkpath(volumes.Root("TakLcd") + "SYSTEM");
        app.Timer1Sec();
        window->Timer();
        QCOMPARE(app.loggers.size(), 1);
        Ui_MainWindow *ui = window->Form();
        ConfigOf(ui)->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(ui)->m_checkBoxConfStopTime->setChecked(false);
        // A read-only data file makes writing the configuration fail, which must be audited as a
        // failure, not as a configuration.
        if (readOnly)
            QVERIFY(QFile::setPermissions(volumes.Root("TakLcd") + "LOG.VXL",
                                          QFile::ReadOwner | QFile::ReadUser));

        QTest::mouseClick(ConfigOf(ui)->m_pushButtonConfigureLogger, Qt::LeftButton);

        const QStringList texts = AuditTexts(PartsOf(*window).userAdmin);
        QCOMPARE(texts.first(), QString("Login"));
        // The name is taken from the loaded logger rather than spelled out, so both expected lines
        // follow whatever name the program gives it.
        const QString name = app.loggers.first().name;
        QCOMPARE(texts.filter(QRegularExpression("^Configure: ")),
                 readOnly ? QStringList() : QStringList{"Configure: " + name});
        QCOMPARE(texts.filter(QRegularExpression("^Configure failed: ")),
                 readOnly
                     ? QStringList{"Configure failed: " + name + " (writing the configuration)"}
                     : QStringList());
    }

    void issuedDocumentsAreAudited_data()
    {
        // Each row names a button of the debug tab and the one audit line it must write: the
        // logger's serial, or for the lot statement the lot typed into the batch field.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("audit");
        QTest::newRow("statement") << "m_pushButtonDebugCreateStatement"
                                   << "Statement of Accuracy: DOC00001";
        QTest::newRow("statement from file") << "m_pushButtonDebugCreateStatementFromVxl"
                                             << "Statement of Accuracy: DOC00001";
        QTest::newRow("lot statement") << "m_pushButtonDebugCreateStatementForLot"
                                       << "Statement of Accuracy for Lot: LOT-7";
        QTest::newRow("quality report") << "m_pushButtonDebugCreateQualityReport"
                                        << "Quality Report: DOC00001";
        QTest::newRow("heat report") << "m_pushButtonDebugCreateHeatReport"
                                     << "Heat Treatment Protocol: DOC00001";
    }
    void issuedDocumentsAreAudited()
    {
        QFETCH(QString, button);
        QFETCH(QString, audit);
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        CMainApp &app = *PartsOf(*window).mainApp;
        app.settings.subFolder = 0;
        QTemporaryDir files;
        const QString path = files.filePath("DOC.VXL");
        // The file is opened as if named on the command line; window->Timer then takes it in as
        // the one loaded logger.
        QVERIFY(WriteAll(path, LoggerFile(18, "DOC00001")));
        PartsOf(*window).openActs->OpenCommandLineFile(path);
        window->Timer();
        QCOMPARE(app.loggers.size(), 1);
        PartsOf(*window).debugTab->Form()->m_lineEditDebugStatementBatchSerial->setText("LOT-7");

        // The button is found by its object name from the row and clicked without the mouse.
        window->findChild<QPushButton *>(button)->click();

        const QStringList texts = AuditTexts(PartsOf(*window).userAdmin);
        // Exactly one document line is written, of the kind of the button pressed.
        QCOMPARE(texts.filter(QRegularExpression("^(Statement|Quality|Heat)")), QStringList{audit});
    }

    void automaticLogoutClosesDialogsAndAsksForALogin()
    {
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "ann", "Secret1");
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        // The logout countdown runs in seconds and starts at three minutes for ann.
        QCOMPARE(admin->logoutCountdown, 3 * 60);
        // With 2 seconds left and the timer started, the automatic logout comes while the box
        // below waits in its own event loop.
        admin->logoutCountdown = 2;
        PartsOf(*window).mainApp->timer1Sec->start();
        AnswerLogin(answerer, "admin", "Admin12");
        // NoButton leaves boxes unanswered, so only the logout can end the open box: exec returns
        // Rejected, which proves that the logout closed it.
        answerer.PressAlways(QMessageBox::NoButton);
        QMessageBox box(QMessageBox::Information, "open", "left open", QMessageBox::Ok,
                        window.get());
        QCOMPARE(box.exec(), int(QMessageBox::Rejected));
        // QTRY_COMPARE lets events run until the queued admin login at the new gate has gone
        // through.
        QTRY_COMPARE(admin->currentUser, 0);
        QCOMPARE(AuditTexts(admin), QStringList({"Login", "Auto Logout", "Login"}));
        // The next user's countdown starts afresh and both logout flags are cleared.
        QCOMPARE(admin->logoutCountdown, 3 * 60);
        QVERIFY(!admin->logoutRequest && !admin->logoutTimedOut);
    }

    void logoutActionAndClosingWriteLogout()
    {
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "ann", "Secret1");
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        AnswerLogin(answerer, "admin", "Admin12");
        // The action only asks for a logout; the user changes at the next window->Timer, so ann is
        // still logged in right after the trigger.
        window->Form()->m_actionUserAdminLogout->trigger();
        QCOMPARE(admin->currentUser, 1);
        window->Timer();
        QCOMPARE(admin->currentUser, 0);
        QCOMPARE(window->windowTitle(), QString("Talverin Manager 1.20.10 User: admin (#0)"));
        // Destroying the window writes admin's Logout line; a fresh CUserAdmin then reads the
        // whole day from disk.
        window.reset();
        CUserAdmin reader(nullptr);
        QCOMPARE(AuditTexts(&reader), QStringList({"Login", "Logout", "Login", "Logout"}));
        const QString trail = reader.ReadAuditTrail(QDate::currentDate());
        // Each entry's header names the user by first and last name, as MakeUser fills them.
        QVERIFY(trail.contains(" - User: annFirst annLast\nLogout"));
        QVERIFY(trail.contains(" - User: adminFirst adminLast\nLogout"));
    }

    void usersTabProtectsTheLastAdministrator()
    {
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        PartsOf(*window).usersTab->Form()->m_listWidgetUserAdminList->setCurrentRow(0);
        // Choosing a user never shows its password; the field stays empty.
        QVERIFY(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword->text().isEmpty());
        // With admin the only administrator, each attempt to end that role is refused and the
        // widget is set back: the Active radio button is checked again and the user keeps the
        // flag.
        PartsOf(*window).usersTab->Form()->m_radioButtonUserAdminActiveNo->click();
        QVERIFY(admin->users.at(0).Has(UserRecord::Active));
        QVERIFY(PartsOf(*window).usersTab->Form()->m_radioButtonUserAdminActiveYes->isChecked());
        PartsOf(*window).usersTab->Form()->m_checkBoxUserAdminAccessViewer->click();
        QVERIFY(admin->users.at(0).Has(UserRecord::Admin));
        QVERIFY(QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                          "on_m_pushButtonUserAdminRemove_clicked"));
        QCOMPARE(admin->users.size(), 2);
        // Three refusals: deactivating, clicking the viewer box, and removing.
        QCOMPARE(answerer.texts.size(), 3);

        // A second administrator lets the first one go.
        PartsOf(*window).usersTab->Form()->m_listWidgetUserAdminList->setCurrentRow(1);
        // Making ann an administrator gives a second one, after which deactivating admin is
        // accepted.
        PartsOf(*window).usersTab->Form()->m_checkBoxUserAdminAccessAdmin->click();
        QVERIFY(admin->users.at(1).Has(UserRecord::Admin));
        PartsOf(*window).usersTab->Form()->m_listWidgetUserAdminList->setCurrentRow(0);
        PartsOf(*window).usersTab->Form()->m_radioButtonUserAdminActiveNo->click();
        QVERIFY(!admin->users.at(0).Has(UserRecord::Active));
        QStringList texts = AuditTexts(admin);
        // Refused changes write no audit line; mid(1) skips the Login line.
        QCOMPARE(texts.mid(1), QStringList({"User: ann Change admin access level: Enable",
                                            "User: admin Change active: No"}));
    }

    // Only an administrator the user file keeps who can log in stands for the last one: every
    // change that takes "admin" out of it (deactivating, another level in place of the
    // administrator's, removing) is refused while the other administrator is an unsaved "New User",
    // one without a password, or one whose account has ended; a sound one lets "admin" go.
    void usersTabCountsOnlyAdministratorsWhoCanLogIn_data()
    {
        // Each row names how the other administrator "boss" is made; that name alone drives the
        // setup below.
        QTest::addColumn<QString>("other");
        for (const char *row :
             {"a New User made administrator", "without a password", "account ended", "sound"})
            QTest::newRow(row) << QString(row);
    }
    void usersTabCountsOnlyAdministratorsWhoCanLogIn()
    {
        QFETCH(QString, other);
        UserRecord boss = MakeUser("boss", UserRecord::Admin, "Boss1234", "2");
        if (other == "without a password")
            boss.password.clear();
        if (other == "account ended")
            boss.passwordExpiry = QDateTime::currentDateTime().addSecs(-60);
        QList<UserRecord> users = {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                                   MakeUser("ann", UserRecord::Viewer, "Secret1", "1")};
        if (other != "a New User made administrator")
            users.append(boss);
        StoreUsers(users);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "admin", "Admin12");
        auto window = Open();
        window->Form()->m_tabWidget->setCurrentWidget(PartsOf(*window).usersTab);
        Ui_UsersTab *tab = PartsOf(*window).usersTab->Form();
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        tab->m_listWidgetUserAdminList->setCurrentRow(0);
        // The new user is made an administrator but is never saved, so it must not count.
        if (other == "a New User made administrator") {
            Click(tab->m_pushButtonUserAdminNew);
            QCOMPARE(admin->users.last().userName, QString("New User"));
            Click(tab->m_checkBoxUserAdminAccessAdmin);
            QVERIFY(admin->users.last().Has(UserRecord::Admin));
        }
        // Row 0 is chosen again, as New leaves the new user selected.
        tab->m_listWidgetUserAdminList->setCurrentRow(0);
        // The count of boxes so far, so only the boxes of the changes below are compared.
        const int told = answerer.texts.size();
        // A sound boss lets admin be deactivated without a box; the row ends here.
        if (other == "sound") {
            Click(tab->m_radioButtonUserAdminActiveNo);
            QCOMPARE(answerer.texts.size(), told);
            QVERIFY(!admin->users.at(0).Has(UserRecord::Active));
            return;
        }
        // Three changes tried in turn: deactivate, a click on the viewer box, remove; each must be
        // refused with its own text.
        Click(tab->m_radioButtonUserAdminActiveNo);
        Click(tab->m_checkBoxUserAdminAccessViewer);
        QVERIFY(QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                          "on_m_pushButtonUserAdminRemove_clicked"));
        QCOMPARE(answerer.texts.mid(told),
                 QStringList({"The last administrator who can log in cannot be deactivated.",
                              "The last administrator who can log in must stay one.",
                              "The last administrator who can log in cannot be removed."}));
        const UserRecord &kept = admin->users.at(0);
        QCOMPARE(kept.userName, QString("admin"));
        // The access levels and the Active flag together must be exactly administrator and active,
        // so the viewer click added nothing.
        QCOMPARE(kept.flags & (UserRecord::kAccessLevels | UserRecord::Active),
                 UserRecord::Admin | UserRecord::Active);
        QVERIFY(tab->m_radioButtonUserAdminActiveYes->isChecked());
        QVERIFY(tab->m_checkBoxUserAdminAccessAdmin->isChecked());
    }

    // A folder that holds other files, such as the output folder, takes no backup: every later
    // save there would be refused. The box says so, and nothing is written there.
    void backupIntoAFolderOfSavedFilesIsRefused()
    {
        QTemporaryDir output;
        // A file with a saved-file name makes the folder one of saved files.
        QVERIFY(WriteAll(output.filePath("AB123456_0003.vxl"), "saved"));
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        answerer.ChooseFile(output.path());
        window->Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(answerer.Pending(), 0);
        QVERIFY2(answerer.texts.last().startsWith("Backup Failed.\nError\n" + output.path() +
                                                  " holds other files."),
                 qPrintable(answerer.texts.last()));
        // Hidden entries are listed too, so a hidden backup file written there would be seen.
        QCOMPARE(
            QDir(output.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"AB123456_0003.vxl"});
        // The refused backup leaves the folder usable for saving: an empty refusal for a new file
        // there means it may be written.
        QVERIFY(PartsOf(*window)
                    .mainApp->OutputRefusal(output.filePath("AB123456_0004.vxl"))
                    .IsEmpty());
    }

    // Backup's audit line is written once the backup has ended and says how it ended. (Only
    // "Backup Audit Trail: (MAC:...)" was written before, ahead of the folder dialog, whatever
    // came of it.)
    void backupOutcomeIsAudited_data()
    {
        QTest::addColumn<QStringList>("folderFiles"); // empty: no folder chosen
        QTest::addColumn<QString>("outcome");         // %1: the folder
        // "." stands for the folder itself, so the folder is chosen with nothing in it.
        QTest::newRow("done") << QStringList{"."} << " Backed up into %1";
        QTest::newRow("no folder chosen") << QStringList() << " No folder chosen: not backed up";
        QTest::newRow("a folder of saved files")
            << QStringList{".", "AB123456_0003.vxl"}
            << " Into %1\n  Not backed up: %1 holds other files.";
    }

    void backupOutcomeIsAudited()
    {
        QFETCH(QStringList, folderFiles);
        QFETCH(QString, outcome);
        QTemporaryDir folder;
        for (const QString &name : folderFiles)
            QVERIFY(name == "." || WriteAll(folder.filePath(name), "saved"));
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        // Only the lines added by the backup are looked at, and there must be exactly one.
        const int linesBefore = int(AuditTexts(PartsOf(*window).userAdmin).size());
        if (folderFiles.isEmpty())
            answerer.CancelFile();
        else
            answerer.ChooseFile(folder.path());
        window->Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(answerer.Pending(), 0);
        const QStringList lines = AuditTexts(PartsOf(*window).userAdmin).mid(linesBefore);
        QCOMPARE(lines.size(), 1);
        // The line names the machine's MAC address from the main app; with no %1 in the outcome,
        // arg leaves it as it is.
        const QString expected =
            "Backup Audit Trail: (MAC:" + PartsOf(*window).mainApp->macAddress + ")" +
            outcome.arg(folder.path());
        // startsWith lets the line go on past the outcome.
        QVERIFY2(lines.first().startsWith(expected), qPrintable(lines.first()));
    }

    void backupAndRestoreFromTheMenu()
    {
        QTemporaryDir backup;
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        answerer.ChooseFile(backup.path());
        window->Form()->m_actionUserAdminBackup->trigger();
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts.last(), "Backup done.\n" + backup.path() + "\nSuccess");
        // The backup holds today's audit day under its dated name, with the Login line in it.
        QVERIFY(ReadWholeFile(backup.filePath("VorixManagerAudit-" +
                                              QDate::currentDate().toString("yyMMdd") + ".txt"))
                    .contains("Login"));
        QVERIFY(AuditTexts(admin).last().startsWith("Backup Audit Trail: (MAC:"));

        // A line written after the backup must survive the restore, just before the restore's own
        // line.
        admin->AddAudit("after the backup");
        answerer.ChooseFile(backup.path());
        window->Form()->m_actionUserAdminRestore->trigger();
        QCOMPARE(answerer.texts.last(),
                 "Restore done.\n" + backup.path() + "\nSuccess\nRestart the Application...");
        // A done restore hides the window, as its text asks for a restart.
        QVERIFY(!window->isVisible());
        const QStringList texts = AuditTexts(admin);
        QCOMPARE(texts.mid(texts.size() - 2, 1), QStringList{"after the backup"});
        QVERIFY(texts.last().startsWith("Restore Audit Trail: (MAC:"));

        QVERIFY(WriteAll(backup.filePath("ua.bin"), "forged"));
        answerer.ChooseFile(backup.path());
        // The hidden window's action is not used; the restore is called on the backup object
        // directly.
        PartsOf(*window).userFolderBackup->Restore();
        QCOMPARE(answerer.texts.last(),
                 QString("Restore Failed.\nua.bin differs from the copy the manifest lists: it was "
                         "changed after the backup.\nChoose another backup: a folder this program "
                         "wrote, with its files as they were written."));
        QVERIFY(AuditTexts(admin).last().contains("\n  Not restored: ua.bin differs"));
    }

    void lostAuditEntryIsShown()
    {
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        // Removing the user folder leaves nowhere to write the audit, so adding a message must be
        // told in a box; QTRY_COMPARE waits until that box has come.
        QDir(PartsOf(*window).userAdmin->uaDir).removeRecursively();
        PartsOf(*window).usersTab->Form()->m_plainTextEditUserAdminMessage->setPlainText("note");
        PartsOf(*window).usersTab->Form()->m_pushButtonUserAdminAddAuditMessage->click();
        QTRY_COMPARE(answerer.texts.size(), 1);
        QVERIFY(answerer.texts.first().startsWith("The audit trail cannot be written: "));
    }

    void newUserIsTypedFieldAfterField()
    {
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        Ui_MainWindow *ui = window->Form();
        // The window must be active for the mouse clicks to give the fields focus.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        ui->m_tabWidget->setCurrentWidget(PartsOf(*window).usersTab);
        QTest::mouseClick(PartsOf(*window).usersTab->Form()->m_pushButtonUserAdminNew,
                          Qt::LeftButton);
        QCOMPARE(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminUserName->text(),
                 QString("New User"));

        const QList<std::pair<QLineEdit *, QString>> typed = {
            {PartsOf(*window).usersTab->Form()->m_lineEditUserAdminUserName, "bob"},
            {PartsOf(*window).usersTab->Form()->m_lineEditUserAdminFirstName, "Bob"},
            {PartsOf(*window).usersTab->Form()->m_lineEditUserAdminLastName, "Baker"}};
        // Each field is clicked, its text replaced with keys, and committed with Return, so the
        // slots run as they would for a user.
        for (const auto &field : typed) {
            QTest::mouseClick(field.first, Qt::LeftButton);
            QTRY_VERIFY(field.first->hasFocus());
            field.first->selectAll();
            QTest::keyClicks(field.first, field.second);
            QTest::keyClick(field.first, Qt::Key_Return);
        }
        QTest::mouseClick(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword,
                          Qt::LeftButton);
        QTRY_VERIFY(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword->hasFocus());

        QCOMPARE(answerer.texts, QStringList());
        const UserRecord &bob = admin->users.last();
        QCOMPARE(QStringList({bob.userName, bob.firstName, bob.lastName}),
                 QStringList({"bob", "Bob", "Baker"}));
        for (const auto &field : typed)
            QCOMPARE(field.first->text(), field.second);
        // Once its name is committed, the user name field is read-only.
        QVERIFY(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminUserName->isReadOnly());
        // The rename is audited under the old name and later changes under the new one; first and
        // last names were empty before.
        QCOMPARE(AuditTexts(admin).mid(1),
                 QStringList({"Add new user", "User: New User Change viewer access level: Enable",
                              "User: New User Change active: Yes",
                              "User: New User Change user name: New User-->bob",
                              "User: bob Change first name: -->Bob",
                              "User: bob Change last name: -->Baker"}));
        // A fresh CUserAdmin reads from disk, which proves the new user was saved.
        CUserAdmin reloaded(nullptr);
        QCOMPARE(reloaded.users.last().firstName, QString("Bob"));
    }

    void viewerSeesNoUserRecord()
    {
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        Ui_UsersTab *users = PartsOf(*window).usersTab->Form();
        UsersTab *page = PartsOf(*window).usersTab;
        users->m_listWidgetUserAdminList->setCurrentRow(1);
        QCOMPARE(users->m_lineEditUserAdminFirstName->text(), QString("annFirst"));
        // Gathers everything of a user that the tab shows: every non-empty line edit of the tab
        // except the time-out, each list row (the wildcard "*" matches all), each employee number
        // in the combo box and each checked button. A viewer must see none of it.
        const auto shown = [users, page] {
            QStringList texts;
            for (QLineEdit *edit : page->findChildren<QLineEdit *>())
                if (edit->objectName().startsWith("m_lineEditUserAdmin") &&
                    edit != users->m_lineEditUserAdminTimeOut && !edit->text().isEmpty())
                    texts << edit->objectName() + ": " + edit->text();
            for (QListWidgetItem *item :
                 users->m_listWidgetUserAdminList->findItems("*", Qt::MatchWildcard))
                texts << item->text();
            for (int i = 0; i < users->m_comboBoxUserAdminEmployeeNb->count(); ++i)
                texts << users->m_comboBoxUserAdminEmployeeNb->itemText(i);
            for (QAbstractButton *box : page->findChildren<QAbstractButton *>())
                if (box->isCheckable() && box->isChecked())
                    texts << box->objectName();
            return texts;
        };

        AnswerLogin(answerer, "ann", "Secret1");
        window->Form()->m_actionUserAdminLogout->trigger();
        window->Timer();
        // The logout and new login happen at window->Timer, after which ann is current and the tab
        // is emptied.
        QCOMPARE(admin->currentUser, 1);
        QVERIFY(!PartsOf(*window).usersTab->isEnabled());
        QCOMPARE(shown(), QStringList());

        AnswerLogin(answerer, "admin", "Admin12");
        window->Form()->m_actionUserAdminLogout->trigger();
        window->Timer();
        QCOMPARE(admin->currentUser, 0);
        // Back as admin, the list shows both users again.
        QCOMPARE(PartsOf(*window).usersTab->Form()->m_listWidgetUserAdminList->count(), 2);
    }

    void auditDateFollowsTheDayShown()
    {
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        const QDate today = QDate::currentDate();
        // Yesterday has no entries, as init removed the user folder, so the view is empty.
        PartsOf(*window).usersTab->Form()->m_dateEditUserAdminDate->setDate(today.addDays(-1));
        QCOMPARE(PartsOf(*window).usersTab->Form()->m_plainTextEditUserAdminAudit->toPlainText(),
                 QString());
        QTest::keyClicks(PartsOf(*window).usersTab->Form()->m_plainTextEditUserAdminMessage,
                         "note");
        QTest::mouseClick(PartsOf(*window).usersTab->Form()->m_pushButtonUserAdminAddAuditMessage,
                          Qt::LeftButton);
        // Adding a message brings the date back to today and shows the new entry at the end.
        QCOMPARE(PartsOf(*window).usersTab->Form()->m_dateEditUserAdminDate->date(), today);
        QVERIFY(PartsOf(*window)
                    .usersTab->Form()
                    ->m_plainTextEditUserAdminAudit->toPlainText()
                    .endsWith("Message: note\n\n"));
        PartsOf(*window).usersTab->Form()->m_dateEditUserAdminDate->setDate(today.addDays(-1));
        QCOMPARE(PartsOf(*window).usersTab->Form()->m_plainTextEditUserAdminAudit->toPlainText(),
                 QString());
    }

    void adminWithoutPasswordMustChooseOne()
    {
        // A built-in admin with no password and no names: its login is taken with an empty
        // password, and a new one must be chosen.
        UserRecord builtIn = MakeUser("admin", UserRecord::Admin, QString(), "0");
        builtIn.firstName.clear();
        builtIn.lastName.clear();
        StoreUsers({builtIn, MakeUser("ann", UserRecord::Viewer, "Secret1")});
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "admin", "");
        ChangePassword(answerer, QString(), {{"Admin34", "Admin34"}});
        auto window = Open();
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(admin->currentUser, 0);
        QVERIFY(CUserAdmin::PasswordMatches(admin->users.first().password, "Admin34"));
        // With no first or last name, the entry's header names only the user name.
        QVERIFY(admin->ReadAuditTrail(QDate::currentDate()).endsWith(" - User: admin\nLogin\n\n"));
        CUserAdmin reloaded(nullptr);
        QCOMPARE(reloaded.Login("admin", ""), -1);
        QCOMPARE(reloaded.Login("admin", "Admin34"), 0);
    }

    void backupWithoutManifestIsRestoredWhenConfirmed_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("cancelled") << false;
    }
    void backupWithoutManifestIsRestoredWhenConfirmed()
    {
        QFETCH(bool, confirmed);
        QTemporaryDir backup;
        // The backup gets a user file for two users and one audit day; Seal without a manifest
        // leaves the folder with its checksum only.
        const QByteArray userFile =
            DocumentedFile(2, {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                               MakeUser("carl", UserRecord::Configure, "Carl123")});
        QVERIFY(WriteAll(backup.filePath("ua.bin"), userFile));
        QVERIFY(WriteAll(backup.filePath("VorixManagerAudit-200518.txt"), "day one\n\n"));
        QVERIFY(Seal(backup.path(), false));
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        const QByteArray before = ReadWholeFile(admin->uaFile);
        answerer.ChooseFile(backup.path());
        // The one question is answered Yes or No, depending on the row.
        answerer.Press(confirmed ? QMessageBox::Yes : QMessageBox::No);
        window->Form()->m_actionUserAdminRestore->trigger();

        QCOMPARE(answerer.Pending(), 0);
        const QString question =
            "This backup has no manifest: its files cannot be checked. Restore anyway?";
        const QString done =
            "Restore done.\n" + backup.path() + "\nSuccess\nRestart the Application...";
        // A refused question ends the restore at once: nothing further is shown, the user file
        // keeps its bytes and the window stays open.
        QCOMPARE(answerer.texts, confirmed ? QStringList({question, done}) : QStringList(question));
        QCOMPARE(ReadWholeFile(admin->uaFile), confirmed ? userFile : before);
        // A restored audit day goes into the user folder under a dotted name.
        QCOMPARE(QFile::exists(admin->uaDir + "/.VorixManagerAudit-200518.txt"), confirmed);
        QCOMPARE(window->isVisible(), !confirmed);
        const QString audit = AuditTexts(admin).last();
        QVERIFY2(audit.startsWith("Restore Audit Trail: (MAC:"), qPrintable(audit));
        // The restore's audit line says how it ended in both cases.
        QVERIFY2(audit.endsWith(confirmed ? ") Backup without manifest: files not checked"
                                          : ") Backup without manifest: not restored"),
                 qPrintable(audit));
    }

    // Nobody is logged in at the gate: the backup's own administrator must confirm the restore.
    void damagedUserFileWaitsForARestoreByTheBackupsAdministrator()
    {
        QTemporaryDir backup;
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("ann", UserRecord::Viewer, "Secret1")});
        // The window keeps its user file hidden under a leading dot in the user folder.
        const QString userFile = UserFolder() + "/.ua.bin";
        {
            CUserAdmin admin(nullptr);
            QVERIFY(admin.Backup(backup.path()));
        }
        // Cutting the last three bytes makes the user file unreadable at the gate.
        const QByteArray damaged = ReadWholeFile(userFile).left(ReadWholeFile(userFile).size() - 3);
        QVERIFY(WriteAll(userFile, damaged));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        QStringList headings;
        // Starts true so the check fails unless a second offer box came and saw no user file.
        bool replacedAfterRefusal = true;
        const auto restore = [&](const QString &name, const QString &password) {
            // Handles the gate's offer box: records whether a user file exists at that moment,
            // then clicks the button that starts a restore. On the second offer this shows that
            // the refused restore wrote nothing.
            answerer.Next<QMessageBox>([&replacedAfterRefusal, userFile](QMessageBox *box) {
                replacedAfterRefusal = QFile::exists(userFile);
                for (QAbstractButton *button : box->buttons())
                    if (button->text() == "Restore Backup...")
                        button->click();
            });
            answerer.ChooseFile(backup.path());
            // The gate asks for an administrator of the backup; each dialog's heading is collected
            // to compare below.
            answerer.Next<CUserAdminPass>([&headings, name, password](CUserAdminPass *dialog) {
                headings.append(dialog->findChild<QLabel *>("label")->text());
                Type(dialog, "m_lineEditUserName", name);
                Type(dialog, "m_lineEditPassword", password);
                dialog->accept();
            });
        };
        // ann is only a viewer in the backup, so her restore is refused and its box is answered
        // with Ok before admin tries.
        restore("ann", "Secret1");
        answerer.Press(QMessageBox::Ok);
        restore("admin", "Admin12");
        AnswerLogin(answerer, "admin", "Admin12");
        auto window = Open();
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        QCOMPARE(answerer.Pending(), 0);
        // Four boxes: the offer, the refusal, the offer again and the done box.
        QCOMPARE(answerer.texts.size(), 4);
        QVERIFY2(answerer.texts.first().startsWith("The user file cannot be read."),
                 qPrintable(answerer.texts.first()));
        QVERIFY(answerer.texts.first().contains(UserFolder() + "/.ua.bin.damaged\n"));
        QCOMPARE(answerer.texts.at(1),
                 QString("Restore Failed.\nann is not an active administrator of this backup, or "
                         "the password is wrong.\nOnly an administrator of the backup may restore "
                         "it here: ask one to give their name and password."));
        QVERIFY(!replacedAfterRefusal);
        QCOMPARE(answerer.texts.last(), "Restore done.\n" + backup.path() + "\nSuccess");
        const QString heading = "Restore: name and password of an administrator of the backup";
        QCOMPARE(headings, QStringList({heading, heading}));
        QCOMPARE(admin->currentUser, 0);
        QCOMPARE(admin->users.size(), 2);
        // The damaged bytes are kept beside the user folder's file, unchanged.
        QCOMPARE(ReadWholeFile(UserFolder() + "/.ua.bin.damaged"), damaged);
        const QStringList texts = AuditTexts(admin);
        QCOMPARE(texts.first(), QString("User file cannot be read: kept as .ua.bin.damaged"));
        const QStringList restores = texts.filter(QRegularExpression("^Restore Audit Trail: "));
        // Both tries are audited: the first names ann and why she was refused, the second names
        // admin.
        QCOMPARE(restores.size(), 2);
        QVERIFY2(
            restores.first().contains(") Administrator of the backup: ann\n  Not restored: ann "
                                      "is not an active administrator"),
            qPrintable(restores.first()));
        QVERIFY2(restores.last().endsWith(") Administrator of the backup: admin"),
                 qPrintable(restores.last()));
        QCOMPARE(texts.last(), QString("Login"));
    }

    // A user file that ends before its count is told once, to the first administrator who logs
    // in, and is then written with the count of the users it holds.
    void userFileThatEndedEarlyIsToldToAnAdministratorOnce()
    {
        // The file counts 4 users but holds 2, so 2 are missing.
        QVERIFY(
            PlaceUserFile(DocumentedFile(4, {MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                                             MakeUser("ann", UserRecord::Viewer, "Secret1")})));
        const QString told = "The user file ended early: 2 of the users it counts are missing.\n"
                             "Check the list of users; a backup of the user folder can bring "
                             "missing ones back.";
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "ann", "Secret1");
        auto window = Open();
        // A viewer logging in is not told.
        QCOMPARE(answerer.texts, QStringList());
        AnswerLogin(answerer, "admin", "Admin12");
        window->Form()->m_actionUserAdminLogout->trigger();
        window->Timer();
        QCOMPARE(answerer.texts, QStringList(told));
        AnswerLogin(answerer, "admin", "Admin12");
        window->Form()->m_actionUserAdminLogout->trigger();
        window->Timer();
        // The second admin login is not told again, as the file was written anew after the first.
        QCOMPARE(answerer.texts, QStringList(told));
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        // The user file is now written with the count of the users held, 2.
        QCOMPARE(ReadWholeFile(admin->uaFile), DocumentedFile(2, admin->users));
        const QString line = "User file ends early: 2 of the users it counts are missing";
        QCOMPARE(AuditTexts(admin).filter(line).size(), 1);
        CUserAdmin reloaded(nullptr);
        QCOMPARE(reloaded.missingUsers, 0);
    }

    // The boxes of a damaged user file, of backup and restore and of the password rule speak
    // the interface language.
    void messagesInTheInterfaceLanguage()
    {
        // The pseudo language marks every translated text, so a word without the mark shows a text
        // left untranslated.
        PseudoLanguage pseudo;
        QTemporaryDir backup;
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0"),
                    MakeUser("ann", UserRecord::Viewer, "Secret1")});
        const QString userFile = UserFolder() + "/.ua.bin";
        {
            CUserAdmin admin(nullptr);
            QVERIFY(admin.Backup(backup.path()));
        }
        QVERIFY(
            WriteAll(userFile, ReadWholeFile(userFile).left(ReadWholeFile(userFile).size() - 3)));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        QStringList buttons;
        // The box's buttons are collected; the one with the accept role is clicked, as its text is
        // in the pseudo language and cannot be matched by its English text.
        answerer.Next<QMessageBox>([&buttons](QMessageBox *box) {
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            for (QAbstractButton *button : box->buttons())
                if (box->buttonRole(button) == QMessageBox::AcceptRole)
                    button->click();
        });
        answerer.ChooseFile(backup.path());
        QString heading;
        answerer.Next<CUserAdminPass>([&heading](CUserAdminPass *dialog) {
            heading = dialog->findChild<QLabel *>("label")->text();
            Type(dialog, "m_lineEditUserName", "admin");
            Type(dialog, "m_lineEditPassword", "Admin12");
            dialog->accept();
        });
        AnswerLogin(answerer, "admin", "Admin12");
        auto window = Open();
        QCOMPARE(PartsOf(*window).userAdmin->currentUser, 0);
        answerer.ChooseFile(backup.path());
        window->Form()->m_actionUserAdminBackup->trigger();
        // A forged user file after the backup makes the restore fail and show its refusal, one
        // more box to check.
        QVERIFY(WriteAll(backup.filePath("ua.bin"), "forged"));
        answerer.ChooseFile(backup.path());
        window->Form()->m_actionUserAdminRestore->trigger();
        PartsOf(*window).usersTab->Form()->m_listWidgetUserAdminList->setCurrentRow(1);
        // The repeat field is set first, so when the password field's editingFinished runs both
        // hold "weak" and the rule refusal box is shown.
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword2->setText("weak");
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword->setText("weak");
        QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                  "on_m_lineEditUserAdminPassword_editingFinished");
        QCOMPARE(answerer.Pending(), 0);
        // Five boxes in all, each checked below together with the button texts and the heading.
        QCOMPARE(answerer.texts.size(), 5);
        QStringList untranslated;
        for (const QString &text : answerer.texts + buttons + QStringList(heading))
            if (const QStringList words = PseudoLanguage::UnmarkedWords(text); !words.isEmpty())
                untranslated << words.join(' ') + " in \"" + text + "\"";
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join('\n')));
    }

    void longAuditDayShowsItsEnd()
    {
        StoreUsers({MakeUser("admin", UserRecord::Admin, "Admin12", "0")});
        const QString day = UserFolder() + "/.VorixManagerAudit-" +
                            QDate::currentDate().toString("yyMMdd") + ".txt";
        QByteArray entries;
        // Entries of about 250 bytes are added until the day reaches 3 MiB, some twelve thousand
        // of them.
        for (int i = 0; entries.size() < 3 * 1024 * 1024; ++i)
            entries += "01/01/20 10:00:00 - User: Ann Lee\nMessage: " + QByteArray::number(i) +
                       " " + QByteArray(200, 'x') + "\n\n";
        QVERIFY(WriteAll(day, entries));
        DialogAnswerer answerer;
        AnswerLogin(answerer, "admin", "Admin12");
        auto window = Open();
        const QString shown =
            PartsOf(*window).usersTab->Form()->m_plainTextEditUserAdminAudit->toPlainText();
        // The view keeps at most about 1 MiB of the day's end, headed by a note naming the file,
        // and ends with the newest entry.
        QVERIFY2(shown.size() <= 1024 * 1024 + 200, qPrintable(QString::number(shown.size())));
        QVERIFY(shown.startsWith("(The first "));
        QVERIFY(shown.contains(day + ")\n\n01/01/20 10:00:00 - User: Ann Lee\nMessage: "));
        QVERIFY(shown.endsWith(" - User: adminFirst adminLast\nLogin\n\n"));
    }

    void usersTabSetsPasswordsByTheRule()
    {
        DialogAnswerer answerer;
        auto window = OpenAs(answerer, "admin", "Admin12");
        CUserAdmin *admin = PartsOf(*window).userAdmin;
        PartsOf(*window).usersTab->Form()->m_listWidgetUserAdminList->setCurrentRow(1);
        // The due date before; an administrator setting a password in the tab must not move it.
        const QDate due = admin->users.at(1).passwordDate;
        // The repeat field first, then the password field.
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword2->setText("weak");
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword->setText("weak");
        QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                  "on_m_lineEditUserAdminPassword_editingFinished");
        // The password field's editingFinished with both fields "weak" shows the rule text and
        // keeps the old password.
        QCOMPARE(answerer.texts, QStringList{CUserAdmin::kPasswordRuleText});
        QVERIFY(CUserAdmin::PasswordMatches(admin->users.at(1).password, "Secret1"));
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword->setText("Strong77");
        // This time the password field is filled first and the repeat field's editingFinished
        // applies the pair, so both fields take part in the check.
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword2->setText("Strong77");
        QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                  "on_m_lineEditUserAdminPassword2_editingFinished");
        QVERIFY(CUserAdmin::PasswordMatches(admin->users.at(1).password, "Strong77"));
        // Both fields are cleared once the password is set, so it is never left on show.
        QVERIFY(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword->text().isEmpty());
        QVERIFY(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminPassword2->text().isEmpty());
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminFirstName->setText("Anna");
        QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                  "on_m_lineEditUserAdminFirstName_editingFinished");
        QCOMPARE(admin->users.at(1).passwordDate, due);
        QCOMPARE(AuditTexts(admin).mid(1),
                 QStringList({"User: ann Change password: **** --> ****",
                              "User: ann Change first name: annFirst-->Anna"}));
        CUserAdmin reloaded(nullptr);
        QCOMPARE(reloaded.Login("ann", "Strong77"), 1);

        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminTimeOut->setText("0");
        QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                  "on_m_lineEditUserAdminTimeOut_editingFinished");
        // A time-out of 0 is not taken: it becomes 3 minutes, and the field shows 3.
        QCOMPARE(admin->logoutMinutes, 3);
        QCOMPARE(PartsOf(*window).usersTab->Form()->m_lineEditUserAdminTimeOut->text(),
                 QString("3"));
        PartsOf(*window).usersTab->Form()->m_lineEditUserAdminTimeOut->setText("5");
        QMetaObject::invokeMethod(PartsOf(*window).usersTab,
                                  "on_m_lineEditUserAdminTimeOut_editingFinished");
        // A 5-minute time-out restarts the countdown at 300 seconds.
        QCOMPARE(admin->logoutCountdown, 300);
        QCOMPARE(AuditTexts(admin).last(), QString("Change time out: 5 min"));
        TestSupport::StoreSetting("UserAdminLogoutTime", 0);
    }
};

// Registers the class with the test suite, which runs its slots.
TALVERIN_TEST(UserAdminWindowTest)

#include "UserAdminWindowTest.moc"
