#include "PasswordEntry.h"
#include "PluggedLogger.h"
#include "common/ConfigTabForm.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "dialogs/CPassAsk.h"
#include "hub/CMainApp.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Where the data file of the TakLcd (family byte 17) and of the TakLcdMu (18) keep the serial.
constexpr int kSerialOffset = 181;
constexpr int kSerialWidth = 8;
// Automatic saving of the .vxl and .csv files.
constexpr quint16 kSaveVxlAndCsv = 0x02 | 0x08;

// A TakLcd protected by "Secret" with four readings, 24.00 to 24.30 °C.
QByteArray ProtectedTakLcdOnVolume()
{
    QByteArray content = LoggerFileBuilder(17, "LC000002", {2400, 2410, 2420, 2430}).Bytes();
    const QByteArray scrambled = CMainApp::Scramble("Secret");
    content.replace(kPasswordOffset, scrambled.size(), scrambled);
    return OnVolume(content);
}

QString SerialInImage(LoggerRecord &record)
{
    return ImageBytes::Text(ImageOf(record), kSerialOffset, kSerialWidth);
}

// The one file of folder whose name starts with prefix and ends with suffix; empty for none or
// several.
QString OnlyFile(const QString &folder, const QString &prefix, const QString &suffix)
{
    const QStringList names =
        QDir(folder).entryList({prefix + "*" + suffix}, QDir::Files, QDir::Name);
    return names.size() == 1 ? QDir(folder).filePath(names.first()) : QString();
}

// A window that saves each download's .vxl and .csv into a home folder of its own; the poll
// stopped.
struct SavingWindow
{
    SavingWindow()
    {
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.subFolder = 0;
        app.settings.automtion = kSaveVxlAndCsv;
    }

