#pragma once

#include "platform/Volumes.h"
#include "platform/WholeFileSets.h"

#include <QList>
#include <QString>

// What one poll tick spends on the journals of the logger volumes it looks at, every family's
// together: no more than the dearest set the program writes on a volume, and a text of a journal
// for each other volume. The volumes whose journals wait take turns, so that no volume's journals
// wait behind another's for long: the one whose turn it is has the tick's budget whole, each
// volume looked at before it only reads its oldest journal's text, and after it the rest goes to
// the volumes in the order they are looked at. A volume whose journal with this installation's
// proof waited goes first at the next tick: a set of the program's own cut short there is
// finished then, whatever journals others put on other volumes. The journals of a volume that
// lack that proof spend, over all the ticks it waits, no more than one tick affords: those left
// then are left alone unread, and no longer hold the volume's logger up.
class VolumeTurns
{
public:
    // A tick's look at the volumes mounted.
    explicit VolumeTurns(const QList<Volume> &mounted);
    VolumeTurns(const VolumeTurns &) = delete;
    VolumeTurns &operator=(const VolumeTurns &) = delete;

    const QList<Volume> &Mounted() const { return mounted; }
    // What the journals of the volume at root may spend now, for a volume whose writer writes
    // sets of targets.
    WholeFile::Look ShareFor(const QString &root, const WholeFile::Targets &targets);
    // The journals of the volume at root looked at with share (see ShareFor).
    void Looked(const QString &root, const WholeFile::Look &share);
    // The volume at root holds no journal.
    void Settled(const QString &root);

private:
    QList<Volume> mounted;
    QString first;            // the volume whose turn it is; empty when none waits
    bool firstLooked = false; // it was looked at in this tick
    qint64 budget = -1;       // the tick's, once a volume's share was asked; what the volumes
                              // before the turn read of their journals' texts comes on top
    qint64 spent = 0;
};
