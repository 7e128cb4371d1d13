#include "ProductionLine.h"
#include "common/DialogAnswerer.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"
#include "useradmin/UserAdminSupport.h"

#include "app/AccessRights.h"
#include "app/LanguageSetting.h"
#include "ui_TemplateTab.h"

#include <QDir>
#include <QLabel>
#include <QStatusBar>
#include <QTranslator>

// A logout never cuts the chain of the logger in hand: it waits for the chain's log row, then
// happens, and the audit trail and the window say why it comes late. A chain waiting for an
// answer to its box writes nothing: the logout closes the box. A production waiting for its next
// logger stops at the logout: the logged-out window is hidden at once, and the login box, held
// back by no other box, says why in the interface's language; the next user starts with a panel
// that speaks to them.
class LogoutDuringProductionTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    // User administration on, with "maker", who may configure, logged in; the answerer confirms
    // every box and logs "maker" in again at the next login.
    static CUserAdmin *LogInMaker(Line &line, DialogAnswerer &answerer)
    {
        CUserAdmin *admin =
            TurnOnUserAdmin(*line.window, {MakeUser("maker", UserRecord::Configure, "Maker12")}, 0);
        line.window->RefreshUi();
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "maker", "Maker12");
        return admin;
    }

    // The wait of a postponed logout shown in the status bar; empty when none is.
    static QString LogoutWait(Line &line)
    {
        const auto *wait = line.window->statusBar()->findChild<QLabel *>("m_labelLogoutWait");
        return wait != nullptr && !wait->isHidden() ? wait->text() : QString();
    }

    // What the login box tells, and whether the main window showed behind it, at each login.
    struct LoginSeen
    {
        QStringList notes;
        QList<bool> windowShown;
    };
    static void WatchLogins(DialogAnswerer &answerer, MainWindow *window, LoginSeen &seen)
    {
        answerer.beforeAnswer = [&seen, window](QDialog *dialog) {
            if (qobject_cast<CUserAdminPass *>(dialog) == nullptr)
                return;
            const auto *note = dialog->findChild<QLabel *>("m_labelLoginNote");
            seen.notes.append(note != nullptr ? note->text() : QString());
            seen.windowShown.append(window->isVisible());
        };
    }

    // The type-error box the chain opens for a template of another family.
    static bool IsTypeError(const QString &text)
    {
        return text.startsWith("Logger Type Error. Template=TakLcdMu Logger=TakLcd ");
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void init() { RemoveUserFolder(); }

    void automaticLogoutWaitsForTheLogRow()
    {
        Line line(server, 18);
        DialogAnswerer answerer;
        CUserAdmin *admin = LogInMaker(line, answerer);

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

    // A logout asked for while a logger is in the chain is shown on the screen in the user's
    // language until it comes; the trail's "Logout" line is written when it comes, after the
    // chain's own lines, not when it was asked for.
    void logoutWithALoggerInHandIsShownAndWrittenWhenItComes_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("English") << int(kLanguageEnglish);
        QTest::newRow("Vietnamese") << int(kLanguageVietnamese);
    }
    void logoutWithALoggerInHandIsShownAndWrittenWhenItComes()
    {
        QFETCH(int, language);
        Line line(server, 18);
        line.app->settings.language = language;
        DialogAnswerer answerer;
        CUserAdmin *admin = LogInMaker(line, answerer);
        QTranslator catalogue;
        if (language != kLanguageEnglish) {
            QVERIFY(catalogue.load(TranslationResource(language)));
            QCoreApplication::installTranslator(&catalogue);
        }
        const char *const waiting =
            "You will be logged out when the production has finished the logger in hand.";
        const QString expected = language == kLanguageEnglish
                                     ? QString(waiting)
                                     : catalogue.translate("LoginGate", waiting);
        line.Plug();
        QVERIFY(line.RunTo(850));
        line.ui->m_actionUserAdminLogout->trigger();
        line.Tick();
        const QString shown = LogoutWait(line);
        QCOMPARE(admin->currentUser, 0);
        QVERIFY(!AuditTexts(admin).contains("Logout"));
        QVERIFY2(line.RunTo(910), qPrintable(line.Status() + " | " + answerer.texts.join(" | ")));
        const QString shownMeanwhile = LogoutWait(line);
        line.Unplug();
        QVERIFY(line.RunTo(920));
        line.PlugAgain();
        QVERIFY(line.RunTo(0));
        line.Tick();
        QCoreApplication::removeTranslator(&catalogue);

        QVERIFY2(!expected.isEmpty() && (language == kLanguageEnglish || expected != waiting),
                 qPrintable(expected));
        QCOMPARE(shown, expected);
        QCOMPARE(shownMeanwhile, expected);
        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(admin->currentUser, 0);
        QCOMPARE(LogoutWait(line), QString());
        QCOMPARE(line.LogRows().size(), 1);
        const QStringList trail = AuditTexts(admin);
        // Postponed until the end of the configuration or of the production, as the request
        // finds the chain.
        const int postponed =
            trail.indexOf(QRegularExpression("Logout postponed until the end of the .*"));
        // The restarted logger is configured once more after its double check.
        const int configured = trail.lastIndexOf(QRegularExpression("Configure: .*"));
        const int logout = trail.indexOf("Logout");
        QVERIFY2(postponed >= 0 && postponed < configured && configured < logout &&
                     trail.indexOf("Login", logout) > logout,
                 qPrintable(trail.join(" | ")));
        QCOMPARE(trail.count("Logout"), 1);
    }

    // The type-error box waits for an answer, and nothing is written to a logger meanwhile: the
    // automatic logout closes it as it closes every dialog, whatever else happens inside it (a
    // second logger plugged, a same-serial twin in its logger's place, its logger closed). The
    // logger gets its error row, every logger stays as it was, and production stops; the login
    // box that follows at once says why. (A second box said it before, holding the login back.)
    void automaticLogoutClosesTheTypeErrorBox_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::newRow("nothing else") << "";
        QTest::newRow("a second logger plugged") << "second";
        QTest::newRow("a same-serial twin in its place") << "twin";
        QTest::newRow("its logger closed") << "close";
    }
    void automaticLogoutClosesTheTypeErrorBox()
    {
        QFETCH(QString, meanwhile);
        Line line(server, 17);
        // The template button's options: the template, and nothing before it.
        line.app->settings.prodStatus =
            (1 << ProductionOption::StressTestEnable) | (1 << ProductionOption::Configure);
        QVERIFY(LoggerFileBuilder(18, "LM000000").WriteTo(line.app->settings.prodTemplate));
        CUserAdmin *admin = TurnOnUserAdmin(
            *line.window,
            {MakeUser("maker", UserRecord::Configure | UserRecord::Viewer, "Maker12")}, 0);
        line.window->RefreshUi();
        DialogAnswerer answerer;
        int turns = 0;
        bool answeredByTheTest = false;
        QString second;
        QByteArray secondFile;
        QMap<QString, QByteArray> first;
        answerer.Next<QMessageBox>([&](QMessageBox *box) {
            // Asked again every turn until the box has closed: the logout must close it.
            if (++turns == 1) {
                if (meanwhile == "second") {
                    second = line.PlugLogger("Pendra", "LSF30008");
                    secondFile = ReadWholeFile(second);
                    line.app->Timer1Sec();
                } else if (meanwhile == "twin") {
                    first = line.plugged;
                    line.Unplug();
                    line.Plug();
                } else if (meanwhile == "close") {
                    line.ui->m_actionCloseCurrentFile->trigger();
                }
                admin->logoutCountdown = 1;
                line.app->Timer1Sec();
            } else if (turns > 500) {
                answeredByTheTest = true;
                box->button(QMessageBox::Ok)->click();
            }
        });
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "maker", "Maker12");
        LoginSeen seen;
        WatchLogins(answerer, line.window.get(), seen);
        line.Plug();
        QVERIFY(line.Run([&] { return answerer.Pending() == 0; }));

        QVERIFY(!answeredByTheTest);
        QCOMPARE(admin->currentUser, 0);
        QCOMPARE(answerer.texts.size(), 1);
        QVERIFY(IsTypeError(answerer.texts.value(0)));
        // The logger's result comes first: the logout ended its chain.
        QCOMPARE(seen.notes,
                 QStringList{"Production of TakLcd LSF30007 ended: ERROR... " +
                             answerer.texts.value(0) +
                             "\nProduction stopped: the user was logged out automatically."});
        QVERIFY(!ProductionOption::IsSet(line.app->settings.prodStatus,
                                         ProductionOption::StressTestEnable));
        QCOMPARE(line.VolumeFiles(), line.plugged);
        if (!second.isEmpty())
            QCOMPARE(ReadWholeFile(second), secondFile);
        if (!first.isEmpty())
            QCOMPARE(FilesIn(line.volumes.Path() + "/away"), first);
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(2), QString("LSF30007"));
        QCOMPARE(rows.first().value(12), QString("ERROR"));
        const QStringList trail = AuditTexts(admin);
        QCOMPARE(trail.count("Auto Logout"), 1);
        QVERIFY2(trail.indexOf("Auto Logout") < trail.lastIndexOf("Login"),
                 qPrintable(trail.join(" | ")));
    }

    // Logout pressed while a chain waits for the server's calibration file: the logout waits for
    // the chain's end, and what the chain ended with (its result, a row not written) reaches
    // whoever comes next, in the login box, and stays in the audit trail under the user who ran
    // it, whatever happens meanwhile (a second logger plugged, a same-serial twin in the logger's
    // place, the logger closed). (The window hid at once and the login box said only that the
    // production stopped.)
    void resultOutlivesTheLogoutThatWaitedForIt_data()
    {
        QTest::addColumn<QString>("meanwhile");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("success"); // the row's last column; empty: no row
        // The serial the logger is named by: the production's once its configuration is written.
        QTest::addColumn<QString>("serial");
        // The production's serial, and the one the logger came with.
        const QString made = "LMG30041 (formerly LMF30007)";
        const QString lost =
            "Production log: ERROR, the row of TakLcdMu " + made + " was not written.";
        const QString removed = "Logger removed at Get Calibration";
        QTest::newRow("ends YES") << ""
                                  << "Done..."
                                  << "YES" << made;
        QTest::newRow("ends ERROR") << "other configuration"
                                    << " Double Check (VXL)"
                                    << "ERROR" << made;
        QTest::newRow("the production folder gone") << "folder gone" << lost << "" << made;
        // A certificate whose dates did not come: the logger is configured all the same and ends
        // in ERROR, naming why, without a box to stand in the logout's way.
        QTest::newRow("certificate forbidden") << "certificate forbidden"
                                               << "Get Calibration Dates (HTTP status 403)"
                                               << "ERROR" << made;
        QTest::newRow("certificate without dates")
            << "certificate without dates"
            << "Get Calibration Dates (HTTP status 200, not what was asked for)"
            << "ERROR" << made;
        QTest::newRow("a second logger plugged") << "second"
                                                 << "Done..."
                                                 << "YES" << made;
        QTest::newRow("a same-serial twin in its place") << "twin" << removed << "ERROR"
                                                         << "LMF30007";
        QTest::newRow("its logger closed") << "closed" << removed << "ERROR"
                                           << "LMF30007";
    }
    void resultOutlivesTheLogoutThatWaitedForIt()
    {
        QFETCH(QString, meanwhile);
        QFETCH(QString, result);
        QFETCH(QString, success);
        QFETCH(QString, serial);
        Line line(server, 18);
        DialogAnswerer answerer;
        CUserAdmin *admin = LogInMaker(line, answerer);
        // Closing a logger takes the viewer level.
        admin->users[0].flags |= UserRecord::Viewer;
        line.window->RefreshUi();
        LoginSeen seen;
        WatchLogins(answerer, line.window.get(), seen);
        const QString calibration = "/bramo/calCert/" + line.loggerSerial + ".ini";
        line.Stall(calibration);
        line.Plug();
        QVERIFY(line.RunTo(812));
        line.ui->m_actionUserAdminLogout->trigger();
        line.Tick();
        QCOMPARE(admin->currentUser, 0);
        QVERIFY(!LogoutWait(line).isEmpty());
        if (meanwhile == "second") {
            line.volumes.Plug("TakLcd", "LOG.VXL", OnVolume(ReadyLoggerFile(17, "LSF30008")));
            line.app->Timer1Sec();
        } else if (meanwhile == "twin") {
            line.Unplug();
            line.Plug();
        } else if (meanwhile == "closed") {
            line.window->Timer();
            QCOMPARE(line.app->CurrentRecord()->serial, line.loggerSerial);
            line.ui->m_actionCloseCurrentFile->trigger();
        } else if (meanwhile == "folder gone") {
            QVERIFY(QDir(line.folder.path()).removeRecursively());
        } else if (meanwhile.startsWith("certificate")) {
            const QString certificate =
                "/bramo/calCert/CalCert_" + line.loggerSerial + "_Latest.pdf";
            if (meanwhile.endsWith("forbidden"))
                server.Serve(certificate, "Forbidden", 403);
            else
                server.Serve(certificate, "%PDF-1.4\n");
        }
        line.Release(calibration);
        const auto loggedOut = [&] { return admin->currentUser < 0 || !seen.notes.isEmpty(); };
        QVERIFY(line.Run([&] { return loggedOut() || line.production->state == 910; }));
        if (!loggedOut()) {
            line.Unplug();
            QVERIFY(line.RunTo(920));
            if (meanwhile == "other configuration")
                line.ChangeFile("LOG.VXL", [](QByteArray &bytes) { bytes[198] = 'X'; });
            line.PlugAgain();
            QVERIFY(line.Run(loggedOut));
        }
        line.Tick();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(admin->currentUser, 0);
        QCOMPARE(seen.notes.size(), 1);
        const QStringList note = seen.notes.first().split('\n');
        QCOMPARE(note.size(), 2);
        QVERIFY2(note.first().startsWith("Production of TakLcdMu " + serial + " ended: ") &&
                     note.first().contains(result),
                 qPrintable(note.first()));
        QCOMPARE(note.last(), QString("Production stopped: the user logged out."));
        const QList<QStringList> rows = line.LogRows();
        QCOMPARE(rows.size(), success.isEmpty() ? 0 : 1);
        if (!success.isEmpty()) {
            QCOMPARE(rows.first().value(2), serial.section(' ', 0, 0));
            QCOMPARE(rows.first().value(12), success);
            QVERIFY2(QString(note.first()).replace(',', ' ').endsWith(rows.first().value(11)),
                     qPrintable(rows.first().value(11)));
        }
        // The trail keeps the result in English under the user who ran the chain, before the
        // logout.
        const QString trail = admin->ReadAuditTrail(QDate::currentDate());
        const int outcome = trail.indexOf(" - User: makerFirst makerLast\n" + note.first() + "\n");
        const int logout = trail.indexOf("\nLogout\n");
        QVERIFY2(outcome >= 0 && outcome < logout, qPrintable(trail));
    }

    // After the automatic logout stopped a production, the window is hidden at once and the login
    // box says why; the next user, a viewer, is not told the last user's stop: the template panel
    // says that its buttons are not for this user, and each button says so too.
    void nextUserSeesHerOwnPanel()
    {
        Line line(server, 18);
        DialogAnswerer answerer;
        CUserAdmin *admin = TurnOnUserAdmin(*line.window,
                                            {MakeUser("maker", UserRecord::Configure, "Maker12"),
                                             MakeUser("ann", UserRecord::Viewer, "Secret1")},
                                            0);
        answerer.PressAlways(QMessageBox::Ok);
        AnswerLogin(answerer, "ann", "Secret1");
        Ui_MainWindow *ui = line.ui;
        SettingsRecord &settings = line.app->settings;
        settings.templateButtons[0] = {1, "Cold room", QString(), settings.prodTemplate};
        ui->m_tabWidget->insertTab(0, TemplatePageOf(ui), "Template");
        ui->m_tabWidget->setCurrentWidget(TemplatePageOf(ui));
        line.window->RefreshUi();
        PartsOf(*line.window).templateTab->UpdateTemplateButtons(-1);
        line.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(line.window.get()));
        auto *button = line.window->findChild<QPushButton *>("m_pushButtonTemplate_1");
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->text(),
                 QString("Ready: Connect a TakLcdMu..."));

        LoginSeen seen;
        WatchLogins(answerer, line.window.get(), seen);
        admin->logoutCountdown = 1;
        line.app->Timer1Sec();
        line.Tick();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(admin->GetUserName(), QString("ann"));
        QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join(" | ")));
        QCOMPARE(seen.notes,
                 QStringList{"Production stopped: the user was logged out automatically."});
        QCOMPARE(seen.windowShown, QList<bool>{false});
        QVERIFY(line.window->isVisible());
        const QString refusal = AccessRights::Of(*admin).Refusal(Right::Configure);
        const QString prompt = TemplateOf(ui)->m_labelTemplateButtonInfo->text();
        QVERIFY2(!refusal.isEmpty() && prompt.contains(refusal) && !prompt.contains("stopped"),
                 qPrintable(prompt));
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), refusal);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(line.app->currentTemplateButton, -1);
        QCOMPARE(TemplateOf(ui)->m_labelTemplateButtonInfo->text(), prompt);
    }

    // In every language for the automatic logout, in one for the Logout action. The window is
    // hidden at once and the login box says why, with no box before it; the status line no longer
    // concerns whoever logs in. (It said it to the next user before, and a box held the login
    // back while the logged-out window stayed on screen.)
    void logoutStopsProductionAndSaysWhy()
    {
        const char *const names[kLanguageCount] = {
            "Chinese", "Danish", "German",     "English",  "French",  "Dutch",
            "Italian", "Polish", "Portuguese", "Japanese", "Spanish", "Vietnamese"};
        QList<std::pair<int, bool>> cases;
        for (int language = 0; language < kLanguageCount; ++language)
            cases.append({language, true});
        cases.append({kLanguageVietnamese, false});
        Line line(server, 18);
        DialogAnswerer answerer;
        CUserAdmin *admin = LogInMaker(line, answerer);
        LoginSeen seen;
        WatchLogins(answerer, line.window.get(), seen);
        line.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(line.window.get()));
        for (const auto &[language, automatic] : cases) {
            const QString name =
                QString(names[language]) + (automatic ? ", automatic logout" : ", Logout action");
            QTranslator catalogue;
            if (language != kLanguageEnglish) {
                QVERIFY(catalogue.load(TranslationResource(language)));
                QCoreApplication::installTranslator(&catalogue);
            }
            const char *const reason =
                automatic ? "Production stopped: the user was logged out automatically."
                          : "Production stopped: the user logged out.";
            const QString expected =
                language == kLanguageEnglish ? reason : catalogue.translate("CProduction", reason);
            // Production runs, waiting for a logger.
            ProductionOption::Set(line.app->settings.prodStatus, ProductionOption::StressTestEnable,
                                  true);
            answerer.texts.clear();
            seen = LoginSeen();
            if (automatic) {
                admin->logoutCountdown = 1;
                line.app->Timer1Sec();
            } else {
                line.ui->m_actionUserAdminLogout->trigger();
            }
            line.Tick();
            const QString status = line.Status();
            QCoreApplication::removeTranslator(&catalogue);

            QVERIFY2(!expected.isEmpty() && (language == kLanguageEnglish || expected != reason),
                     qPrintable(name));
            QVERIFY2(answerer.texts.isEmpty(),
                     qPrintable(name + ": " + answerer.texts.join(" | ")));
            QVERIFY2(seen.notes == QStringList{expected},
                     qPrintable(name + ": " + seen.notes.join(" | ")));
            QVERIFY2(seen.windowShown == QList<bool>{false}, qPrintable(name));
            QVERIFY2(line.window->isVisible(), qPrintable(name));
            QVERIFY2(status.isEmpty(), qPrintable(name + ": " + status));
            QVERIFY2(answerer.Pending() == 0 && admin->currentUser == 0, qPrintable(name));
            QVERIFY2(!ProductionOption::IsSet(line.app->settings.prodStatus,
                                              ProductionOption::StressTestEnable),
                     qPrintable(name));
            AnswerLogin(answerer, "maker", "Maker12");
        }
        QCOMPARE(line.app->currentTemplateButton, -1);
        QVERIFY(line.LogRows().isEmpty());
    }
};

TALVERIN_TEST(LogoutDuringProductionTest)
#include "LogoutDuringProductionTest.moc"
