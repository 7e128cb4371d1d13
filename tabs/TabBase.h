#pragma once

#include "app/AccessRights.h"
#include "loggers/RecordKey.h"

#include <QWidget>

class CMainApp;
struct LoggerRecord;

// What a tab of the window asks of the window it sits in: the access gate every route that writes
// passes, and the window shown afresh after a change.
class TabWindow
{
public:
    virtual AccessRights CurrentAccess() const = 0;
    // Whether the logged-in user holds right; a refusal is told in a message box.
    virtual bool Permits(Right right) = 0;
    virtual void RefreshUi() = 0;
    // The routes that write enabled as the shown logger and the rights allow; every path that
    // enables one of them ends here.
    virtual void GateRoutes() = 0;

protected:
    ~TabWindow() = default;
};

// A widget of a tab that a right gates. Owned by the right, it is enabled exactly while the user
// holds it; narrowed by the right, the tab enables it by its own state and the right only takes
// it away.
struct GatedWidget
{
    enum class Gating
    {
        OwnedByRight,
        NarrowedByRight
    };
    Right right;
    QWidget *widget;
    Gating gating;
};

// A page of the window's tabs: its own widgets, the hub whose state it shows, the record it is
// handed and the window that routes its acts.
class TabBase : public QWidget
{
    Q_OBJECT

public:
    // The tab's widgets that the access table gates, each with the right it needs.
    virtual QList<GatedWidget> GatedWidgets() { return {}; }
    // The tab keeps the key of record, the current one (null: none is current), and shows it.
    // The window hands it to every tab, in one pass that ends with the routes gated: whenever
    // the record choice makes another record current (at once, inside the act that chose it),
    // and at each refresh, once it has shown its own part of the record.
    void HandRecord(LoggerRecord *record)
    {
        handed = record != nullptr ? RecordKey::Of(*record) : RecordKey();
        ShowRecord(record);
    }
    // The key of the record the tab was last handed; empty when none.
    const RecordKey &HandedRecord() const { return handed; }

protected:
    // What the tab shows of the record handed (HandRecord); it opens no box and does not change
    // which record is current.
    virtual void ShowRecord(LoggerRecord *) {}

    TabBase(CMainApp *hub, TabWindow &routes, QWidget *parent)
        : QWidget(parent), mainApp(hub), tabWindow(routes)
    {
    }

    CMainApp *const mainApp;
    TabWindow &tabWindow;

private:
    RecordKey handed;
};
