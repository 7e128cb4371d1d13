/*
 * Checks CCipher, which turns bytes or strings into a keyed cipher text and back again. Each test
 * builds a cipher from the shared key and sets the public compressionMode and protectionMode
 * fields before enciphering. It then inspects the leading byte and the flags byte of the output
 * and deciphers the result. A rejected input yields an empty result, and lastError names the kind
 * of failure, so both are checked together.
 */
#include "common/TestRegistry.h"

#include "app/CCipher.h"

#include <QSet>
#include <QTest>

namespace {

// Writer and reader share this key in every test except the one that uses the neighbouring key to
// show decryption fails.
constexpr quint64 kKey = 0x0123456789ABCDEFULL;

} // namespace

class CCipherTest : public QObject
{
    Q_OBJECT

private slots:
    // Compression mode 0 left 'abc' as it was but compressed the 17 × 40 = 680-character text.
    // Mode 1 compresses always and mode 2 never. Protection 1 is the checksum, 2 is SHA-1 and 0 is
    // none, and each check has its own flag bit.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("compression");
        QTest::addColumn<int>("protection");
        QTest::addColumn<bool>("compressed");
        const QString longText = QString("temperature 23.5 ").repeated(40);
        QTest::newRow("empty") << QString() << 0 << 1 << false;
        QTest::newRow("short") << QString("abc") << 0 << 1 << false;
        QTest::newRow("non-Latin") << QString::fromUtf8("é€ 温度") << 0 << 1 << false;
        QTest::newRow("long text compresses") << longText << 0 << 1 << true;
        QTest::newRow("always compressed") << QString("abc") << 1 << 1 << true;
        QTest::newRow("never compressed") << longText << 2 << 1 << false;
        QTest::newRow("SHA-1 protected") << QString("password") << 0 << 2 << false;
        QTest::newRow("unprotected") << QString("password") << 0 << 0 << false;
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        QFETCH(int, compression);
        QFETCH(int, protection);
        QFETCH(bool, compressed);
        CCipher cipher(kKey);
        cipher.compressionMode = compression;
        cipher.protectionMode = protection;
        const QByteArray bytes = cipher.EncryptToByteArray(text.toUtf8());
        // Byte 0 is the fixed leading byte, which wrongVersionIsNotACipherText rejects when it is
        // changed. Byte 1 carries the flags 0x01 for compressed, 0x02 for checksum and 0x04 for
        // SHA-1.
        QCOMPARE(bytes.at(0), char(0x03));
        QCOMPARE(bool(bytes.at(1) & 0x01), compressed);
        QCOMPARE(bool(bytes.at(1) & 0x02), protection == 1);
        QCOMPARE(bool(bytes.at(1) & 0x04), protection == 2);
        QCOMPARE(QString::fromUtf8(cipher.DecryptToByteArray(bytes)), text);
        QCOMPARE(cipher.lastError, 0);