    QTemporaryDir home;
    FakeVolumes volumes;
    MainWindow window;
    CMainApp &app = *PartsOf(window).mainApp;
};

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// What the window does after a logger is read (its password, showing it, its alarm times, its
// automatic save) is done on that logger, whichever logger is shown when it is done.
class FollowUpTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }

    void protectedLoggerAnsweredSlowlyKeepsItsOwnDownload_data()
    {
        QTest::addColumn<bool>("timerInside");
        QTest::addColumn<bool>("otherShownInside");
        QTest::newRow("answered slowly") << false << false;
        QTest::newRow("timer driven inside the prompt") << true << false;
        QTest::newRow("another logger read, the first clicked inside the prompt") << true << true;
    }

    // A TakLcdMu is shown and saved; a protected TakLcd is plugged; while its prompt is open the
    // window's timer runs, an oTub is plugged and read, and the user clicks the TakLcdMu in the
    // tree. The TakLcd keeps its serial and image, its automatic save is named after it and
    // holds its four readings, and nothing of its follow-ups lands on the logger shown.
    void protectedLoggerAnsweredSlowlyKeepsItsOwnDownload()
    {
        QFETCH(bool, timerInside);
        QFETCH(bool, otherShownInside);
        QTemporaryDir home;
        FakeVolumes volumes;
        MainWindow window;
        CMainApp &app = *PartsOf(window).mainApp;
        Ui_MainWindow *ui = window.Form();
        app.timer1Sec->stop();
        app.settings.HomePath = home.path();
        app.settings.subFolder = 0;
        app.settings.automtion = kSaveVxlAndCsv;
        app.settings.dataStatus = 0x08;
        app.settings.csvSepIndex = 1;
        app.settings.csvDecIndex = 0;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "MU000001")));
        app.Timer1Sec();
        window.Timer();
        QVERIFY(!OnlyFile(home.path(), "MU000001_", ".csv").isEmpty());
        const QByteArray shownImage = ImageOf(*RecordOfSerial(app, "MU000001"));

        volumes.Plug("TakLcd", "LOG.VXL", ProtectedTakLcdOnVolume());
        app.Timer1Sec();
        QCOMPARE(app.loggers.size(), 2);
        const QByteArray protectedImage = ImageOf(*RecordOfSerial(app, "LC000002"));

        DialogAnswerer answers;
        answers.beforeAnswer = [&](QDialog *) {
            if (otherShownInside) {
                volumes.Plug("oTub", "LOG.VXL", OnVolume(LoggerFile(33, "OT000009")));
                app.Timer1Sec();
            }
            if (timerInside)
                window.Timer();
            if (otherShownInside) {
                QTreeWidget *tree = ui->m_treeWidgetLogger;
                const QRect rect = tree->visualItemRect(tree->topLevelItem(0));
                QTest::mouseClick(
                    tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(tree->header()->sectionViewportPosition(0) + 40, rect.center().y()));
                QCOMPARE(app.CurrentRecord(), RecordOfSerial(app, "MU000001"));
                window.Timer();
            }
            // Nothing of the protected logger is saved before its password is given.
            QVERIFY(OnlyFile(home.path(), "LC000002_", ".csv").isEmpty());
        };
        answers.Next<CPassAsk>([](CPassAsk *prompt) {
            prompt->findChild<QLineEdit *>("m_lineEditPassword")->setText("Secret");
            QTest::mouseClick(prompt->findChild<QPushButton *>("m_pushButtonOk"), Qt::LeftButton);
        });
        window.Timer();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(PartsOf(window).followUps.Entries().isEmpty());

        LoggerRecord *asked = RecordOfSerial(app, "LC000002");
        LoggerRecord *shown = RecordOfSerial(app, "MU000001");
        QVERIFY(asked != nullptr && shown != nullptr);
        QCOMPARE(SerialInImage(*asked), QString("LC000002"));
        QCOMPARE(SerialInImage(*shown), QString("MU000001"));
        QCOMPARE(ImageOf(*shown), shownImage);
        if (otherShownInside) {
            QCOMPARE(app.CurrentRecord(), shown);
            QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString("MU000001"));
            QCOMPARE(ImageOf(*asked), protectedImage);
        } else {
            QCOMPARE(app.CurrentRecord(), asked);
            QCOMPARE(ConfigOf(ui)->m_lineEditConfDeviceSerial->text(), QString("LC000002"));
        }

        const QString csv = OnlyFile(home.path(), "LC000002_", ".csv");
        QVERIFY2(!csv.isEmpty(), qPrintable(QDir(home.path()).entryList().join(" ")));
        const QList<QByteArray> lines = Read(csv).split('\n');
        QCOMPARE(lines.size(), 1 + 4 + 1);
        for (int i = 0; i < 4; ++i)
            QVERIFY2(lines.at(1 + i).endsWith(
                         QString(";24.%1;\r").arg(i * 10, 2, 10, QChar('0')).toLatin1()),
                     lines.at(1 + i).constData());
        const QByteArray vxl = Read(OnlyFile(home.path(), "LC000002_", ".vxl"));
        QCOMPARE(int(vxl.at(1)), 17);
        QCOMPARE(ImageBytes::Text(vxl, kSerialOffset, kSerialWidth), QString("LC000002"));
        QCOMPARE(QDir(home.path()).entryList({"MU000001_*"}, QDir::Files).size(), 2);
    }

    // A logger closed with File > Close before its follow-ups were served takes them with it at
    // once; the same unit read again by the next poll tick is another record, shown and saved
    // once, as its own.
    void closedLoggerTakesItsFollowUpsWithIt()
    {
        SavingWindow saving;
        CMainApp &app = saving.app;
        MainWindow &window = saving.window;
        saving.volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "MU000001")));
        app.Timer1Sec();
        QCOMPARE(PartsOf(window).followUps.Entries().size(), 1);
        const quint64 closed = app.loggers.first().generation;

        window.Form()->m_actionCloseCurrentFile->trigger();

        QVERIFY(app.loggers.isEmpty());
        QVERIFY(PartsOf(window).followUps.Entries().isEmpty());
        app.Timer1Sec();
        window.Timer();
        QCOMPARE(app.loggers.size(), 1);
        QVERIFY(app.loggers.first().generation != closed);
        QVERIFY(PartsOf(window).followUps.Entries().isEmpty());
        QCOMPARE(ConfigOf(window.Form())->m_lineEditConfDeviceSerial->text(), QString("MU000001"));
        QCOMPARE(QDir(saving.home.path()).entryList({"MU000001_*"}, QDir::Files).size(), 2);
    }

    // A refused prompt closes the protected logger and drops what was to follow for it: nothing
    // of it is saved, and the logger shown meanwhile keeps its image.
    void refusedPromptDropsItsFollowUps()
    {
        SavingWindow saving;
        CMainApp &app = saving.app;
        MainWindow &window = saving.window;
        FakeVolumes &volumes = saving.volumes;
        const QTemporaryDir &home = saving.home;
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "MU000001")));
        app.Timer1Sec();
        window.Timer();
        const QStringList savedBefore = QDir(home.path()).entryList(QDir::Files);
        const QByteArray shownImage = ImageOf(*RecordOfSerial(app, "MU000001"));
        volumes.Plug("TakLcd", "LOG.VXL", ProtectedTakLcdOnVolume());
        app.Timer1Sec();

        DialogAnswerer answers;
        answers.beforeAnswer = [&window](QDialog *) { window.Timer(); };
        answers.Next<CPassAsk>([](CPassAsk *prompt) {
            prompt->findChild<QLineEdit *>("m_lineEditPassword")->setText("secret");
            prompt->close();
        });
        window.Timer();
        QCOMPARE(answers.Pending(), 0);
        QVERIFY(PartsOf(window).followUps.Entries().isEmpty());
        QCOMPARE(app.loggers.size(), 1);
        QCOMPARE(ImageOf(*RecordOfSerial(app, "MU000001")), shownImage);
        QCOMPARE(QDir(home.path()).entryList(QDir::Files), savedBefore);
    }
};

TALVERIN_TEST(FollowUpTest)
#include "FollowUpTest.moc"
