#pragma once

#include <QByteArray>
#include <QString>

// The proof that this installation wrote a journal: the journal's HMAC-SHA256 under a key of
// the installation's own, 32 random bytes kept beside the settings store, readable by its owner
// only. A journal that others put into a folder cannot carry it.
namespace JournalProof {

// The file that keeps the key.
QString KeyFileName();
// The proof of text, in hexadecimal; the key is made and written once, when its file holds none.
QByteArray Of(const QByteArray &text);
// Whether proof is this installation's proof of text; never without a kept key.
bool Holds(const QByteArray &text, const QByteArray &proof);

} // namespace JournalProof
