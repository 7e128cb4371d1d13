/*
 * Drives CDownloader against TestHttpServer, a local server whose paths can be set to answer
 * normally, raw, compressed, stalled, dripping or without end. Fetch starts one Download and waits
 * for the ReplyArrived signal that carries its ticket, then returns that Reply with its status,
 * body, request kind, url, logger and dropReason. The tests check that replies are read as framed,
 * that limits, deadlines and time-outs end a request with a reason matching the patterns below,
 * and that errors still deliver their bodies. Hostile servers are tested through a child probe
 * process whose output reports memory growth and each request's outcome. One server, started in
 * initTestCase, serves every test and records each request target it receives.
 */
#include "ReplyLimits.h"
#include "common/Deflate.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"

#include "app/CDownloader.h"

#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QSslConfiguration>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <zlib.h>

namespace {

// These are anchored patterns for Reply::dropReason. The size in kTooLarge is left open as \d+,
// and kNoReason matches only an empty reason, that is, a reply that was kept.
const char *const kTooLarge = "^The server's reply was larger than \\d+ KB and was dropped\\.$";
const char *const kUnreadable = "^The server's reply came in a form that cannot be read and was "
                                "dropped\\.$";
const char *const kLate = "^The server's reply did not arrive in time and was dropped\\.$";
const char *const kBrokenOff = "^The server's reply broke off before its end and was dropped\\.$";
const char *const kNotHttp = "^The server's answer was no HTTP reply and was dropped\\.$";
const char *const kNoReason = "^$";

// This path is served normally, and the probe must still get this body while the hostile requests
// run.
const char *const kSecondPath = "/bramo/calCert/second.ini";
const QByteArray kSecondBody = "[Settings]\r\nsensorId=S-2\r\n";

// Header lines of filler, 64 bytes each, of at least bytes in all.
QByteArray FillerLines(qint64 bytes)
{
    // Ten bytes of name, 52 x's and CRLF make one 64-byte line. The count rounds up, so asking for
    // 100 bytes gives (100 + 63) / 64 = 2 lines, or 128 bytes.
    const QByteArray line = "X-Filler: " + QByteArray(52, 'x') + "\r\n";
    return line.repeated(int((bytes + line.size() - 1) / line.size()));
}

} // namespace

class CDownloaderTest : public QObject
{
    Q_OBJECT

private:
    // The server is started once in initTestCase and shared, so paths registered there remain for
    // every later test. Its targets list holds each request target received, in order.
    TestHttpServer server;

