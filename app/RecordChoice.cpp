/*
 * Keeps the current key and the selected keys. Every change except Rekey goes through Write, which
 * compares the new values with the stored ones, stores them, and then emits only the signals for
 * what differs.
 */
#include "app/RecordChoice.h"

#include <algorithm>

void RecordChoice::MakeCurrent(const RecordKey &key, By by)
{
    Write(key, selected, by);
}

void RecordChoice::Select(const QList<RecordKey> &keys)
{
    Write(current, keys);
}

void RecordChoice::SelectCurrentAlone()
{
    Write(current, current.IsEmpty() ? QList<RecordKey>() : QList<RecordKey>{current});
}

void RecordChoice::Rekey(const RecordKey &from, const RecordKey &to)
{
    QList<RecordKey> nextSelected = selected;
    // Every occurrence of from is replaced in place, so the record keeps its position.
    // CurrentChanged and SelectionChanged are not emitted here.
    std::replace(nextSelected.begin(), nextSelected.end(), from, to);
    if (current == from)
        current = to;
    selected = nextSelected;
    emit Rekeyed(from, to);
}

void RecordChoice::Leave(const QList<RecordKey> &gone, const RecordKey &successor)
{
    QList<RecordKey> nextSelected = selected;
    for (const RecordKey &key : gone)
        nextSelected.removeAll(key);
    // While the current record survives, only the selection shrinks. Write runs as if by the user,
    // so no SwitchedByProgram is told.
    if (!gone.contains(current)) {
        Write(current, nextSelected);
        return;
    }
    // successor joins the selection only when removing gone left it empty.
    if (nextSelected.isEmpty() && !successor.IsEmpty())
        nextSelected = {successor};
    Write(successor, nextSelected, By::Program);
}

void RecordChoice::Write(const RecordKey &nextCurrent, const QList<RecordKey> &nextSelected, By by)
{
    const RecordKey before = current;
    const bool currentChanged = nextCurrent != current;
    const bool selectionChanged = nextSelected != selected;
    current = nextCurrent;
    selected = nextSelected;
    if (currentChanged)
        emit CurrentChanged();
    if (selectionChanged)
        emit SelectionChanged();
    if (currentChanged && by == By::Program && !current.IsEmpty())
        emit SwitchedByProgram(before);
}
