// User acts on a logger: the logger and the configuration tab's content are taken when the act
// is asked, and the logger is found again by its identity and generation after every event-loop
// turn.
#include "mainwindow/MainWindow.h"

#include "hub/CMainApp.h"
#include "loggers/LoggerDateTime.h"
#include "loggers/ModelDispatch.h"
#include "loggers/form/ConfigTab.h"
#include "report/LoggerName.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

namespace {

// The instant the edit's local figures show, when its box is ticked.
QDateTime TimeIfChecked(const QCheckBox *box, const QDateTimeEdit *edit)
{
    return box->isChecked() ? LoggerLocalTime(edit->date(), edit->time()) : QDateTime();
}

} // namespace

// The tab's content belongs to the record it shows: while the window has not yet shown the
// current logger, no act takes either. The record itself is left as it is.
std::optional<LoggerAct> MainWindow::TakeShownLogger()
{
    LoggerRecord *record = configTab->ShownRecord();
    if (record == nullptr || record != mainApp->CurrentRecord())
        return std::nullopt;
    LoggerAct act;
    act.record = configTab->ShownKey();
    act.name = LoggerName(*record);
    VisitVxlModel(*record, [&](auto &model) {
        const QByteArray image = model.image;
        model.UiToConfig(configUi);
        act.tab = ImageEdits::Between(image, model.image, TabFieldsOf(model));
        model.image = image;
    });
    act.turnOff = configUi->m_checkBoxConfTurnOff->isChecked();
    act.startAt =
        TimeIfChecked(configUi->m_checkBoxConfStartTime, configUi->m_dateTimeEditConfStartTime);
    act.stopAt =
        TimeIfChecked(configUi->m_checkBoxConfStopTime, configUi->m_dateTimeEditConfStopTime);
    return act;
}

// A record of another generation under the same identity is a unit read afresh, not the act's;
// a logger whose data file or volume has gone is gone.
LoggerRecord *MainWindow::FindAgain(const RecordKey &key)
{
    return mainApp->FindRecord(key, AppState::Lookup::Connected);
}

QByteArray MainWindow::ApplyTabEdits(const LoggerAct &act, const QByteArray &image)
{
    QStringList kept;
    const QByteArray edited = act.tab.AppliedTo(image, &kept);
    if (!kept.isEmpty())
        TellWarning(tr("%1: these fields changed meanwhile and keep their new value; what you "
                       "entered in them was not written: %2")
                        .arg(act.name, kept.join(", ")));
    return edited;
}

QString MainWindow::GoneText(const QString &name) const
{
    return tr("%1 was disconnected or closed: nothing was written to it.").arg(name);
}