    // The reply to a request for url, sent for logger.
    static CDownloader::Reply Fetch(CDownloader &downloader, const QString &url,
                                    const QString &logger = QString())
    {
        CDownloader::Reply received;
        bool arrived = false;
        quint64 ticket = 0;
        const auto connection =
            connect(&downloader, &CDownloader::ReplyArrived, [&](const CDownloader::Reply &reply) {
                if (reply.ticket != ticket)
                    return;
                received = reply;
                arrived = true;
            });
        // The lambda reads ticket by reference, so it matches replies signalled after Download has
        // returned. TolerantMode accepts URLs that contain blanks in the query.
        ticket =
            downloader.Download(url, CDownloader::RequestOf(QUrl(url, QUrl::TolerantMode)), logger);
        // If no reply comes within ten seconds, only a warning is given and a default Reply is
        // returned, which the callers' checks then reject.
        if (!QTest::qWaitFor([&arrived]() { return arrived; }, 10000))
            qWarning("no reply");
        // Disconnecting is required because the lambda refers to locals of this call. A later
        // reply on the same downloader would otherwise write through dangling references.
        disconnect(connection);
        return received;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.Start());
        server.Serve("/app/Windows/TalverinUpdate.txt", "Ver=1.20.10\nnotes");
        server.Serve("/bramo/calCert/garbage.ini", QByteArray("\x00\xff\x13garbage", 10));
        server.Serve("/bramo/calCert/broken.ini", "server error", 500);
        server.Serve(kSecondPath, kSecondBody);
        server.Stall("/bramo/calCert/slow.ini");
        const QByteArray megabyte(1024 * 1024, 'x');
        // These megabyte bodies feed the limit tests. The drip of 1 << 30 bytes, one GiB, backs
        // the certificate that announces more than its limit.
        server.Serve("/app/Windows/huge/TalverinUpdate.txt", megabyte);
        server.Serve("/bramo/calCert/huge.ini", megabyte);
        server.Serve("/Talverin/calCoef/huge.ini", megabyte);
        server.Serve("/bramo/calCert/CalCert_B2_Latest.pdf", megabyte);
        server.Drip("/bramo/calCert/CalCert_A1_Latest.pdf", qint64(1) << 30, 5);
        server.Drip("/bramo/calCert/trickle.ini", 1000, 5);
    }

    void requestOfPath_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<CDownloader::Request>("expected");
        using R = CDownloader::Request;
        QTest::newRow("version") << "/app/Windows/TalverinUpdate.txt" << R::VersionText;
        QTest::newRow("former upgrade tool") << "/app/Windows/vUpgrade.exe" << R::Unknown;
        // The kind follows the path and, for update.php, the query: the set with PATH, SERIAL and
        // GET is a record request, and the other set is an update.
        QTest::newRow("record")
            << "/update.php?set=PATH=/var/www/html/Talverin/calCert/ SERIAL=A1 GET"
            << R::CalCertRecord;
        QTest::newRow("update") << "/update.php?set=AwKx%PLUS%y/==" << R::CalCertUpdate;
        QTest::newRow("file") << "/bramo/calCert/A1.ini" << R::CalFile;
        QTest::newRow("certificate") << "/bramo/calCert/CalCert_A1_Latest.pdf" << R::CalCertificate;
        QTest::newRow("coefficients") << "/Talverin/calCoef/0000000100000002.ini" << R::CalCoef;
        QTest::newRow("other") << "/index.html" << R::Unknown;
    }
    void requestOfPath()
    {
        QFETCH(QString, target);
        QFETCH(CDownloader::Request, expected);
        QCOMPARE(CDownloader::RequestOf(QUrl("http://h" + target, QUrl::TolerantMode)), expected);
    }

    void repliesCarryBodyRequestAndStatus_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("ok") << "/app/Windows/TalverinUpdate.txt" << QByteArray("Ver=1.20.10\nnotes")
                            << 200;
        QTest::newRow("binary") << "/bramo/calCert/garbage.ini"
                                << QByteArray("\x00\xff\x13garbage", 10) << 200;
        // Error statuses are delivered with their bodies and no drop reason. The 404 body is the
        // test server's own page for an unregistered path.
        QTest::newRow("not found")
            << "/bramo/calCert/missing.ini"
            << QByteArray("<html><body><h1>404 Not Found</h1></body></html>") << 404;
        QTest::newRow("server error")
            << "/bramo/calCert/broken.ini" << QByteArray("server error") << 500;
    }
    void repliesCarryBodyRequestAndStatus()
    {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        CDownloader downloader;
        const CDownloader::Reply received = Fetch(downloader, server.BaseUrl() + path, "TK1");
        QCOMPARE(received.status, status);
        QCOMPARE(received.body, body);
        // RequestOf on a relative URL without a host gives the same kind, so the kind depends only
        // on path and query.
        QCOMPARE(received.request, CDownloader::RequestOf(QUrl(path)));
        QCOMPARE(received.url, QUrl(server.BaseUrl() + path));
        QCOMPARE(received.logger, QString("TK1"));
        QCOMPARE(received.dropReason, QString());
    }

    // A reply that arrives while another reply's handler runs an event loop is handed whole to
    // its own handler, and leaves the other's reply as it was.
    void replyInsideAnotherReplysHandlerIsHandedWhole()
    {
        // B is stalled so that A's reply comes first. A's handler then releases B and spins a
        // nested loop until the next ReplyArrived, which is B's.
        server.Stall("/bramo/calCert/B.ini");
        server.Serve("/bramo/calCert/A.ini", "[Settings]\r\nsensorId=A\r\n");
        server.Serve("/bramo/calCert/B.ini", "[Settings]\r\nsensorId=B\r\n");
        CDownloader downloader;
        QList<CDownloader::Reply> handled;
        connect(&downloader, &CDownloader::ReplyArrived, this,
                [&](const CDownloader::Reply &reply) {
                    if (reply.logger == "A1") {
                        QEventLoop loop;
                        connect(&downloader, &CDownloader::ReplyArrived, &loop, &QEventLoop::quit);
                        server.Release("/bramo/calCert/B.ini");
                        // B's reply is handled and appended inside this loop, so handled gets B
                        // before A, and A's reply must come out unchanged.
                        loop.exec();
                    }
                    handled.append(reply);
                });
        const quint64 a = downloader.Download(server.BaseUrl() + "/bramo/calCert/A.ini",
                                              CDownloader::Request::CalFile, "A1");
        const quint64 b = downloader.Download(server.BaseUrl() + "/bramo/calCert/B.ini",
                                              CDownloader::Request::CalFile, "B2");
        QVERIFY(QTest::qWaitFor([&handled]() { return handled.size() == 2; }, 10000));
        QCOMPARE(handled.at(0).ticket, b);
        QCOMPARE(handled.at(0).logger, QString("B2"));
        QCOMPARE(handled.at(0).url.path(), QString("/bramo/calCert/B.ini"));
        QCOMPARE(handled.at(0).body, QByteArray("[Settings]\r\nsensorId=B\r\n"));
        QCOMPARE(handled.at(1).ticket, a);
        QCOMPARE(handled.at(1).logger, QString("A1"));
        QCOMPARE(handled.at(1).url.path(), QString("/bramo/calCert/A.ini"));
        QCOMPARE(handled.at(1).body, QByteArray("[Settings]\r\nsensorId=A\r\n"));
    }

    void blanksInTheQueryAreSentEncoded()
    {
        CDownloader downloader;
        Fetch(downloader, server.BaseUrl() + "/update.php?set=PATH=/a/ SERIAL=X1 GET");
        // Blanks are sent as %20, while the slashes and equals signs of the query are sent as
        // written.
        QCOMPARE(server.targets.last(), QString("/update.php?set=PATH=/a/%20SERIAL=X1%20GET"));
    }

    void refusedConnectionFails()
    {
        QTcpServer closed;
        // Listening on port 0 lets the system pick a free port. Closing the listener then leaves a
        // port that refuses connections.
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        CDownloader downloader;
        const CDownloader::Reply received =
            Fetch(downloader, QString("http://127.0.0.1:%1/bramo/calCert/A1.ini").arg(port));
        // A refused connection gives status 0 and Unanswered(), yet the request kind is still
        // taken from the URL.
        QCOMPARE(received.status, 0);
        QVERIFY(received.body.isEmpty());
        QCOMPARE(received.request, CDownloader::Request::CalFile);
        QVERIFY(received.Unanswered());
    }

    // Replies as a server may frame them: the body's end given by its length, its last chunk or
    // the connection's end; a redirect is a reply of its own, not followed. A reply cut short
    // is dropped and said, as is one whose framing cannot be read.
    void repliesAreReadAsFramed_data()
    {
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("reason");
        const QByteArray text = "[Settings]\r\nsensorId=S-41\r\n";
        // The text is 12 + 15 = 27 bytes, which is why Content-Length is 27.
        QTest::newRow("length") << "HTTP/1.1 200 OK\r\nContent-Length: 27\r\n\r\n" + text << 200
                                << text << kNoReason;
        // Bytes past the announced length are ignored, so a length of 10 keeps just '[Settings]'.
        QTest::newRow("length, more sent") << "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n" + text
                                           << 200 << text.left(10) << kNoReason;
        QTest::newRow("lines ended by LF alone")
            << "HTTP/1.0 200 OK\nContent-Length: 27\n\n" + text << 200 << text << kNoReason;
        QTest::newRow("to the connection's end")
            << "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + text << 200 << text << kNoReason;
        // Chunk sizes are hexadecimal: c is 12 bytes for '[Settings]\r\n' and F is 15 bytes for
        // the sensor line. The ;name=value extension and the X-Sum trailer are skipped.
        QTest::newRow("chunks")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nc;name=value\r\n"
                          "[Settings]\r\n\r\nF\r\nsensorId=S-41\r\n\r\n0\r\nX-Sum: 1\r\n\r\n")
            << 200 << text << kNoReason;
        // The window bits 15 + 16, 15 and -15 given to Deflated follow zlib's convention for gzip,
        // zlib and raw deflate streams, as the row names show. The chunk size here is the
        // hexadecimal length of the gzip data.
        QTest::newRow("chunks compressed")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nContent-Encoding: gzip\r\n\r\n" +
                   QByteArray::number(Deflated(text, 15 + 16).size(), 16) + "\r\n" +
                   Deflated(text, 15 + 16) + "\r\n0\r\n\r\n"
            << 200 << text << kNoReason;
        // The redirect is not followed: status 301 comes back with its own body, and the last
        // target the server saw stays framed.ini.
        QTest::newRow("redirect")
            << QByteArray("HTTP/1.1 301 Moved Permanently\r\nLocation: /bramo/calCert/second.ini"
                          "\r\nContent-Length: 5\r\n\r\nmoved")
            << 301 << QByteArray("moved") << kNoReason;
        // Fifty bytes are announced but only 27 are sent before the connection ends.
        QTest::newRow("cut before its length")
            << "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\n" + text << 0 << QByteArray()
            << kBrokenOff;
        QTest::newRow("cut before its last chunk")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nabcde\r\n")
            << 0 << QByteArray() << kBrokenOff;
        QTest::newRow("cut in the header")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-") << 0 << QByteArray() << kBrokenOff;
        // An answer that is no HTTP reply is told as such, with or without a line end, and not as
        // a reply cut short or unreadable.
        QTest::newRow("no status line")
            << "[Settings]\r\n\r\n" + text << 0 << QByteArray() << kNotHttp;
        QTest::newRow("no HTTP, one line without its end")
            << QByteArray("SSH-2.0-OpenSSH_9.2") << 0 << QByteArray() << kNotHttp;
        QTest::newRow("no HTTP, binary")
            << QByteArray("\x16\x03\x01\x00\x05hello", 10) << 0 << QByteArray() << kNotHttp;
        // A cut-off start of an HTTP status line counts as a reply cut short, unlike the SSH
        // banner above, which is reported as no HTTP.
        QTest::newRow("cut in the status line")
            << QByteArray("HTTP/1.") << 0 << QByteArray() << kBrokenOff;
        QTest::newRow("chunk size no number")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nab\r\n0\r\n"
                          "\r\n")
            << 0 << QByteArray() << kUnreadable;
        // Two differing lengths leave the end of the body unknown, so the reply is unreadable
        // rather than cut short.
        QTest::newRow("two lengths")
            << "HTTP/1.1 200 OK\r\nContent-Length: 27\r\nContent-Length: 28\r\n\r\n" + text << 0
            << QByteArray() << kUnreadable;
        QTest::newRow("transfer coding unknown")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n" + text << 0
            << QByteArray() << kUnreadable;
        // 262145 is 256 KiB + 1, and the next row's chunk size 40001 in hexadecimal is the same
        // number.
        QTest::newRow("length over the limit")
            << "HTTP/1.1 200 OK\r\nContent-Length: 262145\r\n\r\n" + text << 0 << QByteArray()
            << kTooLarge;
        QTest::newRow("chunk over the limit")
            << "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n40001\r\n" + text << 0
            << QByteArray() << kTooLarge;
    }
    void repliesAreReadAsFramed()
    {
        QFETCH(QByteArray, sent);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, reason);
        server.ServeRaw("/bramo/calCert/framed.ini", sent);
        CDownloader downloader;
        const CDownloader::Reply received =
            Fetch(downloader, server.BaseUrl() + "/bramo/calCert/framed.ini");
        QCOMPARE(received.status, status);
        QCOMPARE(received.body, body);
        QVERIFY2(QRegularExpression(reason).match(received.dropReason).hasMatch(),
                 qPrintable(received.dropReason));
        // The redirect row relies on this check: no request followed the one for framed.ini.
        QCOMPARE(server.targets.last(), QString("/bramo/calCert/framed.ini"));
    }

    void replyAboveItsLimitIsDropped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("version text of 1 MB") << "/app/Windows/huge/TalverinUpdate.txt" << true;
        QTest::newRow("calibration file of 1 MB") << "/bramo/calCert/huge.ini" << true;
        QTest::newRow("coefficients of 1 MB") << "/Talverin/calCoef/huge.ini" << true;
        // Certificates have a larger limit than the text kinds: 1 MB passes for the PDF but is
        // dropped for version text, calibration files and coefficients.
        QTest::newRow("certificate of 1 MB") << "/bramo/calCert/CalCert_B2_Latest.pdf" << false;
        // This is the one-GiB drip set up in initTestCase, which must end as too large.
        QTest::newRow("certificate announcing 1 GB")
            << "/bramo/calCert/CalCert_A1_Latest.pdf" << true;
    }
    void replyAboveItsLimitIsDropped()
    {
        QFETCH(QString, path);
        QFETCH(bool, dropped);
        CDownloader downloader;
        const CDownloader::Reply received = Fetch(downloader, server.BaseUrl() + path);
        QCOMPARE(received.status, dropped ? 0 : 200);
        QCOMPARE(received.body.size(), dropped ? 0 : 1024 * 1024);
        QVERIFY2(QRegularExpression(dropped ? kTooLarge : kNoReason)
                     .match(received.dropReason)
                     .hasMatch(),
                 qPrintable(received.dropReason));
    }

    // A body sent compressed although none was asked for is inflated; one that cannot be is
    // dropped and said.
    void compressedRepliesAreInflated_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QByteArray>("body");
        const QByteArray text = "[Settings]\r\nsensorId=S-41\r\ncalNbPoint=0\r\n";
        const QByteArray gzip = Deflated(text, 15 + 16);
        QTest::newRow("gzip") << QByteArray("gzip") << gzip << text;
        // Encoding names are compared without regard to case.
        QTest::newRow("x-gzip") << QByteArray("X-GZIP") << gzip << text;
        QTest::newRow("deflate") << QByteArray("deflate") << Deflated(text, 15) << text;
        QTest::newRow("identity") << QByteArray("identity") << text << text;
        QTest::newRow("unknown encoding") << QByteArray("br") << gzip << QByteArray();
        // Anything that is not one complete stream in the named wrapper is dropped: damaged or cut
        // data, plain text, raw deflate under 'deflate', trailing bytes, or a second gzip member.
        QTest::newRow("damaged gzip")
            << QByteArray("gzip") << QByteArray(gzip).replace(12, 4, "\xff\xff\xff\xff")
            << QByteArray();
        QTest::newRow("cut gzip") << QByteArray("gzip") << gzip.left(gzip.size() / 2)
                                  << QByteArray();
        QTest::newRow("text called gzip") << QByteArray("gzip") << text << QByteArray();
        QTest::newRow("raw deflate")
            << QByteArray("deflate") << Deflated(text, -15) << QByteArray();
        QTest::newRow("gzip then junk")
            << QByteArray("gzip") << gzip + QByteArray(64 * 1024, 'j') << QByteArray();
        QTest::newRow("zlib then a byte")
            << QByteArray("deflate") << Deflated(text, 15) + "x" << QByteArray();
        QTest::newRow("two gzip members") << QByteArray("gzip") << gzip + gzip << QByteArray();
    }
    void compressedRepliesAreInflated()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, body);
        server.ServeEncoded("/bramo/calCert/packed.ini", sent, encoding);
        CDownloader downloader;
        const CDownloader::Reply received =
            Fetch(downloader, server.BaseUrl() + "/bramo/calCert/packed.ini");
        QCOMPARE(received.body, body);
        // Every row with an empty expected body is a drop, so status is 0 in exactly those rows
        // and the reason must be the unreadable one.
        QCOMPARE(received.status, body.isEmpty() ? 0 : 200);
        QVERIFY2(QRegularExpression(body.isEmpty() ? kUnreadable : kNoReason)
                     .match(received.dropReason)
                     .hasMatch(),
                 qPrintable(received.dropReason));
    }

    // Every kind of request against a server that sends a header that never ends, a header over
    // the reply's limit, or a bomb (about 200 KB, under every limit, that inflates to 200 MiB) in
    // each encoding, all six kinds at once: each request ends, at its limit or at its deadline,
    // and says why; a second request asked for meanwhile, with the usual deadline however short
    // theirs, gets its reply; and the process's peak memory grows by much less than 100 MB.
    void hostileRepliesEndAndOthersGoOn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("deadlineMs");
        QTest::addColumn<QString>("reason");
        // The deadline is two minutes for every row except the slow one, whose 300 ms is what ends
        // it.
        const int long_ = 120000;
        QTest::newRow("endless header lines") << "lines" << long_ << kTooLarge;
        QTest::newRow("endless header line") << "line" << long_ << kTooLarge;
        QTest::newRow("endless header lines slowly") << "slowly" << 300 << kLate;
        QTest::newRow("header over the limit") << "over" << long_ << kTooLarge;
        QTest::newRow("header within the limit") << "within" << long_ << kNoReason;
        QTest::newRow("gzip bomb") << "gzip" << long_ << kTooLarge;
        QTest::newRow("zlib bomb") << "zlib" << long_ << kTooLarge;
        // Raw deflate is not accepted under 'deflate', so this bomb ends as unreadable rather than
        // too large.
        QTest::newRow("raw deflate bomb") << "raw" << long_ << kUnreadable;
    }
    void hostileRepliesEndAndOthersGoOn()
    {
        QFETCH(QString, name);
        QFETCH(int, deadlineMs);
        QFETCH(QString, reason);
        struct Kind
        {
            QString pattern;
            // This is the size limit for that kind, from ReplyLimits.h. The over and within rows
            // size their filler from it.
            qint64 limit;
        };
        // There is one pattern per request kind, in the order the probe prints its result lines.
        // %1 puts the row name into the path, so each kind gets its own path on the server.
        const Kind kinds[] = {
            {"/app/Windows/%1/TalverinUpdate.txt", kTextLimit},
            {"/%1/update.php?set=PATH=/var/www/html/Talverin/calCert/ SERIAL=A1 GET", kTextLimit},
            {"/%1/update.php?set=AwKx%PLUS%y/==", kTextLimit},
            {"/bramo/calCert/%1.ini", kTextLimit},
            {"/bramo/calCert/CalCert_%1_Latest.pdf", kCertificateLimit},
            {"/Talverin/calCoef/%1.ini", kTextLimit},
        };
        // The bombs are static so they are built once for all data rows. Their order, gzip, zlib
        // and raw, matches the indexOf lookup below.
        static const QByteArray bombs[] = {DeflateBomb(15 + 16, 200), DeflateBomb(15, 200),
                                           DeflateBomb(-15, 200)};
        // The probe's arguments are the deadline, an ordinary version URL and the second URL,
        // followed by one hostile URL per kind.
        QStringList arguments{QString::number(deadlineMs),
                              server.BaseUrl() + "/app/Windows/TalverinUpdate.txt",
                              server.BaseUrl() + kSecondPath};
        for (const Kind &kind : kinds) {
            const QString target = kind.pattern.arg(name);
            // The server registers handlers by path, so the query of the update.php kinds is left
            // out here, while the full target goes to the probe.
            const QString path = QUrl(target).path();
            const QByteArray header = "HTTP/1.1 200 OK\r\n";
            // The second argument chooses one endless line over endless lines, and the slow row
            // also passes 5.
            if (name == "lines" || name == "line" || name == "slowly")
                server.SendEndlessHeader(path, name == "line", name == "slowly" ? 5 : 0);
            else if (name == "over" || name == "within")
                server.ServeRaw(path,
                                header + FillerLines(name == "over" ? kind.limit : kind.limit / 2) +
                                    "Content-Length: 2\r\n\r\nok");
            else
                server.ServeEncoded(path, bombs[QStringList{"gzip", "zlib", "raw"}.indexOf(name)],
                                    name == "gzip" ? "gzip" : "deflate");
            arguments.append(server.BaseUrl() + target);
        }
        QProcess probe;
        // The address sanitizer keeps freed memory in quarantine, which would count as grown.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ASAN_OPTIONS", "detect_leaks=0:quarantine_size_mb=0");
        probe.setProcessEnvironment(environment);
        // The server answers from this thread: it waits in an event loop, never asleep.
        QEventLoop serving;
        connect(&probe, qOverload<int, QProcess::ExitStatus>(&QProcess::finished), &serving,
                &QEventLoop::quit);
        // The wait is capped at two minutes, and a probe still running then fails the NotRunning
        // check.
        QTimer::singleShot(120000, &serving, &QEventLoop::quit);
        // The probe runs as its own process, so its peak memory is measured apart from this
        // process, which serves the requests.
        probe.start(TALVERIN_REPLY_PROBE, arguments);
        serving.exec();
        QCOMPARE(probe.state(), QProcess::NotRunning);
        QCOMPARE(probe.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
        QVERIFY2(lines.size() >= 2 + int(std::size(kinds)), qPrintable(lines.join('|')));
        QVERIFY2(lines.at(0).toLong() < 100 * 1024, qPrintable(lines.at(0)));
        QCOMPARE(lines.at(1), QString("200 %1").arg(kSecondBody.size()));
        for (int i = 0; i < int(std::size(kinds)); ++i)
            QVERIFY2(QRegularExpression(reason).match(lines.at(2 + i)).hasMatch(),
                     qPrintable(kinds[i].pattern.arg(name) + ": " + lines.at(2 + i)));
    }

    void tricklingReplyEndsAtTheDeadline()
    {
        CDownloader downloader;
        // The trickling reply keeps arriving, so it is the deadline, not the idle time-out, that
        // ends it as late.
        downloader.SetDeadline(300);
        const CDownloader::Reply received =
            Fetch(downloader, server.BaseUrl() + "/bramo/calCert/trickle.ini");
        QCOMPARE(received.status, 0);
        QVERIFY(received.body.isEmpty());
        QVERIFY2(QRegularExpression(kLate).match(received.dropReason).hasMatch(),
                 qPrintable(received.dropReason));
    }

    void stalledReplyTimesOut()
    {
        CDownloader downloader;
        // Nothing arrives within 200 ms, so the reply counts as unanswered.
        downloader.SetTimeout(200);
        const CDownloader::Reply received =
            Fetch(downloader, server.BaseUrl() + "/bramo/calCert/slow.ini");
        QCOMPARE(received.status, 0);
        QVERIFY(received.body.isEmpty());
        QVERIFY(received.Unanswered());
    }

    // A reply that stops coming before its end is dropped for it once the connection is idle
    // for the time-out: the server answered.
    void replyStoppingHalfwayBreaksOff()
    {
        server.Drip("/bramo/calCert/halfway.ini", 50, 600000);
        CDownloader downloader;
        downloader.SetTimeout(200);
        const CDownloader::Reply received =
            Fetch(downloader, server.BaseUrl() + "/bramo/calCert/halfway.ini");
        QCOMPARE(received.status, 0);
        QVERIFY2(QRegularExpression(kBrokenOff).match(received.dropReason).hasMatch(),
                 qPrintable(received.dropReason));
        // Unlike the stalled server, this one sent part of its reply, so the reply counts as
        // answered even though it is dropped.
        QVERIFY(!received.Unanswered());
    }

    // Over TLS, a reply comes only from a server whose certificate is trusted.
    void encryptedRepliesNeedATrustedServer_data()
    {
        QTest::addColumn<bool>("trusted");
        QTest::newRow("trusted") << true;
        QTest::newRow("not trusted") << false;
    }
    void encryptedRepliesNeedATrustedServer()
    {
        QFETCH(bool, trusted);
        TestHttpServer tls;
        QVERIFY(tls.StartEncrypted());
        tls.Serve("/bramo/calCert/A1.ini", kSecondBody);
        // The process-wide default configuration is changed and then restored right after Fetch.
        // Restoring it before any check that can return early keeps the test certificate from
        // staying trusted for later tests.
        const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
        QSslConfiguration configuration = before;
        if (trusted)
            configuration.addCaCertificate(TestHttpServer::Certificate());
        QSslConfiguration::setDefaultConfiguration(configuration);
        CDownloader downloader;
        const CDownloader::Reply received =
            Fetch(downloader, tls.BaseUrl() + "/bramo/calCert/A1.ini");
        QSslConfiguration::setDefaultConfiguration(before);
        QVERIFY(tls.BaseUrl().startsWith("https://"));
        QCOMPARE(received.status, trusted ? 200 : 0);
        QCOMPARE(received.body, trusted ? kSecondBody : QByteArray());
        // Without trust, the request never reaches the server, which therefore records no target.
        QCOMPARE(tls.targets, trusted ? QStringList{"/bramo/calCert/A1.ini"} : QStringList());
    }
};

TALVERIN_TEST(CDownloaderTest)
#include "CDownloaderTest.moc"
