#pragma once

#include <QString>

// Salted PBKDF2-SHA256 password hashes, stored as
// "pbkdf2-sha256$<iterations>$<salt Base64>$<hash Base64>".
class PasswordHash
{
public:
    static QString Make(const QString &password);
    static bool Verify(const QString &stored, const QString &password);
    // Whether a stored value is a hash of this form (and not, say, an older cipher text).
    static bool IsHash(const QString &stored);
};
