#include "views/ReassessmentGroup.h"

#include "app/AccessRights.h"
#include "app/AppState.h"
#include "app/SavedRecording.h"
#include "app/StatusSeconds.h"
#include "configtab/ConfigTab.h"
#include "files/SaveActs.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "platform/LocalTime.h"
#include "report/RecordGraphInfo.h"
#include "tabs/RightsGate.h"
#include "views/GraphTab.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>

namespace {

bool Reassessable(LoggerRecord &record)
{
    return VisitVxlModel(record, [](auto &) {});
}

int LastSampleIndex(const LoggerRecord &record)
{
    const quint32 words = qMax<quint32>(record.wordsPerSample, 1);
    const quint32 samples = record.recordCount / words;
    return samples > 0 ? int(samples - 1) : 0;
}

QDateTime SampleTime(const LoggerRecord &record, int index)
{
    return record.startTime.addSecs(qint64(index) * record.interval);
}

// A window start inside the recording and not after a set stop (0 = no stop).
int ClampedStart(const LoggerRecord &record, qint64 index, int stop)
{
    const qint64 last = stop != 0 ? qMin(stop, LastSampleIndex(record)) : LastSampleIndex(record);
    return int(qBound<qint64>(0, index, last));
}

// A window stop inside the recording and not before the start.
int ClampedStop(const LoggerRecord &record, qint64 index, int start)
{
    const int last = LastSampleIndex(record);
    return int(qBound<qint64>(qMin(start, last), index, last));
}

// The record's own whole recording under window, evaluated again; the rest of its image stays
// as it is.
bool ApplySavedWindow(LoggerRecord &record, const ReassessmentWindow &window)
{
    SetReassessmentWindowOf(record, window);
    VisitVxlModel(record, [](auto &model) {
        VxlFile::PutWholeRecording(model, model.image);
        model.ApplyReassessmentWindow();
    });
    MakeRecordWhole(record, false);
    VisitVxlModel(record, [&record](auto &model) { model.Reassess(&record); });
    return true;
}

bool ReadRecordingAgain(LoggerRecord &record, const QString &path, bool fromVolume,
                        bool wholeRecording)
{
    bool read = false;
    VisitVxlModel(record, [&](auto &model) {
        const QDateTime downloadTime = model.downloadTime;
        read = fromVolume ? model.ReadRaw(path) : model.ReadFile(path, wholeRecording);
        if (read && record.dataValid)
            model.downloadTime = downloadTime;
    });
    if (!read)
        return false;
    MakeRecordWhole(record, wholeRecording);
    if (!wholeRecording)
        VisitVxlModel(record, [&record](auto &model) { model.Reassess(&record); });
    return true;
}

} // namespace

ReassessmentGroup::ReassessmentGroup(const ReassessmentParts &parts, RightsGate &gate)
    : QObject(&parts.graph), state(parts.state), graphTab(parts.graph),
      widgets(parts.graph.ReassessmentGroupWidgets()), tabs(parts.tabs), action(parts.reassessment),
      rightsGate(gate), saveActs(parts.save), configTab(parts.config), statusLine(parts.status)
{
    // The edits keep the UTC spec that shows a local clock's figures as they are: until a
    // record's window is shown they show the figures of Qt's first day, not those shifted by the
    // computer's zone.
    for (const bool start : {true, false})
        Edit(start)->setDateTime(QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::UTC));
    connect(&action, &QAction::triggered, this, &ReassessmentGroup::Toggle);
    connect(widgets.startBox, &QCheckBox::clicked, this, [this] { BoxClicked(true); });
    connect(widgets.stopBox, &QCheckBox::clicked, this, [this] { BoxClicked(false); });
    connect(widgets.startEdit, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime &dateTime) { TimeChanged(true, dateTime); });
    connect(widgets.stopEdit, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime &dateTime) { TimeChanged(false, dateTime); });
    connect(widgets.close, &QPushButton::clicked, this, &ReassessmentGroup::Close);
    connect(widgets.save, &QPushButton::clicked, this, &ReassessmentGroup::Save);
    connect(&state.choice, &RecordChoice::CurrentChanged, this,
            &ReassessmentGroup::ShowCurrentWindow);
    connect(&state.news, &RecordNews::Edited, this, [this](const RecordKey &key) {
        if (key == state.choice.Current())
            ShowCurrentWindow();
    });
}

