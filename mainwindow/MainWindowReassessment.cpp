/*
 * Runs the report window ("reassessment") of the Graph tab. Checking the action reloads a
 * recording whole. The user then sets a start and a stop sample from the graph's context menu, the
 * check boxes or the date-time edits. Every edit walks all selected records and stores the window
 * in each record through SetReassessmentWindowOf. Unchecking reloads the recording through that
 * window and reassesses it. flagUpdating is raised around edits the code makes to the widgets, so
 * that their signals do not feed back into the slots. Saving writes each record's file and leaves
 * the report mode.
 */
#include "mainwindow/MainWindow.h"

#include "app/AccessRights.h"
#include "app/SavedRecording.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "platform/LocalTime.h"
#include "report/RecordGraphInfo.h"
#include "ui_GraphTab.h"
#include "ui_MainWindow.h"
#include "views/CPlot.h"
#include "views/CTable.h"
#include "views/DataTab.h"
#include "views/GraphTab.h"

#include <QDir>

namespace {

// How long, in seconds, the reassessment status messages stay shown.
constexpr int kReassessmentSeconds = 10;

bool Reassessable(LoggerRecord &record)
{
    // True when VisitVxlModel reaches the record's model; the empty lambda only tests this.
    return VisitVxlModel(record, [](auto &) {});
}

int LastSampleIndex(const LoggerRecord &record)
{
    // A sample holds wordsPerSample words, and 0 is taken as 1. For example, recordCount 300 with
    // 2 words per sample gives 150 samples, so the last index is 149. With no samples the result
    // is 0.
    const quint32 words = qMax<quint32>(record.wordsPerSample, 1);
    const quint32 samples = record.recordCount / words;
    return samples > 0 ? int(samples - 1) : 0;
}

QDateTime SampleTime(const LoggerRecord &record, int index)
{
    // Index times interval in seconds. For example, index 10 at a 60 s interval is 600 s after the
    // start.
    return record.startTime.addSecs(qint64(index) * record.interval);
}

// A window start inside the recording and not after a set stop (0 = no stop).
int ClampedStart(const LoggerRecord &record, qint64 index, int stop)
{
    // For example, with last 149 and stop 100 the start is bounded to 0..100, and an index of -5
    // becomes 0. With stop 0 the bound is 0..149.
    const qint64 last = stop != 0 ? qMin(stop, LastSampleIndex(record)) : LastSampleIndex(record);
    return int(qBound<qint64>(0, index, last));
}

// A window stop inside the recording and not before the start.
int ClampedStop(const LoggerRecord &record, qint64 index, int start)
{
    const int last = LastSampleIndex(record);
    // For example, with start 40 and last 149, an index of 20 becomes 40 and 500 becomes 149. A
    // start past the last sample lowers the floor to that last sample.
    return int(qBound<qint64>(qMin(start, last), index, last));
}

} // namespace

void MainWindow::WalkReassessmentSelection(const std::function<bool(LoggerRecord &)> &step)
{
    // The selection is copied because a step may save, reload or change the current record. With
    // several records selected, current is moved to each one so that code inside the step which
    // uses CurrentRecord acts on it. A step that returns false stops the walk, and records whose
    // model is not reached are skipped.
    const QList<RecordKey> selection = mainApp->selected;
    for (const RecordKey &key : selection) {
        LoggerRecord *record = mainApp->FindRecord(key);
        if (record == nullptr)
            continue;
        if (selection.size() > 1)
            mainApp->current = key;
        if (Reassessable(*record) && !step(*record))
            return;
    }
}

