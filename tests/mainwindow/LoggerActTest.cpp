#include "PasswordEntry.h"
#include "PluggedLogger.h"
#include "app/TestHttpServer.h"
#include "common/DialogAnswerer.h"
#include "common/Meddler.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "dialogs/CLcdMenu.h"
#include "loggers/ImageBytes.h"
#include "loggers/ModelDispatch.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTest>
#include <QTreeWidget>

namespace {

enum class Act
{
    Configure,    // the Configure button, whose question box comes first
    Program,      // Program Logger: the run lets events through
    SaveAs,       // Save As, through its file dialog
    LoadTemplate, // Load Template, through its file dialog
    LcdMenu,      // the LCD menu dialog
    Password,     // the password dialog
};

// TakLcdMu image fields (876-byte image).
constexpr int kSerial = 181;
constexpr int kDescription = 198;
constexpr int kMenuWord = 148;
// The statement-of-accuracy mark: bit 5 of the first channel's enable byte.
constexpr int kStatementByte = 118;
constexpr int kStatementMark = 0x20;
constexpr int kTextWidth = 17;

const char *const kTyped = "Typed 7";
const char *const kTemplateText = "From template";

QString Description(const QByteArray &image)
{
    return ImageBytes::Text(image, kDescription, 33);
}

// The act's TakLcdMu "CF000001" shown with the description typed into the tab, a TakMu
// "TMU00004" plugged beside it, the window shown and talking to the test server.
struct ActBench : PluggedLogger
{
    explicit ActBench(TestHttpServer &server) : PluggedLogger("TakLcdMu", 18)
    {
        TestSupport::StoreSetting("serverUrl", server.BaseUrl());
        volumes.Plug("TakMu", "LOG.VXL", OnVolume(ReadyLoggerFile(16, "TMU00004")));
        window.mainApp->Timer1Sec();
        window.Timer();
        window.resize(1200, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        tree->setCurrentItem(tree->topLevelItem(0));
        QCOMPARE(window.mainApp->CurrentRecord()->serial, QString("CF000001"));
    }

    // The tab as the user leaves it: the stop time set alone when stopAlone, a description typed.
    void Edit(bool stopAlone)
    {
        {
            const QSignalBlocker blocker(ui->m_dateTimeEditConfStopTime);
            ui->m_dateTimeEditConfStopTime->setDateTime(QDateTime::currentDateTime().addDays(2));
        }
        ui->m_checkBoxConfStartTime->setChecked(false);
        ui->m_checkBoxConfStopTime->setChecked(stopAlone);
        QLineEdit *description = ui->m_lineEditConfDeviceDescription;
        description->setFocus();
        description->selectAll();
        QTest::keyClicks(description, kTyped);
    }

    // The record of the act's logger, found by its data file; null when it is gone.
    const LoggerRecord *ActLogger() const
    {
        for (const LoggerRecord &record : window.mainApp->loggers)
            if (record.filePath == dataFile)
                return &record;
        return nullptr;
    }
    // The images of the other records.
    QList<QByteArray> OtherImages()
    {
        QList<QByteArray> images;
        for (LoggerRecord &record : window.mainApp->loggers)
            if (record.filePath != dataFile)
                if (const QByteArray *image = ModelImage(record))
                    images << *image;
        return images;
    }
};

} // namespace

Q_DECLARE_METATYPE(Act)
Q_DECLARE_METATYPE(Meddler::Meddling)

// Every user act on a logger takes its logger and the tab's content when it is asked: whatever
// happens while it waits (a box, a dialog, events let through), it writes its own logger or
// nothing, and says so.
class LoggerActTest : public QObject
{
    Q_OBJECT

    TestHttpServer server;

private slots:
    void initTestCase() { QVERIFY(server.Start()); }
    void init() { TestSupport::StoreOfflineSettings(); }

