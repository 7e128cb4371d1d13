#pragma once

#include "app/SettingsRecord.h"
#include "hub/CMainApp.h"

#include <QByteArray>
#include <QTest>

// Where the rows of a test class share one main window (a window per row would cost most of the
// class's time): before each row, every record is removed as the hub removes an unplugged
// logger's, and the settings are set back to those the rows start from.
inline void StartRowIn(CMainApp &app, const SettingsRecord &start)
{
    while (!app.loggers.isEmpty())
        app.RemoveRecord(0);
    app.settings = start;
}

// Whether the row now running is a later row of the same table (test function) as the row before
// it: the rows of one table share a window, started with StartRowIn; the first row of a table
// gets a window of its own.
class TableRows
{
public:
    bool LaterRow()
    {
        const QByteArray function = QTest::currentTestFunction();
        const bool later = function == last;
        last = function;
        return later;
    }

private:
    QByteArray last;
};
