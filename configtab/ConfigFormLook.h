#pragma once

#include <QCoreApplication>

class Ui_ConfigForm;
struct SettingsRecord;

// What the configuration form shows around a logger's values: its start values, which fields
// are offered and editable, the arrow of the start and stop chosen, and the form without a
// logger.
class ConfigFormLook
{
    Q_DECLARE_TR_FUNCTIONS(ConfigFormLook)

public:
    // The form as this edition offers it, before any logger is shown.
    static void Prepare(Ui_ConfigForm *ui);
    // The groups usable while loggers are listed; the certificate dates' update as the
    // preferences offer it; the parts only some families show, hide or set (the password row, the
    // certificate link, the battery, the family's own boxes, the alarm channels' tabs, the longest
    // recording) as a form without a logger has them, until the family shown sets its own.
    static void ShowFrame(Ui_ConfigForm *ui, bool hasLoggers, const SettingsRecord &settings);
    // The name and serial editable on a unit without a serial of its own or in maintenance,
    // which also shows the trips.
    static void ShowIdentityAccess(Ui_ConfigForm *ui, bool maintenance);
    // The start and stop edits usable by their boxes, and the arrow of the choice.
    static void FollowStartStop(Ui_ConfigForm *ui);
    // No logger's values, after ShowFrame has set the families' own parts back: the form as a
    // window started without a logger shows it.
    static void Clear(Ui_ConfigForm *ui);

private:
    static void ShowStartStopArrow(Ui_ConfigForm *ui);
};
