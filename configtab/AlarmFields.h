#pragma once

#include <QObject>

#include <functional>

class Ui_ConfigForm;

// The alarm fields of the configuration form: each channel's four levels (HH, H, L, LL) with
// their box, value, slider, delay and total. A slider moved keeps the levels in order, a value
// typed stays as typed (the order is checked where the configuration is written: AlarmOrder), an
// outer level goes off with its inner one, and the delays and totals stay whole steps of the
// interval.
class AlarmFields : public QObject
{
    Q_OBJECT

public:
    // filling tells whether the form is being filled: what is put there then is no user edit.
    AlarmFields(Ui_ConfigForm *form, std::function<bool()> filling, QObject *parent);

    // The delays and totals onto whole steps of the interval; a level with neither lasts a step.
    void SnapTimes();
    // Each level's value, slider and times editable while its box is ticked.
    void FollowBoxes();

signals:
    // A value or time the user typed is ready to be stored.
    void Edited();
    // A level's box was clicked: the form is read back and shown again.
    void BoxClicked();

private:
    void Connect();
    void SliderMoved(int channel, int level, int value);
    void SpinFinished(int channel, int level);
    void LevelBoxClicked(int channel, bool upper);
    bool Filling() const;

    Ui_ConfigForm *const ui;
    const std::function<bool()> filling;
    // A value put into a slider by the form itself, which the slider's slot does not take.
    bool settingSlider = false;
    // Corrections move the slider again: how deep they are nested.
    int correctionDepth = 0;
};
