/*
 * Brings calibration coefficients from the cloud, from a file or from a server reply into the
 * logger record's image, for the next configuration to carry to the unit. Certificate dates take a
 * separate route. UpdateCertificateDates sends the dates and starts a per-record countdown,
 * CountSecond ends it, and FollowDatesUpdate asks for the certificate with ConfigureAfterDates.
 * SetCalibrationDates then shows the dates and configures the shown logger. Records are always
 * found again by their RecordKey after a dialog, a wait or a reply, and a rename drops the
 * countdowns still running under the old key.
 */
#include "production/CalibrationActs.h"

#include "app/AccessRights.h"
#include "app/StatusSeconds.h"
#include "configtab/ConfigTab.h"
#include "configtab/ConfigureRun.h"
#include "dialogs/DialogTitle.h"
#include "hub/CMainApp.h"
#include "loggers/CalibrationImage.h"
#include "loggers/ModelDispatch.h"
#include "production/CalibrationTab.h"
#include "report/LoggerName.h"
#include "tabs/StatusLine.h"
#include "tabs/TabBase.h"

#include <QAction>
#include <QMessageBox>

namespace {

// The dates update's count, in seconds, before the certificate is asked for.
constexpr int kDatesUpdateSeconds = 2;

} // namespace

CalibrationActs::CalibrationActs(CMainApp *hub, TabWindow &routes, ShownLoggerWindow &window,
                                 StatusLine &status, ConfigureRun &configureRun,
                                 ConfigTab &configTab, CalibrationTab &calibrationTab,
                                 const Actions &actions, QWidget *parent)
    : QObject(parent), mainApp(hub), tabWindow(routes), window(window), statusLine(status),
      configureRun(configureRun), configTab(configTab), calibrationTab(calibrationTab),
      dialogParent(parent)
{
    // The menu actions and the configuration tab's signals are the only ways in; server replies
    // come in through the public Take and Set methods.
    connect(actions.getDates, &QAction::triggered, this, &CalibrationActs::GetCalibrationDates);
    connect(actions.getFromCloud, &QAction::triggered, this,
            &CalibrationActs::GetCalibrationFromCloud);
    connect(actions.openFile, &QAction::triggered, this, &CalibrationActs::OpenCalibrationFile);
    connect(&configTab, &ConfigTab::CalDateUpdateAsked, this,
            &CalibrationActs::UpdateCertificateDates);
    connect(&configTab, &ConfigTab::RecordRekeyed, this, &CalibrationActs::Rekeyed);
}

// The box of the statement mark follows the image only while the form shows that record.
bool CalibrationActs::SetCalibrationToLogger(LoggerRecord &record,
                                             const CalibrationRecord &calibration)
{
    // Each route that writes coefficients passes through here, so this Configure check guards all
    // of them.
    if (!tabWindow.Permits(Right::Configure))
        return false;
    // A calibration with more points than the image can hold is refused before anything is
    // written, with the point count named on the status line.
    if (!CalibrationImage::Holds(calibration)) {
        statusLine.ShowForAction(
            tr("Calibration ERROR for %1: %2 points, a logger holds at most %3.")
                .arg(LoggerName(record))
                .arg(calibration.calNbPoint)
                .arg(CalibrationImage::kMaxPoints),
            kStatusSeconds);
        return false;
    }
    QByteArray *image = ModelImage(record);
    // Without an image for the model, or when the write fails, the record is left unchanged and no
    // message is shown.
    if (image == nullptr || !CalibrationImage::Write(*image, record.modelCode, calibration))
        return false;
    RecordWritten(*mainApp, record);
    // The shown form's statement-of-accuracy box is cleared only when it shows this very record;
    // other records keep theirs.
    if (&record == configTab.ShownRecord())
        configTab.ClearStatementOfAccuracy();
    statusLine.ShowForAction(tr("Set Calibration to the logger: ") + record.serial, kStatusSeconds);
    return true;
}

