/*
 * Makes and checks salted PBKDF2-SHA256 hashes in a four-field text form separated by '$'. Make
 * draws a 16-byte salt from the system generator and derives 32 bytes using the current iteration
 * count. Verify, IsHash and NeedsRehash all go through Parse, which rejects any text not in that
 * exact form.
 */
#include "app/PasswordHash.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>
#include <QVector>
#include <QtConcurrent/QtConcurrentMap>
#include <atomic>

namespace {

const QString kScheme = QStringLiteral("pbkdf2-sha256");
constexpr int kMaxIterations = 1000000;
constexpr int kSaltSize = 16;
constexpr int kHashSize = 32;

// Atomic because MakeAll runs Make on worker threads while SetIterationsOfNewHashes may run on
// another thread.
std::atomic<int> iterationsOfNewHashes{PasswordHash::kIterations};

QByteArray Derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kHashSize);
}

struct ParsedHash
{
    bool valid = false;
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

ParsedHash Parse(const QString &stored)
{
    ParsedHash parsed;
    const QStringList parts = stored.split('$');
    // "pbkdf2-sha256$210000$salt$hash" splits into four parts, and any other count of
    // '$'-separated fields fails.
    if (parts.size() != 4 || parts.at(0) != kScheme)
        return parsed;
    bool ok = false;
    parsed.iterations = parts.at(1).toInt(&ok);
    parsed.salt = QByteArray::fromBase64(parts.at(2).toLatin1());
    parsed.hash = QByteArray::fromBase64(parts.at(3).toLatin1());
    // The cap bounds how long Verify can take on a stored count. The hash must be exactly 32 bytes
    // to match what Derive returns.
    parsed.valid = ok && parsed.iterations > 0 && parsed.iterations <= kMaxIterations &&
                   !parsed.salt.isEmpty() && parsed.hash.size() == kHashSize;
    return parsed;
}

} // namespace

QString PasswordHash::Make(const QString &password)
{
    // Four 32-bit words give the 16 salt bytes.
    QVector<quint32> words(kSaltSize / 4);
    QRandomGenerator::system()->fillRange(words.data(), words.size());
    const QByteArray salt(reinterpret_cast<const char *>(words.constData()), kSaltSize);
    const int iterations = IterationsOfNewHashes();
    return QStringList{kScheme, QString::number(iterations), QString::fromLatin1(salt.toBase64()),
                       QString::fromLatin1(Derive(password, salt, iterations).toBase64())}
        .join('$');
}

int PasswordHash::IterationsOfNewHashes()
{
    return iterationsOfNewHashes;
}

void PasswordHash::SetIterationsOfNewHashes(int iterations)
{
    iterationsOfNewHashes = iterations;
}

QFuture<QString> PasswordHash::MakeAll(const QStringList &passwords)
{
    return QtConcurrent::mapped(passwords, &PasswordHash::Make);
}

bool PasswordHash::Verify(const QString &stored, const QString &password)
{
    const ParsedHash parsed = Parse(stored);
    return parsed.valid &&
           ConstantTimeEqual(parsed.hash, Derive(password, parsed.salt, parsed.iterations));
}

bool PasswordHash::ConstantTimeEqual(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size())
        return false;
    // Each byte's XOR is ORed in, so the loop visits every byte wherever the first difference
    // lies.
    char difference = 0;
    for (int i = 0; i < a.size(); ++i)
        difference |= char(a.at(i) ^ b.at(i));
    return difference == 0;
}

bool PasswordHash::IsHash(const QString &stored)
{
    return Parse(stored).valid;
}

bool PasswordHash::NeedsRehash(const QString &stored)
{
    const ParsedHash parsed = Parse(stored);
    // A hash stored with 100000 iterations, when new hashes get 210000, needs rehashing.
    return parsed.valid && parsed.iterations < IterationsOfNewHashes();
}