    void actWritesItsOwnLoggerOrNothing_data()
    {
        QTest::addColumn<Act>("act");
        QTest::addColumn<Meddler::Meddling>("meddling");
        const QList<std::pair<Act, const char *>> acts = {
            {Act::Configure, "Configure"}, {Act::Program, "Program Logger"},
            {Act::SaveAs, "Save As"},      {Act::LoadTemplate, "Load Template"},
            {Act::LcdMenu, "LCD menu"},    {Act::Password, "password"}};
        for (const auto &[act, name] : acts) {
            for (Meddler::Meddling meddling : Meddler::kAll)
                QTest::addRow("%s, %s", name, qPrintable(Meddler::Name(meddling)))
                    << act << meddling;
        }
    }
    void actWritesItsOwnLoggerOrNothing()
    {
        QFETCH(Act, act);
        QFETCH(Meddler::Meddling, meddling);
        ActBench bench(server);
        Ui_MainWindow *ui = bench.ui;
        const QByteArray volumeBefore = ReadWholeFile(bench.dataFile);
        const QList<QByteArray> othersBefore = bench.OtherImages();
        const QString saved = bench.home.filePath("saved.vxl");
        const QString templatePath = bench.home.filePath("template.vxl");
        QVERIFY(LoggerFileBuilder(18, "LM000000")
                    .Text(kDescription, kTemplateText)
                    .WriteTo(templatePath));
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        Meddler meddler(bench.window, bench.volumes, server, answerer);
        const bool gone = meddling == Meddler::UnplugInHand;
        const QString goneText = "CF000001 was disconnected or closed: nothing was written to it.";

        bench.Edit(act == Act::Configure);
        meddler.Run(meddling, "TakLcdMu", [&] {
            switch (act) {
            case Act::Configure:
                answerer.Press(QMessageBox::Ok);
                QTest::mouseClick(ui->m_pushButtonConfigureLogger, Qt::LeftButton);
                break;
            case Act::Program:
                ui->m_actionProgramLogger->trigger();
                break;
            case Act::SaveAs:
                answerer.ChooseFile(saved);
                ui->m_actionSave_As->trigger();
                break;
            case Act::LoadTemplate:
                answerer.ChooseFile(templatePath);
                ui->m_actionLoadTemplate->trigger();
                break;
            case Act::LcdMenu:
                answerer.Next<CLcdMenu>([](CLcdMenu *dialog) {
                    dialog->findChild<QPushButton *>("m_pushButtonLcdMenu")->click();
                    dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                });
                ui->m_pushButtonConfLcdMenu->click();
                break;
            case Act::Password:
                answerer.Next<CPass>([](CPass *dialog) { SetPasswordIn(dialog, "Fresh1"); });
                ui->m_pushButtonConfPassword->click();
                break;
            }
        });
        const QString meddled = meddler.done.join(", ");
        QVERIFY2(!meddler.Missed(), qPrintable(meddled));

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(meddler.OtherVolumes(), meddler.untouched);
        if (gone) {
            const QString said = act == Act::Configure || act == Act::Program
                                     ? bench.Bar()->format()
                                     : answerer.texts.value(answerer.texts.size() - 1);
            QCOMPARE(said, (act == Act::Configure || act == Act::Program
                                ? "Configuration failed: " + goneText
                                : goneText));
            QVERIFY(!QFile::exists(saved));
            QCOMPARE(bench.OtherImages().size(), othersBefore.size());
            for (const QByteArray &image : bench.OtherImages())
                QVERIFY2(Description(image) != kTemplateText, qPrintable(meddled));
            return;
        }
        const LoggerRecord *logger = bench.ActLogger();
        QVERIFY2(logger != nullptr, qPrintable(meddled));
        const QByteArray image = *ModelImage(const_cast<LoggerRecord &>(*logger));
        const QByteArray volume = ReadWholeFile(bench.dataFile);
        switch (act) {
        case Act::Configure:
        case Act::Program:
            QCOMPARE(bench.Bar()->value(), 75);
            QCOMPARE(ImageBytes::Text(volume, kSerial, kTextWidth), QString("CF000001"));
            QCOMPARE(Description(volume), QString(kTyped));
            break;
        case Act::SaveAs:
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(ImageBytes::Text(ReadWholeFile(saved), kSerial, kTextWidth),
                     QString("CF000001"));
            QCOMPARE(Description(ReadWholeFile(saved)), QString(kTyped));
            break;
        case Act::LoadTemplate:
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(Description(image), QString(kTemplateText));
            for (const QByteArray &other : bench.OtherImages())
                QVERIFY2(Description(other) != kTemplateText, qPrintable(meddled));
            break;
        case Act::LcdMenu:
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(int(ImageBytes::U16(image, kMenuWord)) & 0x03FF, 0x03FF);
            break;
        case Act::Password:
            QCOMPARE(volume, volumeBefore);
            QCOMPARE(logger->password, QString("Fresh1"));
            break;
        }
        for (const LoggerRecord &other : bench.window.mainApp->loggers)
            QVERIFY2(&other == logger || other.password.isEmpty(), qPrintable(meddled));
    }

