/*
 * Keeps the configuration form in step with one logger record, found by the key in formRecord, so
 * a record that is no longer listed takes no edits. Fill copies the record's image into the form
 * through the model's configuration UI. Store and Update copy the form back through StoreInto,
 * which marks editsUntold only when the image or name really changed. TellEdited then reports the
 * change through RecordWritten. The settingFields flag, or the window filling the tab, makes the
 * signal handlers return early while code rather than the user sets fields. Typed edits are stored
 * when another record is shown or the tab is hidden.
 */
#include "configtab/ConfigTab.h"

#include "configtab/AlarmFields.h"
#include "configtab/CTorConfigUi.h"
#include "configtab/ConfigFormLook.h"
#include "configtab/ConfigPage.h"
#include "configtab/ConfigWindow.h"
#include "configtab/FamilyConfigUi.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/VxlFile.h"
#include "platform/LocalTime.h"
#include "ui_ConfigForm.h"

#include <QMetaProperty>
#include <QScopedValueRollback>

namespace {

// The password the image holds, without its closing zero.
constexpr int passwordLength = Vxl::passwordWidth - 1;
// Seconds the interval edit is set back to when its value reaches or falls below the epoch
// IntervalChanged checks.
constexpr int defaultInterval = 5;
// Cap for FitStop's recording length: 31536000 s is 365 days.
constexpr qint64 longestRecording = 31536000;
// A start or stop time in the past is moved to now plus these seconds (3 minutes).
constexpr int pastTimeMargin = 180;
// Seconds after the start time that the stop time is placed when it is not later than the start.
constexpr int stopAfterStart = 60;
// Seconds the status line shows the interval message.
constexpr int statusSeconds = 10;

// Reads a trip count into value, clamped to 0..65535, or 0 when the text is no number; returns
// true only when the number exceeded 65535. For example "70000" gives 65535 and true, "-3" gives 0
// and false, "abc" gives 0 and false.
bool TripText(const QString &text, quint16 &value)
{
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    value = static_cast<quint16>(ok ? qBound<qint64>(0, number, 65535) : 0);
    return ok && number > 65535;
}

} // namespace

// The alarm fields get a callback to Filling so their handlers can stay quiet during fills; their
// edits store the form, and their box clicks also tell others at once.
ConfigTab::ConfigTab(CMainApp *hub, TabWindow &routes, StatusLine &status, ConfigWindow &window,
                     QWidget *parent)
    : TabBase(routes, parent), mainApp(hub), ui(this), statusLine(status), configWindow(window)
{
    ConfigFormLook::Prepare(Form());
    ConnectFields();
    alarmFields = new AlarmFields(
        Form(), [this] { return Filling(); }, this);
    connect(alarmFields, &AlarmFields::Edited, this, &ConfigTab::Store);
    connect(ui->m_pushButtonCalDateUpdate, &QPushButton::clicked, this,
            &ConfigTab::CalDateUpdateAsked);
    connect(ui->m_pushButtonConfigureLogger, &QPushButton::clicked, this,
            &ConfigTab::ConfigureAsked);
    connect(alarmFields, &AlarmFields::BoxClicked, this, [this] {
        Update();
        TellEdited();
    });
}

