// What the application object tells the window: status news, a logger read or removed, a
// logger volume repaired, what a server reply brought, and what a user must be told or asked.
#include "mainwindow/MainWindow.h"

#include "app/SettingsBits.h"
#include "app/StatusSeconds.h"
#include "configtab/ConfigTab.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/PreferenceNames.h"
#include "hub/CMainApp.h"
#include "mainwindow/StatusMessages.h"
#include "mainwindow/StatusProgress.h"
#include "platform/SettingsStore.h"
#include "production/CalibrationActs.h"
#include "production/CalibrationTab.h"
#include "production/ProductionOptions.h"
#include "report/LoggerName.h"
#include "ui_MainWindow.h"
#include "useradmin/AuditTrail.h"
#include "useradmin/CUserAdmin.h"
#include "views/DataTab.h"

#include <QDir>
#include <QMessageBox>

// Status news shows at once. What opens a box or acts on a logger is queued: it runs once the
// hub's handler has returned, so that no box and no act nests inside a reply's handler, and a
// reply that comes while such a box is open is handled whole.
void MainWindow::ConnectHub()
{
    qRegisterMetaType<RecordKey>();
    qRegisterMetaType<CalibrationRecord>();
    qRegisterMetaType<ServerRequests::FollowUps>();
    heldNotices.read = [this] { return !userAdmin->enabled || userAdmin->IsLoggedIn(); };
    // The hub's news and boxes wait while the window waits for a login.
    const auto held = [this](auto *teller, auto tell) {
        return [this, teller, tell](const auto &...told) {
            heldNotices.Tell([teller, tell, told...] { (teller->*tell)(told...); });
        };
    };
    // A line of news that waited is told as held: nothing shown after it drops it unread.
    const auto heldLine = [this](auto tell) {
        return [this, tell](const QString &text, int seconds) {
            StatusMessages *messages = statusMessages;
            heldNotices.Tell([messages, tell, text, seconds] { (messages->*tell)(text, seconds); },
                             [messages, text, seconds] { messages->ShowHeld(text, seconds); });
        };
    };
    connect(mainApp, &CMainApp::RoutineStatus, this, heldLine(&StatusMessages::ShowRoutine));
    connect(mainApp, &CMainApp::ActionStatus, this, heldLine(&StatusMessages::ShowForAction));
    connect(mainApp, &CMainApp::FileStatus, this, heldLine(&StatusMessages::ShowAboutFiles));
    connect(mainApp, &CMainApp::ServerUnreachable, this,
            [tell = heldLine(&StatusMessages::ShowRoutine), this](const QString &address) {
                tell(ServerUnreachableText(address), kStatusSeconds);
            });
    connect(&mainApp->choice, &RecordChoice::SwitchedByProgram, this,
            &MainWindow::FollowSwitchByProgram);
    connect(mainApp, &CMainApp::LoggerRead, this, &MainWindow::ShowNewLogger);
    connect(mainApp, &CMainApp::LoggerRemoved, this, &MainWindow::ShowLoggersLeft);
    connect(mainApp, &CMainApp::VolumeRepaired, this, &MainWindow::TellVolumeRepaired);
    constexpr Qt::ConnectionType afterHandler = Qt::QueuedConnection;
    connect(mainApp, &CMainApp::CalibrationFileArrived, calibrationActs,
            &CalibrationActs::TakeCalibrationFile, afterHandler);
    connect(mainApp, &CMainApp::CoefficientsArrived, calibrationActs,
            &CalibrationActs::TakeCoefficients, afterHandler);
    connect(mainApp, &CMainApp::CertificateDatesArrived, calibrationActs,
            &CalibrationActs::SetCalibrationDates, afterHandler);
    connect(mainApp, &CMainApp::Warning, this, held(this, &MainWindow::TellWarning), afterHandler);
    connect(mainApp, &CMainApp::PreferencesDamaged, this,
            held(this, &MainWindow::TellDamagedPreferences), afterHandler);
    connect(mainApp, &CMainApp::PreferencesNotKept, this,
            held(this, &MainWindow::TellPreferencesNotKept), afterHandler);
    connect(mainApp, &CMainApp::NewVersionAnnounced, this, held(this, &MainWindow::OfferNewVersion),
            afterHandler);
}

