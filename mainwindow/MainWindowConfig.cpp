/*
 * Carries edits in the configuration form into the record the form was filled from (FormRecord)
 * and into its image (FormImage). Some handlers copy the whole form through the model's
 * UiToConfig. Others write single fields, flag bits or BCD times straight into the image.
 * flagUpdating is raised while the code sets widgets itself, so the handlers those changes fire
 * return early. A change of serial or file path re-keys the record in the app and in the window's
 * own record keys.
 */
#include "mainwindow/MainWindow.h"

#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "loggers/form/ConfigPage.h"
#include "platform/LocalTime.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

namespace {

// Longest password the edit keeps, in characters.
constexpr int passwordLength = 16;
// Interval in seconds that an interval edit at or before the epoch is reset to.
constexpr int defaultInterval = 5;
// Cap on the recording duration in seconds: 365 × 86400.
constexpr qint64 longestRecording = 31536000;
// Seconds ahead of now that a start or stop time in the past is moved to.
constexpr int pastTimeMargin = 180;
// Seconds after the start that the stop is set to when it is not later than the start.
constexpr int stopAfterStart = 60;
constexpr int statusSeconds = 10;

// Parses a trip count into value, clamped to 0..65535, with 0 for text that is no number. Returns
// true only when the number was above 65535. Examples: "70000" gives 65535 and true; "-3" and ""
// both give 0 and false.
bool TripText(const QString &text, quint16 &value)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    value = static_cast<quint16>(ok ? qBound<qint64>(0, number, 65535) : 0);
    return ok && number > 65535;
}

} // namespace

// The form is stored into the record it was filled from, and only while that record is listed:
// never into whichever record is current.
void MainWindow::StoreConfiguration()
{
    LoggerRecord *record = FormRecord();
    if (!record)
        return;
    // A record with tor copies the form through it, which also gets the record; the others go
    // through their VXL model.
    if (record->tor) {
        record->tor->UiToConfig(configUi, record);
        return;
    }
    VisitVxlModel(*record, [&](auto &model) { model.UiToConfig(configUi); });
}

// Copies the form into the VXL model only; there is no tor path here.
void MainWindow::UpdateConfiguration()
{
    LoggerRecord *record = FormRecord();
    if (record)
        VisitVxlModel(*record, [&](auto &model) { model.UiToConfig(configUi); });
}

void MainWindow::on_m_checkBoxConfManualRestartEnable_clicked()
{
    UpdateConfiguration();
}

void MainWindow::on_m_checkBoxConfStopButtonEnable_clicked()
{
    UpdateConfiguration();
}

void MainWindow::on_m_checkBoxConfManualResetAlarms_clicked()
{
    UpdateConfiguration();
}

// Keeps at least one start option checked (delay, time or temperature) and writes the clicked
// option's flag into the image.
void MainWindow::StartOptionClicked(QCheckBox *box)
{
    if (flagUpdating || !FormRecord())
        return;
    // Unchecking the last start option is undone, and nothing is stored.
    if (!configUi->m_checkBoxConfStartDelay->isChecked() &&
        !configUi->m_checkBoxConfStartTime->isChecked() &&
        !configUi->m_checkBoxConfStartTemp->isChecked()) {
        box->setChecked(true);
        return;
    }
    const bool on = box->isChecked();
    // What the user typed is stored before the refresh shows the record again.
    StoreConfiguration();
    QByteArray *image = FormImage();
    if (image) {
        if (box == configUi->m_checkBoxConfStartDelay)
            ImageBytes::SetBits(*image, Vxl::statusFlagsOffset, Vxl::startDelaySet, on);
        else if (box == configUi->m_checkBoxConfStartTemp)
            ImageBytes::SetBits(*image, Vxl::optionFlagsOffset, Vxl::startOnTemperature, on);
        else {
            // Switching the start time on writes the local clock's current figures as the start
            // time, in BCD.
            if (on)
                VxlFile::SetBcdTime(*image, Vxl::startAtOffset,
                                    LocalTime::Figures(QDateTime::currentDateTime()));
            ImageBytes::SetBits(*image, Vxl::statusFlagsOffset, Vxl::startAtSet, on);
        }
    }
    RefreshUi();
}

