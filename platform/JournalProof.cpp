#include "platform/JournalProof.h"

#include "platform/DamagedEntry.h"
#include "platform/DiskCalls.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QRandomGenerator>

namespace {

constexpr int kKeyBytes = 32;

// The key of this run that its file could not keep, made once. A backup folder's journals are
// read on a thread of their own while the window's thread writes journals.
QByteArray unkeptKey;
QMutex unkeptGuard;

// The key as its file holds it; empty when the file holds none (missing, or no regular file of
// a key's size).
QByteArray KeptKey()
{
    QByteArray key;
    if (!WholeFile::ReadBounded(JournalProof::KeyFileName(), kKeyBytes, key) ||
        key.size() != kKeyBytes)
        return QByteArray();
    return key;
}

QByteArray NewKey()
{
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(key.data()),
                                          kKeyBytes / int(sizeof(quint32)));
    return key;
}

bool WriteKey(const QString &path, const QByteArray &key)
{
    return QDir().mkpath(QFileInfo(path).path()) &&
           WholeFile::Write(path, key, WholeFile::Access::OwnerOnly) && KeptKey() == key;
}

QByteArray ProofUnder(const QByteArray &key, const QByteArray &text)
{
    return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toHex();
}

// The key proofs are made under: the kept one. A key made while the file could not keep it is the
// one written once it can, so that the journals written meanwhile are proven by the kept key then.
QByteArray KeyInUse(JournalProof::Keeping &keeping)
{
    using Keeping = JournalProof::Keeping;
    const QMutexLocker locked(&unkeptGuard);
    const QByteArray kept = KeptKey();
    if (!kept.isEmpty())
        return kept;
    if (unkeptKey.isEmpty())
        unkeptKey = NewKey();
    const QString path = JournalProof::KeyFileName();
    if (DiskCalls::Exists(path)) {
        keeping.aside = DamagedEntry::SetAside(path);
        keeping.state = keeping.aside.isEmpty() ? Keeping::Unkept : Keeping::Replaced;
    }
    if (keeping.state == Keeping::Unkept || !WriteKey(path, unkeptKey)) {
        keeping.state = Keeping::Unkept;
        return unkeptKey;
    }
    QByteArray written;
    written.swap(unkeptKey);
    return written;
}

} // namespace

QString JournalProof::KeyFileName()
{
    return QFileInfo(SettingsStore::FileName()).path() + "/Talverin Manager.key";
}

JournalProof::Keeping JournalProof::KeepKey()
{
    Keeping keeping;
    KeyInUse(keeping);
    return keeping;
}

QByteArray JournalProof::Of(const QByteArray &text)
{
    Keeping keeping;
    return ProofUnder(KeyInUse(keeping), text);
}

bool JournalProof::Holds(const QByteArray &text, const QByteArray &proof)
{
    const QByteArray kept = KeptKey();
    const QMutexLocker locked(&unkeptGuard);
    return (!kept.isEmpty() && ProofUnder(kept, text) == proof) ||
           (!unkeptKey.isEmpty() && ProofUnder(unkeptKey, text) == proof);
}
