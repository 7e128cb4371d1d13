#pragma once

#include "app/AccessRights.h"
#include "configtab/ConfigWindow.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerRecord.h"
#include "report/LoggerName.h"
#include "tabs/LoggerAct.h"
#include "tabs/TabBase.h"

#include <QStringList>
#include <QWidget>

// Stands in for the main window where one of its parts is tested alone: the routes of every tab
// (TabWindow), of every act on the shown logger (ShownLoggerWindow) and the configuration tab's
// question (ConfigWindow). The rights are the hub's user store's, the shown logger is the hub's
// current record with nothing edited in the tab, and what the part tells is kept: the status
// lines and the audit trail's lines.
class StandInWindow : public QWidget,
                      public TabWindow,
                      public ShownLoggerWindow,
                      public ConfigWindow
{
public:
    explicit StandInWindow(CMainApp &hub) : hub(hub) {}

    QStringList statusLines;
    QStringList auditLines;

    AccessRights CurrentAccess() const override { return AccessRights::Of(*hub.userStore); }
    bool Permits(Right right) override { return CurrentAccess().Allows(right); }
    void AddAudit(const QString &text) override { auditLines.append(text); }
    void AuditUserAction(const QString &text) override { AddAudit(text); }
    void ShowStatus(const QString &text, int) override { statusLines.append(text); }
    void RefreshUi() override {}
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
    QString GoneText(const QString &name) const override { return name + " has gone"; }

    bool FillingConfigTab() const override { return false; }

private:
    CMainApp &hub;
};
