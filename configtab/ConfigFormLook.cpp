/*
 * Sets the parts of the configuration form that do not come from a logger's image. Prepare runs
 * before any logger is shown; ShowFrame and then Clear set the form back to its no-logger state.
 * ShowIdentityAccess and FollowStartStop read the serial and the start and stop boxes as they
 * stand, so they reflect whatever was filled in before them. The combination of start and stop
 * boxes chooses one arrow picture, or none.
 */
#include "configtab/ConfigFormLook.h"

#include "app/SettingsRecord.h"
#include "configtab/ConfigPage.h"
#include "dialogs/StyleSheet.h"
#include "platform/LocalTime.h"
#include "ui_ConfigForm.h"

using namespace ConfigPage;

namespace {

// Offers Today and D-1 to D-10, eleven entries.
constexpr int kCalDateDaysBack = 10;
// The memory bar's range without a logger, as the form makes it: a bar without a range of its
// own would be drawn busy.
constexpr int kMemoryBarRange = 100;
// The alarm channels Clear empties, in Alarms' channel order.
constexpr Channel channels[] = {Channel::IntTemp, Channel::Hum, Channel::ExtTemp};

} // namespace

void ConfigFormLook::Prepare(Ui_ConfigForm *ui)
{
    ui->m_lineEditConfPassword->setReadOnly(false);
    // Trips and calibration dates start hidden; ShowIdentityAccess shows the trips in maintenance.
    for (QWidget *widget : std::initializer_list<QWidget *>{
             ui->m_labelConfCurrentTrip, ui->m_lineEditConfCurrentTrip, ui->m_labelConfMaxTrip,
             ui->m_lineEditConfMaxTrip, ui->m_labelConfCalDate, ui->m_labelConfCalDue,
             ui->m_dateEditConfCalDate, ui->m_dateEditConfCalDue})
        widget->hide();
    for (QLabel *label : {ui->m_labelProgressBar, ui->m_labelConfStartStopArrow,
                          ui->m_labelConfDurationMax, ui->m_labelBatt})
        label->setFrameShape(QFrame::NoFrame);
    ui->m_labelBatt->setStyleSheet(QString());

    ui->m_comboBoxCalDateUpdate->clear();
    ui->m_comboBoxCalDateUpdate->addItem(tr("Today"));
    for (int days = 1; days <= kCalDateDaysBack; ++days)
        ui->m_comboBoxCalDateUpdate->addItem(tr("D-%1").arg(days));

    // Start and stop default to the present moment until a logger's times are shown.
    ui->m_dateTimeEditConfStartTime->setDateTime(LocalTime::Figures(QDateTime::currentDateTime()));
    ui->m_dateTimeEditConfStopTime->setDateTime(LocalTime::Figures(QDateTime::currentDateTime()));
    ui->m_comboBoxConfStartTemp->clear();
    ui->m_pushButtonConfMax->hide();
    ui->m_pushButtonConfMaxUnder->show();
    // Index 0 is at or above and index 1 at or below, the order ShowStartStop and StoreStartStop
    // use.
    ui->m_comboBoxConfStartTemp->addItems({">=", "<="});
    ui->m_checkBoxConfManualResetAlarms->hide();
}