void ConfigTab::ConnectFields()
{
    // These option boxes only need the form copied into the image.
    for (QCheckBox *box : {ui->m_checkBoxConfManualRestartEnable,
                           ui->m_checkBoxConfStopButtonEnable, ui->m_checkBoxConfManualResetAlarms})
        connect(box, &QCheckBox::clicked, this, &ConfigTab::Update);
    // Start options go through StartOptionClicked, which keeps at least one of the three ticked.
    for (QCheckBox *box :
         {ui->m_checkBoxConfStartDelay, ui->m_checkBoxConfStartTime, ui->m_checkBoxConfStartTemp})
        connect(box, &QCheckBox::clicked, this, [this, box] { StartOptionClicked(box); });
    // Stop time and stop delay exclude each other: each handler passes the other box so it can be
    // unticked or ticked again.
    connect(ui->m_checkBoxConfStopTime, &QCheckBox::clicked, this,
            [this] { StopOptionClicked(ui->m_checkBoxConfStopDelay); });
    connect(ui->m_checkBoxConfStopDelay, &QCheckBox::clicked, this,
            [this] { StopOptionClicked(ui->m_checkBoxConfStopTime); });
    // Each change of the interval is checked and the stop refitted; the alarm times are snapped
    // once, when editing finishes.
    connect(ui->m_dateTimeEditConfInterval, &QDateTimeEdit::dateTimeChanged, this,
            &ConfigTab::IntervalChanged);
    connect(ui->m_dateTimeEditConfInterval, &QDateTimeEdit::editingFinished, this,
            &ConfigTab::IntervalFinished);
    connect(ui->m_dateTimeEditConfStartTime, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime &value) { StartOrStopTimeChanged(true, value); });
    connect(ui->m_dateTimeEditConfStopTime, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime &value) { StartOrStopTimeChanged(false, value); });
    connect(ui->m_dateTimeEditConfStopDelay, &QDateTimeEdit::editingFinished, this,
            &ConfigTab::StopDelayFinished);
    for (QPushButton *button : {ui->m_pushButtonConfMax, ui->m_pushButtonConfMaxUnder})
        connect(button, &QPushButton::clicked, this, &ConfigTab::FitStopToMemory);
    connect(ui->m_lineEditConfCurrentTrip, &QLineEdit::textChanged, this,
            &ConfigTab::CurrentTripTyped);
    connect(ui->m_lineEditConfMaxTrip, &QLineEdit::textChanged, this, &ConfigTab::MaxTripTyped);
    connect(ui->m_lineEditConfDeviceName, &QLineEdit::editingFinished, this,
            &ConfigTab::DeviceNameFinished);
    connect(ui->m_lineEditConfDeviceSerial, &QLineEdit::editingFinished, this,
            &ConfigTab::DeviceSerialFinished);
    connect(ui->m_lineEditConfPassword, &QLineEdit::textChanged, this, &ConfigTab::PasswordTyped);
}

// Handlers test this so that a form being filled is not stored back half-filled.
bool ConfigTab::Filling() const
{
    return settingFields || configWindow.FillingConfigTab();
}

// Looked up afresh by key on each call; nullptr while no key is held, else whatever FindRecord
// gives for the key.
LoggerRecord *ConfigTab::ShownRecord()
{
    return formRecord.IsEmpty() ? nullptr : mainApp->FindRecord(formRecord);
}

QByteArray *ConfigTab::ShownImage()
{
    LoggerRecord *record = ShownRecord();
    return record != nullptr ? ModelImage(*record) : nullptr;
}

// A fresh ShownValues is taken for the key before the fields are filled, so change tracking starts
// from the record's values. Returns true for a CTor record, else what VisitConfigUi returns;
// ShowRecord clears the form on false.
bool ConfigTab::Fill(LoggerRecord &record)
{
    formRecord = RecordKey::Of(record);
    shownValues = ConfigPage::ShownValues(formRecord);
    if (record.ModelAs<CTor>()) {
        record.modelCode = CTor::modelCode;
        CTorConfigUi::ConfigToUi(Form(), &record);
        // A Tor logger is not configured through its volume, nor programmed.
        ui->m_pushButtonConfigureLogger->setEnabled(false);
        passwordMatches = false;
        return true;
    }
    // Decided once, when the form is filled.
    passwordMatches = ui->m_lineEditConfPassword->text() == record.password;
    return VisitConfigUi(record, shownValues,
                         [&](auto &form, auto &) { form.ConfigToUi(Form(), &record); });
}

bool ConfigTab::PasswordMatches()
{
    return ShownRecord() != nullptr && passwordMatches;
}

// Dropping the key makes ShownRecord return nullptr, so later stores go nowhere.
void ConfigTab::Clear()
{
    formRecord = RecordKey();
    passwordMatches = false;
    ConfigFormLook::Clear(Form());
}

void ConfigTab::ShowFrame()
{
    ConfigFormLook::ShowFrame(Form(), !mainApp->loggers.isEmpty(), mainApp->settings);
}

