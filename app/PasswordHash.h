#pragma once

#include <QFuture>
#include <QString>
#include <QStringList>

// Salted PBKDF2-SHA256 password hashes, stored as
// "pbkdf2-sha256$<iterations>$<salt Base64>$<hash Base64>".
class PasswordHash
{
public:
    // Iterations of every new hash the program makes.
    static constexpr int kIterations = 210000;
    // Iterations that new hashes get now and below which a stored hash is made anew:
    // kIterations, unless a test run lowered them for the hashes it makes and throws away.
    static int IterationsOfNewHashes();
    static void SetIterationsOfNewHashes(int iterations);

    static QString Make(const QString &password);
    // The hashes of every password, in order, made in parallel on every core; the future's
    // progress counts the hashes made.
    static QFuture<QString> MakeAll(const QStringList &passwords);
    static bool Verify(const QString &stored, const QString &password);
    // Whether a stored value is a hash of this form (and not, say, an older cipher text).
    static bool IsHash(const QString &stored);
    // Whether a stored hash was made with fewer iterations than a new one gets.
    static bool NeedsRehash(const QString &stored);
    // Compares in a time that does not depend on where the first difference lies.
    static bool ConstantTimeEqual(const QByteArray &a, const QByteArray &b);
};
