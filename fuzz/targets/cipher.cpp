// Fuzz target: CCipher deciphering, decompressing and checking a cipher text,
// given as bytes and as the Base64 text the settings store holds.
#include "app/CCipher.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"

namespace {

void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    CCipher cipher(CCipher::DefaultKey);
    cipher.DecryptToByteArray(input);
    cipher.DecryptToString(QString::fromLatin1(input));
}

// Texts enciphered in every compression and protection mode.
QList<QByteArray> Seeds()
{
    QList<QByteArray> seeds;
    const QByteArray longText = QByteArray("ftp password ").repeated(20);
    for (const int compression :
         {CCipher::CompressionAuto, CCipher::CompressionAlways, CCipher::CompressionNever}) {
        for (const int protection :
             {CCipher::ProtectionNone, CCipher::ProtectionChecksum, CCipher::ProtectionHash}) {
            CCipher cipher(CCipher::DefaultKey);
            cipher.compressionMode = compression;
            cipher.protectionMode = protection;
            seeds.append(cipher.EncryptToByteArray(longText));
            seeds.append(cipher.EncryptToString("secret").toLatin1());
        }
    }
    return seeds;
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"cipher", Run, Seeds});

} // namespace
