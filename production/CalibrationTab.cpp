// The calibration tab: points of the calibration record, calibration files, clearing a logger's
// calibration and the get, set and configure sequence.
#include "production/CalibrationTab.h"

#include "app/AccessRights.h"
#include "app/CFile.h"
#include "app/ReadingText.h"
#include "app/StatusSeconds.h"
#include "configtab/ConfigureRun.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/QtDialogs.h"
#include "files/SaveActs.h"
#include "hub/CMainApp.h"
#include "loggers/CalibrationImage.h"
#include "loggers/Families.h"
#include "loggers/ModelDispatch.h"
#include "production/CalibrationWriter.h"
#include "ui_CalibrationTab.h"

#include <QDir>

namespace {

// A point count other than zero is raised to this floor: asking for 1 or 2 points gives 3, while 0
// still clears the table.
constexpr int kMinimumPoints = 3;

} // namespace

CalibrationTab::CalibrationTab(CMainApp *hub, TabWindow &routes, ShownLoggerWindow &window,
                               const Parts &parts, QWidget *parent)
    : TabBase(routes, parent), mainApp(hub), window(window), parts(parts), ui(new Ui_CalibrationTab)
{
    // The form's widgets exist only after setupUi, so the date edits below can be set only from
    // here on.
    ui->setupUi(this);
    const QDate today = QDate::currentDate();
    // Both calibration dates start at today and both dues a year later: a start on 10 March gives
    // dues on 10 March of the next year.
    for (QDateEdit *calibrated : {ui->m_dateEditCalDate, ui->m_dateEditCalRepDate})
        calibrated->setDate(today);
    for (QDateEdit *due : {ui->m_dateEditCalDue, ui->m_dateEditCalRepDue})
        due->setDate(today.addYears(1));
    ui->m_pushButtonCalRepAuto->setEnabled(false);
    // The reply is taken once the hub's handler has returned, as the window takes its own.
    connect(mainApp, &CMainApp::CalibrationFileArrived, this, &CalibrationTab::ShowArrivedFile,
            Qt::QueuedConnection);
}

CalibrationTab::~CalibrationTab()
{
    // The tab owns the form it made in its constructor.
    delete ui;
}

void CalibrationTab::WriteCalibrationWith(CalibrationWriter &writer)
{
    // SetCalibrationToLogger and EndSequence call through this pointer without a check, so it must
    // be handed before either can run.
    calibrationWriter = &writer;
}

void CalibrationTab::ForgetLogger()
{
    ui->m_pushButtonCalOffsetConf->setEnabled(true);
    // clear() drops the items and headers; the zero counts then shrink the table to nothing.
    ui->m_tableWidgetCal->clear();
    ui->m_tableWidgetCal->setRowCount(0);
    ui->m_tableWidgetCal->setColumnCount(0);
}

void CalibrationTab::ShowReportLists(const std::pair<bool, bool> &lists)
{
    // first is the temperature list, second the humidity list.
    ui->m_tableWidgetCalRepLoggerList->setVisible(lists.first);
    ui->m_tableWidgetCalRepLoggerListHum->setVisible(lists.second);
}

bool CalibrationTab::ReportMode() const
{
    return ui->m_checkBoxCalReportEnable->isChecked();
}

void CalibrationTab::ReleaseSet()
{
    ui->m_pushButtonCalSet->setChecked(false);
}