        // A fresh instance with the same key reads the string form, so decryption needs nothing
        // kept from the writer.
        CCipher reader(kKey);
        QCOMPARE(reader.DecryptToString(cipher.EncryptToString(text)), text);
    }

    // With default settings, short text stays uncompressed and the checksum flag 0x02 is set. The
    // empty text gives 5 bytes, so 'abc' gives 5 + 3 = 8. Base64 pads 5 bytes to 8 characters and
    // 8 bytes to 12.
    void documentedSizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("bytes");
        QTest::addColumn<int>("base64Chars");
        QTest::newRow("empty") << QString() << 5 << 8;
        QTest::newRow("abc") << QString("abc") << 8 << 12;
    }
    void documentedSizes()
    {
        QFETCH(QString, text);
        QFETCH(int, bytes);
        QFETCH(int, base64Chars);
        CCipher cipher(kKey);
        const QString enciphered = cipher.EncryptToString(text);
        QCOMPARE(enciphered.size(), base64Chars);
        const QByteArray raw = QByteArray::fromBase64(enciphered.toLatin1());
        QCOMPARE(raw.size(), bytes);
        QCOMPARE(raw.at(1), char(0x02));
        QCOMPARE(cipher.DecryptToString(enciphered), text);
    }

    // Sixteen encipherings of one text must give at least two distinct outputs, so the output is
    // not a fixed function of key and text, yet every one still deciphers.
    void sameTextGivesDifferentCipherTexts()
    {
        CCipher cipher(kKey);
        QSet<QString> cipherTexts;
        for (int i = 0; i < 16; ++i) {
            const QString enciphered = cipher.EncryptToString("same text");
            QCOMPARE(cipher.DecryptToString(enciphered), QString("same text"));
            cipherTexts.insert(enciphered);
        }
        QVERIFY(cipherTexts.size() > 1);
    }

    void wrongVersionIsNotACipherText()
    {
        CCipher cipher(kKey);
        QByteArray bytes = cipher.EncryptToByteArray("abc");
        // Changing only the leading byte gives lastError 2, which is kept apart from the integrity
        // failure 3.
        bytes[0] = 0x02;
        QVERIFY(cipher.DecryptToByteArray(bytes).isEmpty());
        QCOMPARE(cipher.lastError, 2);
    }

    void everyTamperedBodyByteFailsTheCheck_data()
    {
        QTest::addColumn<int>("protection");
        QTest::newRow("checksum") << 1;
        QTest::newRow("SHA-1") << 2;
    }
    void everyTamperedBodyByteFailsTheCheck()
    {
        QFETCH(int, protection);
        CCipher cipher(kKey);
        cipher.protectionMode = protection;
        const QByteArray bytes = cipher.EncryptToByteArray("calibration query");
        // The loop starts after the two header bytes. Flipping bit 0x10 of any later byte must
        // fail the check under both kinds of protection.
        for (int i = 2; i < bytes.size(); ++i) {
            QByteArray tampered = bytes;
            tampered[i] = char(tampered[i] ^ 0x10);
            QVERIFY2(cipher.DecryptToByteArray(tampered).isEmpty(), qPrintable(QString::number(i)));
            QCOMPARE(cipher.lastError, 3);
        }
    }

    void truncatedIntegrityFieldFails()
    {
        CCipher cipher(kKey);
        cipher.protectionMode = 2;
        const QByteArray bytes = cipher.EncryptToByteArray("abc");
        // Cutting the output to ten bytes shortens the SHA-1 protected data, and this is reported
        // as a failed check (3).
        QVERIFY(cipher.DecryptToByteArray(bytes.left(10)).isEmpty());
        QCOMPARE(cipher.lastError, 3);
    }

    void tooShortInputKeepsLastError()
    {
        CCipher cipher(kKey);
        // lastError is preset so the test can see that a two-byte input comes back empty without
        // changing lastError.
        cipher.lastError = 2;
        QVERIFY(cipher.DecryptToByteArray(QByteArray("\x03\x02", 2)).isEmpty());
        QCOMPARE(cipher.lastError, 2);
    }

    void otherKeyDoesNotRevealTheText()
    {
        CCipher writer(kKey);
        CCipher reader(kKey + 1);
        const QString enciphered = writer.EncryptToString("secret text");
        // The test only requires the output to differ from the text; no error code is asserted for
        // a wrong key.
        QVERIFY(reader.DecryptToString(enciphered) != QString("secret text"));
    }

    // The flags byte is outside the integrity check: a forged "compressed" flag
    // must not make the cipher trust the size claimed by the payload.
    void forgedCompressionFlagIsRejected()
    {
        CCipher cipher(kKey);
        cipher.compressionMode = 2;
        // Mode 2 keeps these seven bytes uncompressed. Setting bit 0x01 afterwards claims a
        // compression that the body never had.
        QByteArray bytes = cipher.EncryptToByteArray(QByteArray("\x7f\xff\xff\xf0xyz", 7));
        bytes[1] = char(bytes[1] | 0x01);
        QVERIFY(cipher.DecryptToByteArray(bytes).isEmpty());
    }
};

// The .moc include below is needed because this Q_OBJECT class is declared in a .cpp file.
TALVERIN_TEST(CCipherTest)
#include "CCipherTest.moc"
