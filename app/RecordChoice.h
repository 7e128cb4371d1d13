#pragma once

#include "loggers/RecordKey.h"

#include <QList>
#include <QObject>

// The current record and the selection, by key, and their one writer: a record leaving or joining
// the list changes no other record's place in them. Whoever shows them hears each change once,
// told after the operation has written both, and a write that changes nothing tells nothing.
// The signals are emitted directly, CurrentChanged before SelectionChanged. A record renamed is
// not another choice: the choice follows it and tells Rekeyed alone. The choice keeps
// whatever keys it is given: whoever writes it looks the record up first (a key of no listed
// record finds nothing in AppState::FindRecord, and a record still waiting for its password is
// never made current by the poll or the device tree).
class RecordChoice : public QObject
{
    Q_OBJECT

public:
    // Who makes a record current: the user (a row picked, a file opened or made, an act walking
    // the selection), or the program (a logger read, a password answered, the production chain's
    // logger, and the successor of a current record that left the list).
    enum class By
    {
        User,
        Program
    };

    const RecordKey &Current() const { return current; }
    const QList<RecordKey> &Selected() const { return selected; }

    // key becomes the current record; none for an empty key. The selection stays as it is.
    void MakeCurrent(const RecordKey &key, By by = By::User);
    // keys become the selection, in this order.
    void Select(const QList<RecordKey> &keys);
    // The current record alone is selected; nothing when none is current.
    void SelectCurrentAlone();
    // A record now known by another key (its serial or its file renamed): the current record and
    // the selection follow it, told as Rekeyed whether it is current or selected or not.
    void Rekey(const RecordKey &from, const RecordKey &to);
    // The records gone have left the list, all at once: they leave the selection; when one of them
    // was current, successor (none for an empty key) becomes current, by the program, and selected
    // when nothing else is. One switch is told for all of them, from the record current before.
    void Leave(const QList<RecordKey> &gone, const RecordKey &successor);

signals:
    void CurrentChanged();
    // The program, not the user, made another record current in place of from (empty: none was
    // current): told once, after CurrentChanged and SelectionChanged. Nothing is told when the
    // program leaves no record current.
    void SwitchedByProgram(const RecordKey &from);
    void SelectionChanged();
    void Rekeyed(const RecordKey &from, const RecordKey &to);

private:
    // Writes the current record and the selection, then tells what changed.
    void Write(const RecordKey &nextCurrent, const QList<RecordKey> &nextSelected,
               By by = By::User);

    RecordKey current;
    QList<RecordKey> selected;
};
