#pragma once

#include "loggers/RecordKey.h"

#include <QObject>

// What changed in the records beside which of them is current and selected (RecordChoice tells
// that): a record's content, the list of records, and the settings every view shows them by.
// Whoever wrote the change tells it once, after the write; whoever shows it listens itself. The
// signals are emitted directly: the views show the change before the writer goes on.
class RecordNews : public QObject
{
    Q_OBJECT

public:
    // What of a record was written: its configuration or report window, which leaves its
    // readings as they were, or its recording, read afresh.
    enum class Written
    {
        Configuration,
        Recording
    };
    Q_ENUM(Written)

    // The record that key names was written, and made whole from its model object before it is
    // told (RecordWritten, loggers/ModelDispatch.h).
    void TellEdited(const RecordKey &key, Written what = Written::Configuration)
    {
        emit Edited(key, what);
    }
    // Records joined or left the list, which the record choice then holds as it is.
    void TellListChanged() { emit ListChanged(); }
    // The settings were written (the production's, the calibration report's, the preferences).
    void TellSettingsEdited() { emit SettingsEdited(); }

signals:
    void Edited(const RecordKey &key, RecordNews::Written what);
    void ListChanged();
    void SettingsEdited();
};