void ConfigTab::ShowRecord(LoggerRecord *record)
{
    const bool another = record == nullptr || RecordKey::Of(*record) != formRecord;
    // What was typed stays with the record it was typed for: it goes into the record shown
    // before, told once the tab shows the one handed; shown again, whatever else wrote the record
    // meanwhile, the same record keeps in the form what was typed and not yet stored.
    const bool typedKept = !settingFields && another && StoreTypedEdits();
    // For the same record the typed values are taken before Fill replaces shownValues, then
    // written back below through each widget's user property.
    const QHash<QWidget *, QVariant> typed =
        another ? QHash<QWidget *, QVariant>() : shownValues.Edits();
    const RecordKey before = formRecord;
    // Untold edits belong to the record being left.
    if (another)
        editsUntold = false;
    ShowFrame();
    ShowPasswordOf(record);
    // A null record, or one whose model has no configuration UI, leaves an empty form.
    if (record == nullptr || !Fill(*record))
        Clear();
    for (auto edit = typed.cbegin(); edit != typed.cend(); ++edit)
        ConfigPage::UserProperty(edit.key()).write(edit.key(), edit.value());
    // Told once the tab shows the record handed: whoever shows the one before shows it afresh.
    if (LoggerRecord *kept = typedKept ? mainApp->FindRecord(before) : nullptr)
        RecordWritten(*mainApp, *kept);
    if (record != nullptr)
        ShowIdentityAccess();
    FollowAlarmBoxes();
    FollowStartStop();
}

void ConfigTab::ShowIdentityAccess()
{
    ConfigFormLook::ShowIdentityAccess(Form(), mainApp->settings.userMaintenance != 0);
}

// The form is stored into the record it was filled from, and only while that record is listed:
// never into whichever record is current.
void ConfigTab::Store()
{
    LoggerRecord *record = ShownRecord();
    if (!record)
        return;
    // CTor records store through their own UI; every other model through its configuration UI.
    StoreInto(*record, [&] {
        if (record->ModelAs<CTor>()) {
            CTorConfigUi::UiToConfig(Form(), record);
            return;
        }
        VisitConfigUi(*record, shownValues, [&](auto &form, auto &) { form.UiToConfig(Form()); });
    });
}

// Like Store, but always through VisitConfigUi.
void ConfigTab::Update()
{
    LoggerRecord *record = ShownRecord();
    if (!record)
        return;
    StoreInto(*record, [&] {
        VisitConfigUi(*record, shownValues, [&](auto &form, auto &) { form.UiToConfig(Form()); });
    });
}

// The image and name are compared before and after the store, so storing an unchanged form marks
// nothing. With no image only the name is compared.
void ConfigTab::StoreInto(LoggerRecord &record, const std::function<void()> &store)
{
    const QByteArray *image = ModelImage(record);
    const QByteArray imageBefore = image != nullptr ? *image : QByteArray();
    const QString nameBefore = record.name;
    store();
    if ((image != nullptr && *image != imageBefore) || record.name != nameBefore)
        editsUntold = true;
}

void ConfigTab::TellEdited()
{
    // Cleared before RecordWritten is told.
    editsUntold = false;
    if (LoggerRecord *record = ShownRecord())
        RecordWritten(*mainApp, *record);
}

void ConfigTab::TellIfEdited()
{
    if (editsUntold)
        TellEdited();
}

void ConfigTab::KeepTypedEdits()
{
    if (!Filling() && StoreTypedEdits())
        TellEdited();
}

bool ConfigTab::event(QEvent *event)
{
    // The base class handles the event first; hiding the tab stores and tells what was typed so it
    // is not lost.
    const bool handled = TabBase::event(event);
    if (event->type() == QEvent::HideToParent || event->type() == QEvent::Hide)
        KeepTypedEdits();
    return handled;
}

// Returns true only when storing changed the record. Then the form is filled again from the record
// with settingFields held true, which the rollback restores, so the handlers stay quiet.
bool ConfigTab::StoreTypedEdits()
{
    LoggerRecord *record = ShownRecord();
    if (record == nullptr)
        return false;
    Store();
    if (!editsUntold)
        return false;
    // The record is known by the serial its image holds before anyone hears of it.
    FollowSerial(*record);
    const QScopedValueRollback<bool> filling(settingFields, true);
    Fill(*record);
    return true;
}

void ConfigTab::FollowSerial(LoggerRecord &record)
{
    // Only a change of the key is passed on to everyone holding it.
    const RecordKey before = RecordKey::Of(record);
    TakeImageSerial(record);
    if (RecordKey::Of(record) != before)
        Rekeyed(before, record);
}