// The calibration tab shows a file the user asked to see; these routes write one that is to go
// into its logger.
void CalibrationActs::TakeCalibrationFile(const RecordKey &key,
                                          const CalibrationRecord &calibration,
                                          ServerRequests::FollowUps followUps)
{
    LoggerRecord *record = mainApp->FindRecord(key);
    if (record == nullptr) {
        statusLine.ShowForAction(window.GoneText(key.logger.serial).Shown(), kStatusSeconds);
        return;
    }
    // A reply that did not ask to apply its calibration is dropped here, leaving the calibration
    // tab to show it.
    if (!(followUps & ServerRequests::ApplyCalibration) ||
        !SetCalibrationToLogger(*record, calibration))
        return;
    QMessageBox::information(dialogParent, DialogTitle(),
                             tr("New calibration coeficient have been downloaded and will be "
                                "transfered into the logger during the next configuration.") +
                                 '\n' + tr("Logger: %1").arg(LoggerName(*record)),
                             QMessageBox::Ok);
}

void CalibrationActs::TakeCoefficients(const RecordKey &key, const CalibrationRecord &calibration)
{
    LoggerRecord *record = mainApp->FindRecord(key);
    if (record == nullptr) {
        statusLine.ShowForAction(window.GoneText(key.logger.serial).Shown(), kStatusSeconds);
        return;
    }
    if (!SetCalibrationToLogger(*record, calibration))
        return;
    QMessageBox::information(
        dialogParent, DialogTitle(),
        tr("New calibration coeficient have been downloaded and will be transfered into the uJar "
           "during the next configuration.\n") +
            tr("The new calibration date is: %1\n")
                .arg(calibration.calDate.toString("dd/MM/yyyy")) +
            tr("The due calibration date is: %1").arg(calibration.calDue.toString("dd/MM/yyyy")) +
            '\n' + tr("Logger: %1").arg(LoggerName(*record)),
        QMessageBox::Ok);
}

void CalibrationActs::SetCalibrationDates(const RecordKey &key, const QDate &calibrated,
                                          const QDate &due, ServerRequests::FollowUps followUps)
{
    // The status line reports problems only when configuration was to follow; a reply that only
    // shows dates fails silently.
    const bool configure = followUps & ServerRequests::ConfigureAfterDates;
    LoggerRecord *record = mainApp->FindRecord(key);
    if (record == nullptr) {
        if (configure)
            statusLine.ShowForAction(window.GoneText(key.logger.serial).Shown(), kStatusSeconds);
        return;
    }
    // Dates go only into the form of the record they were asked for. A reply for a record no
    // longer shown changes nothing.
    if (record != configTab.ShownRecord()) {
        if (configure)
            ShowNotConfigured(LoggerName(*record));
        return;
    }
    configTab.ShowCertificateDates(calibrated, due, followUps & ServerRequests::ShowDates);
    if (!configure)
        return;
    // The configuration runs only when the window can hand over its shown logger; otherwise the
    // user is told nothing was configured.
    if (const std::optional<LoggerAct> act = window.TakeShownLogger())
        configureRun.Run(*act);
    else
        ShowNotConfigured(LoggerName(*record));
}

void CalibrationActs::ShowNotConfigured(const QString &name)
{
    statusLine.ShowForAction(tr("%1 is not the logger shown: nothing was configured.").arg(name),
                             kStatusSeconds);
}

void CalibrationActs::GetCalibrationDates()
{
    if (const LoggerRecord *record = mainApp->CurrentRecord())
        mainApp->RequestCalCertificate(*record, ServerRequests::ShowDates);
}

void CalibrationActs::GetCalibrationFromCloud()
{
    if (!tabWindow.Permits(Right::Configure))
        return;
    // The tab's current set is released before a new one is fetched for the current record.
    calibrationTab.ReleaseSet();
    calibrationTab.GetFromServer(mainApp->CurrentRecord(), ServerRequests::ApplyCalibration);
}

// The file goes into the record shown when the action was asked for, found again by its key once
// the file dialog has closed.
void CalibrationActs::OpenCalibrationFile()
{
    const LoggerRecord *asked = mainApp->CurrentRecord();
    // The key is taken before the file dialog opens: the dialog lets events in, and the current
    // record may change or disappear meanwhile.
    const RecordKey key = asked != nullptr ? RecordKey::Of(*asked) : RecordKey();
    // Nothing happens when the dialog is cancelled, no calibration file name was kept, or no
    // record was current when the action was asked for.
    if (!tabWindow.Permits(Right::Configure) ||
        !calibrationTab.OpenFile(mainApp->settings.HomePath) ||
        mainApp->settings.calFileName.isEmpty() || key.IsEmpty())
        return;
    LoggerRecord *record = window.FindAgain(key);
    if (record == nullptr) {
        statusLine.ShowForAction(
            tr("The logger %1 is no longer connected: nothing was written to it.")
                .arg(key.logger.serial),
            kStatusSeconds);
        return;
    }
    if (!SetCalibrationToLogger(*record, calibrationTab.RecordWithTabDates()))
        return;
    QMessageBox::information(dialogParent, DialogTitle(),
                             tr("New calibration coeficient will be transfered into the logger "
                                "during the next configuration."),
                             QMessageBox::Ok);
}