void ConfigFormLook::ShowFrame(Ui_ConfigForm *ui, bool hasLoggers, const SettingsRecord &settings)
{
    ui->m_groupBoxConfAlarm->setEnabled(hasLoggers);
    ui->m_groupBoxConfGeneral->setEnabled(hasLoggers);
    for (QWidget *widget : {static_cast<QWidget *>(ui->m_pushButtonCalDateUpdate),
                            static_cast<QWidget *>(ui->m_comboBoxCalDateUpdate)}) {
        // Shown when the preference is nonzero; usable unless automatic upgrade is disabled.
        widget->setVisible(settings.modeCalDateUpdateEnable != 0);
        widget->setEnabled(!settings.flagAutoUpgradeDisable);
    }
    ui->m_checkBoxConfLedOnDemand->hide();
    ui->m_pushButtonConfLcdMenu->hide();
    ui->m_checkBoxConfTurnOff->hide();
    // Every alarm channel's tab offered, and no longest recording told: a family that has no
    // such channel, or does not tell the longest recording, says so as it fills the form.
    EnableAlarmTabs(ui, true, true, true);
    ui->m_labelConfDurationMax->clear();
    // What one family shows or hides of its own is set back as a form without a logger has it,
    // so that nothing of the logger shown before stays on another family's form.
    for (QWidget *part : std::initializer_list<QWidget *>{
             ui->m_labelPassword, ui->m_lineEditConfPassword, ui->m_pushButtonConfPassword,
             ui->m_checkBoxConfManualRestartEnable})
        part->show();
    for (QWidget *part : std::initializer_list<QWidget *>{ui->m_labelCalCert, ui->m_labelBatt,
                                                          ui->m_checkBoxConfStatementOfAccuracy,
                                                          ui->m_checkBoxConfManualResetAlarms})
        part->hide();
}

void ConfigFormLook::ShowIdentityAccess(Ui_ConfigForm *ui, bool maintenance)
{
    // Editable in maintenance or when the serial ends in six zeros, as "AB000000" does; a serial
    // shorter than six characters is compared whole.
    const bool editable =
        ui->m_lineEditConfDeviceSerial->text().right(6) == "000000" || maintenance;
    ui->m_lineEditConfDeviceName->setReadOnly(!editable);
    ui->m_lineEditConfDeviceSerial->setReadOnly(!editable);
    // Firmware is never editable; all three edits lose their frames.
    ui->m_lineEditConfFirmwareVersion->setReadOnly(true);
    for (QLineEdit *edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfDeviceSerial,
                            ui->m_lineEditConfFirmwareVersion})
        edit->setFrame(false);
    // Trips are only shown here, never hidden: Prepare hides them.
    if (maintenance)
        for (QWidget *widget : {static_cast<QWidget *>(ui->m_labelConfCurrentTrip),
                                static_cast<QWidget *>(ui->m_lineEditConfCurrentTrip),
                                static_cast<QWidget *>(ui->m_labelConfMaxTrip),
                                static_cast<QWidget *>(ui->m_lineEditConfMaxTrip)})
            widget->show();
}

void ConfigFormLook::FollowStartStop(Ui_ConfigForm *ui)
{
    ui->m_dateTimeEditConfStartTime->setEnabled(ui->m_checkBoxConfStartTime->isChecked());
    ui->m_dateTimeEditConfStartDelay->setEnabled(ui->m_checkBoxConfStartDelay->isChecked());
    // The three widgets of the temperature start share one box.
    for (QWidget *widget : {static_cast<QWidget *>(ui->m_comboBoxConfStartTemp),
                            static_cast<QWidget *>(ui->m_dateTimeEditConfStartTempDelay),
                            static_cast<QWidget *>(ui->m_spinBoxConfStartTemp)})
        widget->setEnabled(ui->m_checkBoxConfStartTemp->isChecked());
    ui->m_dateTimeEditConfStopTime->setEnabled(ui->m_checkBoxConfStopTime->isChecked());
    ui->m_dateTimeEditConfStopDelay->setEnabled(ui->m_checkBoxConfStopDelay->isChecked());
    // The arrow is redrawn each time, since it depends on the same boxes.
    ShowStartStopArrow(ui);
}

