#include "platform/JournalProof.h"

#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace {

constexpr int kKeyBytes = 32;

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

// A new key, written once; what the file holds then, should another writer have come first.
QByteArray NewKey()
{
    QByteArray key(kKeyBytes, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(key.data()),
                                          kKeyBytes / int(sizeof(quint32)));
    const QString path = JournalProof::KeyFileName();
    if (!QDir().mkpath(QFileInfo(path).path()) ||
        !WholeFile::Write(path, key, WholeFile::Access::OwnerOnly))
        return key;
    const QByteArray kept = KeptKey();
    return kept.isEmpty() ? key : kept;
}

QByteArray ProofUnder(const QByteArray &key, const QByteArray &text)
{
    return QMessageAuthenticationCode::hash(text, key, QCryptographicHash::Sha256).toHex();
}

} // namespace

QString JournalProof::KeyFileName()
{
    return QFileInfo(SettingsStore::FileName()).path() + "/Talverin Manager.key";
}

QByteArray JournalProof::Of(const QByteArray &text)
{
    QByteArray key = KeptKey();
    if (key.isEmpty())
        key = NewKey();
    return ProofUnder(key, text);
}

bool JournalProof::Holds(const QByteArray &text, const QByteArray &proof)
{
    const QByteArray key = KeptKey();
    return !key.isEmpty() && ProofUnder(key, text) == proof;
}