void MainWindow::on_m_checkBoxConfStartDelay_clicked()
{
    StartOptionClicked(configUi->m_checkBoxConfStartDelay);
}

void MainWindow::on_m_checkBoxConfStartTime_clicked()
{
    StartOptionClicked(configUi->m_checkBoxConfStartTime);
}

void MainWindow::on_m_checkBoxConfStartTemp_clicked()
{
    StartOptionClicked(configUi->m_checkBoxConfStartTemp);
}

// other is the box that was not clicked; afterwards exactly one of stop time and stop delay is
// checked. Example: with stop delay checked, checking stop time leaves both on, so stop delay is
// unchecked.
void MainWindow::StopOptionClicked(QCheckBox *other)
{
    if (flagUpdating || !FormRecord())
        return;
    const bool both = configUi->m_checkBoxConfStopTime->isChecked() &&
                      configUi->m_checkBoxConfStopDelay->isChecked();
    const bool neither = !configUi->m_checkBoxConfStopTime->isChecked() &&
                         !configUi->m_checkBoxConfStopDelay->isChecked();
    if (both)
        other->setChecked(false);
    else if (neither)
        other->setChecked(true);
    StoreConfiguration();
    RefreshUi();
}

void MainWindow::on_m_checkBoxConfStopTime_clicked()
{
    StopOptionClicked(configUi->m_checkBoxConfStopDelay);
}

void MainWindow::on_m_checkBoxConfStopDelay_clicked()
{
    StopOptionClicked(configUi->m_checkBoxConfStopTime);
}

void MainWindow::on_m_dateTimeEditConfInterval_dateTimeChanged(const QDateTime &dateTime)
{
    if (flagUpdating)
        return;
    // The interval edit holds a duration as a date-time counted from 2000-01-01 00:00 local time.
    const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    const QDateTime longest(QDate(2001, 1, 1), QTime(0, 0), Qt::LocalTime);
    // These setDateTime calls re-enter this handler with the new value, because flagUpdating is
    // not raised here.
    if (dateTime <= epoch) {
        configUi->m_dateTimeEditConfInterval->setDateTime(SecondsToDateTime(defaultInterval));
        return;
    }
    if (dateTime > longest) {
        configUi->m_dateTimeEditConfInterval->setDateTime(longest);
        ShowStatus(tr("The logging interval is at most one day: it was set to one day."),
                   statusSeconds);
        return;
    }
    // Marks the change so that editingFinished runs UpdateAlarmTimes once; this is set even when
    // no record is shown.
    flagIntervalChanged = 1;
    LoggerRecord *record = FormRecord();
    if (!record)
        return;
    const LoggerFamily *family = FamilyOf(record->modelCode);
    const quint32 shortest = family != nullptr ? quint32(family->shortestInterval) : 0;
    // An unknown family gives a shortest interval of 0, so nothing is raised. The raise happens
    // under flagUpdating, so this handler is not re-entered.
    if (DateTimeToSeconds(configUi->m_dateTimeEditConfInterval->dateTime()) < shortest) {
        flagUpdating = 1;
        configUi->m_dateTimeEditConfInterval->setDateTime(SecondsToDateTime(shortest));
        flagUpdating = 0;
    }
    if (family == nullptr || !family->autoMaxDuration)
        return;
    const int interval =
        static_cast<int>(DateTimeToSeconds(configUi->m_dateTimeEditConfInterval->dateTime()));
    // Only for a model that VisitTakModel knows is the maximum-duration label rewritten and the
    // stop delay reset to the maximum.
    const bool known = VisitTakModel(*record, [&](auto &model) {
        configUi->m_labelConfDurationMax->setText(
            model.MaxDurationText(interval, static_cast<int>(record->wordsPerSample)));
    });
    if (!known)
        return;
    on_m_pushButtonConfMax_clicked();
    StoreConfiguration();
}

void MainWindow::on_m_dateTimeEditConfInterval_editingFinished()
{
    if (!flagIntervalChanged)
        return;
    flagIntervalChanged = 0;
    UpdateAlarmTimes();
}

