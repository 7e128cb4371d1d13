#include "common/ServerTestSupport.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"

#include <QMap>
#include <QMetaEnum>

// The same asked twice of the server while the first is out, for one logger (for none: the
// update check), is one request, whatever its kind: its first complete reply does what both
// asked, told once, and no reply is told as dropped, whichever comes first. A second logger's
// request of the kind, out meanwhile, gets its own reply. (The reply that came after the second
// send read "came after its request was given up and was dropped", its dates having reached the
// logger all the same.)
class RepeatedRequestTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    // The logger of serial as the hub lists it.
    static RecordKey Listed(CMainApp &app, const QString &serial, const QString &description)
    {
        LoggerRecord record;
        record.serial = serial;
        record.description = description;
        record.filePath = "/volumes/" + serial + "/LOG.VXL";
        record.dataValid = 1;
        app.loggers.append(record);
        return RecordKey::Of(record);
    }

    // Sends the request of kind for the logger (none for the update check), as the program
    // sends it; its path on the server.
    QString Ask(CMainApp &app, Request kind, const RecordKey &logger)
    {
        const LoggerRecord *record = app.FindRecord(logger);
        const QString serial = logger.logger.serial;
        switch (kind) {
        case Request::VersionText:
            app.CheckUpdate();
            return kVersionPath;
        case Request::CalCertRecord:
            app.RequestCalCertRecord(*record);
            return "/update.php";
        case Request::CalCertUpdate:
            app.UpdateCalCertDates(*record, 0);
            return "/update.php";
        case Request::CalFile:
            app.RequestCalibrationFile(*record, ServerRequests::ShowCalibration);
            return "/bramo/calCert/" + serial + ".ini";
        case Request::CalCertificate:
            app.RequestCalCertificate(*record);
            return "/bramo/calCert/CalCert_" + serial + "_Latest.pdf";
        default:
            app.requests->Send(server.BaseUrl() + "/Talverin/calCoef/" + serial + ".ini",
                               Request::CalCoef, logger, ServerRequests::ApplyCalibration);
            return "/Talverin/calCoef/" + serial + ".ini";
        }
    }

    // What the hub did for each logger (by serial; the update check under none) and told: a
    // reply's news, or the status line's word that a certificate update was done.
    struct Done
    {
        explicit Done(CMainApp &app)
        {
            const auto add = [this](const RecordKey &key) { ++count[key.logger.serial]; };
            QObject::connect(&app, &CMainApp::NewVersionAnnounced, &app,
                             [this] { ++count[QString()]; });
            QObject::connect(&app, &CMainApp::CalibrationFileArrived, &app, add);
            QObject::connect(&app, &CMainApp::CertificateDatesArrived, &app, add);
            QObject::connect(&app, &CMainApp::CoefficientsArrived, &app, add);
            QObject::connect(&app, &CMainApp::RoutineStatus, &app, [this](const QString &text) {
                told << text;
                for (const QString &prefix :
                     {QString("Calibration Certificate Description updated:"),
                      QString("Calibration Certificate Dates updated:")})
                    if (text.startsWith(prefix))
                        ++count[text.mid(prefix.size()).section(' ', 0, 0)];
            });
        }

        QMap<QString, int> count;
        QStringList told;
    };

    // The server's answer to every request of the rows.
    void ServeReplies()
    {
        const QByteArray file = "[Settings]\nsensorId=S1\ncalDate=06/15/2020\ncalDue=06/15/2021\n"
                                "calNbPoint=2\ncalCoeff0=0.5\n";
        server.Serve(kVersionPath, "Ver=1.21.0\nNotes");
        server.Serve("/update.php", "Desc=Cold room");
        for (const QString &serial : {QString("TK1"), QString("TK2")}) {
            server.Serve("/bramo/calCert/" + serial + ".ini", file);
            server.Serve("/bramo/calCert/CalCert_" + serial + "_Latest.pdf", Certificate());
            server.Serve("/Talverin/calCoef/" + serial + ".ini", file);
        }
    }

private slots:
    void initTestCase()
    {
        QVERIFY(server.Start());
        ServeReplies();
    }

    void sameRequestTwiceIsAnsweredAndToldOnce_data()
    {
        QTest::addColumn<Request>("kind");
        // The send answered first: 0 the earlier, 1 the later; 2 the earlier, its connection closed
        // unanswered, while the later is out.
        QTest::addColumn<int>("first");
        for (const Request kind :
             {Request::VersionText, Request::CalCertRecord, Request::CalCertUpdate,
              Request::CalFile, Request::CalCertificate, Request::CalCoef})
            for (const int first : {0, 1, 2})
                QTest::addRow("%s, %s", QMetaEnum::fromType<Request>().valueToKey(int(kind)),
                              first == 0   ? "earlier reply first"
                              : first == 1 ? "later reply first"
                                           : "earlier unanswered")
                    << kind << first;
    }
    void sameRequestTwiceIsAnsweredAndToldOnce()
    {
        QFETCH(Request, kind);
        QFETCH(int, first);
        TestSupport::ClearSettingsStore();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("serverUrl", server.BaseUrl());
        TestSupport::StoreSetting("flagAutoUpgradeDisable", true);
        StartedUserStore users;
        CMainApp app(nullptr, &users);
        app.timer1Sec->stop();
        app.settings.modeCalUpdateEnable = 1;
        const RecordKey logger = Listed(app, "TK1", "Deep freeze");
        const RecordKey second = Listed(app, "TK2", "Shelf");
        Done done(app);
        ReplyCounter replies(app.downloader);
        server.targets.clear();

        QString path;
        for (int send = 1; send <= 2; ++send) {
            path = Ask(app, kind, logger);
            server.Stall(path);
            QTRY_COMPARE(server.targets.size(), send);
        }
        const bool ofLogger = kind != Request::VersionText;
        const QString secondPath = ofLogger ? Ask(app, kind, second) : QString();
        if (ofLogger) {
            server.Stall(secondPath);
            QTRY_COMPARE(server.targets.size(), 3);
        }
        if (first == 2)
            server.ServeRaw(path, QByteArray());
        server.ReleaseOne(path, first == 1 ? 1 : 0);
        QVERIFY(replies.WaitFor(1));
        ServeReplies();
        server.Release(path);
        server.Release(secondPath);
        QTRY_VERIFY(app.downloader->InFlight().isEmpty());
        QCoreApplication::processEvents();

        const QString serial = ofLogger ? "TK1" : QString();
        QCOMPARE(done.count.value(serial), 1);
        QCOMPARE(done.count.value("TK2"), ofLogger ? 1 : 0);
        for (const QString &text : done.told)
            QVERIFY2(!text.contains("dropped") && !text.contains("given up"), qPrintable(text));
        QVERIFY(!app.requests->IsOpen(kind));
    }
};

TALVERIN_TEST(RepeatedRequestTest)
#include "RepeatedRequestTest.moc"
