#include "common/Deflate.h"
#include "common/TestHttpServer.h"
#include "common/TestRegistry.h"

#include "app/CDownloader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <zlib.h>

namespace {

const char *const kTooLarge = "^The server's reply was larger than \\d+ KB and was dropped\\.$";
const char *const kUnreadable = "The server's reply came in a form that cannot be read and was "
                                "dropped.";

// A gzip body of about 1 MB that inflates to mebibytes MiB of zeros. After a full flush every
// further MiB deflates to the same bytes, so they are repeated instead of compressed; the trailer
// carries the CRC-32 and size of the whole.
QByteArray GzipBomb(int mebibytes)
{
    const QByteArray zeros(1 << 20, '\0');
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
    QByteArray gzip = DeflateStep(stream, zeros, Z_FULL_FLUSH);
    const QByteArray repeated = DeflateStep(stream, zeros, Z_FULL_FLUSH);
    for (int i = 1; i < mebibytes; ++i)
        gzip += repeated;
    gzip += DeflateStep(stream, QByteArray(), Z_FINISH).chopped(8);
    deflateEnd(&stream);
    const uLong zerosCrc = crc32(0, reinterpret_cast<const Bytef *>(zeros.constData()), 1u << 20);
    uLong crc = zerosCrc;
    for (int i = 1; i < mebibytes; ++i)
        crc = crc32_combine(crc, zerosCrc, 1 << 20);
    const quint32 size = quint32(quint64(mebibytes) << 20);
    for (const quint32 word : {quint32(crc), size})
        for (int shift = 0; shift < 32; shift += 8)
            gzip.append(char(word >> shift));
    return gzip;
}

} // namespace

class CDownloaderTest : public QObject
{
    Q_OBJECT

private:
    TestHttpServer server;

    struct Received
    {
        QByteArray body;
        CDownloader::Request request;
        int status;
    };