// Reads the recording again, whole or through its stored window, and evaluates it; only from a
// file that holds the record's own recording, so that the record stays the logger it was read
// as. A connected logger is read from its own volume while that is still the one it was read
// from; leaving, it takes from the file it was last saved to only the window, its image staying
// its own. It stays connected: it keeps its own data file and is still dropped when unplugged.
// False, with the user told why, when nothing was read.
bool MainWindow::ReloadRecording(LoggerRecord &record, bool wholeRecording)
{
    // The connection state is kept so that it can be restored after the read.
    const quint8 connected = record.dataValid;
    QString saved;
    VisitVxlModel(record, [&](auto &model) { saved = model.filePath; });
    // The saved file is used only for a connected logger outside whole mode that has a saved path.
    // If that file's readings differ, the user is told and the code falls through to the logger's
    // own volume.
    const bool fromSaved = connected && !wholeRecording && !saved.isEmpty();
    const QString name = record.serial;
    ReassessmentWindow savedWindow;
    if (fromSaved && !HoldsOwnRecording(record, saved, false, &savedWindow))
        ShowStatus(tr("%1 does not hold the recording of %2: it was not read.")
                       .arg(QDir::toNativeSeparators(saved), name),
                   kReassessmentSeconds);
    else if (fromSaved)
        return ApplySavedWindow(record, savedWindow);
    // A connected logger must still be mounted at its volumeRoot; a record opened from a file
    // always retries its filePath.
    const bool ownVolume = !connected || LoggerVolume::StillRoot(record.volumeRoot);
    if (!ownVolume || !HoldsOwnRecording(record, record.filePath, connected)) {
        ShowStatus(tr("The recording of %1 was not read again: %2 no longer holds it.")
                       .arg(name, QDir::toNativeSeparators(record.filePath)),
                   kReassessmentSeconds);
        return false;
    }
    return ReadRecordingAgain(record, record.filePath, connected, wholeRecording);
}

bool MainWindow::HoldsOwnRecording(LoggerRecord &record, const QString &path, bool fromVolume,
                                   ReassessmentWindow *window)
{
    // The path is read into a scratch record of the same model and its readings are compared,
    // leaving the real record untouched. The stored window is copied out only on a match.
    LoggerRecord read;
    read.modelCode = record.modelCode;
    if (!CreateModel(read, record.modelCode, mainApp))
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

bool MainWindow::ApplySavedWindow(LoggerRecord &record, const ReassessmentWindow &window)
{
    // The window is stored first, because ApplyReassessmentWindow reads it. The model then
    // rebuilds from the whole image and recomputes the record, its statistics and its reassessment
    // in that order.
    SetReassessmentWindowOf(record, window);
    VisitVxlModel(record, [&](auto &model) {
        VxlFile::PutWholeRecording(model, model.image);
        model.ApplyReassessmentWindow();
        model.ToRecording(&record);
        model.Statistics(&record, false);
        model.Reassess(&record);
    });
    return true;
}

bool MainWindow::ReadRecordingAgain(LoggerRecord &record, const QString &path, bool fromVolume,
                                    bool wholeRecording)
{
    const quint8 connected = record.dataValid;
    bool read = false;
    VisitVxlModel(record, [&](auto &model) {
        // A read replaces downloadTime, so a connected logger gets its own time back.
        const QDateTime downloadTime = model.downloadTime;
        read = fromVolume ? model.ReadRaw(path) : model.ReadFile(path, wholeRecording);
        if (!read)
            return;
        if (connected)
            model.downloadTime = downloadTime;
        model.ToRecording(&record);
        // In whole mode the statistics cover the whole recording and nothing is reassessed; in
        // window mode the recording is also reassessed.
        model.Statistics(&record, wholeRecording);
        if (!wholeRecording)
            model.Reassess(&record);
    });
    // Restores the connected flag as it was before the read, so the record stays the kind of
    // record it was.
    record.dataValid = connected;
    return read;
}

void MainWindow::on_m_actionReassessment_triggered()
{
    LoggerRecord *record = mainApp->CurrentRecord();
    if (!record || !Reassessable(*record))
        return;
    const int current = mainApp->CurrentIndex();
    // Checked: the recording is reloaded whole, the report table refreshed and the Graph tab
    // shown. Unchecked: the recording is reloaded through its window and the data tab refilled.
    if (ui->m_actionReassessment->isChecked()) {
        ReloadRecording(*record, true);
        RefreshUi();
        UpdateReportTable(current);
        graphTab->PlotSelected(true);
        ui->m_tabWidget->setCurrentWidget(graphTab);
        return;
    }
    ReloadRecording(*record, false);
    RefreshUi();
    dataTab->FillFor(mainApp->SelectedIndexes());
    graphTab->PlotSelected(true);
}

// The report window's group on the Graph tab: its edits act on the selected loggers' records.
void MainWindow::ConnectReassessment()
{
    connect(graphUi->m_checkBoxReassessmentStart, &QCheckBox::clicked, this,
            [this] { ReassessmentBoxClicked(true); });
    connect(graphUi->m_checkBoxReassessmentStop, &QCheckBox::clicked, this,
            [this] { ReassessmentBoxClicked(false); });
    connect(graphUi->m_dateTimeEditReassessmentStart, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime &dateTime) { ReassessmentTimeChanged(true, dateTime); });
    connect(graphUi->m_dateTimeEditReassessmentStop, &QDateTimeEdit::dateTimeChanged, this,
            [this](const QDateTime &dateTime) { ReassessmentTimeChanged(false, dateTime); });
    connect(graphUi->m_pushButtonReassessmentOK, &QPushButton::clicked, this,
            &MainWindow::CloseReassessment);
    connect(graphUi->m_pushButtonReassessmentUpdateData, &QPushButton::clicked, this,
            &MainWindow::SaveReassessment);
}

