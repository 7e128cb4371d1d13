#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// Small keyed symmetric cipher for short texts. Cipher text: version byte 0x03,
// a flags byte, then a chained body of one random byte, an optional integrity
// field and the (optionally compressed) payload; texts travel as Base64.
class CCipher
{
public:
    // Key used when the settings store names none.
    static constexpr quint64 DefaultKey = 0x5A3C96E1D47B280FULL;

    enum Compression
    {
        CompressionAuto = 0,
        CompressionAlways = 1,
        CompressionNever = 2
    };
    enum Protection
    {
        ProtectionNone = 0,
        ProtectionChecksum = 1,
        ProtectionHash = 2
    };
    enum Error
    {
        ErrorNone = 0,
        ErrorNoKeySet = 1,
        ErrorUnknownVersion = 2,
        ErrorIntegrityFailed = 3
    };

    explicit CCipher(quint64 key);

    QByteArray EncryptToByteArray(const QByteArray &plain);
    QByteArray DecryptToByteArray(const QByteArray &cipher);
    QString EncryptToString(const QString &text);
    QString DecryptToString(const QString &cipher);
    void SplitKey();

    quint64 key;
    QVector<char> keyBytes;
    int compressionMode = CompressionAuto;
    int protectionMode = ProtectionChecksum;
    int lastError = ErrorNone;
};
