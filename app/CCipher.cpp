/*
 * Encrypts and decrypts short payloads under a 64-bit key: optional zlib compression, an optional
 * checksum or SHA-1 field, one random leading byte, then a chained XOR over the whole body with
 * the key's eight bytes. Decryption undoes these steps in reverse order and records in lastError
 * why it failed. The string forms wrap the byte forms in UTF-8 and Base64.
 */
#include "app/CCipher.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QtDebug>
#include <QtEndian>

namespace {

constexpr char kVersion = 0x03;
constexpr char kFlagCompressed = 0x01;
constexpr char kFlagChecksum = 0x02;
constexpr char kFlagHash = 0x04;
constexpr int kChecksumSize = 2;
constexpr int kHashSize = 20;
// zlib never expands more than about 1032:1; a larger claimed size is damage.
constexpr qint64 kMaxInflateRatio = 1032;

QByteArray Checksum(const QByteArray &data)
{
    QByteArray field(kChecksumSize, 0);
    // qChecksum gives a 16-bit CRC, stored as two big-endian bytes.
    qToBigEndian(qChecksum(data.constData(), uint(data.size())), field.data());
    return field;
}

QByteArray Uncompress(const QByteArray &data)
{
    if (data.size() < 4)
        return QByteArray();
    // qCompress starts its output with the uncompressed size as 4 big-endian bytes; a size beyond
    // 1032 times the input is refused before anything is allocated.
    const qint64 claimed = qFromBigEndian<quint32>(data.constData());
    if (claimed > kMaxInflateRatio * data.size())
        return QByteArray();
    return qUncompress(data);
}

} // namespace

CCipher::CCipher(quint64 key) : key(key)
{
    SplitKey();
}

void CCipher::SplitKey()
{
    keyBytes.resize(8);
    // Little-endian split: keyBytes[0] is the key's lowest 8 bits.
    for (int i = 0; i < 8; ++i)
        keyBytes[i] = char((key >> (8 * i)) & 0xFF);
}

QByteArray CCipher::EncryptToByteArray(const QByteArray &plain)
{
    if (keyBytes.isEmpty()) {
        qWarning() << "No key set.";
        lastError = ErrorNoKeySet;
        return QByteArray();
    }
    QByteArray data = plain;
    char flags = 0;
    if (compressionMode == CompressionAlways) {
        data = qCompress(data, 9);
        flags |= kFlagCompressed;
    } else if (compressionMode == CompressionAuto) {
        const QByteArray compressed = qCompress(data, 9);
        // Auto keeps the compressed form only when it is strictly smaller.
        if (compressed.size() < data.size()) {
            data = compressed;
            flags |= kFlagCompressed;
        }
    }
    QByteArray field;
    if (protectionMode == ProtectionChecksum) {
        flags |= kFlagChecksum;
        field = Checksum(data);
    } else if (protectionMode == ProtectionHash) {
        flags |= kFlagHash;
        field = QCryptographicHash::hash(data, QCryptographicHash::Sha1);
    }
    QByteArray body;
    body.reserve(1 + field.size() + data.size());
    // Because each byte is chained to the one before it, this random first byte changes every
    // following cipher byte, so equal payloads encrypt differently.
    body.append(char(QRandomGenerator::system()->generate() & 0xFF));
    body.append(field);
    body.append(data);
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        // Each output byte is the plain byte XOR the key byte at i mod 8 XOR the previous output
        // byte, with 0 before the first.
        body[i] = char(body[i] ^ keyBytes[i % 8] ^ previous);
        previous = body[i];
    }
    lastError = ErrorNone;
    return QByteArray(1, kVersion) + QByteArray(1, flags) + body;
}

QByteArray CCipher::DecryptToByteArray(const QByteArray &cipher)
{
    if (keyBytes.isEmpty()) {
        qWarning() << "No key set.";
        lastError = ErrorNoKeySet;
        return QByteArray();
    }
    // Too short to hold the version, the flags and the random byte.
    if (cipher.size() < 3)
        return QByteArray();
    if (cipher.at(0) != kVersion) {
        lastError = ErrorUnknownVersion;
        qWarning() << "Invalid version or not a cyphertext.";
        return QByteArray();
    }
    const char flags = cipher.at(1);
    QByteArray body = cipher.mid(2);
    char previous = 0;
    for (int i = 0; i < body.size(); ++i) {
        const char enciphered = body[i];
        body[i] = char(enciphered ^ keyBytes[i % 8] ^ previous);
        // The previous value must be the enciphered byte, mirroring encryption, which chained on
        // output bytes.
        previous = enciphered;
    }
    // Drops the random leading byte.
    body.remove(0, 1);

    bool intact = true;
    if (flags & kFlagChecksum) {
        if (body.size() < kChecksumSize) {
            lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray field = body.left(kChecksumSize);
        body.remove(0, kChecksumSize);
        intact = field == Checksum(body);
    } else if (flags & kFlagHash) {
        if (body.size() < kHashSize) {
            lastError = ErrorIntegrityFailed;
            return QByteArray();
        }
        const QByteArray field = body.left(kHashSize);
        body.remove(0, kHashSize);
        intact = field == QCryptographicHash::hash(body, QCryptographicHash::Sha1);
    }
    if (!intact) {
        lastError = ErrorIntegrityFailed;
        return QByteArray();
    }
    if (flags & kFlagCompressed)
        body = Uncompress(body);
    lastError = ErrorNone;
    return body;
}

QString CCipher::EncryptToString(const QString &text)
{
    return QString::fromLatin1(EncryptToByteArray(text.toUtf8()).toBase64());
}

QString CCipher::DecryptToString(const QString &cipher)
{
    // Invalid Base64 or a failed decryption yields an empty string.
    return QString::fromUtf8(DecryptToByteArray(QByteArray::fromBase64(cipher.toLatin1())));
}
