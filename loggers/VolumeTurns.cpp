#include "loggers/VolumeTurns.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace {

// The volumes whose journals wait, the one to go first at the front, kept from tick to tick.
struct Waiting
{
    QStringList roots;
    QSet<QString> owed; // a journal with this installation's proof waits there
    QString lastFirst;  // the volume whose turn the last tick was
    // What the journals without this installation's proof of each volume may still spend.
    QHash<QString, qint64> strangersLeft;
};

Waiting &Queue()
{
    static Waiting waiting;
    return waiting;
}

bool IsMounted(const QList<Volume> &mounted, const QString &root)
{
    for (const Volume &volume : mounted) {
        if (volume.root == root)
            return true;
    }
    return false;
}

} // namespace

// The turn passes on at each tick, unless the volume owes a set of the program's own; volumes
// gone are forgotten.
VolumeTurns::VolumeTurns(const QList<Volume> &volumes) : mounted(volumes)
{
    Waiting &waiting = Queue();
    for (const QString &root : QStringList(waiting.roots)) {
        if (!IsMounted(mounted, root)) {
            waiting.roots.removeAll(root);
            waiting.owed.remove(root);
            waiting.strangersLeft.remove(root);
        }
    }
    if (!waiting.roots.isEmpty() && waiting.roots.first() == waiting.lastFirst &&
        !waiting.owed.contains(waiting.lastFirst))
        waiting.roots.move(0, waiting.roots.size() - 1);
    first = waiting.roots.value(0);
    waiting.lastFirst = first;
}

// The journals of a volume without this installation's proof may spend, over all the ticks the
// volume waits, what one tick affords.
WholeFile::Look VolumeTurns::ShareFor(const QString &root, const WholeFile::Targets &targets)
{
    const qint64 tick = WholeFile::Look::OfOneJournal(targets).budget;
    if (budget < 0)
        budget = tick;
    WholeFile::Look share;
    share.spent = spent;
    share.strangers = Queue().strangersLeft.value(root, tick);
    const qint64 text = spent + WholeFile::Look::TextCost(targets);
    share.budget = !first.isEmpty() && !firstLooked && root != first ? text : qMax(budget, text);
    return share;
}

void VolumeTurns::Looked(const QString &root, const WholeFile::Look &share)
{
    const bool beforeTurn = !first.isEmpty() && !firstLooked && root != first;
    budget = beforeTurn ? budget + share.spent - spent : qMax(budget, share.spent);
    spent = share.spent;
    if (!share.unfinished) {
        Settled(root);
        return;
    }
    firstLooked = firstLooked || root == first;
    Waiting &waiting = Queue();
    waiting.strangersLeft.insert(root, share.strangers);
    if (share.ownWaits) {
        waiting.roots.removeAll(root);
        waiting.roots.prepend(root);
        waiting.owed.insert(root);
    } else if (!waiting.roots.contains(root)) {
        waiting.roots.append(root);
    }
}

void VolumeTurns::Settled(const QString &root)
{
    firstLooked = firstLooked || root == first;
    Queue().roots.removeAll(root);
    Queue().owed.remove(root);
    Queue().strangersLeft.remove(root);
}
