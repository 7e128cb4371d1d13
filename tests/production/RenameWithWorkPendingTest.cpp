#include "CalibrationFixture.h"
#include "common/DialogAnswerer.h"
#include "common/TestRegistry.h"

#include "production/CalibrationActs.h"

#include <QAction>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

// A logger renamed while work for it waits on the server: its factory serial (TK000000) typed into
// the configuration tab, or given by a template (TKT00003). Its dates update counting: the dates
// were sent for the old serial, whose certificate is not the renamed logger's, so the count ends
// at once and the status line says so by the rename; the update's reply, held by the server, is
// dropped and told by the rename. A certificate reply held (asked for with Get Calibration Dates,
// or after a dates update to configure the logger with its dates) arrives for the old serial: it
// is dropped, told by the rename. The logger is not configured and its tab keeps its dates; a
// unit of the old serial plugged beside it meanwhile gets nothing.
class RenameWithWorkPendingTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

    // The logger renamed as the row says; its new serial.
    static QString Rename(PluggedDesk &desk, const QString &how, const QTemporaryDir &templates)
    {
        if (how == "template") {
            const QString path = templates.filePath("template.vxl");
            if (!LoggerFileBuilder(17, "TKT00003").WriteTo(path))
                return QString();
            DialogAnswerer answers;
            answers.ChooseFile(path);
            desk.Trigger("m_actionLoadTemplate");
            return "TKT00003";
        }
        QLineEdit *serial = ConfigOf(desk.window->Form())->m_lineEditConfDeviceSerial;
        serial->setFocus();
        QTest::keyClick(serial, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(serial, "TKN00003");
        QTest::keyClick(serial, Qt::Key_Return);
        return "TKN00003";
    }

private slots:
    void initTestCase() { QVERIFY(server.Start()); }

    void renameTellsTheWorkItEnds_data()
    {
        QTest::addColumn<QString>("work");
        QTest::addColumn<QString>("how");
        for (const char *work :
             {"dates update counting", "certificate held", "certificate after a dates update held"})
            for (const char *how : {"serial typed", "template"})
                QTest::addRow("%s, %s", work, how) << work << how;
    }
    void renameTellsTheWorkItEnds()
    {
        QFETCH(QString, work);
        QFETCH(QString, how);
        const QString update = "/update.php";
        const QString certificate = "/bramo/calCert/CalCert_TK000000_Latest.pdf";
        server.Serve(update, "OK");
        server.Serve(certificate, Certificate());
        server.Stall(update);
        server.Stall(certificate);
        const auto release = qScopeGuard([&] {
            server.Release(update);
            server.Release(certificate);
        });
        server.targets.clear();
        PluggedDesk desk(server);
        desk.app->settings.flagAutoUpgradeDisable = false;
        desk.app->settings.modeCalUpdateEnable = 0;
        desk.app->settings.modeCalDateUpdateEnable = 1;
        QVERIFY(desk.Plug("TakLcd", ReadyLoggerFile(17, "TK000000"), "TK000000"));
        const QByteArray asPlugged = desk.VolumeFile("TakLcd");
        Ui_ConfigForm *form = ConfigOf(desk.window->Form());
        const QDate shownDate = form->m_dateEditConfCalDate->date();
        const QString held = work == "dates update counting" ? update : certificate;
        if (work == "certificate held") {
            desk.Trigger("m_actionGetCalibrationDates");
        } else {
            QTRY_VERIFY(form->m_pushButtonCalDateUpdate->isEnabled());
            QTest::mouseClick(form->m_pushButtonCalDateUpdate, Qt::LeftButton);
        }
        QTRY_VERIFY(server.targets.filter(held).size() == 1);
        CalibrationActs *acts = PartsOf(*desk.window).calibrationActs;
        QCOMPARE(acts->DatesUpdatesCounting().isEmpty(), work != "dates update counting");

        const QString renamed = Rename(desk, how, desk.home);
        QVERIFY(desk.Find(renamed) != nullptr);
        QVERIFY(acts->DatesUpdatesCounting().isEmpty());
        if (work == "dates update counting")
            QVERIFY(desk.Shown("TK000000 was renamed " + renamed +
                               " after its dates were sent: the certificate of TK000000 was not "
                               "asked for and nothing was configured."));
        QVERIFY(desk.Plug("TakMu", ReadyLoggerFile(16, "TK000000"), "TK000000"));
        const QByteArray twinPlugged = desk.VolumeFile("TakMu");
        ReplyCounter replies(desk.app->downloader);
        server.Release(held);

        QVERIFY(replies.WaitFor(1));
        const QString file = QUrl(server.BaseUrl() + held).fileName();
        QTRY_VERIFY(desk.Shown("The server's reply " + file +
                               " for logger TK000000 was dropped: that logger was renamed " +
                               renamed + " since it was asked for, and gets nothing of it."));
        QCOMPARE(server.targets.filter("CalCert_").size(), work == "dates update counting" ? 0 : 1);
        QVERIFY(!desk.Shown("TK000000 was disconnected, closed or read afresh after its dates "
                            "were sent: its certificate was not asked for and nothing was "
                            "configured."));
        QCOMPARE(desk.VolumeFile("TakMu"), twinPlugged);
        QVERIFY(ClickLoggerRow(*desk.window, renamed));
        QCOMPARE(form->m_dateEditConfCalDate->date(), shownDate);
        QCOMPARE(desk.VolumeFile("TakLcd").mid(153, 6), asPlugged.mid(153, 6));
    }
};

TALVERIN_TEST(RenameWithWorkPendingTest)
#include "RenameWithWorkPendingTest.moc"
