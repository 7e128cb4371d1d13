#pragma once

#include "app/AccessRights.h"
#include "configtab/ConfigWindow.h"
#include "files/OpenActsWindow.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerRecord.h"
#include "report/LoggerName.h"
#include "tabs/AuditLine.h"
#include "tabs/FollowUps.h"
#include "tabs/LoggerAct.h"
#include "tabs/ProgressLine.h"
#include "tabs/StatusLine.h"
#include "tabs/TabBase.h"

#include <QStringList>
#include <QWidget>

// Stands in for the main window where one of its parts is tested alone: the routes of every tab
// (TabWindow), of every act on the shown logger (ShownLoggerWindow), of the acts on files
// (OpenActsWindow), the configuration tab's question (ConfigWindow), the status line
// (StatusLine) with its progress bar (ProgressLine) and the audit trail (AuditLine). The rights are
// the hub's user store's, the shown logger is the hub's current record with nothing edited in the
// tab, and what the part tells is kept: the status lines, the audit trail's lines, the records
// listed and the progress bar's texts.
class StandInWindow : public QWidget,
                      public TabWindow,
                      public OpenActsWindow,
                      public ConfigWindow,
                      public StatusLine,
                      public ProgressLine,
                      public AuditLine
{
public:
    explicit StandInWindow(CMainApp &hub) : hub(hub) {}

    QStringList statusLines;
    QStringList auditLines;
    QList<RecordKey> listedRecords;
    QStringList progressTexts;
    int progressValue = 0;
    FollowUps followUps;

    AccessRights CurrentAccess() const override { return AccessRights::Of(*hub.userStore); }
    bool Permits(Right right) override { return CurrentAccess().Allows(right); }
    void GateRoutes() override {}

    QWidget *DialogParent() override { return this; }
    std::optional<LoggerAct> TakeShownLogger() override
    {
        const LoggerRecord *record = hub.CurrentRecord();
        if (record == nullptr)
            return std::nullopt;
        LoggerAct act;
        act.record = RecordKey::Of(*record);
        act.name = LoggerName(*record);
        return act;
    }
    LoggerRecord *FindAgain(const RecordKey &key) override
    {
        return hub.FindRecord(key, AppState::Lookup::Connected);
    }
    QByteArray ApplyTabEdits(const LoggerAct &act, const QByteArray &image) override
    {
        return act.tab.AppliedTo(image);
    }
    ToldText GoneText(const QString &name) const override
    {
        return ToldText::Plain(name + " has gone");
    }

    FollowUps &LoggerFollowUps() override { return followUps; }
    void FollowListedRecord(const LoggerRecord &record, quint8) override
    {
        listedRecords.append(RecordKey::Of(record));
    }
    void ShowTemplateLoaded(const RecordKey &, const LoggerRecord &) override {}
    void SwitchTabForNewLogger() override {}
    void FitStopToMemoryLater() override {}

    bool FillingConfigTab() const override { return false; }

    void ShowForAction(const QString &text, int) override { statusLines.append(text); }

    void Add(const QString &text) override { auditLines.append(text); }
    void AddWhileLoggedIn(const QString &text) override { Add(text); }

    void ResetProgress() override { progressValue = 0; }
    void SetProgress(int value, int) override { progressValue = value; }
    void SetProgressText(const QString &text) override { progressTexts.append(text); }
    void ShowFailure(const QString &text) override
    {
        progressValue = qBound(1, progressValue, 99);
        progressTexts.append(text);
    }
    void TellOf(const RecordKey &) override {}
    int ProgressValue() const override { return progressValue; }

private:
    CMainApp &hub;
};