quint64 CalibrationTab::GetFromServer(LoggerRecord *record, ServerRequests::FollowUps followUps)
{
    // No record sends nothing, leaves the settings as they are and gives ticket 0.
    if (record == nullptr)
        return 0;
    QByteArray *image = ModelImage(*record);
    SettingsRecord &settings = mainApp->settings;
    quint64 ticket = 0;
    // Families that keep their calibration in the image are read from it at once, with no request,
    // so the ticket stays 0; a Tak logger sends a request whose ticket is returned; any other
    // family does neither and also returns 0.
    if (FamilyHas(record->modelCode, &LoggerFamily::storedCalibration) && image != nullptr) {
        CalibrationRecord &cal = settings.cal;
        cal.sensorId = CalibrationImage::OTubSensorId(*image);
        ui->m_lineEditCalId->setText(cal.sensorId);
        CalibrationImage::ReadOTub(*image, cal);
        ShowRecordDates();
        // A file name that is not empty tells ServeSequence that the calibration came from the
        // image: AskSequenceCalibration clears it before calling here.
        settings.calFileName = tr("Data Logger");
        parts.status.ShowForAction(
            tr("Get Calibration file from the server: ") + cal.sensorId + ".ini", kStatusSeconds);
    } else if (FamilyHas(record->modelCode, &LoggerFamily::tak)) {
        ticket = mainApp->RequestCalibrationFile(*record, followUps);
        parts.status.ShowForAction(
            tr("Get Calibration file from the server: ") + record->serial + ".ini", kStatusSeconds);
    }
    // Told for every record, even when neither branch ran.
    mainApp->news.TellSettingsEdited();
    return ticket;
}

void CalibrationTab::ShowRecordDates()
{
    ui->m_dateEditCalDate->setDate(mainApp->settings.cal.calDate);
    ui->m_dateEditCalDue->setDate(mainApp->settings.cal.calDue);
}

void CalibrationTab::ShowArrivedFile(const RecordKey &key, const CalibrationRecord &calibration,
                                     ServerRequests::FollowUps followUps)
{
    // The window tells when the record has gone.
    if (!(followUps & ServerRequests::ShowCalibration) || mainApp->FindRecord(key) == nullptr)
        return;
    // The reply replaces the whole record, points and dates included, and its file is named after
    // its sensor id, e.g. sensor AB12 gives "AB12.ini".
    mainApp->settings.cal = calibration;
    mainApp->settings.calFileName = calibration.sensorId + ".ini";
}

const CalibrationRecord &CalibrationTab::RecordWithTabDates()
{
    // The tab's dates are written into the settings' own record, and that record, not a copy, is
    // returned.
    CalibrationRecord &cal = mainApp->settings.cal;
    cal.calDate = ui->m_dateEditCalDate->date();
    cal.calDue = ui->m_dateEditCalDue->date();
    return cal;
}

bool CalibrationTab::SetCalibrationToLogger()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    // No current record gives false without reaching the writer.
    return record != nullptr &&
           calibrationWriter->SetCalibrationToLogger(*record, RecordWithTabDates());
}

void CalibrationTab::on_m_lineEditCalId_editingFinished()
{
    mainApp->settings.cal.sensorId = ui->m_lineEditCalId->text();
    CFile::SaveSettings(&mainApp->settings);
}

void CalibrationTab::on_m_spinBoxCalNbPoints_valueChanged(int value)
{
    CalibrationRecord &cal = mainApp->settings.cal;
    const bool temperature = ui->m_radioButtonCalTemp->isChecked();
    // The radio button picks which channel the count and both arrays belong to: temperature or
    // humidity.
    int &count = temperature ? cal.calNbPoint : cal.calNbPointHum;
    double *references = temperature ? cal.calRef : cal.calRefHum;
    double *loggerValues = temperature ? cal.calLogg : cal.calLoggHum;
    const int points =
        value == 0 ? 0 : qMin(qMax(value, kMinimumPoints), CalibrationRecord::TableSize);
    // Only the slots the count grows into are zeroed: from 3 to 5 points, slots 3 and 4 become 0;
    // shrinking leaves the old values past the count in place. qMax guards a negative stored
    // count.
    for (int i = qMax(count, 0); i < points; ++i) {
        references[i] = 0;
        loggerValues[i] = 0;
    }
    count = points;
    CFile::SaveSettings(&mainApp->settings);
}

void CalibrationTab::on_m_tableWidgetCal_itemChanged(QTableWidgetItem *item)
{
    const int row = item->row();
    // Rows past the record's arrays are ignored so that no write falls outside them.
    if (row < 0 || row >= CalibrationRecord::TableSize)
        return;
    CalibrationRecord &cal = mainApp->settings.cal;
    const bool temperature = ui->m_radioButtonCalTemp->isChecked();
    // Column 0 holds the reference value, any other column the logger's reading.
    const bool reference = item->column() == 0;
    double *values = temperature ? (reference ? cal.calRef : cal.calLogg)
                                 : (reference ? cal.calRefHum : cal.calLoggHum);
    // Text that is not a number is stored as 0.
    values[row] = item->text().toDouble();
    CFile::SaveSettings(&mainApp->settings);
}