// The dates belong to the certificate of a connected unit: an opened file or a new record sends
// none, even under a serial a unit has.
void CalibrationActs::UpdateCertificateDates()
{
    const LoggerRecord *record = mainApp->CurrentRecord();
    if (record == nullptr || !tabWindow.Permits(Right::Configure))
        return;
    // A record that holds no data read from a unit gets no dates sent, even if its serial matches
    // a connected logger.
    if (!record->dataValid) {
        statusLine.ShowForAction(
            tr("%1 is not a connected logger; no dates were sent").arg(LoggerName(*record)),
            kStatusSeconds);
        return;
    }
    mainApp->UpdateCalCertDates(*record, configTab.CalDateUpdateChoice());
    // Sending the dates again for the same record restarts its count instead of adding a second
    // one.
    CountDatesUpdate(RecordKey::Of(*record), kDatesUpdateSeconds);
}

void CalibrationActs::CountDatesUpdate(const RecordKey &record, int seconds)
{
    // At most one countdown exists per record key.
    for (DatesUpdate &update : datesUpdates) {
        if (update.record == record) {
            update.secondsLeft = seconds;
            return;
        }
    }
    datesUpdates.append({record, seconds});
}

void CalibrationActs::Rekeyed(const RecordKey &before, const RecordKey &after)
{
    if (after == before)
        return;
    // Iterating backwards keeps removeAt from skipping the entry after a removed one.
    for (int i = datesUpdates.size() - 1; i >= 0; --i) {
        if (datesUpdates.at(i).record != before)
            continue;
        datesUpdates.removeAt(i);
        statusLine.ShowForAction(
            tr("%1 was renamed %2 after its dates were sent: the certificate of %1 was not asked "
               "for and nothing was configured.")
                .arg(before.logger.serial, after.logger.serial),
            kStatusSeconds);
    }
}

QList<RecordKey> CalibrationActs::DatesUpdatesCounting() const
{
    QList<RecordKey> counting;
    for (const DatesUpdate &update : datesUpdates)
        counting << update.record;
    return counting;
}

// Each count ended is taken off before its certificate is asked for: what that lets happen
// meets the list as it is.
void CalibrationActs::CountSecond()
{
    QList<RecordKey> ended;
    for (int i = datesUpdates.size() - 1; i >= 0; --i) {
        // Each call takes one second off, so a count started at 2 ends on the second call.
        // Iterating backwards with prepend keeps the ended keys in the order they were started.
        if (--datesUpdates[i].secondsLeft <= 0)
            ended.prepend(datesUpdates.takeAt(i).record);
    }
    // FollowDatesUpdate may open boxes or send requests, so it only runs after the list no longer
    // holds the ended counts.
    for (const RecordKey &record : ended)
        FollowDatesUpdate(record);
}

// The certificate is asked for the record whose dates were sent, never for a unit read since in
// its place: that one's readings stay as they are.
void CalibrationActs::FollowDatesUpdate(const RecordKey &key)
{
    const LoggerRecord *record = window.FindAgain(key);
    if (record == nullptr) {
        statusLine.ShowForAction(
            tr("%1 was disconnected, closed or read afresh after its dates were sent: its "
               "certificate was not asked for and nothing was configured.")
                .arg(key.logger.serial),
            kStatusSeconds);
        return;
    }
    // A record found again but no longer holding data from a unit gets no certificate request; the
    // status line says it was not configured.
    if (record->dataValid == 0)
        return ShowNotConfigured(record->serial);
    // Both follow-ups are set, so the reply goes to SetCalibrationDates, which shows the dates and
    // then configures the shown logger.
    mainApp->RequestCalCertificate(*record,
                                   ServerRequests::ConfigureAfterDates | ServerRequests::ShowDates);
}