// The time goes into its edit and the image alone: nothing refills the tab, whose other fields
// keep what the user typed.
void MainWindow::WriteImageTime(int offset, const QDateTime &value)
{
    // Any offset other than startAtOffset selects the stop edit.
    QDateTimeEdit *edit = offset == Vxl::startAtOffset ? configUi->m_dateTimeEditConfStartTime
                                                       : configUi->m_dateTimeEditConfStopTime;
    // The earlier value is restored, not cleared, so a caller that had raised flagUpdating keeps
    // it raised.
    const quint8 previous = flagUpdating;
    flagUpdating = 1;
    edit->setDateTime(value);
    flagUpdating = previous;
    if (LoggerRecord *record = FormRecord())
        VisitVxlModel(*record, [&](auto &model) {
            VxlFile::SetBcdTime(model.image, offset, value);
            model.shownValues.Take(edit);
        });
}

void MainWindow::StartOrStopTimeChanged(bool start, QDateTime value)
{
    if (flagUpdating || !FormRecord())
        return;
    // The edits hold the local clock's figures: a time is compared as the instant they show.
    const QDateTime now = QDateTime::currentDateTime();
    // Example: if the clock shows 12:00 and 11:50 is typed, 12:03 is written.
    if (LoggerLocalTime(value.date(), value.time()) < now)
        value = LocalTime::Figures(now.addSecs(pastTimeMargin));
    WriteImageTime(start ? Vxl::startAtOffset : Vxl::stopAtOffset, value);
    const QDateTime startValue = start ? value : configUi->m_dateTimeEditConfStartTime->dateTime();
    const QDateTime stopValue = start ? configUi->m_dateTimeEditConfStopTime->dateTime() : value;
    // Example: with the start at 10:00 and the stop at 09:30 or 10:00, the stop is written as
    // 10:01.
    if (!(startValue < stopValue))
        WriteImageTime(Vxl::stopAtOffset, startValue.addSecs(stopAfterStart));
}

void MainWindow::on_m_dateTimeEditConfStartTime_dateTimeChanged(const QDateTime &dateTime)
{
    StartOrStopTimeChanged(true, dateTime);
}

void MainWindow::on_m_dateTimeEditConfStopTime_dateTimeChanged(const QDateTime &dateTime)
{
    StartOrStopTimeChanged(false, dateTime);
}

void MainWindow::SetStopDelaySeconds(qint64 seconds)
{
    configUi->m_dateTimeEditConfStopDelay->setDateTime(ConfigPage::StopDelayEditValue(seconds));
}

void MainWindow::on_m_dateTimeEditConfStopDelay_editingFinished()
{
    // Rounds a non-zero stop delay to the logging interval; the edit keeps its value when
    // DurationToEdit returns false.
    const qint64 seconds =
        ConfigPage::StopDelaySeconds(configUi->m_dateTimeEditConfStopDelay->dateTime());
    const int step = CMainApp::DurationFromEdit(configUi->m_dateTimeEditConfInterval->dateTime());
    QDateTime duration = SecondsToDateTime(static_cast<qint32>(seconds));
    if (seconds != 0 && CMainApp::DurationToEdit(duration, step))
        SetStopDelaySeconds(CMainApp::DurationFromEdit(duration));
}

// Sets the stop delay to the longest recording that the image's capacity holds at the current
// interval and samples per record, capped at longestRecording. When a start time is set, the stop
// time becomes start plus that duration.
void MainWindow::on_m_pushButtonConfMax_clicked()
{
    LoggerRecord *record = FormRecord();
    QByteArray *image = FormImage();
    if (!record || !image)
        return;
    const qint64 interval = DateTimeToSeconds(configUi->m_dateTimeEditConfInterval->dateTime());
    const quint16 capacity = ImageBytes::U16(*image, Vxl::capacityOffset);
    const qint64 longest =
        qMin(ConfigPage::MaxDurationSeconds(capacity, interval, CountPerSample(*record)),
             longestRecording);
    SetStopDelaySeconds(longest);
    const quint8 previous = flagUpdating;
    // flagUpdating keeps StartOrStopTimeChanged from checking this stop time against the clock and
    // the start.
    flagUpdating = 1;
    if (configUi->m_checkBoxConfStartTime->isChecked())
        configUi->m_dateTimeEditConfStopTime->setDateTime(
            configUi->m_dateTimeEditConfStartTime->dateTime().addSecs(longest));
    flagUpdating = previous;
    UpdateConfiguration();
}

