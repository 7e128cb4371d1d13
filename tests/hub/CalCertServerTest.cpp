/*
 * Drives the application's calibration-certificate exchange against a local test HTTP server and
 * checks both what reaches the server and what the status bar then shows. Each test starts a main
 * window wired to the shared server, usually through StartWithLogger, which adds one logger, makes
 * it current and switches calibration updates on. The test then calls UpdateCalCertDates,
 * UpdateCalCertDescription or RequestCalCertRecord and waits on a ReplyCounter attached to the
 * downloader. Update queries are read back through Deciphered, while record queries are compared
 * exactly as sent. The server's reply for "/update.php" is shared state, so tests that change it
 * set "OK" back once their reply has arrived.
 */
#include "common/ConfigTabForm.h"
#include "common/ServerTestSupport.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "app/CCipher.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDate>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QUrl>

namespace {

// Every request targets this path and query key, and Deciphered strips it before decoding the rest
// of the target.
const char *const kQueryPrefix = "/update.php?set=";
// This is the leading field of every record query; the expected queries append " SERIAL=..." and
// further fields to it.
const char *const kRecordPath = "PATH=/var/www/html/Talverin/calCert/";

// Only serial and description are set; every other field is left as a default-constructed
// LoggerRecord has it.
LoggerRecord Logger(const QString &serial, const QString &description)
{
    LoggerRecord logger;
    logger.serial = serial;
    logger.description = description;
    return logger;
}

} // namespace

class CalCertServerTest : public QObject
{
    Q_OBJECT

private:
    // One server serves every test in the class and is started in initTestCase, so the replies it
    // serves and the targets it records carry over from test to test.
    TestHttpServer server;

    std::unique_ptr<MainWindow> StartWithLogger(const QString &serial,
                                                const QString &description = QString())
    {
        // MakeCurrent(0) selects the first logger, which is the one just appended when the window
        // starts with an empty list.
        auto window = StartWithServer(server);
        PartsOf(*window).mainApp->loggers.append(Logger(serial, description));
        PartsOf(*window).mainApp->MakeCurrent(0);
        // A value of 1 lets update requests be sent; recordReplies overrides it with 0 for the row
        // where no update may follow.
        PartsOf(*window).mainApp->settings.modeCalUpdateEnable = 1;
        return window;
    }

    // The query of an update request as the server reads it: percent-decoded,
    // "%PLUS%" back to "+", deciphered with the application's key.
    static QString Deciphered(const CMainApp &app, const QString &target)
    {
        // A raw '+' in the target yields an empty string, so any comparison fails unless every
        // plus sign was replaced by the marker before sending.
        if (!target.startsWith(kQueryPrefix) || target.contains('+'))
            return QString();
        QString cipherText =
            QUrl::fromPercentEncoding(target.mid(qstrlen(kQueryPrefix)).toLatin1());
        // The marker goes over the wire as "%25PLUS%25"; percent-decoding first turns it into
        // "%PLUS%", which is why this replacement comes second.
        cipherText.replace("%PLUS%", "+");
        return CCipher(app.settings.cipherKey).DecryptToString(cipherText);
    }

private slots:
    void initTestCase()
    {
        // Nothing else can run without the server, and "/update.php" answers "OK" until a test
        // serves something else.
        QVERIFY(server.Start());
        server.Serve("/update.php", "OK");
    }

