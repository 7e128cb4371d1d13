#pragma once

#include "loggers/RecordKey.h"
#include "tabs/RightsGate.h"

#include <QWidget>

struct LoggerRecord;

// What a tab of the window asks of the window it sits in: the access gate every route that writes
// passes, and the routes gated again after the tab enabled some. A tab that changed a record or
// the settings tells it (AppState::news), and every view of it shows it afresh.
class TabWindow : public virtual RightsGate
{
public:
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

// A page of the window's tabs: its own widgets, the record it is handed and the window that routes
// its acts. Whatever else a tab shows or works with, it is given by its own constructor.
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

    TabBase(TabWindow &routes, QWidget *parent) : QWidget(parent), tabWindow(routes) {}

    TabWindow &tabWindow;

private:
    RecordKey handed;
};
