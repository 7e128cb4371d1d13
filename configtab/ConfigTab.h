#pragma once

#include "configtab/ConfigForm.h"
#include "configtab/ShownValues.h"
#include "loggers/RecordKey.h"
#include "tabs/LoggerAct.h"
#include "tabs/StatusLine.h"
#include "tabs/TabBase.h"

#include <functional>

class CMainApp;
class AlarmFields;
class ConfigWindow;
class QCheckBox;
class QDate;
class QDateTime;
class Ui_ConfigForm;
struct LoggerRecord;

// The window's configuration tab: the shown logger's identity, start and stop, alarms, memory,
// battery and certificate. Each family's form adapter (FamilyConfigUi.h) fills its form
// (ConfigToUi) and reads it back (UiToConfig); what the user edits goes into the record the form
// was filled from, and only while that record is listed.
class ConfigTab : public TabBase
{
    Q_OBJECT

public:
    ConfigTab(CMainApp *hub, TabWindow &routes, StatusLine &status, ConfigWindow &window,
              QWidget *parent);

    // The form, for the tab's own helpers and the families' form adapters; include
    // "ui_ConfigForm.h" only in .cpp files of this folder.
    Ui_ConfigForm *Form() const { return ui.Widgets(); }
    QList<GatedWidget> GatedWidgets() override;
    // The form filled from record, the current one, which the tab shows from now on (what was
    // typed for another record shown before is kept with that one); none for no record or a
    // record with no form to show. Then the identity's access, the alarm fields and the start
    // and stop edits as the record, or none, wants them.
    void ShowRecord(LoggerRecord *record) override;

    // The record the form was filled from, with its generation; empty while it shows none.
    const RecordKey &ShownKey() const { return formRecord; }
    // That record while it is listed; null otherwise.
    LoggerRecord *ShownRecord();
    // Its configuration image; null while the tab shows none.
    QByteArray *ShownImage();
    // The password typed is the shown record's: the Logger menu may program the logger.
    bool PasswordMatches();
    // The identity editable as the shown logger and the maintenance mode allow.
    void ShowIdentityAccess();

    // The form into the record it was filled from (every field), or only what the model reads
    // back of its configuration (Update).
    void Store();
    void Update();
    // What the user typed goes into the record it was filled from, before anything fills the
    // tab again, and the record's news is told when that changed it. Nothing while the tab is
    // being filled.
    void KeepTypedEdits();
    // What the user typed for record is dropped: the tab shows no record until it is filled
    // again, and nothing typed goes into record.
    void DropTypedEdits(const LoggerRecord &record);
    // The alarm delays and totals onto whole steps of the interval, then stored.
    void SnapAlarmTimes();
    // The longest recording the memory holds at the interval, as the stop delay (and the stop
    // time after a timed start).
    void FitStopToMemory();
    // A listed record known from now on by another key (its serial edited or given by a template,
    // its file moved by Save As), the one way every rename goes: the hub (AppState::Rekey) and the
    // tab follow it, then RecordRekeyed tells the window's other parts (also of a key unchanged,
    // as a serial edit that changed nothing gives: its row is labelled again).
    void Rekeyed(const RecordKey &before, const LoggerRecord &record);
    // A certificate's dates into the tab: all of them when the user asked for them, else those
    // the user has not edited.
    void ShowCertificateDates(const QDate &calibrated, const QDate &due, bool asked);
    // Each alarm level's fields editable while its box is ticked.
    void FollowAlarmBoxes();