// A box not waited for: what goes on goes on behind it.
void MainWindow::TellWarning(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, DialogTitle(), text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

// The damaged values are named as the preferences dialog names them.
void MainWindow::TellDamagedPreferences(const QStringList &keys)
{
    QStringList names;
    for (const QString &key : keys)
        names.append(PreferenceName(key));
    names.removeDuplicates();
    TellWarning(tr("The settings store held damaged values for these preferences; their defaults "
                   "were taken:\n%1")
                    .arg(names.join("\n")));
}

// One warning at a time, not waited for: a later failure names what it did not keep besides.
void MainWindow::TellPreferencesNotKept(const QStringList &keys, SettingsStore::Failure failure)
{
    constexpr int kMostNamed = 10;
    if (!notKeptWarning)
        notKeptNames.clear();
    for (const QString &key : keys)
        notKeptNames.append(PreferenceName(key));
    notKeptNames.removeDuplicates();
    QStringList shown = notKeptNames.mid(0, kMostNamed);
    if (notKeptNames.size() > kMostNamed)
        shown.append(QString(QChar(0x2026)));
    QString text;
    if (failure == SettingsStore::Failure::TooLarge)
        text = tr("The settings store %1 would hold more than the 1 MB that is read of it (other "
                  "programs' keys fill it), and keeps its earlier content. These preferences were "
                  "not kept, and the next start will not find them:\n%2");
    else if (failure == SettingsStore::Failure::Blocked)
        text = tr("The settings store %1 could not be read nor moved aside. These preferences "
                  "were not kept, and the next start will not find them:\n%2");
    else
        text = tr("The settings store %1 cannot be written (is its disk full?). These "
                  "preferences were not kept, and the next start will not find them:\n%2");
    text = text.arg(QDir::toNativeSeparators(SettingsStore::FileName()), shown.join("\n"));
    if (!notKeptWarning) {
        notKeptWarning =
            new QMessageBox(QMessageBox::Warning, DialogTitle(), text, QMessageBox::Ok, this);
        notKeptWarning->setAttribute(Qt::WA_DeleteOnClose);
        notKeptWarning->open();
    }
    notKeptWarning->setText(text);
}

QString MainWindow::ServerUnreachableText(const QString &address) const
{
    return tr("The server %1 cannot be reached: neither updates nor the calibration "
              "certificates of the loggers plugged can be fetched. To work without the "
              "server, tick %2.")
        .arg(address, PreferencePlace("flagAutoUpgradeDisable"));
}

QString MainWindow::PreferencePlace(const QString &key) const
{
    return QStringList{ui->menuFile->title().remove('&'),
                       ui->m_actionPreferences->text().remove('&'), PreferenceName(key)}
        .join(" > ");
}

// The program never fetches or starts an upgrade: an accepted offer is told how to get it. An
// older version on the server is offered as what it is.
void MainWindow::OfferNewVersion(const QString &version, bool newer)
{
    const QString offer =
        newer ? tr("This new version is available: ") + version + "\n " +
                    tr("Do you want this upgrade ?")
              : tr("The server offers version %1, older than this version %2.\nDo you want to "
                   "change to the older version?")
                    .arg(version, TALVERIN_VERSION);
    const auto answer = QMessageBox::question(
        this, DialogTitle(), offer, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    QMessageBox::information(
        this, DialogTitle(),
        newer ? tr("To upgrade to version %1, install it from your distribution's packages or from "
                   "the project's release. The program does not download or start an upgrade "
                   "itself.")
                    .arg(version)
              : tr("To change to version %1, install it from your distribution's packages or "
                   "from the project's release. The program does not download or start another "
                   "version itself.")
                    .arg(version),
        QMessageBox::Ok);
}

// Without a window to belong to: the program does not start.
void MainWindow::TellStartRefused(const QString &text)
{
    QMessageBox::warning(nullptr, DialogTitle(), text);
}

// The new logger's password is asked for, and it is shown and its download saved, on the next
// ticks, on that logger whichever is shown then.
void MainWindow::ShowNewLogger(const LoggerRecord &record)
{
    auditTrail->AddWhileLoggedIn("Download: " + record.serial);
    SwitchTabForNewLogger();
    FollowListedRecord(record, FollowUps::Refresh | FollowUps::AlarmTimes | FollowUps::AutoSave);
}

void MainWindow::FollowListedRecord(const LoggerRecord &record, quint8 kinds)
{
    if (!record.password.isEmpty())
        kinds |= FollowUps::AskPassword;
    shownOnceAnswered = record.passwordPending ? RecordKey::Of(record) : RecordKey();
    followUps.Ask(record, kinds);
}

// Nothing is left to do for the record removed; the views heard the list's news, and a switch
// of the shown logger it made was followed (FollowSwitchByProgram).
void MainWindow::ShowLoggersLeft(const RecordKey &removed)
{
    followUps.DropRecord(removed);
    // What the bar tells of a logger (its configuration) goes with that logger; the failure of its
    // production stays until the next chain.
    if (removed == progressBar->Logger() && !progressBar->KeptShown()) {
        progressBar->ResetProgress();
        progressBar->SetProgressText(QString());
    }
}

// The one rule of every switch of the shown logger the user did not make (a logger read, a
// password answered, the production chain's logger, the shown logger gone): the keyboard leaves
// the tabs' pages for the device tree, so that the keys typed next go into no other logger's
// fields, and the status line says which logger is shown now (an empty tab says itself that
// nothing is shown, and the status line keeps what it told before).
void MainWindow::FollowSwitchByProgram(const RecordKey &from)
{
    QWidget *focused = focusWidget();
    for (const TabBase *tab : tabs)
        if (focused != nullptr && tab->isAncestorOf(focused)) {
            focused->clearFocus();
            ui->m_treeWidgetLogger->setFocus(Qt::OtherFocusReason);
            break;
        }
    const LoggerRecord *shown = mainApp->CurrentRecord();
    if (from.IsEmpty() || shown == nullptr)
        return;
    const QString text =
        mainApp->FindRecord(from) == nullptr
            ? tr("%1 was disconnected or closed: %2 is shown now.")
                  .arg(from.logger.serial, LoggerName(*shown))
            : tr("%1 is shown now in place of %2.").arg(LoggerName(*shown), from.logger.serial);
    statusMessages->ShowForAction(text, kStatusSeconds);
}

void MainWindow::TellVolumeRepaired(const QString &root, const QString &message)
{
    constexpr int kRepairedSeconds = 5;
    if (userAdmin->IsLoggedIn())
        auditTrail->Add("Logger volume repaired: " + root);
    statusMessages->ShowAboutFiles(message, kRepairedSeconds);
}

void MainWindow::SwitchTabForNewLogger()
{
    const SettingsRecord &settings = mainApp->settings;
    if (!Automation::IsSet(settings.automtion, Automation::SelectTab) ||
        calibrationTab->ReportMode() || mainApp->currentTemplateButton != -1 ||
        ProductionOption::IsSet(settings.prodStatus, ProductionOption::StressTestEnable))
        return;
    QWidget *const pages[] = {configTab, graphTab, dataTab};
    if (settings.autoSetTab >= 0 && settings.autoSetTab < 3)
        ui->m_tabWidget->setCurrentWidget(pages[settings.autoSetTab]);
}
