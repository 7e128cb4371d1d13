/*
 * Keeps the alarm widgets of the configuration form consistent for three channels: internal
 * temperature, humidity and external temperature. Connect wires every level's slider, spin box,
 * box and time edits to slots that capture the channel's index in channels and the level. The
 * slots ignore changes while Filling() is true, which covers both the form being filled and a
 * slider set from SpinFinished. A slider move copies its value into the spin box, and when the
 * order HH > H > L > LL would break it moves the level back past its neighbour. Moving a slider
 * re-enters SliderMoved, and correctionDepth bounds that nesting. Callers run SnapTimes and
 * FollowBoxes themselves.
 */
#include "configtab/AlarmFields.h"

#include "app/AppState.h"
#include "configtab/ConfigPage.h"
#include "loggers/LoggerDateTime.h"
#include "ui_ConfigForm.h"

using namespace ConfigPage;

namespace {

// Index order of a channel's levels array, highest first.
enum Level
{
    HH,
    H,
    L,
    LL
};

// The channel number the slots receive is a position in this array, not a Channel value.
constexpr Channel channels[] = {Channel::IntTemp, Channel::Hum, Channel::ExtTemp};
constexpr int kLevels = 4;
// Corrections that move a slider again stop here: a channel whose levels are already out of
// order must not bounce between two corrections for ever.
constexpr int kDeepestCorrection = 4;

// Truncates toward zero: 7.9 gives 7, and -2.5 gives -2.
int Whole(const AlarmLevel &level)
{
    return static_cast<int>(level.value->value());
}

// Setting the slider emits valueChanged, which re-enters SliderMoved unless Filling() is true.
void SetLevel(const AlarmLevel &level, int value)
{
    level.slider->setValue(value);
    level.value->setValue(value);
}

} // namespace

// The connections are made at once, so the form's widgets must already exist.
AlarmFields::AlarmFields(Ui_ConfigForm *form, std::function<bool()> isFilling, QObject *parent)
    : QObject(parent), ui(form), filling(std::move(isFilling))
{
    Connect();
}

void AlarmFields::Connect()
{
    for (int channel = 0; channel < int(std::size(channels)); ++channel) {
        const AlarmChannel alarms = Alarms(ui, channels[channel]);
        for (int level = 0; level < kLevels; ++level) {
            const AlarmLevel &fields = alarms.levels[level];
            connect(fields.slider, &QSlider::valueChanged, this,
                    [this, channel, level](int value) { SliderMoved(channel, level, value); });
            connect(fields.value, &QDoubleSpinBox::editingFinished, this,
                    [this, channel, level] { SpinFinished(channel, level); });
            // Clicks on HH or H report the upper pair; clicks on L or LL report the lower pair.
            const bool upper = level == HH || level == H;
            connect(fields.enable, &QCheckBox::clicked, this,
                    [this, channel, upper] { LevelBoxClicked(channel, upper); });
            for (QDateTimeEdit *edit : {fields.delay, fields.total})
                connect(edit, &QDateTimeEdit::editingFinished, this, [this] {
                    SnapTimes();
                    emit Edited();
                });
        }
    }
}

bool AlarmFields::Filling() const
{
    return settingSlider || filling();
}