    Received Fetch(CDownloader &downloader, const QString &url)
    {
        Received received{QByteArray(), CDownloader::Request::Unknown, -1};
        connect(&downloader, &CDownloader::DataReadyRead, this,
                [&received](QByteArray *body, CDownloader::Request request, int status) {
                    received = {*body, request, status};
                });
        downloader.Download(url);
        if (!QTest::qWaitFor([&received]() { return received.status != -1; }, 10000))
            qWarning("no reply");
        downloader.disconnect(this);
        return received;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.Start());
        server.Serve("/app/Windows/TalverinUpdate.txt", "Ver=1.20.10\nnotes");
        server.Serve("/bramo/calCert/garbage.ini", QByteArray("\x00\xff\x13garbage", 10));
        server.Serve("/bramo/calCert/broken.ini", "server error", 500);
        server.Stall("/bramo/calCert/slow.ini");
        const QByteArray megabyte(1024 * 1024, 'x');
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
        const Received received = Fetch(downloader, server.BaseUrl() + path);
        QCOMPARE(received.status, status);
        QCOMPARE(received.body, body);
        QCOMPARE(received.request, CDownloader::RequestOf(QUrl(path)));
        QCOMPARE(downloader.buffer, body);
    }

    void blanksInTheQueryAreSentEncoded()
    {
        CDownloader downloader;
        Fetch(downloader, server.BaseUrl() + "/update.php?set=PATH=/a/ SERIAL=X1 GET");
        QCOMPARE(server.targets.last(), QString("/update.php?set=PATH=/a/%20SERIAL=X1%20GET"));
    }

    void refusedConnectionFails()
    {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const quint16 port = closed.serverPort();
        closed.close();
        CDownloader downloader;
        const Received received =
            Fetch(downloader, QString("http://127.0.0.1:%1/bramo/calCert/A1.ini").arg(port));
        QCOMPARE(received.status, 0);
        QVERIFY(received.body.isEmpty());
        QCOMPARE(received.request, CDownloader::Request::CalFile);
    }

    void replyAboveItsLimitIsDropped_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("dropped");
        QTest::newRow("version text of 1 MB") << "/app/Windows/huge/TalverinUpdate.txt" << true;
        QTest::newRow("calibration file of 1 MB") << "/bramo/calCert/huge.ini" << true;
        QTest::newRow("coefficients of 1 MB") << "/Talverin/calCoef/huge.ini" << true;
        QTest::newRow("certificate of 1 MB") << "/bramo/calCert/CalCert_B2_Latest.pdf" << false;
        QTest::newRow("certificate announcing 1 GB")
            << "/bramo/calCert/CalCert_A1_Latest.pdf" << true;
    }
    void replyAboveItsLimitIsDropped()
    {
        QFETCH(QString, path);
        QFETCH(bool, dropped);
        CDownloader downloader;
        QSignalSpy reasons(&downloader, &CDownloader::ReplyDropped);
        const Received received = Fetch(downloader, server.BaseUrl() + path);
        QCOMPARE(received.status, dropped ? 0 : 200);
        QCOMPARE(received.body.size(), dropped ? 0 : 1024 * 1024);
        QCOMPARE(reasons.size(), dropped ? 1 : 0);
        if (dropped)
            QVERIFY2(
                QRegularExpression(kTooLarge).match(reasons.first().first().toString()).hasMatch(),
                qPrintable(reasons.first().first().toString()));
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
        QTest::newRow("x-gzip") << QByteArray("X-GZIP") << gzip << text;
        QTest::newRow("deflate") << QByteArray("deflate") << Deflated(text, 15) << text;
        QTest::newRow("identity") << QByteArray("identity") << text << text;
        QTest::newRow("unknown encoding") << QByteArray("br") << gzip << QByteArray();
        QTest::newRow("damaged gzip")
            << QByteArray("gzip") << QByteArray(gzip).replace(12, 4, "\xff\xff\xff\xff")
            << QByteArray();
        QTest::newRow("cut gzip") << QByteArray("gzip") << gzip.left(gzip.size() / 2)
                                  << QByteArray();
        QTest::newRow("text called gzip") << QByteArray("gzip") << text << QByteArray();
    }
    void compressedRepliesAreInflated()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QByteArray, sent);
        QFETCH(QByteArray, body);
        server.ServeEncoded("/bramo/calCert/packed.ini", sent, encoding);
        CDownloader downloader;
        QSignalSpy reasons(&downloader, &CDownloader::ReplyDropped);
        const Received received = Fetch(downloader, server.BaseUrl() + "/bramo/calCert/packed.ini");
        QCOMPARE(received.body, body);
        QCOMPARE(received.status, body.isEmpty() ? 0 : 200);
        QCOMPARE(reasons.size(), body.isEmpty() ? 1 : 0);
        if (body.isEmpty())
            QCOMPARE(reasons.first().first().toString(), QString(kUnreadable));
    }

    // A gzip body of about 1 MB that inflates to 1.1 GiB, for every kind of reply: it is dropped
    // at its kind's limit, and the peak memory of the process that asked for it grows by much
    // less than 100 MB.
    void inflatingReplyStaysWithinItsLimit_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("version text") << "/app/Windows/bomb/TalverinUpdate.txt";
        QTest::newRow("certificate record")
            << "/update.php?set=PATH=/var/www/html/Talverin/calCert/ SERIAL=A1 GET";
        QTest::newRow("certificate update") << "/update.php?set=AwKx%PLUS%y/==";
        QTest::newRow("calibration file") << "/bramo/calCert/bomb.ini";
        QTest::newRow("certificate") << "/bramo/calCert/CalCert_BOMB_Latest.pdf";
        QTest::newRow("coefficients") << "/Talverin/calCoef/0000000100000002.ini";
    }
    void inflatingReplyStaysWithinItsLimit()
    {
        QFETCH(QString, target);
        static const QByteArray bomb = GzipBomb(1100);
        server.ServeEncoded(QUrl(target).path(), bomb, "gzip");
        QProcess probe;
        probe.start(TALVERIN_REPLY_PROBE, {server.BaseUrl() + "/app/Windows/TalverinUpdate.txt",
                                           server.BaseUrl() + target});
        QVERIFY(
            QTest::qWaitFor([&probe] { return probe.state() == QProcess::NotRunning; }, 120000));
        QCOMPARE(probe.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
        QVERIFY2(lines.size() >= 2, qPrintable(lines.join('|')));
        QVERIFY2(QRegularExpression(kTooLarge).match(lines.at(1)).hasMatch(),
                 qPrintable(lines.at(1)));
        const long grownKb = lines.at(0).toLong();
        QVERIFY2(grownKb < 100 * 1024, qPrintable(lines.at(0)));
    }

    void tricklingReplyEndsAtTheDeadline()
    {
        CDownloader downloader;
        downloader.SetDeadline(300);
        QSignalSpy reasons(&downloader, &CDownloader::ReplyDropped);
        const Received received =
            Fetch(downloader, server.BaseUrl() + "/bramo/calCert/trickle.ini");
        QCOMPARE(received.status, 0);
        QVERIFY(received.body.isEmpty());
        QCOMPARE(reasons.size(), 1);
        QCOMPARE(reasons.first().first().toString(),
                 QString("The server's reply did not arrive in time and was dropped."));
    }

    void stalledReplyTimesOut()
    {
        CDownloader downloader;
        downloader.SetTimeout(200);
        const Received received = Fetch(downloader, server.BaseUrl() + "/bramo/calCert/slow.ini");
        QCOMPARE(received.status, 0);
        QVERIFY(received.body.isEmpty());
    }
};

TALVERIN_TEST(CDownloaderTest)
#include "CDownloaderTest.moc"
