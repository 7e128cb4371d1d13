#include "ReplyLimits.h"
#include "common/Deflate.h"
#include "common/TestRegistry.h"

#include "app/ReplyReader.h"

#include <QTest>

namespace {

// The most a reply inflates at one turn of the event loop.
constexpr qint64 kStepBytes = 16 * 1024;

} // namespace

// The reader's work per call is bounded, whatever a call is given; the downloader calls it once
// per turn of the event loop. And every byte of the reply counts against the limit, the
// header's too.
class ReplyReaderTest : public QObject
{
    Q_OBJECT

private slots:
    // A bomb of about 200 KB that inflates to 200 MiB, its whole reply taken in one call: each
    // call inflates at most a step, so reaching the limit takes at least the limit's worth of
    // calls, after which it is refused.
    void bombInflatesAStepPerCall_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<int>("windowBits");
        QTest::addColumn<qint64>("limit");
        QTest::newRow("gzip, text") << QByteArray("gzip") << 15 + 16 << kTextLimit;
        QTest::newRow("gzip, certificate") << QByteArray("gzip") << 15 + 16 << kCertificateLimit;
        QTest::newRow("zlib, text") << QByteArray("deflate") << 15 << kTextLimit;
        QTest::newRow("zlib, certificate") << QByteArray("deflate") << 15 << kCertificateLimit;
    }
    void bombInflatesAStepPerCall()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(int, windowBits);
        QFETCH(qint64, limit);
        const QByteArray bomb = DeflateBomb(windowBits, 200);
        ReplyReader reader(limit);
        reader.Take("HTTP/1.1 200 OK\r\nContent-Encoding: " + encoding +
                    "\r\nContent-Length: " + QByteArray::number(bomb.size()) + "\r\n\r\n" + bomb);
        qint64 calls = 1;
        for (; reader.Inflating(); ++calls)
            reader.Inflate();
        QVERIFY(reader.Done());
        QCOMPARE(reader.Refused(), ReplyBody::Refusal::TooLarge);
        QVERIFY2(calls >= limit / kStepBytes, qPrintable(QString::number(calls)));
    }

    // A reply of exactly the limit, header and body, is taken; a byte more is refused, whether
    // it is in the header or in the body.
    void headerCountsAgainstTheLimit_data()
    {
        QTest::addColumn<int>("headerExtra");
        QTest::addColumn<int>("bodyExtra");
        QTest::addColumn<bool>("taken");
        QTest::newRow("exactly the limit") << 0 << 0 << true;
        QTest::newRow("a byte more in the header") << 1 << 0 << false;
        QTest::newRow("a byte more in the body") << 0 << 1 << false;
    }
    void headerCountsAgainstTheLimit()
    {
        QFETCH(int, headerExtra);
        QFETCH(int, bodyExtra);
        QFETCH(bool, taken);
        const QByteArray body(1000 + bodyExtra, 'b');
        QByteArray reply = "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                           "\r\nX-Filler: ";
        reply += QByteArray(int(kTextLimit) - reply.size() - 1000 - 4 + headerExtra, 'x');
        reply += "\r\n\r\n" + body;
        QCOMPARE(reply.size(), int(kTextLimit) + headerExtra + bodyExtra);
        ReplyReader reader(kTextLimit);
        for (int at = 0; at < reply.size(); at += int(kStepBytes))
            reader.Take(reply.mid(at, int(kStepBytes)));
        QCOMPARE(reader.Complete(), taken);
        QCOMPARE(reader.Refused(), taken ? ReplyBody::Refusal::None : ReplyBody::Refusal::TooLarge);
        QCOMPARE(reader.TakeBody(), taken ? body : QByteArray());
    }

    // A reply is one compressed stream: whatever follows its end (junk, a second gzip member)
    // makes it unreadable as soon as it comes, in the piece that ends the stream or the next
    // one, and the rest of the reply is not read (it was taken up to the limit, each piece
    // copied with all before it, and the reply then accepted with the stream's few bytes). The
    // first piece holds first bytes of the body, the others a step each.
    void compressedStreamFollowedByMoreIsRefused_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<int>("first");
        const QByteArray text = "[Settings]\r\nsensorId=S-41\r\ncalNbPoint=0\r\n";
        const QByteArray gzip = Deflated(text, 15 + 16);
        const QByteArray junk = QByteArray(16, 'j').repeated(1 << 16);
        QTest::newRow("gzip, junk in the pieces after it")
            << QByteArray("gzip") << gzip << junk << int(gzip.size());
        QTest::newRow("gzip, junk in the same piece")
            << QByteArray("gzip") << gzip << junk << int(kStepBytes);
        QTest::newRow("zlib, one byte after it")
            << QByteArray("deflate") << Deflated(text, 15) << QByteArray("x") << 1;
        QTest::newRow("gzip, a second member") << QByteArray("gzip") << gzip << gzip << 7;
    }
    void compressedStreamFollowedByMoreIsRefused()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, stream);
        QFETCH(QByteArray, after);
        QFETCH(int, first);
        const QByteArray body = stream + after;
        ReplyReader reader(kCertificateLimit);
        reader.Take("HTTP/1.1 200 OK\r\nContent-Encoding: " + encoding +
                    "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n");
        int taken = 0;
        for (int piece = first; taken < body.size() && !reader.Done(); piece = int(kStepBytes)) {
            reader.Take(body.mid(taken, piece));
            taken += piece;
            while (reader.Inflating())
                reader.Inflate();
        }
        QVERIFY(reader.Done());
        QCOMPARE(reader.Refused(), ReplyBody::Refusal::Unreadable);
        QVERIFY2(taken <= stream.size() + int(kStepBytes), qPrintable(QString::number(taken)));
        QCOMPARE(reader.TakeBody(), QByteArray());
    }

    // A status line is read only with a status of the five classes; any other reply is refused
    // whole, whatever its body.
    void statusOutsideTheClassesIsRefused_data()
    {
        QTest::addColumn<QByteArray>("statusLine");
        QTest::addColumn<int>("status");
        QTest::newRow("200") << QByteArray("HTTP/1.1 200 OK") << 200;
        QTest::newRow("599") << QByteArray("HTTP/1.0 599 Odd") << 599;
        QTest::newRow("002") << QByteArray("HTTP/1.1 002 OK") << 0;
        QTest::newRow("099") << QByteArray("HTTP/1.1 099 OK") << 0;
        QTest::newRow("600") << QByteArray("HTTP/1.1 600 OK") << 0;
    }
    void statusOutsideTheClassesIsRefused()
    {
        QFETCH(QByteArray, statusLine);
        QFETCH(int, status);
        ReplyReader reader(kTextLimit);
        reader.Take(statusLine + "\r\nContent-Length: 2\r\n\r\nok");
        QCOMPARE(reader.Complete(), status != 0);
        QCOMPARE(reader.Refused(),
                 status != 0 ? ReplyBody::Refusal::None : ReplyBody::Refusal::Unreadable);
        if (status != 0)
            QCOMPARE(reader.Status(), status);
        QCOMPARE(reader.TakeBody(), status != 0 ? QByteArray("ok") : QByteArray());
    }
};

TALVERIN_TEST(ReplyReaderTest)
#include "ReplyReaderTest.moc"