void ConfigTab::DropTypedEdits(const LoggerRecord &record)
{
    // Forgetting the key keeps later stores of this tab out of that record.
    if (formRecord.Names(record))
        formRecord = RecordKey();
}

void ConfigTab::SnapAlarmTimes()
{
    alarmFields->SnapTimes();
    Store();
    TellIfEdited();
}

// Only Vxl models. Unless the dates were asked for, a date the user changed keeps its value. Take
// marks a new date as shown, so it is not seen as an edit.
void ConfigTab::ShowCertificateDates(const QDate &calibrated, const QDate &due, bool asked)
{
    LoggerRecord *record = ShownRecord();
    if (record == nullptr)
        return;
    VisitVxlModel(*record, [&](auto &) {
        for (const auto &[edit, date] : {std::make_pair(ui->m_dateEditConfCalDate, calibrated),
                                         std::make_pair(ui->m_dateEditConfCalDue, due)}) {
            if (!asked && shownValues.Changed(edit))
                continue;
            edit->setDate(date);
            shownValues.Take(edit);
        }
    });
}

void ConfigTab::FollowAlarmBoxes()
{
    alarmFields->FollowBoxes();
}

void ConfigTab::FollowStartStop()
{
    ConfigFormLook::FollowStartStop(Form());
}

// The key is moved in the application, the form, the tracked values and the password record before
// listeners hear of it.
void ConfigTab::Rekeyed(const RecordKey &before, const LoggerRecord &record)
{
    const RecordKey after = RecordKey::Of(record);
    mainApp->Rekey(before, after);
    if (formRecord == before)
        formRecord = after;
    shownValues.Rekey(before, after);
    if (passwordRecord == before)
        passwordRecord = after;
    emit RecordRekeyed(before, after);
}

void ConfigTab::StartOptionClicked(QCheckBox *box)
{
    if (Filling() || !ShownRecord())
        return;
    // Unticking the last start option is undone by ticking the clicked box again.
    if (!ui->m_checkBoxConfStartDelay->isChecked() && !ui->m_checkBoxConfStartTime->isChecked() &&
        !ui->m_checkBoxConfStartTemp->isChecked()) {
        box->setChecked(true);
        return;
    }
    // The typed form is stored first; the option bits then go straight into the image. A ticked
    // start time gets the current local time.
    const bool on = box->isChecked();
    // What the user typed is stored before the refresh shows the record again.
    Store();
    QByteArray *image = ShownImage();
    if (image) {
        if (box == ui->m_checkBoxConfStartDelay)
            ImageBytes::SetBits(*image, Vxl::statusFlagsOffset, Vxl::startDelaySet, on);
        else if (box == ui->m_checkBoxConfStartTemp)
            ImageBytes::SetBits(*image, Vxl::optionFlagsOffset, Vxl::startOnTemperature, on);
        else {
            if (on)
                VxlFile::SetBcdTime(*image, Vxl::startAtOffset,
                                    LocalTime::Figures(QDateTime::currentDateTime()));
            ImageBytes::SetBits(*image, Vxl::statusFlagsOffset, Vxl::startAtSet, on);
        }
    }
    TellEdited();
}

void ConfigTab::StopOptionClicked(QCheckBox *other)
{
    if (Filling() || !ShownRecord())
        return;
    // Keeps exactly one stop option ticked: with both ticked the other is unticked, with neither
    // it is ticked again.
    const bool both =
        ui->m_checkBoxConfStopTime->isChecked() && ui->m_checkBoxConfStopDelay->isChecked();
    const bool neither =
        !ui->m_checkBoxConfStopTime->isChecked() && !ui->m_checkBoxConfStopDelay->isChecked();
    if (both)
        other->setChecked(false);
    else if (neither)
        other->setChecked(true);
    Store();
    TellEdited();
}