    // What an act on record, the shown one, takes of the tab (ConfigTabFields.cpp): its key and
    // name, what the tab's content changes in its image, and the choices the image does not hold.
    LoggerAct TakeAct(LoggerRecord &record);
    // The user answered the password prompt of the record shown under key.
    void PasswordAnswered(const RecordKey &key) { passwordAnswered = key; }
    QString TypedPassword() const;
    void SetTypedPassword(const QString &text);
    QString DeviceNameText() const;
    QString SerialText() const;
    void SetSerialText(const QString &text);
    QString FirmwareText() const;
    // The general and alarm groups locked while the window shows a record being read.
    void LockGroups();
    // Configure and the certificate dates update refused: the shown record is no connected logger.
    void DisableLoggerOnlyButtons();
    // Statement of accuracy unticked (a calibration written into the shown logger).
    void ClearStatementOfAccuracy();
    // Which certificate dates the update asks for (the choice's index).
    int CalDateUpdateChoice() const;
    // The focus on the start (or stop) time edit.
    void FocusTime(bool start);
    // The start and stop edits usable by their boxes, and the arrow of the choice.
    void FollowStartStop();

protected:
    // What was typed goes into its record when another page is shown in the tab's place (or the
    // window is hidden).
    bool event(QEvent *event) override;

signals:
    // A record known from now on by after: each part that keeps its key for work still to do
    // follows it, or ends the work the rename ends and says so.
    void RecordRekeyed(const RecordKey &before, const RecordKey &after);
    // The user asked for the shown logger's certificate dates.
    void CalDateUpdateAsked();
    // The user asked to configure the shown logger.
    void ConfigureAsked();

private:
    // The hub whose settings and records the tab shows.
    CMainApp *const mainApp;
    void ConnectFields();
    void IntervalChanged(const QDateTime &dateTime);
    void IntervalFinished();
    void StopDelayFinished();
    void CurrentTripTyped(const QString &text);
    void MaxTripTyped(const QString &text);
    void DeviceNameFinished();
    void DeviceSerialFinished();
    void PasswordTyped(const QString &text);
    bool Filling() const;
    // The form filled from record; false when it has no form to show.
    bool Fill(LoggerRecord &record);
    // The tab shows no record, and no logger's values.
    void Clear();
    // store writes the form into record; what it changed is told later (editsUntold).
    void StoreInto(LoggerRecord &record, const std::function<void()> &store);
    // What was typed stored into the record shown, whose news the caller tells: whether that
    // changed the record.
    bool StoreTypedEdits();
    // The record shown was edited here: whoever shows it shows it afresh.
    void TellEdited();
    // The same, when the edits stored since it was last told changed the record.
    void TellIfEdited();
    // FitStopToMemory, its news told by the caller (an interval being typed stores it).
    void FitStop();
    // The record known by the serial its image holds now, when that changed (Rekeyed).
    void FollowSerial(LoggerRecord &record);
    // The groups usable while loggers are listed, the options the preferences offer.
    void ShowFrame();
    // The password edit as record, about to be shown, wants it (null: no record is shown): the
    // password answered for it just now, else cleared unless it holds the record's; the alarm
    // group usable while it holds the record's password.
    void ShowPasswordOf(const LoggerRecord *record);
    void StartOptionClicked(QCheckBox *box);
    void StopOptionClicked(QCheckBox *other);
    void StartOrStopTimeChanged(bool start, QDateTime value);
    // The time goes into its edit and the image alone.
    void WriteImageTime(int offset, const QDateTime &value);
    void SetStopDelaySeconds(qint64 seconds);

    ConfigForm ui;
    StatusLine &statusLine;
    ConfigWindow &configWindow;
    AlarmFields *alarmFields = nullptr;
    RecordKey formRecord;
    // The values the form showed of the record it was filled from.
    ConfigPage::ShownValues shownValues;
    // The tab puts a value into its own fields: their slots do not take it.
    bool settingFields = false;
    // The interval was edited: the alarm times follow it once its editing is finished.
    bool intervalChanged = false;
    // What the user edited went into the shown record, and was not yet told (TellEdited): it is
    // told when the tab keeps its edits or shows another record.
    bool editsUntold = false;
    // The password typed when the tab was filled is the shown record's (never a Tor logger's).
    bool passwordMatches = false;
    // The record whose password the password edit was last set for, and the record whose
    // password prompt was answered since; a renamed record keeps its typed password.
    RecordKey passwordRecord;
    RecordKey passwordAnswered;
};
