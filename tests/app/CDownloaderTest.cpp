#include "TestHttpServer.h"
#include "common/TestRegistry.h"

#include "app/CDownloader.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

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
            QVERIFY2(QRegularExpression("^The server's reply was larger than \\d+ KB and was "
                                        "dropped\\.$")
                         .match(reasons.first().first().toString())
                         .hasMatch(),
                     qPrintable(reasons.first().first().toString()));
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