void CalibrationTab::on_m_pushButtonCalMatch_clicked()
{
    if (tabWindow.Permits(Right::Configure))
        GetFromServer(mainApp->CurrentRecord(), ServerRequests::ShowCalibration);
}

void CalibrationTab::on_m_pushButtonCalSet_clicked()
{
    // The checked button stands for what the logger holds until ReleaseSet or another act unchecks
    // it.
    ui->m_pushButtonCalSet->setChecked(true);
    SetCalibrationToLogger();
}

void CalibrationTab::on_m_pushButtonCalSave_clicked()
{
    SettingsRecord &settings = mainApp->settings;
    // A refused folder stops the save before the record takes the tab's dates.
    if (parts.save.RefusesOutput(settings.CalHomePath))
        return;
    ui->m_pushButtonCalSet->setChecked(false);
    settings.cal.calDate = ui->m_dateEditCalDate->date();
    settings.cal.calDue = ui->m_dateEditCalDue->date();
    // The status line speaks only when the save fails.
    if (!CFile::SaveCalibration(&settings, true))
        parts.status.ShowForAction(tr("The calibration file could not be saved in: ") +
                                       settings.CalHomePath,
                                   kStatusSeconds);
}

bool CalibrationTab::OpenFile(const QString &folder)
{
    const QString path = QtDialogs::OpenFile(
        this, tr("%1 Calibration Files Open").arg(kApplicationName), folder, "*.ini");
    // A cancelled dialog returns an empty path: the settings stay untouched.
    if (path.isEmpty())
        return false;
    SettingsRecord &settings = mainApp->settings;
    WholeFile::Reading found = WholeFile::Reading::Read;
    if (!CFile::ReadCalibration(path, &settings, &found)) {
        // The reason may be empty; then the status line carries only the path.
        const QString why = ReadingText::Of(found, QDir::toNativeSeparators(path));
        parts.status.ShowForAction(tr("The calibration file could not be read: ") + path +
                                       (why.isEmpty() ? QString() : " " + why),
                                   kStatusSeconds);
        return false;
    }
    // The name is the text after the last slash with ".ini" removed, e.g. "/cal/AB12.ini" gives
    // "AB12".
    settings.calFileName = path.mid(path.lastIndexOf('/') + 1).remove(".ini");
    return true;
}

void CalibrationTab::on_m_pushButtonCalOpen_clicked()
{
    ui->m_pushButtonCalSet->setChecked(false);
    OpenFile(mainApp->settings.CalHomePath);
}

void CalibrationTab::on_m_pushButtonCalClear_clicked()
{
    // The Set button is released even when nothing is cleared.
    ui->m_pushButtonCalSet->setChecked(false);
    LoggerRecord *record = mainApp->CurrentRecord();
    if (record == nullptr || !tabWindow.Permits(Right::Configure))
        return;
    VisitVxlModel(*record, [](auto &model) { model.ClearCalibration(); });
    if (FamilyHas(record->modelCode, &LoggerFamily::storedCalibration)) {
        // The tab's table shows the calibration the image keeps: it empties with it.
        mainApp->settings.cal.calNbPoint = 0;
        ui->m_tableWidgetCal->setRowCount(0);
        ui->m_tableWidgetCal->setColumnCount(0);
        CFile::SaveSettings(&mainApp->settings);
    }
    // The status line tells of the clearing for every family, not only those whose table emptied.
    parts.status.ShowForAction(tr("Clear Calibration from the logger: ") + record->serial,
                               kStatusSeconds);
}

void CalibrationTab::on_m_tabWidgetCalibration_currentChanged(int)
{
    // A page change releases Set and lets the device tree follow the report mode.
    ui->m_pushButtonCalSet->setChecked(false);
    emit ReportModeChanged();
}

