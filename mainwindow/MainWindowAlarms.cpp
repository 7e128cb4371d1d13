/*
 * Keeps each channel's four alarm levels in strict order, LL < L < H < HH, while the user drags a
 * slider or finishes typing in a spin box, and rounds the alarm delay and total times to the
 * logging interval. Each widget handler passes a channel index (into channels) and a level index
 * (a Level) to AlarmSliderMoved, AlarmSpinFinished or AlarmBoxClicked, which read the widgets
 * through Alarms. A correction moves a slider, and its valueChanged signal re-enters
 * AlarmSliderMoved; flagUpdating and a nesting depth end that chain. The edited form then reaches
 * the record through StoreConfiguration or UpdateConfiguration.
 */
#include "mainwindow/MainWindow.h"

#include "hub/CMainApp.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/form/ConfigPage.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

using namespace ConfigPage;

namespace {

// Index into AlarmChannel::levels, from the highest level down; the handlers pass these as plain
// ints 0 to 3.
enum Level
{
    HH,
    H,
    L,
    LL
};

// The channel indices 0, 1 and 2 that the handlers pass map to these entries, in this order.
constexpr Channel channels[] = {Channel::IntTemp, Channel::Hum, Channel::ExtTemp};

// The spin box value cut to an int; every order check compares these whole parts.
int Whole(const AlarmLevel &level)
{
    return static_cast<int>(level.value->value());
}

// Moves slider and spin box together. A changed slider value emits valueChanged, which runs
// AlarmSliderMoved again with the new value.
void SetLevel(const AlarmLevel &level, int value)
{
    level.slider->setValue(value);
    level.value->setValue(value);
}

// True when value, as the whole part of the level, breaks LL < L < H < HH with its neighbours.
bool BreaksOrder(const AlarmChannel &alarms, int level, int value)
{
    const AlarmLevel *l = alarms.levels;
    // HH and LL are compared with their inner neighbour whether or not it is enabled, while H and
    // L count a neighbour only if its box is checked. Example: with H at 20, an HH of 20 breaks
    // the order and 21 does not.
    switch (level) {
    case HH:
        return value <= Whole(l[H]);
    case H:
        return (l[HH].enable->isChecked() && value >= Whole(l[HH])) ||
               (l[L].enable->isChecked() && value <= Whole(l[L]));
    case L:
        return (l[H].enable->isChecked() && value >= Whole(l[H])) ||
               (l[LL].enable->isChecked() && value <= Whole(l[LL]));
    default:
        return value >= Whole(l[L]);
    }
}

} // namespace

// Pulls a moved level back inside its neighbours, or else copies the slider value into the spin
// box. Example: H is 20 and the HH slider is dragged to 18. HH is set to 21, the slider change
// re-enters at depth 1, 21 > 20 passes, and the spin box takes 21.
void MainWindow::AlarmSliderMoved(int channel, int level, int value)
{
    // Corrections move the slider again; a channel whose levels are already out of order
    // must not bounce between two corrections for ever.
    static int depth = 0;
    // depth is static, so it counts nesting across all channels; past four nested corrections a
    // move is dropped. flagUpdating blocks slider changes the window makes while it fills the
    // form.
    if (flagUpdating || depth > 4)
        return;
    ++depth;
    const AlarmChannel alarms = Alarms(configUi, channels[channel]);
    const AlarmLevel *l = alarms.levels;
    switch (level) {
    case HH:
        if (value <= Whole(l[H]))
            SetLevel(l[HH], Whole(l[H]) + 1);
        else
            l[HH].value->setValue(value);
        break;
    case H:
        // An H at or above HH is pulled to HH − 1 and the L check is skipped here. The re-entry
        // with that value checks L, and can pull H up again; depth ends that bounce.
        if (l[HH].enable->isChecked() && value >= Whole(l[HH])) {
            SetLevel(l[H], Whole(l[HH]) - 1);
            break;
        }
        // The spin box takes the value first, so a correction against L below overrides it.
        l[H].value->setValue(value);
        if (l[L].enable->isChecked() && value <= Whole(l[L]))
            SetLevel(l[H], Whole(l[L]) + 1);
        break;
    case L:
        if (l[H].enable->isChecked() && value >= Whole(l[H])) {
            SetLevel(l[L], Whole(l[H]) - 1);
            break;
        }
        l[L].value->setValue(value);
        if (l[LL].enable->isChecked() && value <= Whole(l[LL]))
            SetLevel(l[L], Whole(l[LL]) + 1);
        break;
    // LL mirrors HH: it is pushed to L − 1 whenever it reaches L.
    default:
        if (value >= Whole(l[L]))
            SetLevel(l[LL], Whole(l[L]) - 1);
        else
            l[LL].value->setValue(value);
        break;
    }
    // Each path that got past the guard decrements here; the early return comes before the
    // increment.
    --depth;
}

