// What the window and the acts on the shown logger ask of the configuration tab's fields.
#include "configtab/ConfigTab.h"

#include "configtab/FamilyConfigUi.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerRecord.h"
#include "report/LoggerName.h"
#include "ui_ConfigForm.h"

namespace {

// The instant the edit's local figures show, when its box is ticked.
QDateTime TimeIfChecked(const QCheckBox *box, const QDateTimeEdit *edit)
{
    // An unticked box yields an invalid QDateTime, which the act carries as no start or stop time.
    // A ticked box's date and time are read as the logger's local time.
    return box->isChecked() ? LoggerLocalTime(edit->date(), edit->time()) : QDateTime();
}

} // namespace

QList<GatedWidget> ConfigTab::GatedWidgets()
{
    using Gating = GatedWidget::Gating;
    return {
        {Right::Configure, ui->m_pushButtonConfLcdMenu, Gating::OwnedByRight},
        {Right::Configure, ui->m_pushButtonConfigureLogger, Gating::NarrowedByRight},
        {Right::Configure, ui->m_pushButtonCalDateUpdate, Gating::NarrowedByRight},
        {Right::Configure, ui->m_pushButtonConfPassword, Gating::NarrowedByRight},
    };
}

LoggerAct ConfigTab::TakeAct(LoggerRecord &record)
{
    LoggerAct act;
    act.record = ShownKey();
    act.name = LoggerName(record);
    // The adapter writes the form into model.image only so it can be compared with the copy taken
    // first. The image is then put back, so TakeAct leaves the record unchanged and the act
    // carries the form's changes as ImageEdits limited to the tab's fields.
    VisitConfigUi(record, shownValues, [&](auto &form, auto &model) {
        const QByteArray image = model.image;
        form.UiToConfig(Form());
        act.tab = ImageEdits::Between(image, model.image, TabFieldsOf(model));
        model.image = image;
    });
    act.turnOff = ui->m_checkBoxConfTurnOff->isChecked();
    act.startAt = TimeIfChecked(ui->m_checkBoxConfStartTime, ui->m_dateTimeEditConfStartTime);
    act.stopAt = TimeIfChecked(ui->m_checkBoxConfStopTime, ui->m_dateTimeEditConfStopTime);
    return act;
}

void ConfigTab::ShowPasswordOf(const LoggerRecord *record)
{
    if (record == nullptr) {
        ui->m_lineEditConfPassword->clear();
        passwordRecord = RecordKey();
        return;
    }
    const RecordKey shown = RecordKey::Of(*record);
    // This runs only when a different record is shown, so typing for the same record is never
    // cleared. If the prompt was answered for this record, its password is filled in. Otherwise
    // the typed text is kept only when it already equals the record's non-empty password.
    if (shown != passwordRecord) {
        if (passwordAnswered == shown)
            ui->m_lineEditConfPassword->setText(record->password);
        else if (ui->m_lineEditConfPassword->text() != record->password ||
                 record->password.isEmpty())
            ui->m_lineEditConfPassword->clear();
        passwordRecord = shown;
        // The answer applies to a single showing: a later switch back to this record clears the
        // edit, unless it holds the password.
        passwordAnswered = RecordKey();
    }
    // When the record has no password, the alarm group keeps whatever enabled state it had.
    if (!record->password.isEmpty())
        ui->m_groupBoxConfAlarm->setEnabled(ui->m_lineEditConfPassword->text() == record->password);
}

QString ConfigTab::TypedPassword() const
{
    return ui->m_lineEditConfPassword->text();
}

void ConfigTab::SetTypedPassword(const QString &text)
{
    ui->m_lineEditConfPassword->setText(text);
}

QString ConfigTab::DeviceNameText() const
{
    return ui->m_lineEditConfDeviceName->text();
}

QString ConfigTab::SerialText() const
{
    return ui->m_lineEditConfDeviceSerial->text();
}

void ConfigTab::SetSerialText(const QString &text)
{
    ui->m_lineEditConfDeviceSerial->setText(text);
}

QString ConfigTab::FirmwareText() const
{
    return ui->m_lineEditConfFirmwareVersion->text();
}

void ConfigTab::LockGroups()
{
    ui->m_groupBoxConfGeneral->setEnabled(false);
    ui->m_groupBoxConfAlarm->setEnabled(false);
    // The layout is disabled along with the two groups, so the widgets it holds outside them are
    // locked too.
    ui->m_gridLayoutConfiguration->setEnabled(false);
}

void ConfigTab::DisableLoggerOnlyButtons()
{
    ui->m_pushButtonConfigureLogger->setEnabled(false);
    ui->m_pushButtonCalDateUpdate->setEnabled(false);
}

void ConfigTab::ClearStatementOfAccuracy()
{
    ui->m_checkBoxConfStatementOfAccuracy->setChecked(false);
}

int ConfigTab::CalDateUpdateChoice() const
{
    return ui->m_comboBoxCalDateUpdate->currentIndex();
}

// ConfigureRun calls this after warning that the start or stop timer is already past.
void ConfigTab::FocusTime(bool start)
{
    (start ? ui->m_dateTimeEditConfStartTime : ui->m_dateTimeEditConfStopTime)->setFocus();
}