void ReassessmentGroup::ShowCurrentWindow()
{
    LoggerRecord *record = state.CurrentRecord();
    if (walking || record == nullptr || !Reassessable(*record))
        return;
    const ReassessmentWindow window = ReassessmentWindowOf(*record);
    widgets.startBox->setChecked(window.enabled && window.start != 0);
    widgets.stopBox->setChecked(window.enabled && window.stop != 0);
    FollowBoxes();
    // Times shown, not edited: the edits' slots do not hear them. Without a window they show
    // the record's first and last samples.
    const QSignalBlocker startBlocker(widgets.startEdit);
    const QSignalBlocker stopBlocker(widgets.stopEdit);
    const int start = window.enabled ? window.start : 0;
    const int stop = window.enabled ? window.stop : LastSampleIndex(*record);
    widgets.startEdit->setDateTime(LocalTime::Figures(SampleTime(*record, start)));
    widgets.stopEdit->setDateTime(LocalTime::Figures(SampleTime(*record, stop)));
}

void ReassessmentGroup::WalkSelection(const std::function<bool(LoggerRecord &)> &step)
{
    const QScopedValueRollback<bool> walkingNow(walking, true);
    const QList<RecordKey> selection = state.choice.Selected();
    for (const RecordKey &key : selection) {
        LoggerRecord *record = state.FindRecord(key);
        if (record == nullptr)
            continue;
        if (selection.size() > 1)
            state.choice.MakeCurrent(key);
        if (Reassessable(*record) && !step(*record))
            return;
    }
}

// Reads the recording again, whole or through its stored window, and evaluates it; only from a
// file that holds the record's own recording, so that the record stays the logger it was read
// as. A connected logger is read from its own volume while that is still the one it was read
// from; leaving, it takes from the file it was last saved to only the window, its image staying
// its own. It stays connected: it keeps its own data file and is still dropped when unplugged.
// False, with the user told why, when nothing was read. A record without readings (a new record,
// a template loaded) has no recording of its own that a file or a volume could still hold.
bool ReassessmentGroup::ReloadRecording(LoggerRecord &record, bool wholeRecording)
{
    if (record.recordCount == 0) {
        statusLine.ShowForAction(
            tr("%1 holds no readings: there is nothing to reassess.").arg(record.serial),
            kStatusSeconds);
        return false;
    }
    const quint8 connected = record.dataValid;
    QString saved;
    VisitVxlModel(record, [&](auto &model) { saved = model.filePath; });
    const bool fromSaved = connected && !wholeRecording && !saved.isEmpty();
    const QString name = record.serial;
    ReassessmentWindow savedWindow;
    if (fromSaved && !HoldsOwnRecording(record, saved, false, &savedWindow))
        statusLine.ShowForAction(tr("%1 does not hold the recording of %2: it was not read.")
                                     .arg(QDir::toNativeSeparators(saved), name),
                                 kStatusSeconds);
    else if (fromSaved)
        return ApplySavedWindow(record, savedWindow);
    const bool ownVolume = !connected || LoggerVolume::StillRoot(record.volumeRoot);
    if (!ownVolume || !HoldsOwnRecording(record, record.filePath, connected)) {
        statusLine.ShowForAction(
            tr("The recording of %1 was not read again: %2 no longer holds it.")
                .arg(name, QDir::toNativeSeparators(record.filePath)),
            kStatusSeconds);
        return false;
    }
    return ReadRecordingAgain(record, record.filePath, connected, wholeRecording);
}

bool ReassessmentGroup::HoldsOwnRecording(LoggerRecord &record, const QString &path,
                                          bool fromVolume, ReassessmentWindow *window)
{
    LoggerRecord read;
    read.modelCode = record.modelCode;
    if (!CreateModel(read, record.modelCode, &state))
        return false;
    bool same = false;
    VisitVxlModel(read, [&](auto &model) {
        if (fromVolume ? model.ReadRaw(path) : model.ReadFile(path, true))
            same = RecordingOf(read).SameReadingsAs(RecordingOf(record));
    });
    if (same && window != nullptr)
        *window = ReassessmentWindowOf(read);
    return same;
}

void ReassessmentGroup::Toggle()
{
    LoggerRecord *record = state.CurrentRecord();
    if (!record || !Reassessable(*record))
        return;
    const bool whole = action.isChecked();
    ReloadRecording(*record, whole);
    state.news.TellEdited(state.choice.Current(), RecordNews::Written::Recording);
    if (whole)
        tabs.setCurrentWidget(&graphTab);
}

bool ReassessmentGroup::Shown() const
{
    return action.isChecked();
}