// Pushes a typed level onto its slider, then corrects the order only if the typed value breaks it.
void MainWindow::AlarmSpinFinished(int channel, int level)
{
    if (flagUpdating)
        return;
    const AlarmChannel alarms = Alarms(configUi, channels[channel]);
    const AlarmLevel &edited = alarms.levels[level];
    const int whole = Whole(edited);
    // flagUpdating is raised so the slider's own valueChanged runs no correction; BreaksOrder
    // below decides whether one is needed.
    flagUpdating = 1;
    edited.slider->setValue(whole);
    flagUpdating = 0;
    // Example: with L enabled at 10 and H typed as 8, BreaksOrder is true, and AlarmSliderMoved
    // sets H to 11.
    if (BreaksOrder(alarms, level, whole))
        AlarmSliderMoved(channel, level, whole);
    // Levels of the ExtTemp channel are not stored from here.
    if (channels[channel] != Channel::ExtTemp)
        StoreConfiguration();
}

// Keeps an outer level enabled only while its inner one is. Unchecking H also unchecks HH,
// unchecking L also unchecks LL, and checking HH or LL while the inner box is off is undone at
// once.
void MainWindow::AlarmBoxClicked(int channel, bool upper)
{
    if (flagUpdating)
        return;
    const AlarmChannel alarms = Alarms(configUi, channels[channel]);
    const AlarmLevel &inner = alarms.levels[upper ? H : L];
    const AlarmLevel &outer = alarms.levels[upper ? HH : LL];
    if (!inner.enable->isChecked())
        outer.enable->setChecked(false);
    // The form goes into the VXL model before RefreshUi redraws from it.
    UpdateConfiguration();
    RefreshUi();
}

// Rounds every non-zero alarm delay, and then every alarm total, of all three channels to the
// logging interval, then stores the form.
void MainWindow::UpdateAlarmTimes()
{
    const int step = CMainApp::DurationFromEdit(configUi->m_dateTimeEditConfInterval->dateTime());
    const auto snap = [step](QDateTimeEdit *edit) {
        QDateTime value = edit->dateTime();
        // A zero duration is left as it is. The edit is rewritten only when DurationToEdit returns
        // true.
        if (CMainApp::DurationFromEdit(value) != 0 && CMainApp::DurationToEdit(value, step))
            edit->setDateTime(value);
    };
    const auto fillTotal = [step](const AlarmLevel &level) {
        // A level whose delay and total are both zero gets a total of one interval. Example: with
        // a 60 s interval, that total becomes SecondsToDateTime(60).
        if (CMainApp::DurationFromEdit(level.delay->dateTime()) == 0 &&
            CMainApp::DurationFromEdit(level.total->dateTime()) == 0)
            level.total->setDateTime(SecondsToDateTime(step));
    };
    // The delays of all levels are handled before any total.
    for (Channel channel : channels)
        for (const AlarmLevel &level : Alarms(configUi, channel).levels) {
            snap(level.delay);
            fillTotal(level);
        }
    for (Channel channel : channels)
        for (const AlarmLevel &level : Alarms(configUi, channel).levels) {
            snap(level.total);
            fillTotal(level);
        }
    StoreConfiguration();
}

// Slider handlers pass the channel index (0 IT, 1 IH, 2 ET) and then the Level (0 HH to 3 LL).
void MainWindow::on_m_horizontalSlider_IT_HH_valueChanged(int value)
{
    AlarmSliderMoved(0, 0, value);
}

void MainWindow::on_m_horizontalSlider_IT_H_valueChanged(int value)
{
    AlarmSliderMoved(0, 1, value);
}

void MainWindow::on_m_horizontalSlider_IT_L_valueChanged(int value)
{
    AlarmSliderMoved(0, 2, value);
}

void MainWindow::on_m_horizontalSlider_IT_LL_valueChanged(int value)
{
    AlarmSliderMoved(0, 3, value);
}

void MainWindow::on_m_horizontalSlider_IH_HH_valueChanged(int value)
{
    AlarmSliderMoved(1, 0, value);
}

void MainWindow::on_m_horizontalSlider_IH_H_valueChanged(int value)
{
    AlarmSliderMoved(1, 1, value);
}

void MainWindow::on_m_horizontalSlider_IH_L_valueChanged(int value)
{
    AlarmSliderMoved(1, 2, value);
}

void MainWindow::on_m_horizontalSlider_IH_LL_valueChanged(int value)
{
    AlarmSliderMoved(1, 3, value);
}