    void datesUpdateQuery_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("today") << 0;
        QTest::newRow("yesterday") << 1;
        QTest::newRow("ten days back") << 10;
    }
    void datesUpdateQuery()
    {
        QFETCH(int, days);
        const auto window = StartWithLogger("TK2A0042", "Cold room");
        CMainApp *app = PartsOf(*window).mainApp;
        // For days 10, CALDATE is ten days before today and CALDUE is the same day one year later,
        // both written as dd-MM-yyyy.
        const QDate calDate = QDate::currentDate().addDays(-days);
        ReplyCounter replies(app->downloader);
        app->UpdateCalCertDates(app->loggers.first(), days);
        // The request is open as soon as the call returns and must be closed again once its reply
        // has been handled.
        QVERIFY(app->requests->IsOpen(Request::CalCertUpdate));
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(Deciphered(*app, server.targets.last()),
                 QString(kRecordPath) +
                     " SERIAL=TK2A0042 CALDATE=" + calDate.toString("dd-MM-yyyy") +
                     " CALDUE=" + calDate.addYears(1).toString("dd-MM-yyyy"));
        QVERIFY(!app->requests->IsOpen(Request::CalCertUpdate));
        QCOMPARE(StatusText(*window), QString("Calibration Certificate Dates updated:TK2A0042"));
    }

    void datesUpdateNeedsACurrentLogger()
    {
        const auto window = StartWithServer(server);
        // The button is enabled by hand so that the click reaches its handler; the test checks
        // that the handler itself sends nothing without a current logger.
        ConfigOf(window->Form())->m_pushButtonCalDateUpdate->setEnabled(true);
        ConfigOf(window->Form())->m_pushButtonCalDateUpdate->click();
        QVERIFY(!HasRequestInFlight(*PartsOf(*window).mainApp));
        QVERIFY(!PartsOf(*window).mainApp->requests->IsOpen(Request::CalCertUpdate));
    }

    void descriptionUpdateQuery_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("sent");
        // Blanks go out as '~', and '=' and '%' are percent-encoded before enciphering, so "a=b
        // %c" is sent as "a%3Db~%25c"; an empty description is sent empty.
        QTest::newRow("blanks") << "Deep freeze"
                                << "Deep~freeze";
        QTest::newRow("field characters") << "a=b %c"
                                          << "a%3Db~%25c";
        QTest::newRow("empty") << ""
                               << "";
    }
    void descriptionUpdateQuery()
    {
        QFETCH(QString, description);
        QFETCH(QString, sent);
        const auto window = StartWithLogger("TK2A0042", description);
        CMainApp *app = PartsOf(*window).mainApp;
        ReplyCounter replies(app->downloader);
        app->UpdateCalCertDescription(app->loggers.first());
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(Deciphered(*app, server.targets.last()),
                 QString(kRecordPath) + " SERIAL=TK2A0042 DESC=" + sent);
        // The status line shows the description as typed, not the form that was sent.
        QCOMPARE(StatusText(*window),
                 "Calibration Certificate Description updated:TK2A0042 " + description);
    }

    // The cipher text changes with every request; among sixteen, some hold a "+".
    void plusSignsTravelAsMarkers()
    {
        const auto window = StartWithLogger("TK2A0042", "Cold room");
        CMainApp *app = PartsOf(*window).mainApp;
        ReplyCounter replies(app->downloader);
        int withPlus = 0;
        // The ReplyCounter keeps counting across the loop, so pass i waits for the i-th reply in
        // total.
        for (int i = 1; i <= 16; ++i) {
            app->UpdateCalCertDescription(app->loggers.first());
            QVERIFY(replies.WaitFor(i));
            const QString target = server.targets.last();
            // "%25PLUS%25" is the marker after percent-encoding; its presence proves that a plus
            // sign in the cipher text was replaced.
            withPlus += target.contains("%25PLUS%25") ? 1 : 0;
            QCOMPARE(Deciphered(*app, target),
                     QString(kRecordPath) + " SERIAL=TK2A0042 DESC=Cold~room");
        }
        // If no request held a plus sign, the loop would not have exercised the marker at all.
        QVERIFY(withPlus > 0);
    }

    void failedUpdateChangesNothing()
    {
        // The error reply is served before the window starts and is set back to "OK" only after
        // the reply arrives, so later tests get the normal reply.
        server.Serve("/update.php", "busy", 503);
        const auto window = StartWithLogger("TK2A0042");
        CMainApp *app = PartsOf(*window).mainApp;
        ReplyCounter replies(app->downloader);
        app->UpdateCalCertDates(app->loggers.first(), 0);
        QVERIFY(replies.WaitFor(1));
        server.Serve("/update.php", "OK");
        QVERIFY(!app->requests->IsOpen(Request::CalCertUpdate));
        QCOMPARE(
            StatusText(*window),
            QString("The calibration certificate of TK2A0042 could not be updated: HTTP status "
                    "503."));
    }

    // A dates update for one logger and a description update for another, answered together:
    // each reply says what was sent for its own logger.
    void updatesOfTwoLoggersAnsweredTogether()
    {
        const auto window = StartWithLogger("TK2A0042", "Cold room");
        CMainApp *app = PartsOf(*window).mainApp;
        app->loggers.append(Logger("TK2B0043", "Deep freeze"));
        QSignalSpy statuses(window->statusBar(), &QStatusBar::messageChanged);
        // Stall holds replies until Release; the scope guard releases them even when a QVERIFY
        // returns early, so later tests do not hang.
        server.Stall("/update.php");
        const auto release = qScopeGuard([this] { server.Release("/update.php"); });
        app->UpdateCalCertDates(app->loggers.first(), 0);
        app->UpdateCalCertDescription(app->loggers.at(1));
        // The counter is created after both calls but before the release, so it counts exactly the
        // two held replies.
        ReplyCounter replies(app->downloader);
        server.Release("/update.php");
        QVERIFY(replies.WaitFor(2));
        QStringList shown;
        for (const QList<QVariant> &status : statuses)
            shown << status.value(0).toString();
        QVERIFY2(shown.contains("Calibration Certificate Dates updated:TK2A0042"),
                 qPrintable(shown.join('\n')));
        QVERIFY2(shown.contains("Calibration Certificate Description updated:TK2B0043 Deep freeze"),
                 qPrintable(shown.join('\n')));
        // This fails if the description reply is reported against the first logger instead of the
        // one it was sent for.
        QVERIFY(!shown.contains("Calibration Certificate Description updated:TK2A0042 Cold room"));
    }

    void recordQueryIsSentInClear()
    {
        const auto window = StartWithServer(server);
        ReplyCounter replies(PartsOf(*window).mainApp->downloader);
        // Record queries are not enciphered: blanks are percent-encoded as %20 and the query ends
        // in GET.
        QVERIFY(PartsOf(*window).mainApp->RequestCalCertRecord(Logger("TK2A0042", "Cold room")));
        QVERIFY(PartsOf(*window).mainApp->requests->IsOpen(Request::CalCertRecord));
        QVERIFY(replies.WaitFor(1));
        QCOMPARE(server.targets.last(),
                 QString("/update.php?set=PATH=/var/www/html/Talverin/calCert/"
                         "%20SERIAL=TK2A0042%20GET"));
    }

    void unsafeSerialsAreNotSent_data()
    {
        QTest::addColumn<QString>("serial");
        // These are a serial with a blank, an empty serial and a serial with a line end.
        QTest::newRow("blank") << "TK2 GET";
        QTest::newRow("empty") << "";
        QTest::newRow("line end") << "TK2\nX";
    }
    void unsafeSerialsAreNotSent()
    {
        QFETCH(QString, serial);
        const auto window = StartWithLogger(serial);
        CMainApp *app = PartsOf(*window).mainApp;
        // None of the three calls may send anything or leave a request open.
        QVERIFY(!app->RequestCalCertRecord(app->loggers.first()));
        app->UpdateCalCertDates(app->loggers.first(), 0);
        app->UpdateCalCertDescription(app->loggers.first());
        QVERIFY(!HasRequestInFlight(*app));
        QVERIFY(!app->requests->IsOpen(Request::CalCertRecord));
        QVERIFY(!app->requests->IsOpen(Request::CalCertUpdate));
    }

    void recordReplies_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("sent");
        // Fields in a record are separated by " %&% ", and the Desc field holds the stored
        // description.
        const QByteArray coldRoom = "A=1 %&% Desc=Cold room %&% B=2";
        // When the description already matches, no update follows.
        QTest::newRow("same description") << coldRoom << 200 << "Cold room" << 1 << QString();
        QTest::newRow("other description")
            << coldRoom << 200 << "Deep freeze" << 1 << "Deep~freeze";
        // With two Desc fields the last one is compared, so "Cold room" matches and nothing is
        // sent.
        QTest::newRow("last Desc= wins")
            << QByteArray("Desc=Old %&% Desc=Cold room") << 200 << "Cold room" << 1 << QString();
        // Without a Desc field, an update is sent only when the logger's description is not empty.
        QTest::newRow("none, empty description")
            << QByteArray("A=1 %&% B=2") << 200 << "" << 1 << QString();
        QTest::newRow("none, description")
            << QByteArray("A=1 %&% B=2") << 200 << "Cold room" << 1 << "Cold~room";
        // With updates off, a differing description still sends nothing.
        QTest::newRow("updates off") << coldRoom << 200 << "Deep freeze" << 0 << QString();
        // Garbled or binary bodies and a server error all send nothing.
        QTest::newRow("garbled") << QByteArray("<html>oops</html>") << 200 << "Deep freeze" << 1
                                 << QString();
        QTest::newRow("binary") << QByteArray("Desc=\0\xff", 7) << 200 << "Deep freeze" << 1
                                << QString();
        QTest::newRow("server error") << coldRoom << 500 << "Deep freeze" << 1 << QString();
    }
    void recordReplies()
    {
        QFETCH(QByteArray, record);
        QFETCH(int, status);
        QFETCH(QString, description);
        QFETCH(int, mode);
        QFETCH(QString, sent);
        server.Serve("/update.php", record, status);
        const auto window = StartWithLogger("TK2A0042", description);
        CMainApp *app = PartsOf(*window).mainApp;
        app->settings.modeCalUpdateEnable = mode;
        ReplyCounter replies(app->downloader);
        QVERIFY(app->RequestCalCertRecord(app->loggers.first()));
        QVERIFY(replies.WaitFor(1));
        server.Serve("/update.php", "OK");
        QVERIFY(!app->requests->IsOpen(Request::CalCertRecord));
        // A null sent means no update may follow; otherwise the update is already open and in
        // flight when the record's reply has been handled.
        QCOMPARE(app->requests->IsOpen(Request::CalCertUpdate), !sent.isNull());
        QCOMPARE(HasRequestInFlight(*app), !sent.isNull());
        if (sent.isNull())
            return;
        // The second reply is the one to the description update that the record triggered.
        QVERIFY(replies.WaitFor(2));
        QCOMPARE(Deciphered(*app, server.targets.last()),
                 QString(kRecordPath) + " SERIAL=TK2A0042 DESC=" + sent);
    }

    // A record that no request asked for is dropped, and so nothing is sent.
    void recordNobodyAskedForIsDropped()
    {
        server.Serve("/update.php", "Desc=Cold room");
        const auto window = StartWithLogger("TK1", "Deep freeze");
        CMainApp *app = PartsOf(*window).mainApp;
        ReplyCounter replies(app->downloader);
        // The record is fetched through the downloader directly, so no CalCertRecord request is
        // open when its reply arrives.
        app->downloader->Download(server.BaseUrl() + "/update.php?set=" + kRecordPath +
                                  " SERIAL=TK1 GET");
        QVERIFY(replies.WaitFor(1));
        server.Serve("/update.php", "OK");
        QVERIFY(!HasRequestInFlight(*app));
        QVERIFY(!app->requests->IsOpen(Request::CalCertUpdate));
        QCOMPARE(StatusText(*window), DroppedText("update.php"));
    }

    // A record answers the logger it was asked for, whichever logger is current meanwhile.
    void recordAnswersItsOwnLogger()
    {
        server.Serve("/update.php", "Desc=Cold room");
        const auto window = StartWithLogger("TK1", "Deep freeze");
        CMainApp *app = PartsOf(*window).mainApp;
        ReplyCounter replies(app->downloader);
        QVERIFY(app->RequestCalCertRecord(app->loggers.first()));
        app->loggers.append(Logger("TK2", "Shelf"));
        // The current logger is changed while the record is in flight; the update must still carry
        // TK1 and its description, "Deep freeze".
        app->MakeCurrent(1);
        QVERIFY(replies.WaitFor(1));
        server.Serve("/update.php", "OK");
        QVERIFY(replies.WaitFor(2));
        QCOMPARE(Deciphered(*app, server.targets.last()),
                 QString(kRecordPath) + " SERIAL=TK1 DESC=Deep~freeze");
        QCOMPARE(StatusText(*window),
                 QString("Calibration Certificate Description updated:TK1 Deep freeze"));
    }
};

TALVERIN_TEST(CalCertServerTest)
#include "CalCertServerTest.moc"