void AlarmFields::SliderMoved(int channel, int level, int value)
{
    // The check comes before the increment, so nested calls run at depths 0 to 4 and the next one
    // returns at once.
    if (Filling() || correctionDepth > kDeepestCorrection)
        return;
    ++correctionDepth;
    const AlarmChannel alarms = Alarms(ui, channels[channel]);
    const AlarmLevel *l = alarms.levels;
    switch (level) {
    case HH:
        // HH never stays at or below H's whole value: with H at 30, moving HH to 30 sets HH to 31
        // in both slider and box.
        if (value <= Whole(l[H]))
            SetLevel(l[HH], Whole(l[H]) + 1);
        else
            l[HH].value->setValue(value);
        break;
    case H:
        // H yields to an enabled HH: with HH at 40, moving H to 45 puts H at 39.
        if (l[HH].enable->isChecked() && value >= Whole(l[HH])) {
            SetLevel(l[H], Whole(l[HH]) - 1);
            break;
        }
        l[H].value->setValue(value);
        // After taking the value, H is pushed to one above an enabled L.
        if (l[L].enable->isChecked() && value <= Whole(l[L]))
            SetLevel(l[H], Whole(l[L]) + 1);
        break;
    case L:
        // Same rule one step down: L stays below an enabled H and above an enabled LL.
        if (l[H].enable->isChecked() && value >= Whole(l[H])) {
            SetLevel(l[L], Whole(l[H]) - 1);
            break;
        }
        l[L].value->setValue(value);
        if (l[LL].enable->isChecked() && value <= Whole(l[LL]))
            SetLevel(l[L], Whole(l[LL]) + 1);
        break;
    default:
        // LL is kept below L whether or not L's box is ticked.
        if (value >= Whole(l[L]))
            SetLevel(l[LL], Whole(l[L]) - 1);
        else
            l[LL].value->setValue(value);
        break;
    }
    --correctionDepth;
}

// A typed value stays as typed: the slider follows its whole part, and the levels' order is
// checked where the configuration is written, not corrected here. Only the internal channels
// are stored at once.
void AlarmFields::SpinFinished(int channel, int level)
{
    if (Filling())
        return;
    const AlarmLevel &edited = Alarms(ui, channels[channel]).levels[level];
    // While the flag is set, the slider's valueChanged reaches SliderMoved as a fill, so the typed
    // decimal in the box is not overwritten.
    settingSlider = true;
    edited.slider->setValue(Whole(edited));
    settingSlider = false;
    if (channels[channel] != Channel::ExtTemp)
        emit Edited();
}

void AlarmFields::LevelBoxClicked(int channel, bool upper)
{
    if (Filling())
        return;
    const AlarmChannel alarms = Alarms(ui, channels[channel]);
    const AlarmLevel &inner = alarms.levels[upper ? H : L];
    const AlarmLevel &outer = alarms.levels[upper ? HH : LL];
    // Unticking the inner level also unticks the outer one, while ticking it leaves the outer
    // unchanged. setChecked does not emit clicked, so this does not re-enter.
    if (!inner.enable->isChecked())
        outer.enable->setChecked(false);
    emit BoxClicked();
}

void AlarmFields::SnapTimes()
{
    // The form's interval, the step that every delay and total snaps to.
    const int step = AppState::DurationFromEdit(ui->m_dateTimeEditConfInterval->dateTime());
    const auto snap = [step](QDateTimeEdit *edit) {
        QDateTime value = edit->dateTime();
        // Zero durations are left alone; for others, the edit is written only when DurationToEdit
        // returns true for the adjusted copy.
        if (AppState::DurationFromEdit(value) != 0 && AppState::DurationToEdit(value, step))
            edit->setDateTime(value);
    };
    // A level whose delay and total are both zero gets a total of one interval.
    const auto fillTotal = [step](const AlarmLevel &level) {
        if (AppState::DurationFromEdit(level.delay->dateTime()) == 0 &&
            AppState::DurationFromEdit(level.total->dateTime()) == 0)
            level.total->setDateTime(SecondsToDateTime(step));
    };
    for (Channel channel : channels)
        for (const AlarmLevel &level : Alarms(ui, channel).levels) {
            snap(level.delay);
            fillTotal(level);
        }
    // Totals are snapped in a second pass after all delays, and fillTotal runs again on each
    // level.
    for (Channel channel : channels)
        for (const AlarmLevel &level : Alarms(ui, channel).levels) {
            snap(level.total);
            fillTotal(level);
        }
}

void AlarmFields::FollowBoxes()
{
    for (Channel channel : channels)
        for (const AlarmLevel &level : Alarms(ui, channel).levels) {
            // Reads only each box's current state; a level's fields stay disabled until its box is
            // ticked and this runs again.
            const bool on = level.enable->isChecked();
            level.value->setEnabled(on);
            level.slider->setEnabled(on);
            level.delay->setEnabled(on);
            level.total->setEnabled(on);
        }
}