void ConfigFormLook::ShowStartStopArrow(Ui_ConfigForm *ui)
{
    QLabel *arrow = ui->m_labelConfStartStopArrow;
    arrow->setScaledContents(true);
    const bool atTime = ui->m_checkBoxConfStartTime->isChecked();
    const bool delayed = ui->m_checkBoxConfStartDelay->isChecked();
    const bool byTemperature = ui->m_checkBoxConfStartTemp->isChecked();
    const bool stopAtTime = ui->m_checkBoxConfStopTime->isChecked();
    const bool stopDelay = ui->m_checkBoxConfStopDelay->isChecked();
    // Letters go in the fixed order H, M, T: start at time plus start by temperature gives "HT".
    QString start;
    if (atTime)
        start += 'H';
    if (delayed)
        start += 'M';
    if (byTemperature)
        start += 'T';
    // No start, or not one stop: no arrow, never the one shown for the logger before.
    if (start.isEmpty() || stopAtTime == stopDelay) {
        ShowStyleSheet(arrow, QString());
        return;
    }
    // With one stop chosen, start at time plus a stop delay picks confArrow_H_M.png.
    ShowStyleSheet(
        arrow,
        QString("image: url(:/Pictures/confArrow_%1_%2.png)").arg(start, stopAtTime ? "H" : "M"));
}

void ConfigFormLook::Clear(Ui_ConfigForm *ui)
{
    for (QLineEdit *edit : {ui->m_lineEditConfDeviceName, ui->m_lineEditConfFirmwareVersion,
                            ui->m_lineEditConfDeviceSerial, ui->m_lineEditConfDeviceDescription})
        edit->clear();
    for (Channel channel : channels)
        for (const AlarmLevel &level : Alarms(ui, channel).levels) {
            level.enable->setChecked(false);
            level.value->setValue(0);
        }
    // Every channel's delays too: a form without a logger shows none of a logger gone.
    const QDateTime zero(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    for (Channel channel : channels)
        for (const AlarmLevel &level : Alarms(ui, channel).levels) {
            level.delay->setDateTime(zero);
            level.total->setDateTime(zero);
        }
    // The start delay and interval edits show 00:00:00 on 2000-01-01.
    ui->m_dateTimeEditConfStartDelay->setDateTime(zero);
    ui->m_dateTimeEditConfInterval->setDateTime(zero);
    // The stop delay goes through StopDelayEditValue so that its day field is zero as well.
    ui->m_dateTimeEditConfStopDelay->setDateTime(StopDelayEditValue(0));
    for (QCheckBox *box :
         {ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStopTime, ui->m_checkBoxConfStartDelay,
          ui->m_checkBoxConfStartTemp, ui->m_checkBoxConfStopDelay})
        box->setChecked(false);
    ui->m_comboBoxConfStartTemp->setCurrentIndex(0);
    ui->m_spinBoxConfStartTemp->setValue(0);
    ui->m_dateTimeEditConfStartTempDelay->setTime(QTime(0, 0));
    ui->m_labelConfDurationMax->clear();
    // The range is given back because ShowMemory sets the maximum to a logger's capacity, which
    // may be zero.
    ui->m_progressBarMem->setRange(0, kMemoryBarRange);
    ui->m_progressBarMem->setValue(0);
    ui->m_progressBarMem->setFormat(tr("Memory Used:"));
    ui->m_labelConfStartStopArrow->clear();
    ui->m_labelConfStartStopArrow->setStyleSheet(QString());
    ui->m_labelProgressBar->clear();
    ui->m_lineEditConfCurrentTrip->clear();
    ui->m_lineEditConfMaxTrip->clear();
    ui->m_labelQualityReport->hide();
    ui->m_dateEditConfCalDate->setDate(QDate(2000, 1, 1));
    ui->m_dateEditConfCalDue->setDate(QDate(2000, 1, 1));
    ui->m_labelBatt->setStyleSheet(QString());
    // Sets back the text and state ShowBattery may have left, such as the low-battery or no-trip
    // text.
    ui->m_pushButtonConfigureLogger->setEnabled(true);
    ui->m_pushButtonConfigureLogger->setText(tr("Configure"));
    ui->m_lineEditConfPassword->clear();
}