void ReassessmentGroup::SetEnd(bool start)
{
    if (!state.CurrentRecord())
        return;
    WalkSelection([&](LoggerRecord &record) {
        const int picked = graphTab.SampleAtPointer(&record);
        ReassessmentWindow window = ReassessmentWindowOf(record);
        window.enabled = true;
        if (start)
            window.start = ClampedStart(record, picked, window.stop);
        else
            window.stop = ClampedStop(record, picked, window.start);
        SetReassessmentWindowOf(record, window);
        const QDateTime time = SampleTime(record, start ? window.start : window.stop);
        showing = true;
        Edit(start)->setDateTime(LocalTime::Figures(time));
        Box(start)->setChecked(true);
        Edit(start)->setEnabled(true);
        showing = false;
        RecordWritten(state, record);
        return true;
    });
}

void ReassessmentGroup::ShowGroup()
{
    widgets.group->setVisible(action.isChecked());
}

void ReassessmentGroup::FollowBoxes()
{
    for (const bool start : {true, false})
        Edit(start)->setEnabled(Box(start)->isChecked());
}

QCheckBox *ReassessmentGroup::Box(bool start) const
{
    return start ? widgets.startBox : widgets.stopBox;
}

QDateTimeEdit *ReassessmentGroup::Edit(bool start) const
{
    return start ? widgets.startEdit : widgets.stopEdit;
}

void ReassessmentGroup::ShowTime(QDateTimeEdit *edit, const QDateTime &time)
{
    showing = true;
    edit->setDateTime(LocalTime::Figures(time));
    showing = false;
}

bool ReassessmentGroup::WindowBoxChecked() const
{
    return Box(true)->isChecked() || Box(false)->isChecked();
}

// A ticked box shows its window end (a stop not set yet becomes the last sample); a cleared box
// removes that end, its edit then showing the first or the last sample.
void ReassessmentGroup::BoxClicked(bool start)
{
    if (showing || !state.CurrentRecord())
        return;
    QCheckBox *box = Box(start);
    QDateTimeEdit *edit = Edit(start);
    const bool checked = box->isChecked();
    edit->setEnabled(checked);
    WalkSelection([&](LoggerRecord &record) {
        ReassessmentWindow window = ReassessmentWindowOf(record);
        const int last = LastSampleIndex(record);
        int &end = start ? window.start : window.stop;
        if (!checked)
            end = 0;
        else if (!start && end == 0)
            end = last;
        window.enabled = WindowBoxChecked();
        SetReassessmentWindowOf(record, window);
        ShowTime(edit, SampleTime(record, checked || start ? end : last));
        RecordWritten(state, record);
        return true;
    });
}

// The window end under a typed time, kept inside the recording; the edit then shows where the
// end really lies when the time was outside it.
void ReassessmentGroup::TimeChanged(bool start, const QDateTime &dateTime)
{
    if (showing || !state.CurrentRecord())
        return;
    QCheckBox *box = Box(start);
    QDateTimeEdit *edit = Edit(start);
    if (!box->isChecked())
        return;
    WalkSelection([&](LoggerRecord &record) {
        if (record.interval == 0)
            return true;
        const qint64 typed =
            record.startTime.secsTo(LoggerLocalTime(dateTime.date(), dateTime.time())) /
            qint64(record.interval);
        ReassessmentWindow window = ReassessmentWindowOf(record);
        int &end = start ? window.start : window.stop;
        end = start ? ClampedStart(record, typed, window.stop)
                    : ClampedStop(record, typed, window.start);
        SetReassessmentWindowOf(record, window);
        if (end != typed)
            ShowTime(edit, SampleTime(record, end));
        RecordWritten(state, record);
        return true;
    });
}

void ReassessmentGroup::Close()
{
    action.setChecked(false);
    ShowGroup();
}

void ReassessmentGroup::Save()
{
    if (!state.CurrentRecord() || !rightsGate.Permits(Right::Save))
        return;
    WalkSelection([&](LoggerRecord &walked) {
        const RecordKey key = RecordKey::Of(walked);
        if (Box(true)->isChecked() && !Box(false)->isChecked()) {
            Box(false)->setChecked(true);
            BoxClicked(false);
            state.choice.MakeCurrent(key);
        }
        LoggerRecord *record = state.CurrentRecord();
        const QString saved = saveActs.SaveCurrentVxl();
        record = state.CurrentRecord();
        if (saved.isEmpty() || record == nullptr)
            return false; // the Save action has shown why
        if (!record->dataValid)
            saveActs.MoveRecordTo(*record, saved);
        action.setChecked(false);
        Toggle();
        record = state.CurrentRecord();
        if (record == nullptr)
            return false;
        configTab.KeepTypedEdits();
        bool written = false;
        VisitVxlModel(*record, [&](auto &model) { written = model.WriteFile(saved); });
        saveActs.ReportSaved(saved, written);
        return written;
    });
}