bool MainWindow::ReassessmentShown() const
{
    return ui->m_actionReassessment->isChecked();
}

void MainWindow::SetReassessmentEnd(bool start)
{
    if (!mainApp->CurrentRecord())
        return;
    WalkReassessmentSelection([&](LoggerRecord &record) {
        // Each selected record takes the sample under the last cursor position on the Graph tab,
        // clamped against the opposite end. The window is enabled, and the matching edit and box
        // are set while flagUpdating is raised.
        const int picked = CPlot::IndexAt(graphTab->mousePos, graphUi->m_widgetGraph, &record);
        ReassessmentWindow window = ReassessmentWindowOf(record);
        window.enabled = true;
        if (start)
            window.start = ClampedStart(record, picked, window.stop);
        else
            window.stop = ClampedStop(record, picked, window.start);
        SetReassessmentWindowOf(record, window);
        const QDateTime time = SampleTime(record, start ? window.start : window.stop);
        graphTab->PlotSelected(false);
        flagUpdating = 1;
        (start ? graphUi->m_dateTimeEditReassessmentStart : graphUi->m_dateTimeEditReassessmentStop)
            ->setDateTime(LocalTime::Figures(time));
        (start ? graphUi->m_checkBoxReassessmentStart : graphUi->m_checkBoxReassessmentStop)
            ->setChecked(true);
        flagUpdating = 0;
        return true;
    });
    RefreshUi();
}

void MainWindow::ShowReassessmentTime(QDateTimeEdit *edit, const QDateTime &time)
{
    flagUpdating = 1;
    edit->setDateTime(LocalTime::Figures(time));
    flagUpdating = 0;
}

bool MainWindow::ReassessmentWindowBoxChecked() const
{
    return graphUi->m_checkBoxReassessmentStart->isChecked() ||
           graphUi->m_checkBoxReassessmentStop->isChecked();
}

// A ticked box shows its window end (a stop not set yet becomes the last sample); a cleared box
// removes that end, its edit then showing the first or the last sample.
void MainWindow::ReassessmentBoxClicked(bool start)
{
    // Changes made by the code (flagUpdating raised) and clicks with no current record are
    // ignored.
    if (flagUpdating || !mainApp->CurrentRecord())
        return;
    QCheckBox *box =
        start ? graphUi->m_checkBoxReassessmentStart : graphUi->m_checkBoxReassessmentStop;
    QDateTimeEdit *edit =
        start ? graphUi->m_dateTimeEditReassessmentStart : graphUi->m_dateTimeEditReassessmentStop;
    const bool checked = box->isChecked();
    edit->setEnabled(checked);
    WalkReassessmentSelection([&](LoggerRecord &record) {
        ReassessmentWindow window = ReassessmentWindowOf(record);
        const int last = LastSampleIndex(record);
        int &end = start ? window.start : window.stop;
        // Clearing a box sets that end to 0, meaning no end. Ticking the stop when it is 0 sets it
        // to the last sample. The window stays enabled while either box is ticked. A cleared
        // stop's edit shows the last sample, and a cleared start's edit shows sample 0.
        if (!checked)
            end = 0;
        else if (!start && end == 0)
            end = last;
        window.enabled = ReassessmentWindowBoxChecked();
        SetReassessmentWindowOf(record, window);
        ShowReassessmentTime(edit, SampleTime(record, checked || start ? end : last));
        if (!checked)
            graphTab->PlotSelected(false);
        return true;
    });
}