void MainWindow::on_m_pushButtonConfMaxUnder_clicked()
{
    on_m_pushButtonConfMax_clicked();
}

void MainWindow::on_m_lineEditConfCurrentTrip_textChanged(const QString &text)
{
    QByteArray *image = FormImage();
    if (flagUpdating || !image)
        return;
    quint16 value = 0;
    // A count over 65535 is clamped rather than refused, and text that is no number writes 0.
    TripText(text, value);
    // The form is stored before the image changes, as in StartOptionClicked, so the refresh keeps
    // the other typed fields.
    StoreConfiguration();
    ImageBytes::SetU16(*image, Vxl::tripsUsedOffset, value);
    RefreshUi();
}

void MainWindow::on_m_lineEditConfMaxTrip_textChanged(const QString &text)
{
    QByteArray *image = FormImage();
    if (flagUpdating || !image)
        return;
    quint16 value = 0;
    // Text over 65535 is replaced. That setText fires this handler again with "65535", and that
    // call writes the value.
    if (TripText(text, value)) {
        configUi->m_lineEditConfMaxTrip->setText("65535");
        return;
    }
    StoreConfiguration();
    ImageBytes::SetU16(*image, Vxl::tripsAllowedOffset, value);
    RefreshUi();
}

void MainWindow::on_m_lineEditConfDeviceName_editingFinished()
{
    LoggerRecord *record = FormRecord();
    QByteArray *image = FormImage();
    const LoggerFamily *family = FamilyOf(record);
    if (flagUpdating || !image || !family)
        return;
    const QString text = configUi->m_lineEditConfDeviceName->text();
    // The text is written into the family's device-name field by its offset and width, and is also
    // kept in the record.
    ImageBytes::SetText(*image, family->deviceName.offset, family->deviceName.width, text);
    record->deviceName = text;
}

void MainWindow::on_m_lineEditConfDeviceSerial_editingFinished()
{
    LoggerRecord *record = FormRecord();
    QByteArray *image = FormImage();
    const LoggerFamily *family = FamilyOf(record);
    if (flagUpdating || !image || !family)
        return;
    const QString text = configUi->m_lineEditConfDeviceSerial->text();
    ImageBytes::SetText(*image, family->serial.offset, family->serial.width, text);
    // The record is known by its serial: the tab, the current record and the selection follow
    // it under the new one.
    const RecordKey before = RecordKey::Of(*record);
    record->serial = text;
    Rekeyed(before, *record);
}

// The record is re-keyed after its file path changes, as it is after a serial change.
void MainWindow::MoveRecordTo(LoggerRecord &record, const QString &path)
{
    const RecordKey before = RecordKey::Of(record);
    record.filePath = path;
    Rekeyed(before, record);
}

// Moves the app's entry, and the window's form and password keys when they matched, from the old
// key to the new one.
void MainWindow::Rekeyed(const RecordKey &before, const LoggerRecord &record)
{
    const RecordKey after = RecordKey::Of(record);
    mainApp->Rekey(before, after);
    if (formRecord == before)
        formRecord = after;
    if (passwordRecord == before)
        passwordRecord = after;
}

// Stores the form unless the window is filling it itself.
void MainWindow::KeepTypedEdits()
{
    if (!flagUpdating)
        StoreConfiguration();
}

void MainWindow::on_m_lineEditConfPassword_textChanged(const QString &text)
{
    // Cuts the text at 16 characters. setText fires this handler again with the shortened text,
    // which then passes.
    if (text.size() > passwordLength)
        configUi->m_lineEditConfPassword->setText(text.left(passwordLength));
}