void MainWindow::on_m_horizontalSlider_ET_HH_valueChanged(int value)
{
    AlarmSliderMoved(2, 0, value);
}

void MainWindow::on_m_horizontalSlider_ET_H_valueChanged(int value)
{
    AlarmSliderMoved(2, 1, value);
}

void MainWindow::on_m_horizontalSlider_ET_L_valueChanged(int value)
{
    AlarmSliderMoved(2, 2, value);
}

void MainWindow::on_m_horizontalSlider_ET_LL_valueChanged(int value)
{
    AlarmSliderMoved(2, 3, value);
}

// Spin box handlers pass the same indices as the slider handlers.
void MainWindow::on_m_spinBoxConfAlarm_IT_HH_editingFinished()
{
    AlarmSpinFinished(0, 0);
}

void MainWindow::on_m_spinBoxConfAlarm_IT_H_editingFinished()
{
    AlarmSpinFinished(0, 1);
}

void MainWindow::on_m_spinBoxConfAlarm_IT_L_editingFinished()
{
    AlarmSpinFinished(0, 2);
}

void MainWindow::on_m_spinBoxConfAlarm_IT_LL_editingFinished()
{
    AlarmSpinFinished(0, 3);
}

void MainWindow::on_m_spinBoxConfAlarm_IH_HH_editingFinished()
{
    AlarmSpinFinished(1, 0);
}

void MainWindow::on_m_spinBoxConfAlarm_IH_H_editingFinished()
{
    AlarmSpinFinished(1, 1);
}

void MainWindow::on_m_spinBoxConfAlarm_IH_L_editingFinished()
{
    AlarmSpinFinished(1, 2);
}

void MainWindow::on_m_spinBoxConfAlarm_IH_LL_editingFinished()
{
    AlarmSpinFinished(1, 3);
}

void MainWindow::on_m_spinBoxConfAlarm_ET_HH_editingFinished()
{
    AlarmSpinFinished(2, 0);
}

void MainWindow::on_m_spinBoxConfAlarm_ET_H_editingFinished()
{
    AlarmSpinFinished(2, 1);
}

void MainWindow::on_m_spinBoxConfAlarm_ET_L_editingFinished()
{
    AlarmSpinFinished(2, 2);
}

void MainWindow::on_m_spinBoxConfAlarm_ET_LL_editingFinished()
{
    AlarmSpinFinished(2, 3);
}

// Check box handlers pass only the side: the HH and H boxes both pass upper true, and the L and LL
// boxes pass false.
void MainWindow::on_m_checkBoxConfAlarm_IT_HH_clicked()
{
    AlarmBoxClicked(0, true);
}

void MainWindow::on_m_checkBoxConfAlarm_IT_H_clicked()
{
    AlarmBoxClicked(0, true);
}

void MainWindow::on_m_checkBoxConfAlarm_IT_L_clicked()
{
    AlarmBoxClicked(0, false);
}

void MainWindow::on_m_checkBoxConfAlarm_IT_LL_clicked()
{
    AlarmBoxClicked(0, false);
}

void MainWindow::on_m_checkBoxConfAlarm_IH_HH_clicked()
{
    AlarmBoxClicked(1, true);
}

void MainWindow::on_m_checkBoxConfAlarm_IH_H_clicked()
{
    AlarmBoxClicked(1, true);
}

void MainWindow::on_m_checkBoxConfAlarm_IH_L_clicked()
{
    AlarmBoxClicked(1, false);
}

void MainWindow::on_m_checkBoxConfAlarm_IH_LL_clicked()
{
    AlarmBoxClicked(1, false);
}

void MainWindow::on_m_checkBoxConfAlarm_ET_HH_clicked()
{
    AlarmBoxClicked(2, true);
}

void MainWindow::on_m_checkBoxConfAlarm_ET_H_clicked()
{
    AlarmBoxClicked(2, true);
}

void MainWindow::on_m_checkBoxConfAlarm_ET_L_clicked()
{
    AlarmBoxClicked(2, false);
}

void MainWindow::on_m_checkBoxConfAlarm_ET_LL_clicked()
{
    AlarmBoxClicked(2, false);
}

// Any delay or total edit reruns UpdateAlarmTimes over all channels and levels, not only over the
// edited field.
void MainWindow::on_m_timeEditConfAlarmDelayIntTempHH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempHH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayIntTempLL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalIntTempLL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayHumHH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalHumHH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayHumH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalHumH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayHumL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalHumL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayHumLL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalHumLL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempHH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempHH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempH_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmDelayExtTempLL_editingFinished()
{
    UpdateAlarmTimes();
}

void MainWindow::on_m_timeEditConfAlarmTotalExtTempLL_editingFinished()
{
    UpdateAlarmTimes();
}