// The sequence takes its logger, and the configuration tab's content, at the click.
void CalibrationTab::on_m_pushButtonCalGetSetConf_clicked()
{
    if (!tabWindow.Permits(Right::Configure))
        return;
    // When no logger is shown, the act is empty and the step is left as it was.
    sequenceAct = window.TakeShownLogger();
    if (sequenceAct)
        step = CalibrationStep::Asking;
}

// Get, set and configure: the calibration file is asked for the logger taken at the click, and
// once its request has its outcome the calibration it brought goes into that logger's image, which
// is then configured with the tab's content the click took, whichever logger is shown by then. An
// oTub's calibration comes from its image.
void CalibrationTab::ServeSequence()
{
    // Asking and taking the outcome fall on separate ticks: asking sets Awaiting, and the outcome
    // is looked for from the next tick on.
    if (step == CalibrationStep::Asking)
        return AskSequenceCalibration();
    if (step != CalibrationStep::Awaiting)
        return;
    // A copy: the image case uses the settings' record as GetFromServer filled it, the server case
    // has it overwritten by the outcome.
    CalibrationRecord calibration = mainApp->settings.cal;
    if (sequenceRequest != 0) {
        const ServerRequests::Outcome outcome =
            mainApp->requests->TakeOutcome(sequenceRequest, &calibration);
        // An open request leaves the step at Awaiting, so the next tick looks again.
        if (outcome == ServerRequests::Outcome::Open)
            return;
        // The ticket is dropped once its outcome is taken, found or not, and a failed request ends
        // the sequence without writing.
        sequenceRequest = 0;
        if (outcome != ServerRequests::Outcome::Found) {
            step = CalibrationStep::Idle;
            return;
        }
    } else if (mainApp->settings.calFileName.isEmpty()) {
        step = CalibrationStep::Idle;
        return;
    }
    EndSequence(calibration);
}

void CalibrationTab::AskSequenceCalibration()
{
    // Idle comes first so that a logger gone since the click ends the sequence here.
    step = CalibrationStep::Idle;
    LoggerRecord *record = sequenceAct ? window.FindAgain(sequenceAct->record) : nullptr;
    if (record == nullptr)
        return SaySequenceGone();
    // A request left from an earlier sequence is forgotten before the new one is sent.
    mainApp->requests->Forget(sequenceRequest);
    mainApp->settings.calFileName.clear();
    sequenceRequest =
        GetFromServer(record, ServerRequests::ShowCalibration | ServerRequests::Awaited);
    // Awaiting is set even when the ticket is 0; ServeSequence then goes by the file name instead.
    step = CalibrationStep::Awaiting;
}

void CalibrationTab::EndSequence(const CalibrationRecord &calibration)
{
    step = CalibrationStep::Idle;
    // The logger is found again by its key, since it may have been removed while the request was
    // open.
    LoggerRecord *record = sequenceAct ? window.FindAgain(sequenceAct->record) : nullptr;
    if (record == nullptr)
        return SaySequenceGone();
    ui->m_pushButtonCalSet->setChecked(true);
    // The logger is configured only after its calibration was written, and with the content taken
    // at the click.
    if (calibrationWriter->SetCalibrationToLogger(*record, calibration))
        parts.configure.Run(*sequenceAct);
}

void CalibrationTab::SaySequenceGone()
{
    // With no act there is no logger to name, and nothing is said.
    if (sequenceAct)
        parts.status.ShowForAction(window.GoneText(sequenceAct->name).Shown(), kStatusSeconds);
}

QList<GatedWidget> CalibrationTab::GatedWidgets()
{
    QList<GatedWidget> gated;
    // These four buttons write to or ask for a logger, and each needs the Configure right.
    for (QWidget *button : {ui->m_pushButtonCalMatch, ui->m_pushButtonCalSet,
                            ui->m_pushButtonCalGetSetConf, ui->m_pushButtonCalClear})
        gated.append({Right::Configure, button, GatedWidget::Gating::OwnedByRight});
    return gated;
}