    // With the window's and the poll's timers running, two other loggers' calibration files,
    // held by the server, come at the same moment while the Configure box is open: the logger
    // shown at the click gets the tab as it was then (its statement mark ticked), the others
    // keep their volumes. Repeated.
    void twoRepliesAtOnceUnderRealTimers_data()
    {
        QTest::addColumn<int>("run");
        for (int run = 1; run <= 5; ++run)
            QTest::addRow("run %d", run) << run;
    }
    void twoRepliesAtOnceUnderRealTimers()
    {
        ActBench bench(server);
        Ui_MainWindow *ui = bench.ui;
        CMainApp &app = *bench.window.mainApp;
        bench.volumes.Plug("Pendra", "LOG.VXL", OnVolume(ReadyLoggerFile(17, "LSB00003")));
        app.Timer1Sec();
        bench.window.Timer();
        QCOMPARE(app.loggers.size(), 3);
        QTreeWidget *tree = ui->m_treeWidgetLogger;
        QStringList held;
        for (int other : {1, 2}) {
            const QString path = "/bramo/calCert/" + app.loggers.at(other).serial + ".ini";
            server.Serve(path, "[Settings]\r\nsensorId=S-0" + QByteArray::number(other) +
                                   "\r\ncalDate=01/02/2024\r\ncalDue=01/02/2025\r\n"
                                   "calNbPoint=2\r\ncalCoeff0=0.5\r\ncalCoeff1=1.5\r\n");
            server.Stall(path);
            held << path;
            tree->setCurrentItem(tree->topLevelItem(other));
            ui->m_actionGetCalibrationFromCloud->trigger();
        }
        const auto release = qScopeGuard([this, held] {
            for (const QString &path : held)
                server.Release(path);
        });
        tree->setCurrentItem(tree->topLevelItem(0));
        const QMap<QString, QByteArray> others[] = {FilesIn(bench.volumes.Root("TakMu")),
                                                    FilesIn(bench.volumes.Root("Pendra"))};
        bench.Edit(true);
        ui->m_checkBoxConfStatementOfAccuracy->setChecked(true);
        int replies = 0;
        connect(app.downloader, &CDownloader::DataReadyRead, this, [&] {
            if (held.contains(app.downloader->url.path()))
                ++replies;
        });
        app.timer1Sec->start();
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        answerer.Next<QMessageBox>([&](QMessageBox *box) {
            if (replies == 0) {
                for (const QString &path : held)
                    server.Release(path);
                QVERIFY(QTest::qWaitFor([&replies] { return replies == 2; }, 10000));
            }
            box->button(QMessageBox::Ok)->click();
        });

        QTest::mouseClick(ui->m_pushButtonConfigureLogger, Qt::LeftButton);

        app.timer1Sec->stop();
        disconnect(app.downloader, nullptr, this, nullptr);
        QCOMPARE(replies, 2);
        QCOMPARE(bench.Bar()->value(), 75);
        const QByteArray volume = ReadWholeFile(bench.dataFile);
        QCOMPARE(ImageBytes::Text(volume, kSerial, kTextWidth), QString("CF000001"));
        QCOMPARE(Description(volume), QString(kTyped));
        QCOMPARE(ImageBytes::U8(volume, kStatementByte) & kStatementMark, kStatementMark);
        QCOMPARE(FilesIn(bench.volumes.Root("TakMu")), others[0]);
        QCOMPARE(FilesIn(bench.volumes.Root("Pendra")), others[1]);
    }

    // Load Template takes a template of the logger's own model only, as production does: another
    // model's is refused with both models named, and nothing is loaded.
    void templateOfAnotherModelIsRefused_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("templateModel");
        QTest::addColumn<QString>("names");
        QTest::newRow("TakLcd template, TakLcdMu logger")
            << "TakLcdMu" << 18 << 17 << "model Pendra, but CF000001 is model TakLcdMu";
        QTest::newRow("TakLcdMu template, TakLcd logger")
            << "TakLcd" << 17 << 18 << "model TakLcdMu, but CF000001 is model Pendra";
        QTest::newRow("unreadable template")
            << "TakLcdMu" << 18 << 0 << "model unknown, but CF000001 is model TakLcdMu";
    }
    void templateOfAnotherModelIsRefused()
    {
        QFETCH(QString, label);
        QFETCH(int, model);
        QFETCH(int, templateModel);
        QFETCH(QString, names);
        PluggedLogger logger(label, quint16(model));
        const QString path = logger.home.filePath("other.vxl");
        if (templateModel == 0)
            QVERIFY(WriteFileIn(logger.home, "other.vxl", "x").size() > 0);
        else
            QVERIFY(LoggerFileBuilder(quint16(templateModel), "LM000000")
                        .Text(kDescription, kTemplateText)
                        .WriteTo(path));
        LoggerRecord &record = *logger.window.mainApp->CurrentRecord();
        const QByteArray image = *ModelImage(record);
        DialogAnswerer answerer;
        answerer.ChooseFile(path).Press(QMessageBox::Ok);

        logger.ui->m_actionLoadTemplate->trigger();

        QCOMPARE(answerer.Pending(), 0);
        QCOMPARE(answerer.texts, QStringList{"The template " + QDir::toNativeSeparators(path) +
                                             " is for " + names + ": nothing was loaded."});
        QCOMPARE(*ModelImage(record), image);
        QCOMPARE(record.modelCode, quint16(model));
    }
};

TALVERIN_TEST(LoggerActTest)
#include "LoggerActTest.moc"
