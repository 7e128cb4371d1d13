/*
 * Data-driven Qt tests pin down how AppState's static helpers behave: Latin-1 hex encoding and
 * decoding, zero-terminated byte buffers, the Scramble/Unscramble pair, durations held in a
 * date-time edit, and the five-LED strip pixmap. Each test slot reads rows from its matching _data
 * slot through QFETCH, so column names and types in both must agree. Bytes builds the raw buffers
 * the rows expect.
 */
#include "common/TestRegistry.h"

#include "app/AppState.h"

#include <QImage>
#include <QTest>

namespace {

// Each int is narrowed to char, so only its low eight bits land in the buffer and 0xB0 is stored
// as that single byte.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

} // namespace

class CMainAppConversionsTest : public QObject
{
    Q_OBJECT

private slots:
    void toHex_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("hex");
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("A degree") << QString::fromUtf8("A°") << QString("41B0");
        QTest::newRow("e acute") << QString::fromUtf8("é") << QString("E9");
        // A character outside Latin-1 is expected to encode as "00" rather than being dropped.
        QTest::newRow("outside Latin-1") << QString::fromUtf8("€") << QString("00");
    }
    void toHex()
    {
        QFETCH(QString, text);
        QFETCH(QString, hex);
        QCOMPARE(AppState::ToHex(text), hex);
    }

    void hexToBytes_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QString>("text");
        // HexToBytes is expected to end the buffer with one zero byte and to return the text only
        // up to the first zero byte.
        QTest::newRow("three bytes") << "41 42 43" << Bytes({0x41, 0x42, 0x43, 0}) << "ABC";
        // The two blanks make an empty token that becomes a zero byte, so the returned text stops
        // after "A".
        QTest::newRow("double blank") << "41  42" << Bytes({0x41, 0, 0x42, 0}) << "A";
        QTest::newRow("invalid token") << "41 zz 43" << Bytes({0x41, 0, 0x43, 0}) << "A";
        // 0x141 keeps only its low byte, 0x41.
        QTest::newRow("low eight bits") << "141" << Bytes({0x41, 0}) << "A";
        QTest::newRow("empty") << "" << Bytes({0, 0}) << "";
    }
    void hexToBytes()
    {
        QFETCH(QString, hex);
        QFETCH(QByteArray, buffer);
        QFETCH(QString, text);
        QByteArray actual;
        QCOMPARE(AppState::HexToBytes(hex, actual), text);
        QCOMPARE(actual, buffer);
    }

    void hexDump_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("buffer");
        QTest::addColumn<QString>("result");
        // HexDump is expected to write the Latin-1 bytes followed by two zero bytes, so "AB" gives
        // 41 42 00 00.
        QTest::newRow("AB") << "AB" << Bytes({0x41, 0x42, 0, 0}) << "AB";
        // The embedded code 0 is still copied into the buffer, but the returned string ends there.
        QTest::newRow("code 0 ends the text")
            << QString("A") + QChar(0) + "B" << Bytes({0x41, 0, 0x42, 0, 0}) << "A";
        QTest::newRow("Latin-1 byte")
            << QString::fromUtf8("°C") << Bytes({0xB0, 0x43, 0, 0}) << QString::fromUtf8("°C");
    }
    void hexDump()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, buffer);
        QFETCH(QString, result);
        QByteArray actual;
        QCOMPARE(AppState::HexDump(text, actual), result);
        QCOMPARE(actual, buffer);
    }

    void fromHex_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("text");
        // A trailing odd digit is read on its own, so "4" yields character 4.
        QTest::newRow("odd end") << "414" << QString("A") + QChar(4);
        QTest::newRow("invalid") << "zz" << QString(QChar(0));
        QTest::newRow("round trip") << "41B0" << QString::fromUtf8("A°");
        QTest::newRow("empty") << "" << QString();
    }
    void fromHex()
    {
        QFETCH(QString, hex);
        QFETCH(QString, text);
        QCOMPARE(AppState::FromHex(hex), text);
    }

    void scrambleMapping_data()
    {
        QTest::addColumn<int>("plain");
        QTest::addColumn<int>("scrambled");
        QTest::newRow("00") << 0x00 << 0xFF;
        QTest::newRow("01") << 0x01 << 0x7F;
        QTest::newRow("80") << 0x80 << 0xFE;
        QTest::newRow("41") << 0x41 << 0x3F;
    }
    void scrambleMapping()
    {
        QFETCH(int, plain);
        QFETCH(int, scrambled);
        // Scramble is only exercised for codes below 0x80, while Unscramble is checked in both
        // directions, so the two values in each row must map onto each other.
        if (plain < 0x80)
            QCOMPARE(AppState::Scramble(QString(QChar(plain))), Bytes({scrambled}));
        QCOMPARE(AppState::Unscramble(Bytes({scrambled})), QString(QChar(plain)));
        QCOMPARE(AppState::Unscramble(Bytes({plain})), QString(QChar(scrambled)));
    }

    void scrambleRoundTrip()
    {
        QCOMPARE(AppState::Unscramble(AppState::Scramble("Pass1234")), QString("Pass1234"));
        QCOMPARE(AppState::Unscramble(AppState::Scramble(QString::fromUtf8("é"))),
                 QString::fromUtf8("é"));
        // Unscrambling keeps one character per byte, repeated bytes included.
        QCOMPARE(AppState::Unscramble(Bytes({0x3F, 0xFF, 0x3F})).size(), 3);
    }

    void durationFromEdit_data()
    {
        QTest::addColumn<QDateTime>("edit");
        QTest::addColumn<int>("seconds");
        // Year 2001 counts as one day past 2000, so the total is 86400 + 3600 = 90000.
        QTest::newRow("one day one hour") << QDateTime(QDate(2001, 1, 1), QTime(1, 0)) << 90000;
        QTest::newRow("day and month ignored") << QDateTime(QDate(2000, 6, 15), QTime(0, 1)) << 60;
    }
    void durationFromEdit()
    {
        QFETCH(QDateTime, edit);
        QFETCH(int, seconds);
        QCOMPARE(AppState::DurationFromEdit(edit), seconds);
    }

    void durationToEdit_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QDateTime>("expected");
        const auto at = [](int year, int h, int m, int s) {
            return QDateTime(QDate(year, 1, 1), QTime(h, m, s));
        };
        // 90 seconds lies halfway between 60 and 120, and the tie is expected to round up to two
        // minutes.
        QTest::newRow("tie goes up") << 90 << 60 << true << at(2000, 0, 2, 0);
        QTest::newRow("down") << 89 << 60 << true << at(2000, 0, 1, 0);
        QTest::newRow("multiple untouched") << 120 << 60 << false << at(2000, 0, 2, 0);
        // Zero is already a multiple of the step, yet the edit is still rewritten and reports a
        // change.
        QTest::newRow("zero rewritten") << 0 << 60 << true << at(2000, 0, 0, 0);
        QTest::newRow("zero step one") << 0 << 1 << true << at(2000, 0, 0, 1);
        // A zero step leaves the edit untouched.
        QTest::newRow("step zero") << 90 << 0 << false << at(2000, 0, 1, 30);
        // 86399 rounds to 86400, a full day, so the year moves to 2001 at midnight.
        QTest::newRow("over a day") << 86399 << 3600 << true << at(2001, 0, 0, 0);
    }
    void durationToEdit()
    {
        QFETCH(int, seconds);
        QFETCH(int, step);
        QFETCH(bool, changed);
        QFETCH(QDateTime, expected);
        // The edit stores whole days as years past 2000 and the remainder as the time of day, for
        // example 90 seconds gives 2000-03-07 00:01:30. The 7 March date shows that a rewrite
        // resets it to 1 January.
        QDateTime edit(QDate(2000 + seconds / 86400, 3, 7), QTime(0, 0).addSecs(seconds % 86400));
        QCOMPARE(AppState::DurationToEdit(edit, step), changed);
        if (changed)
            QCOMPARE(edit, expected);
        else
            QCOMPARE(AppState::DurationFromEdit(edit), seconds);
    }

    void ledStrip_data()
    {
        QTest::addColumn<int>("bits");
        QTest::addColumn<QStringList>("leds");
        QTest::newRow("in range") << 0 << QStringList{"Off", "Off", "Green", "Off", "Off"};
        QTest::newRow("L and HH") << 5 << QStringList{"Off", "Blue", "Off", "Off", "Red"};
        // Bit 16 and above are expected to have no effect.
        QTest::newRow("higher bits ignored")
            << 16 << QStringList{"Off", "Off", "Green", "Off", "Off"};
        QTest::newRow("LL and H") << 10 << QStringList{"Blue", "Off", "Off", "Red", "Off"};
    }
    void ledStrip()
    {
        QFETCH(int, bits);
        QFETCH(QStringList, leds);
        const QImage strip = AppState::LedPixmap(bits).toImage();
        // The strip holds five LED images side by side, each 150 pixels wide.
        QCOMPARE(strip.size(), QSize(750, 150));
        const QImage first(":/Pictures/LedOff.png");
        QVERIFY(!first.isNull());
        for (int k = 0; k < 5; ++k) {
            const QImage led = QImage(QString(":/Pictures/Led%1.png").arg(leds.at(k)))
                                   .convertToFormat(strip.format());
            const QPoint centre(led.width() / 2, led.height() / 2);
            // Slot k starts at k times the LedOff width. Only the centre pixel of each slot is
            // compared, against a reference converted to the strip's format.
            QCOMPARE(strip.pixel(k * first.width() + centre.x(), centre.y()), led.pixel(centre));
        }
    }
};

TALVERIN_TEST(CMainAppConversionsTest)
#include "CMainAppConversionsTest.moc"