// The window end under a typed time, kept inside the recording; the edit then shows where the
// end really lies when the time was outside it.
void MainWindow::ReassessmentTimeChanged(bool start, const QDateTime &dateTime)
{
    if (flagUpdating || !mainApp->CurrentRecord())
        return;
    QCheckBox *box =
        start ? graphUi->m_checkBoxReassessmentStart : graphUi->m_checkBoxReassessmentStop;
    QDateTimeEdit *edit =
        start ? graphUi->m_dateTimeEditReassessmentStart : graphUi->m_dateTimeEditReassessmentStop;
    if (!box->isChecked())
        return;
    WalkReassessmentSelection([&](LoggerRecord &record) {
        // A zero interval is skipped to avoid dividing by it.
        if (record.interval == 0)
            return true;
        // Whole intervals since the start. For example, with a start of 08:00, a 60 s interval and
        // a typed 08:10:30, the result is 630/60 = 10.
        const qint64 typed =
            record.startTime.secsTo(LoggerLocalTime(dateTime.date(), dateTime.time())) /
            qint64(record.interval);
        ReassessmentWindow window = ReassessmentWindowOf(record);
        int &end = start ? window.start : window.stop;
        end = start ? ClampedStart(record, typed, window.stop)
                    : ClampedStop(record, typed, window.start);
        SetReassessmentWindowOf(record, window);
        // The edit is rewritten only when clamping moved the end, which leaves the user's typing
        // alone otherwise.
        if (end != typed)
            ShowReassessmentTime(edit, SampleTime(record, end));
        graphTab->PlotSelected(false);
        return true;
    });
}

void MainWindow::CloseReassessment()
{
    // setChecked does not emit triggered, so nothing is reloaded here; only the widgets are
    // refreshed.
    ui->m_actionReassessment->setChecked(false);
    RefreshUi();
}

void MainWindow::SaveReassessment()
{
    if (!mainApp->CurrentRecord() || !Permits(Right::Save))
        return;
    WalkReassessmentSelection([&](LoggerRecord &walked) {
        const RecordKey key = RecordKey::Of(walked);
        // A start with no stop gets the stop ticked first, which sets it to the last sample. That
        // call walks the selection itself, so current is set back to this record afterwards.
        if (graphUi->m_checkBoxReassessmentStart->isChecked() &&
            !graphUi->m_checkBoxReassessmentStop->isChecked()) {
            graphUi->m_checkBoxReassessmentStop->setChecked(true);
            ReassessmentBoxClicked(false);
            mainApp->current = key;
        }
        LoggerRecord *record = mainApp->CurrentRecord();
        ShowCurrentRecord(record);
        const QString saved = SaveCurrentVxl();
        // Fetched again because saving may change the list.
        record = mainApp->CurrentRecord();
        if (saved.isEmpty() || record == nullptr)
            return false; // the Save action has shown why
        // A record opened from a file is moved to the path it was just saved to.
        if (!record->dataValid)
            MoveRecordTo(*record, saved);
        // Leaving report mode through the handler reloads the recording through its window before
        // the file is written.
        ui->m_actionReassessment->setChecked(false);
        on_m_actionReassessment_triggered();
        record = mainApp->CurrentRecord();
        if (record == nullptr)
            return false;
        StoreConfiguration();
        bool written = false;
        VisitVxlModel(*record, [&](auto &model) { written = model.WriteFile(saved); });
        ReportSaved(saved, written);
        if (!written)
            return false;
        // When flagKeepTree is raised, the record is reloaded through its window once more and the
        // flag is lowered.
        if (flagKeepTree) {
            on_m_actionReassessment_triggered();
            flagKeepTree = 0;
        }
        return true;
    });
}
