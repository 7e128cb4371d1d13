#pragma once

#include <QByteArray>
#include <QString>

// The proof that this installation wrote a journal: the journal's HMAC-SHA256 under a key of
// the installation's own, 32 random bytes kept beside the settings store, readable by its owner
// only. A journal that others put into a folder cannot carry it.
namespace JournalProof {

// What became of the key's file when the key was looked for.
struct Keeping
{
    enum State
    {
        Kept,     // it holds the key (one made now when there was no file)
        Replaced, // it held none: what stood at its name is set aside, a new key is kept there
        Unkept,   // it cannot hold the key: this run's key is held until the program ends
    };
    State state = Kept;
    QString aside; // where what held no key was set aside
};

// The file that keeps the key.
QString KeyFileName();
// The key read from its file, or made and written there. Whatever stands at the key's name and
// holds no key (no regular file of a key's size its owner may read: an empty or short file, a
// directory, a FIFO, a link) is set aside first (DamagedEntry); nothing there is followed as a
// link, waited on or read past a key's size. A key that cannot be kept is made once and held for
// the rest of the run, and written when its file can take it.
Keeping KeepKey();
// The proof of text, in hexadecimal, under the kept key (see KeepKey).
QByteArray Of(const QByteArray &text);
// Whether proof is this installation's proof of text: under the kept key, or under this run's
// key that could not be kept; never without a key.
bool Holds(const QByteArray &text, const QByteArray &proof);

} // namespace JournalProof
