#pragma once

#include "loggers/RecordKey.h"

#include <QList>
#include <algorithm>

// What the window still has to do for a logger the poll read or a file it opened: ask its
// password, show it, set its alarm times, save its download. Each entry names its record by its
// key (identity and generation) and is served on that record alone, whichever logger is shown
// then; the entry of a record removed is dropped.
class FollowUps
{
public:
    enum Kind : quint8
    {
        AskPassword = 1,
        Refresh = 2,
        AlarmTimes = 4,
        AutoSave = 8,
    };

    struct Entry
    {
        RecordKey record;
        quint8 kinds = 0;

        bool Names(const LoggerRecord &listed) const { return record.Names(listed); }
    };

    // Adds kinds to the record's entry, or an entry for it.
    void Ask(const LoggerRecord &record, quint8 kinds)
    {
        if (Entry *entry = Of(record)) {
            entry->kinds |= kinds;
            return;
        }
        entries.append({RecordKey::Of(record), kinds});
    }
    // Takes kinds off the record's entry; an entry left with none is dropped.
    void Drop(const LoggerRecord &record, quint8 kinds)
    {
        for (int i = 0; i < entries.size(); ++i) {
            if (!entries.at(i).Names(record))
                continue;
            entries[i].kinds &= quint8(~kinds);
            if (entries.at(i).kinds == 0)
                entries.removeAt(i);
            return;
        }
    }
    bool Waiting(const LoggerRecord &record, quint8 kinds) const
    {
        for (const Entry &entry : entries)
            if (entry.Names(record))
                return (entry.kinds & kinds) != 0;
        return false;
    }
    // Whether any record waits for one of kinds.
    bool Waiting(quint8 kinds) const
    {
        for (const Entry &entry : entries)
            if ((entry.kinds & kinds) != 0)
                return true;
        return false;
    }
    // The entry of a record renamed follows it.
    void Rekey(const RecordKey &before, const RecordKey &after)
    {
        for (Entry &entry : entries)
            if (entry.record == before)
                entry.record = after;
    }
    // Drops the entry of the record key names, which was removed.
    void DropRecord(const RecordKey &key)
    {
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&key](const Entry &entry) { return entry.record == key; }),
                      entries.end());
    }
    const QList<Entry> &Entries() const { return entries; }
    void DropEntry(int index) { entries.removeAt(index); }

private:
    Entry *Of(const LoggerRecord &record)
    {
        for (Entry &entry : entries)
            if (entry.Names(record))
                return &entry;
        return nullptr;
    }

    QList<Entry> entries;
};
