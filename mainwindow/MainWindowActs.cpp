// User acts on a logger: the logger and the configuration tab's content are taken when the act
// is asked, and the logger is found again by its identity and generation after every event-loop
// turn.
#include "mainwindow/MainWindow.h"

#include "configtab/ConfigTab.h"
#include "hub/CMainApp.h"
#include "ui_MainWindow.h"

// The tab's content belongs to the record it shows: while the window has not yet shown the
// current logger, no act takes either. The record itself is left as it is.
std::optional<LoggerAct> MainWindow::TakeShownLogger()
{
    LoggerRecord *record = configTab->ShownRecord();
    if (record == nullptr || record != mainApp->CurrentRecord())
        return std::nullopt;
    return configTab->TakeAct(*record);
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

ToldText MainWindow::GoneText(const QString &name) const
{
    return ToldText("MainWindow", QT_TR_NOOP("%1 was disconnected or closed: nothing was written "
                                             "to it."))
        .Arg(name);
}
