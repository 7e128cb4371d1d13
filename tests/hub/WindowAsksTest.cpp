#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/ServerTestSupport.h"
#include "common/TestRegistry.h"
#include "common/WindowParts.h"

#include "loggers/ModelDispatch.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The calibration and due dates of a TakLcd or TakLcdMu image: day, month, year - 2000 each,
// from 153.
constexpr int kCalDates = 153;
// What Certificate() brings: calibrated on 15/06/2025, due on 15/06/2026.
const QByteArray kCertificateDates = QByteArray::fromHex("0f06190f061a");

QString CertificatePath(const QString &serial)
{
    return "/bramo/calCert/CalCert_" + serial + "_Latest.pdf";
}

// A window on the test server with a TakLcd "TKB00002" and a TakLcdMu "TKA00001" plugged and
// read, the TakLcdMu shown; the poll stopped.
struct TwoLoggers
{
    explicit TwoLoggers(const TestHttpServer &server)
        : window(StartWithServer(server)), app(*PartsOf(*window).mainApp)
    {
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.automtion = 0;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(ReadyLoggerFile(17, "TKB00002")));
        Plug();
        app.Timer1Sec();
        window->Timer();
        ConfigOf(window->Form())->m_checkBoxConfStartTime->setChecked(false);
        ConfigOf(window->Form())->m_checkBoxConfStopTime->setChecked(false);
    }
    // The TakLcdMu plugged and read.
    void Plug()
    {
        dataFile = volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(ReadyLoggerFile(18, "TKA00001")));
        app.Timer1Sec();
    }
    LoggerRecord &Record(const QString &serial)
    {
        auto found =
            std::find_if(app.loggers.begin(), app.loggers.end(),
                         [&serial](const LoggerRecord &record) { return record.serial == serial; });
        return *found;
    }
    QByteArray Dates(const QString &serial)
    {
        return ModelImage(Record(serial))->mid(kCalDates, 6);
    }

    QTemporaryDir home;
    FakeVolumes volumes;
    QString dataFile;
    std::unique_ptr<MainWindow> window;
    CMainApp &app;
};

enum class Box
{
    VersionQuestion, // the update check announces another version
    DatesWarning,    // a certificate's dates cannot be read
};

} // namespace

Q_DECLARE_METATYPE(Box)

// The hub opens no box: it tells, and the window asks once the reply's handler has returned.
class WindowAsksTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void cleanupTestCase() { TestSupport::ClearSettingsStore(); }

    // The box a reply needs opens after its handler has returned; another logger's reply that
    // arrives while it is open is handled whole, on its own logger.
    void boxOpensAfterTheReplyAndAnotherReplyIsHandledWhole_data()
    {
        QTest::addColumn<Box>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("version question")
            << Box::VersionQuestion
            << "This new version is available: 1.21.0\n Do you want this upgrade ?";
        QTest::newRow("unreadable dates")
            << Box::DatesWarning
            << "The calibration dates of TakLcdMu TKA00001 from the server cannot be read.";
    }
    void boxOpensAfterTheReplyAndAnotherReplyIsHandledWhole()
    {
        QFETCH(Box, box);
        QFETCH(QString, text);
        server.Serve(kVersionPath, "Ver=1.21.0\nNotes");
        server.Serve(CertificatePath("TKA00001"), "<html>404 Not Found</html>");
        server.Serve(CertificatePath("TKB00002"), Certificate());
        server.Stall(CertificatePath("TKB00002"));
        TwoLoggers bench(server);
        const QByteArray shownDates = bench.Dates("TKA00001");
        ReplyCounter replies(bench.app.downloader);
        bench.app.RequestCalCertificate(bench.Record("TKB00002"));

        int handledAtBox = -1;
        QByteArray otherInsideBox;
        QByteArray shownInsideBox;
        bool answered = false;
        DialogAnswerer answerer;
        answerer.Next<QMessageBox>([&](QMessageBox *shown) {
            handledAtBox = replies.count;
            server.Release(CertificatePath("TKB00002"));
            QVERIFY(QTest::qWaitFor([&replies] { return replies.count >= 2; }, 10000));
            otherInsideBox = bench.Dates("TKB00002");
            shownInsideBox = bench.Dates("TKA00001");
            answered = true;
            shown->button(box == Box::VersionQuestion ? QMessageBox::Cancel : QMessageBox::Ok)
                ->click();
        });
        if (box == Box::VersionQuestion)
            bench.app.CheckUpdate();
        else
            bench.app.RequestCalCertificate(bench.Record("TKA00001"));
        QVERIFY(replies.WaitFor(1));
        QVERIFY(QTest::qWaitFor([&answered] { return answered; }, 10000));

        QCOMPARE(answerer.texts, QStringList{text});
        QCOMPARE(handledAtBox, 1);
        QCOMPARE(otherInsideBox.toHex(), kCertificateDates.toHex());
        QCOMPARE(shownInsideBox.toHex(), shownDates.toHex());
        QCOMPARE(bench.Dates("TKA00001").toHex(), shownDates.toHex());
    }

    // A certificate that is to configure its logger after its dates configures it once the
    // reply's handler has returned, and only the record it was asked for: a unit read afresh
    // under the same serial before the window takes the reply is not configured, and the
    // status line says so.
    void datesFollowUpConfiguresItsOwnRecordAfterTheReply_data()
    {
        QTest::addColumn<bool>("readAfresh");
        QTest::newRow("its record") << false;
        QTest::newRow("a unit read afresh") << true;
    }
    void datesFollowUpConfiguresItsOwnRecordAfterTheReply()
    {
        QFETCH(bool, readAfresh);
        server.Serve(CertificatePath("TKA00001"), Certificate());
        TwoLoggers bench(server);
        ReplyCounter replies(bench.app.downloader);
        int handledAtConfigure = -1;
        connect(bench.window->statusBar(), &QStatusBar::messageChanged, this,
                [&](const QString &message) {
                    if (message.startsWith("Configure Logger: "))
                        handledAtConfigure = replies.count;
                });
        if (readAfresh)
            connect(bench.app.downloader, &CDownloader::ReplyArrived, this, [&bench] {
                bench.volumes.Unplug("TakLcdMu");
                bench.app.Timer1Sec();
                bench.Plug();
            });
        const QByteArray before = ReadWholeFile(bench.dataFile);
        bench.app.RequestCalCertificate(bench.Record("TKA00001"),
                                        ServerRequests::ConfigureAfterDates |
                                            ServerRequests::ShowDates);
        QVERIFY(replies.WaitFor(1));
        disconnect(bench.app.downloader, nullptr, this, nullptr);

        const QByteArray volume = ReadWholeFile(bench.dataFile);
        if (readAfresh) {
            QCOMPARE(handledAtConfigure, -1);
            QCOMPARE(volume, before);
            QCOMPARE(StatusText(*bench.window),
                     QString("TKA00001 was disconnected or closed: nothing was written to it."));
            return;
        }
        QCOMPARE(handledAtConfigure, 1);
        QCOMPARE(volume.mid(kCalDates, 6).toHex(), kCertificateDates.toHex());
        QCOMPARE(bench.window->statusBar()->findChild<QProgressBar *>()->value(), 75);
    }
};

TALVERIN_TEST(WindowAsksTest)
#include "WindowAsksTest.moc"