void ConfigTab::IntervalChanged(const QDateTime &dateTime)
{
    if (Filling())
        return;
    const QDateTime epoch(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
    const QDateTime longest(QDate(2001, 1, 1), QTime(0, 0), Qt::LocalTime);
    // Setting the edit inside its own handler calls this again with the corrected value, so the
    // code returns here.
    if (dateTime <= epoch) {
        ui->m_dateTimeEditConfInterval->setDateTime(SecondsToDateTime(defaultInterval));
        return;
    }
    if (dateTime > longest) {
        ui->m_dateTimeEditConfInterval->setDateTime(longest);
        statusLine.ShowForAction(
            tr("The logging interval is at most one day: it was set to one day."), statusSeconds);
        return;
    }
    intervalChanged = true;
    LoggerRecord *record = ShownRecord();
    if (!record)
        return;
    // With no family, shortest is 0 and nothing is raised.
    const LoggerFamily *family = FamilyOf(record->modelCode);
    const quint32 shortest = family != nullptr ? quint32(family->shortestInterval) : 0;
    if (DateTimeToSeconds(ui->m_dateTimeEditConfInterval->dateTime()) < shortest) {
        // Held so the nested dateTimeChanged returns at Filling.
        settingFields = true;
        ui->m_dateTimeEditConfInterval->setDateTime(SecondsToDateTime(shortest));
        settingFields = false;
    }
    if (family == nullptr || !family->autoMaxDuration)
        return;
    const int interval =
        static_cast<int>(DateTimeToSeconds(ui->m_dateTimeEditConfInterval->dateTime()));
    // Only Tak models get the maximum-duration label, the stop refit and the store.
    const bool known = VisitTakModel(*record, [&](auto &model) {
        ui->m_labelConfDurationMax->setText(ConfigPage::MaxDurationText(
            model.image, interval, static_cast<int>(record->wordsPerSample),
            mainApp->settings.language));
    });
    if (!known)
        return;
    FitStop();
    Store();
}

void ConfigTab::IntervalFinished()
{
    // Snaps alarm times only when the interval changed since the last finish.
    if (!intervalChanged)
        return;
    intervalChanged = false;
    SnapAlarmTimes();
}

// Nothing refills the tab, whose other fields keep what the user typed.
void ConfigTab::WriteImageTime(int offset, const QDateTime &value)
{
    // The edit is set with settingFields held so its change handler does not run again. For Vxl
    // models the BCD time goes into the image, and Take keeps Store from seeing the edit as
    // changed. editsUntold leaves telling to a later TellIfEdited or TellEdited.
    QDateTimeEdit *edit = offset == Vxl::startAtOffset ? ui->m_dateTimeEditConfStartTime
                                                       : ui->m_dateTimeEditConfStopTime;
    const bool previous = settingFields;
    settingFields = true;
    edit->setDateTime(value);
    settingFields = previous;
    if (LoggerRecord *record = ShownRecord())
        VisitVxlModel(*record, [&](auto &model) {
            VxlFile::SetBcdTime(model.image, offset, value);
            shownValues.Take(edit);
            editsUntold = true;
        });
}

void ConfigTab::StartOrStopTimeChanged(bool start, QDateTime value)
{
    if (Filling() || !ShownRecord())
        return;
    // The edits hold the local clock's figures: a time is compared as the instant they show.
    const QDateTime now = QDateTime::currentDateTime();
    // The edit's figures are read as the logger's local time to compare them with now. A past
    // value becomes now plus 180 s.
    if (LoggerLocalTime(value.date(), value.time()) < now)
        value = LocalTime::Figures(now.addSecs(pastTimeMargin));
    WriteImageTime(start ? Vxl::startAtOffset : Vxl::stopAtOffset, value);
    const QDateTime startValue = start ? value : ui->m_dateTimeEditConfStartTime->dateTime();
    const QDateTime stopValue = start ? ui->m_dateTimeEditConfStopTime->dateTime() : value;
    // For example, a start moved to or past the stop time pushes the stop to the start plus 60 s.
    if (!(startValue < stopValue))
        WriteImageTime(Vxl::stopAtOffset, startValue.addSecs(stopAfterStart));
}

void ConfigTab::SetStopDelaySeconds(qint64 seconds)
{
    ui->m_dateTimeEditConfStopDelay->setDateTime(ConfigPage::StopDelayEditValue(seconds));
}

void ConfigTab::StopDelayFinished()
{
    const qint64 seconds =
        ConfigPage::StopDelaySeconds(ui->m_dateTimeEditConfStopDelay->dateTime());
    // The duration is handed to DurationToEdit with the interval step; when it returns true, the
    // edit is set to the duration it gives back. A zero delay is left as it is.
    const int step = CMainApp::DurationFromEdit(ui->m_dateTimeEditConfInterval->dateTime());
    QDateTime duration = SecondsToDateTime(static_cast<qint32>(seconds));
    if (seconds != 0 && CMainApp::DurationToEdit(duration, step))
        SetStopDelaySeconds(CMainApp::DurationFromEdit(duration));
}

void ConfigTab::FitStopToMemory()
{
    FitStop();
    TellIfEdited();
}

void ConfigTab::FitStop()
{
    LoggerRecord *record = ShownRecord();
    QByteArray *image = ShownImage();
    if (!record || !image)
        return;
    const qint64 interval = DateTimeToSeconds(ui->m_dateTimeEditConfInterval->dateTime());
    const quint16 capacity = ImageBytes::U16(*image, Vxl::capacityOffset);
    // Capacity x interval / values per sample, at most 365 days. For example 32000 x 60 s / 2 is
    // 960000 s, about 11 days 2 h 40 min.
    const qint64 longest =
        qMin(ConfigPage::MaxDurationSeconds(capacity, interval, CountPerSample(*record)),
             longestRecording);
    SetStopDelaySeconds(longest);
    const bool previous = settingFields;
    settingFields = true;
    // Held so StartOrStopTimeChanged skips the stop time set here; only a ticked start time moves
    // the stop time.
    if (ui->m_checkBoxConfStartTime->isChecked())
        ui->m_dateTimeEditConfStopTime->setDateTime(
            ui->m_dateTimeEditConfStartTime->dateTime().addSecs(longest));
    settingFields = previous;
    Update();
}

void ConfigTab::CurrentTripTyped(const QString &text)
{
    QByteArray *image = ShownImage();
    if (Filling() || !image)
        return;
    quint16 value = 0;
    // Above 65535 the count is silently cut to 65535.
    TripText(text, value);
    // The form is stored before the count is written straight into the image.
    Store();
    ImageBytes::SetU16(*image, Vxl::tripsUsedOffset, value);
    TellEdited();
}

void ConfigTab::MaxTripTyped(const QString &text)
{
    QByteArray *image = ShownImage();
    if (Filling() || !image)
        return;
    quint16 value = 0;
    if (TripText(text, value)) {
        // The new text fires textChanged again, which stores 65535.
        ui->m_lineEditConfMaxTrip->setText("65535");
        return;
    }
    Store();
    ImageBytes::SetU16(*image, Vxl::tripsAllowedOffset, value);
    TellEdited();
}

void ConfigTab::DeviceNameFinished()
{
    LoggerRecord *record = ShownRecord();
    QByteArray *image = ShownImage();
    const LoggerFamily *family = FamilyOf(record);
    if (Filling() || !image || !family)
        return;
    const QString text = ui->m_lineEditConfDeviceName->text();
    // Written at the family's offset and width, and kept in the record as typed.
    ImageBytes::SetText(*image, family->deviceName.offset, family->deviceName.width, text);
    record->deviceName = text;
    TellEdited();
}

void ConfigTab::DeviceSerialFinished()
{
    LoggerRecord *record = ShownRecord();
    QByteArray *image = ShownImage();
    const LoggerFamily *family = FamilyOf(record);
    if (Filling() || !image || !family)
        return;
    const QString text = ui->m_lineEditConfDeviceSerial->text();
    ImageBytes::SetText(*image, family->serial.offset, family->serial.width, text);
    // The record is known by its serial as its family reads it back: the tab, the current record
    // and the selection follow it under the new one (its row is labelled again even when the
    // serial is unchanged).
    const RecordKey before = RecordKey::Of(*record);
    // The serial is read back as the family reads it, then the record is rekeyed under it.
    record->serial = family->FileSerial(*image);
    Rekeyed(before, *record);
    TellEdited();
}

void ConfigTab::PasswordTyped(const QString &text)
{
    // The cut text fires textChanged again and then passes unchanged.
    if (text.size() > passwordLength)
        ui->m_lineEditConfPassword->setText(text.left(passwordLength));
}
