#include "common/ConfigTabForm.h"
#include "common/DiskFaults.h"
#include "common/FakeVolumes.h"
#include "common/Journals.h"
#include "common/LoggerFiles.h"
#include "common/PseudoLanguage.h"
#include "common/TabPages.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/VxlBuilder.h"
#include "common/WindowParts.h"

#include "app/UserStore.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "mainwindow/MainWindow.h"
#include "ui_ConfigForm.h"
#include "ui_MainWindow.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <memory>
#include <optional>

class LoggerPollTest : public QObject
{
    Q_OBJECT

    UserStore users;
    std::unique_ptr<CMainApp> app;

    // A configuration of the logger whose data file is data (its image and its PDF replaced
    // together), killed after stop changes to the disk; whether the kill came before its end.
    static bool ConfigureKilled(const QString &data, const QString &report, const QByteArray &image,
                                bool links, int stop)
    {
        const DiskFaults killed(links, stop);
        HeldVolumeWrites held(data);
        held.Hold();
        LoggerVolume::WriteFile(data, image);
        LoggerVolume::WriteFile(report, "new report");
        held.Commit();
        return killed.Stopped();
    }

    // The window, its poll run by the test, asking no server.
    static std::unique_ptr<MainWindow> PolledWindow()
    {
        auto window = std::make_unique<MainWindow>();
        PartsOf(*window).mainApp->timer1Sec->stop();
        PartsOf(*window).mainApp->settings.flagAutoUpgradeDisable = true;
        return window;
    }

    // The status texts that tell journals whose names start with prefix; with each, the paths
    // of every such journal they name.
    static QStringList JournalsTold(const QSignalSpy &status, const QString &prefix,
                                    bool each = false)
    {
        QStringList told;
        const QRegularExpression journal("[^ ,]*/" + QRegularExpression::escape(prefix) +
                                         "[0-9]*\\.set");
        for (const QList<QVariant> &arguments : status) {
            const QString text = arguments.first().toString();
            if (!each && text.contains(journal))
                told.append(text);
            for (auto match = journal.globalMatch(text); each && match.hasNext();)
                told.append(match.next().captured());
        }
        return told;
    }

    QList<quint16> Codes() const
    {
        QList<quint16> codes;
        for (const LoggerRecord &record : app->loggers)
            codes.append(record.modelCode);
        return codes;
    }

private slots:
    void initTestCase() { TestSupport::StoreOfflineSettings(); }
    void init()
    {
        app = std::make_unique<CMainApp>(nullptr, &users);
        app->timer1Sec->stop();
        app->settings.flagSoundEnable = true;
        app->settings.flagAutoUpgradeDisable = true;
    }
    void cleanup() { app.reset(); }

    void readsPluggedLoggerAndDropsItWhenUnplugged_data()
    {
        QTest::addColumn<quint16>("modelCode");
        QTest::addColumn<QString>("label");
        QTest::newRow("TakLcd") << quint16(17) << "TakLcd";
        QTest::newRow("TakLcdMu") << quint16(18) << "TakLcdMu";
        QTest::newRow("TakMu") << quint16(16) << "PendraMu";
        QTest::newRow("oTub") << quint16(33) << "oTub";
    }
    void readsPluggedLoggerAndDropsItWhenUnplugged()
    {
        QFETCH(quint16, modelCode);
        QFETCH(QString, label);
        FakeVolumes volumes;
        const QString path =
            volumes.Plug(label, "LOG.VXL", OnVolume(LoggerFile(modelCode, "AB123456")));
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(app->CurrentIndex(), 0);
        const LoggerRecord &record = app->loggers.first();
        QCOMPARE(record.modelCode, modelCode);
        QVERIFY(record.dataValid);
        QCOMPARE(record.filePath, path);
        QCOMPARE(record.serial, QString("AB123456"));
        QCOMPARE(record.timeValues.value(0).size(), 3);
        QCOMPARE(record.channelValues.value(0).value(0), 21.5);
        QCOMPARE(app->soundQueue, QStringList{"://Sound/Connected.wav"});

        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        volumes.Unplug(label);
        app->Timer1Sec();
        QVERIFY(app->loggers.isEmpty());
        QCOMPARE(app->CurrentIndex(), -1);
        QCOMPARE(app->soundQueue.last(), QString("://Sound/Diconnect.wav"));
    }

    void wrongCaseLabelOrSuffixIsNotDetected_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("label") << "takLcd"
                               << "LOG.VXL";
        QTest::newRow("suffix") << "TakLcd"
                                << "LOG.vxl";
    }
    void wrongCaseLabelOrSuffixIsNotDetected()
    {
        QFETCH(QString, label);
        QFETCH(QString, fileName);
        FakeVolumes volumes;
        volumes.Plug(label, fileName, OnVolume(LoggerFile(17, "AB123456")));
        app->Timer1Sec();
        QVERIFY(app->loggers.isEmpty());
    }

    void oneNewLoggerPerTickInFamilyOrder()
    {
        FakeVolumes volumes;
        volumes.Plug("uJar", "LOG.VXL", OnVolume(LoggerFile(33, "OT000001")));
        volumes.Plug("TakMu", "LOG.VXL", OnVolume(LoggerFile(16, "MU000001")));
        volumes.Plug("Qv7-ML", "LOG.VXL", OnVolume(LoggerFile(18, "ML000001")));
        volumes.Plug("Pendra", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        const QList<QList<quint16>> expected = {{17}, {17, 18}, {17, 18, 16}, {17, 18, 16, 33}};
        for (const QList<quint16> &codes : expected) {
            app->Timer1Sec();
            QCOMPARE(Codes(), codes);
            QCOMPARE(app->CurrentIndex(), codes.size() - 1);
        }
    }

    void connectedFamilyIsNotReadAgain()
    {
        FakeVolumes volumes;
        volumes.Plug("Pendra", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000002")));
        app->Timer1Sec();
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(app->loggers.first().serial, QString("LC000001"));
        // The tick drops the logger gone before it looks for new ones.
        volumes.Unplug("Pendra");
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(app->loggers.first().serial, QString("LC000002"));
    }

    // One logger of a family is read at a time: a second one, or a unit with the same serial,
    // waits until the first leaves, and the status line says so once, naming the volume that
    // waits and the logger it waits for. A logger of another family waits for nothing.
    void secondLoggerOfAFamilyIsToldItWaits_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("serial");
        QTest::newRow("another logger of the family") << "Pendra" << QByteArray("LC000002");
        QTest::newRow("a unit with the same serial") << "Pendra" << QByteArray("LC000001");
        QTest::newRow("the twin line's label") << "RulLcd" << QByteArray("LC000003");
    }
    void secondLoggerOfAFamilyIsToldItWaits()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, serial);
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QSignalSpy told(app.get(), &CMainApp::ActionStatus);
        volumes.Plug(label, label == "RulLcd" ? "LOG.WYL" : "LOG.VXL",
                     OnVolume(LoggerFile(17, serial)));
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "LM000001")));
        for (int tick = 0; tick < 3; ++tick)
            app->Timer1Sec();
        QCOMPARE(Codes(), (QList<quint16>{17, 18}));
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.first().first().toString(),
                 QString("The logger on %1 waits until TakLcd LC000001 on %2 is disconnected: "
                         "one logger of a family is read at a time.")
                     .arg(QDir::toNativeSeparators(QDir::cleanPath(volumes.Root(label))),
                          QDir::toNativeSeparators(QDir::cleanPath(volumes.Root("TakLcd")))));

        volumes.Unplug("TakLcd");
        for (int tick = 0; tick < 2; ++tick)
            app->Timer1Sec();
        QCOMPARE(Codes(), (QList<quint16>{18, 17}));
        QCOMPARE(app->loggers.last().serial, QString(serial));
        QCOMPARE(told.size(), 1);

        // Waiting again is told again.
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        app->Timer1Sec();
        QCOMPARE(told.size(), 2);
        QVERIFY(told.last().first().toString().contains(
            QDir::toNativeSeparators(QDir::cleanPath(volumes.Root("TakLcd")))));
    }

    void waitingIsToldInTheUsersLanguage()
    {
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        app->Timer1Sec();
        const PseudoLanguage language;
        QSignalSpy told(app.get(), &CMainApp::ActionStatus);
        volumes.Plug("Pendra", "LOG.VXL", OnVolume(LoggerFile(17, "LC000002")));
        app->Timer1Sec();
        QCOMPARE(told.size(), 1);
        const QString text = told.first().first().toString();
        QVERIFY2(PseudoLanguage::UnmarkedWords(text).isEmpty(), qPrintable(text));
    }

    // A record is bound to the volume it was read from: a volume put in its place under the same
    // label before the next tick (removed and made again, or moved away and another moved in)
    // ends the record, whatever the serial on it, and the logger there is read on the tick after
    // as a new record; the same volume whose data file was written meanwhile keeps its record.
    void volumePutInThePlaceOfAnotherIsReadAfresh_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QByteArray>("serial"); // of the unit put in its place
        QTest::addColumn<bool>("readAfresh");
        QTest::newRow("removed and made again, another serial")
            << "made again" << QByteArray("LC000002") << true;
        QTest::newRow("removed and made again, the same serial")
            << "made again" << QByteArray("LC000001") << true;
        QTest::newRow("moved away, another moved in")
            << "moved in" << QByteArray("LC000001") << true;
        QTest::newRow("data file written on the same volume")
            << "written" << QByteArray("LC000001") << false;
    }
    void volumePutInThePlaceOfAnotherIsReadAfresh()
    {
        QFETCH(QString, how);
        QFETCH(QByteArray, serial);
        QFETCH(bool, readAfresh);
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        const RecordKey first = RecordKey::Of(app->loggers.first());
        QList<RecordKey> removed;
        connect(app.get(), &CMainApp::LoggerRemoved, this,
                [&removed](const RecordKey &key) { removed << key; });
        const QByteArray other = OnVolume(LoggerFileBuilder(17, serial, {1900, 1910}).Bytes());
        if (how == "made again") {
            volumes.Unplug("TakLcd");
            volumes.Plug("TakLcd", "LOG.VXL", other);
        } else if (how == "moved in") {
            volumes.Plug("incoming", "LOG.VXL", other);
            QVERIFY(QDir().rename(volumes.Root("TakLcd"), volumes.Path() + "/away"));
            QVERIFY(QDir().rename(volumes.Root("incoming"), volumes.Root("TakLcd")));
        } else {
            volumes.Plug("TakLcd", "LOG.VXL", other);
        }

        app->Timer1Sec();
        app->Timer1Sec();

        QCOMPARE(app->loggers.size(), 1);
        const LoggerRecord &listed = app->loggers.first();
        if (!readAfresh) {
            QVERIFY(removed.isEmpty());
            QVERIFY(first.Names(listed));
            return;
        }
        QCOMPARE(removed.size(), 1);
        QVERIFY(removed.first() == first);
        QVERIFY(listed.generation != first.generation);
        QCOMPARE(listed.serial, QString::fromLatin1(serial));
        QCOMPARE(listed.recordCount, 2u);
        QCOMPARE(app->CurrentIndex(), 0);
    }

    void openFileOfFamilyKeepsLoggerUndetected()
    {
        FakeVolumes volumes;
        QTemporaryDir folder;
        LoggerRecord opened;
        CreateModel(opened, 18, app.get());
        opened.dataValid = 1;
        opened.filePath = WriteFileIn(folder, "saved.vxl", LoggerFile(18, "ML000009"));
        app->loggers.append(opened);
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "ML000001")));
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QVERIFY(app->soundQueue.isEmpty());
    }

    // Every tick drops the records whose logger is gone before it reads a new one; the current
    // record is the one read last.
    void removalPassDropsEveryGoneRecord()
    {
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "ML000001")));
        volumes.Plug("oTub", "LOG.VXL", OnVolume(LoggerFile(33, "OT000001")));
        for (int i = 0; i < 3; ++i)
            app->Timer1Sec();
        QCOMPARE(Codes(), (QList<quint16>{17, 18, 33}));
        volumes.Unplug("TakLcd");
        volumes.Unplug("TakLcdMu");
        volumes.Plug("TakMu", "LOG.VXL", OnVolume(LoggerFile(16, "MU000001")));
        app->Timer1Sec();
        QCOMPARE(Codes(), (QList<quint16>{33, 16}));
        QCOMPARE(app->CurrentRecord()->serial, QString("MU000001"));
    }

    // A record to be removed (a refused password, another temperature unit) is dropped by the
    // next tick, which reads the logger still plugged as a new record.
    void refusedPasswordDropsRecordUntilDetectedAgain()
    {
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        app->Timer1Sec();
        const quint64 generation = app->loggers.first().generation;
        app->loggers.first().removeFlag = 1;
        QSignalSpy removed(app.get(), &CMainApp::LoggerRemoved);
        app->Timer1Sec();
        QCOMPARE(removed.size(), 1);
        QCOMPARE(app->loggers.size(), 1);
        QVERIFY(app->loggers.first().generation != generation);
        QVERIFY(!app->loggers.first().removeFlag);
    }

    // A unit swapped under its label while the loggers of the other families are plugged and read
    // one a tick is dropped at the first tick and read as a new record by the second; the window
    // lists the unit that left no longer meanwhile.
    void swapWhileOthersAreReadIsSeenAtOnce_data()
    {
        QTest::addColumn<QByteArray>("serial"); // of the unit put in its place
        QTest::newRow("a unit with the same serial") << QByteArray("ML000001");
        QTest::newRow("another unit") << QByteArray("ML000002");
    }
    void swapWhileOthersAreReadIsSeenAtOnce()
    {
        QFETCH(QByteArray, serial);
        FakeVolumes volumes;
        volumes.Plug("TakLcdMu", "LOG.VXL", OnVolume(LoggerFile(18, "ML000001")));
        app->Timer1Sec();
        const RecordKey swapped = RecordKey::Of(app->loggers.first());
        QList<RecordKey> removed;
        connect(app.get(), &CMainApp::LoggerRemoved, this,
                [&removed](const RecordKey &key) { removed << key; });

        volumes.Unplug("TakLcdMu");
        volumes.Plug("TakLcdMu", "LOG.VXL",
                     OnVolume(LoggerFileBuilder(18, serial, {1900, 1910}).Bytes()));
        volumes.Plug("Pendra", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        volumes.Plug("PendraMu", "LOG.VXL", OnVolume(LoggerFile(16, "MU000001")));
        volumes.Plug("uJar", "LOG.VXL", OnVolume(LoggerFile(33, "OT000001")));
        app->Timer1Sec();

        QCOMPARE(removed.size(), 1);
        QVERIFY(removed.first() == swapped);
        QCOMPARE(Codes(), QList<quint16>{17});
        app->Timer1Sec();
        QCOMPARE(Codes(), (QList<quint16>{17, 18}));
        const LoggerRecord &read = app->loggers.last();
        QCOMPARE(read.serial, QString::fromLatin1(serial));
        QCOMPARE(read.recordCount, 2u);
        QVERIFY(read.generation != swapped.generation);
        QCOMPARE(app->CurrentRecord(), &read);
    }

    void certificateRecordRequest_data()
    {
        QTest::addColumn<quint16>("modelCode");
        QTest::addColumn<bool>("upgradeDisabled");
        QTest::addColumn<int>("calUpdate");
        QTest::addColumn<int>("requested");
        QTest::newRow("TakLcdMu") << quint16(18) << false << 1 << 1;
        QTest::newRow("TakMu") << quint16(16) << false << 1 << 1;
        QTest::newRow("TakLcd never") << quint16(17) << false << 1 << 0;
        QTest::newRow("upgrade disabled") << quint16(18) << true << 1 << 0;
        QTest::newRow("cal update off") << quint16(18) << false << 0 << 0;
    }
    void certificateRecordRequest()
    {
        QFETCH(quint16, modelCode);
        QFETCH(bool, upgradeDisabled);
        QFETCH(int, calUpdate);
        QFETCH(int, requested);
        FakeVolumes volumes;
        const QString label = modelCode == 17 ? "TakLcd" : modelCode == 18 ? "TakLcdMu" : "TakMu";
        volumes.Plug(label, "LOG.VXL", OnVolume(LoggerFile(modelCode, "AB123456")));
        app->settings.flagAutoUpgradeDisable = upgradeDisabled;
        app->settings.modeCalUpdateEnable = calUpdate;
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(app->requests->IsOpen(CDownloader::Request::CalCertRecord,
                                       RecordKey::Of(app->loggers.first())),
                 requested != 0);
    }

    void oTubAsksForMissingCalibration()
    {
        FakeVolumes volumes;
        QByteArray file = LoggerFile(33, "OT000001");
        file[120] = 0;
        volumes.Plug("oTub", "LOG.VXL", file);
        app->Timer1Sec();
        QVERIFY(app->requests->IsOpen(CDownloader::Request::CalCoef,
                                      RecordKey::Of(app->loggers.first())));
    }

    void tellsMainWindowAndSwitchesTab_data() { AddNewLoggerTabRows(); }
    void tellsMainWindowAndSwitchesTab()
    {
        QFETCH(int, automtion);
        QFETCH(int, autoSetTab);
        QFETCH(int, templateButton);
        QFETCH(int, prodStatus);
        QFETCH(QString, page);
        const std::unique_ptr<MainWindow> window = PolledWindow();
        CMainApp *shown = PartsOf(*window).mainApp;
        shown->settings.automtion = quint16(automtion);
        shown->settings.autoSetTab = autoSetTab;
        shown->settings.prodStatus = prodStatus;
        shown->currentTemplateButton = templateButton;
        window->Form()->m_tabWidget->setCurrentWidget(ConfigPageOf(window->Form()));
        FakeVolumes volumes;
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        shown->Timer1Sec();
        QCOMPARE(shown->loggers.size(), 1);
        QCOMPARE(window->Form()->m_tabWidget->currentWidget()->objectName(), page);
        const LoggerRecord &read = shown->loggers.first();
        QVERIFY(PartsOf(*window).followUps.Waiting(read, FollowUps::Refresh));
        QVERIFY(PartsOf(*window).followUps.Waiting(read, FollowUps::AlarmTimes));
        QVERIFY(PartsOf(*window).followUps.Waiting(read, FollowUps::AutoSave));
        QVERIFY(!PartsOf(*window).followUps.Waiting(read, FollowUps::AskPassword));
    }

    // A configuration killed on a FAT volume once its image was moved aside, so that the
    // volume holds no data file: the poll makes the volume whole before it looks for the
    // logger, finds it and says so.
    void volumeLeftIncompleteByACrashIsRepairedAndTold()
    {
        std::optional<FakeVolumes> volumes;
        QString data;
        for (int stop = 1; data.isEmpty() || QFile::exists(data); ++stop) {
            volumes.reset();
            volumes.emplace();
            data = volumes->Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
            const QString report = volumes->Plug("TakLcd", "LOG.PDF", "old report");
            const DiskFaults killed(false, stop);
            HeldVolumeWrites held(data);
            held.Hold();
            LoggerVolume::WriteFile(data, OnVolume(LoggerFile(17, "LC000002")));
            LoggerVolume::WriteFile(report, "new report");
            held.Commit();
            QVERIFY(killed.Stopped());
        }
        const DiskFaults fat(false);
        const std::unique_ptr<MainWindow> window = PolledWindow();
        CMainApp *shown = PartsOf(*window).mainApp;
        shown->Timer1Sec();
        QCOMPARE(shown->loggers.size(), 1);
        QCOMPARE(shown->loggers.first().serial, QString("LC000002"));
        const QString root = volumes->Root("TakLcd");
        QCOMPARE(QDir(root).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"LOG.PDF", "LOG.VXL"}));
        QCOMPARE(window->statusBar()->currentMessage(),
                 "An interrupted write had left the files of the logger volume " + root +
                     " incomplete: they were made whole again.");
    }

    // The same configuration cut short at any point, on a FAT volume and one with hard links,
    // then the key that proves the program's journals kept, deleted or another installation's
    // (the stick read elsewhere): the logger is shown with a whole data file, old or new, and
    // when the volume holds the new one beside a kept earlier one, the status line names the
    // file that holds the earlier data.
    void volumeCutShortIsShownWhateverBecameOfTheKey_data()
    {
        QTest::addColumn<bool>("links");
        QTest::addColumn<int>("fate");
        // The key kept on a volume with hard links: see LoggerVolumeTest.
        const QList<std::pair<bool, JournalKey::Fate>> rows{{false, JournalKey::Fate::Kept},
                                                            {false, JournalKey::Fate::Deleted},
                                                            {true, JournalKey::Fate::Replaced}};
        for (const auto &[links, fate] : rows)
            QTest::addRow("%s, %s", links ? "hard links" : "FAT", JournalKey::Name(fate))
                << links << int(fate);
    }
    void volumeCutShortIsShownWhateverBecameOfTheKey()
    {
        QFETCH(bool, links);
        QFETCH(int, fate);
        const QByteArray oldImage = OnVolume(LoggerFile(17, "LC000001"));
        const QByteArray newImage = OnVolume(LoggerFile(17, "LC000002"));
        const std::unique_ptr<MainWindow> window = PolledWindow();
        CMainApp *shown = PartsOf(*window).mainApp;
        std::optional<FakeVolumes> volumes;
        bool stopped = true;
        bool told = false;
        for (int stop = 1; stopped; ++stop) {
            volumes.reset();
            volumes.emplace();
            const QString data = volumes->Plug("TakLcd", "LOG.VXL", oldImage);
            const QString report = volumes->Plug("TakLcd", "LOG.PDF", "old report");
            volumes->Plug("TakLcd", "NOTES.TXT", "the user's notes");
            stopped = ConfigureKilled(data, report, newImage, links, stop);
            QVERIFY(JournalKey::Meet(JournalKey::Fate(fate)));
            const DiskFaults restarted(links);
            window->statusBar()->clearMessage();
            shown->Timer1Sec();

            const QString root = volumes->Root("TakLcd");
            const QByteArray after = AfterStop(stop, FilesIn(root));
            QVERIFY2(shown->loggers.size() == 1, after);
            const QString serial = shown->loggers.first().serial;
            QVERIFY2(serial == "LC000001" || serial == "LC000002", after);
            const QByteArray image = ReadWholeFile(data);
            QVERIFY2(image == (serial == "LC000001" ? oldImage : newImage), after);
            QVERIFY2(
                QList<QByteArray>({"old report", "new report"}).contains(ReadWholeFile(report)),
                after);
            QCOMPARE(ReadWholeFile(root + "NOTES.TXT"), QByteArray("the user's notes"));
            if (image == newImage) {
                const QMap<QString, QByteArray> files = FilesIn(root);
                const QString earlier = files.key(oldImage);
                QVERIFY2(earlier.isEmpty() ||
                             window->statusBar()->currentMessage().contains(
                                 "The earlier content of LOG.VXL is kept in " + earlier + "."),
                         after);
                told = told || !earlier.isEmpty();
            }
            volumes->Unplug("TakLcd");
            shown->Timer1Sec();
            QVERIFY(shown->loggers.isEmpty());
        }
        QCOMPARE(told, JournalKey::Fate(fate) != JournalKey::Fate::Kept);
    }

    // A configuration cut short once the logger's data file was replaced and before its PDF was,
    // then the data file deleted by hand (a user tidying the stick): the volume is read again by
    // this installation, or by one without its key. The set goes back whole, the earlier data
    // file beside the earlier PDF, and the logger shown is the earlier one: never the earlier
    // data file beside the new PDF.
    void dataFileDeletedAfterACutGoesBackWhole_data()
    {
        QTest::addColumn<bool>("links");
        QTest::addColumn<int>("fate");
        QTest::newRow("hard links, key kept") << true << int(JournalKey::Fate::Kept);
        QTest::newRow("FAT, key kept") << false << int(JournalKey::Fate::Kept);
        QTest::newRow("hard links, key replaced") << true << int(JournalKey::Fate::Replaced);
        QTest::newRow("FAT, key deleted") << false << int(JournalKey::Fate::Deleted);
    }
    void dataFileDeletedAfterACutGoesBackWhole()
    {
        QFETCH(bool, links);
        QFETCH(int, fate);
        const QByteArray oldImage = OnVolume(LoggerFile(17, "LC000001"));
        const QByteArray newImage = OnVolume(LoggerFile(17, "LC000002"));
        QVERIFY(JournalKey::Store(JournalKey::Random()));
        std::optional<FakeVolumes> volumes;
        QString data;
        QString report;
        bool cutBetween = false;
        for (int stop = 1; !cutBetween; ++stop) {
            volumes.reset();
            volumes.emplace();
            data = volumes->Plug("TakLcd", "LOG.VXL", oldImage);
            report = volumes->Plug("TakLcd", "LOG.PDF", "old report");
            QVERIFY(ConfigureKilled(data, report, newImage, links, stop));
            cutBetween = ReadWholeFile(data) == newImage && ReadWholeFile(report) == "old report";
        }
        QVERIFY(QFile::remove(data));
        QVERIFY(JournalKey::Meet(JournalKey::Fate(fate)));
        const DiskFaults restarted(links);
        const std::unique_ptr<MainWindow> window = PolledWindow();
        CMainApp *shown = PartsOf(*window).mainApp;
        shown->Timer1Sec();

        const QByteArray after = FilesIn(volumes->Root("TakLcd")).keys().join(", ").toUtf8();
        QVERIFY2(shown->loggers.size() == 1, after);
        QCOMPARE(shown->loggers.first().serial, QString("LC000001"));
        QCOMPARE(ReadWholeFile(data), oldImage);
        QCOMPARE(ReadWholeFile(report), QByteArray("old report"));
    }

    // The same configuration cut short at any point, then the stick used elsewhere before this
    // installation reads it again: another installation configures the logger, or the logger
    // records a trip into its data file. The logger shown is the one the volume holds now, its
    // files as the others left them, and the status line says which file was left as it is.
    void volumeRewrittenElsewhereIsLeftAsItIs_data()
    {
        QTest::addColumn<bool>("links");
        QTest::addColumn<bool>("installation");
        for (const bool links : {true, false}) {
            const char *kind = links ? "hard links" : "FAT";
            QTest::addRow("another installation, %s", kind) << links << true;
            QTest::addRow("the logger's recording, %s", kind) << links << false;
        }
    }
    void volumeRewrittenElsewhereIsLeftAsItIs()
    {
        QFETCH(bool, links);
        QFETCH(bool, installation);
        const QByteArray oldImage = OnVolume(LoggerFile(17, "LC000001"));
        const QByteArray newImage = OnVolume(LoggerFile(17, "LC000002"));
        const QByteArray otherImage = OnVolume(LoggerFile(17, "LC000003"));
        QVERIFY(JournalKey::Store(JournalKey::Random()));
        const QByteArray ownKey = ReadWholeFile(JournalKey::File());
        const std::unique_ptr<MainWindow> window = PolledWindow();
        CMainApp *shown = PartsOf(*window).mainApp;
        std::optional<FakeVolumes> volumes;
        bool stopped = true;
        bool told = false;
        for (int stop = 1; stopped; ++stop) {
            volumes.reset();
            volumes.emplace();
            const QString data = volumes->Plug("TakLcd", "LOG.VXL", oldImage);
            const QString report = volumes->Plug("TakLcd", "LOG.PDF", "old report");
            stopped = ConfigureKilled(data, report, newImage, links, stop);
            const DiskFaults restarted(links);
            const QString root = volumes->Root("TakLcd");
            const bool journal =
                !QDir(root).entryList({".talverin-*.set"}, QDir::Files | QDir::Hidden).isEmpty();
            if (installation) {
                QVERIFY(JournalKey::Store(JournalKey::Random()));
                HeldVolumeWrites held(data);
                held.Hold();
                QVERIFY(LoggerVolume::WriteFile(data, otherImage));
                QVERIFY(LoggerVolume::WriteFile(report, "another report"));
                QVERIFY(held.Commit());
                QVERIFY(JournalKey::Store(ownKey));
            } else {
                QVERIFY(RewriteInPlace(data, otherImage));
            }
            window->statusBar()->clearMessage();
            shown->Timer1Sec();

            const QByteArray after = AfterStop(stop, FilesIn(root));
            QVERIFY2(shown->loggers.size() == 1, after);
            QVERIFY2(shown->loggers.first().serial == "LC000003", after);
            QVERIFY2(ReadWholeFile(data) == otherImage, after);
            const QByteArray pdf = ReadWholeFile(report);
            QVERIFY2(installation ? pdf == "another report"
                                  : pdf == "old report" || pdf == "new report",
                     after);
            const QString message = window->statusBar()->currentMessage();
            QVERIFY2(!journal || message.contains("LOG.VXL was changed since the write was cut "
                                                  "short and was left as it is"),
                     qPrintable(message + "\n" + after));
            told = told || journal;
            volumes->Unplug("TakLcd");
            shown->Timer1Sec();
            QVERIFY(shown->loggers.isEmpty());
        }
        QVERIFY(told);
    }

    // A volume labelled for a logger carrying sixteen journals of no installation, each naming
    // its data file and a PDF of 1,000,000 bytes at their recorded sizes, so that each costs its
    // hashing: a look at it (a volume of the program reads and hashes no more than 4.5 MB at a
    // time, four data files and PDFs of the largest kind) hashes four of them, and the others,
    // beyond what the volume's journals without the proof may cost in all, are left alone
    // unread. The logger on the crowded volume is read at the first tick, before a sound logger
    // of its family on another volume (one logger of a family at a time), and one of another
    // family at the second; each journal is told once.
    void crowdedJournalsHoldNoOtherLogger()
    {
        constexpr int kJournals = 16;
        constexpr qint64 kMostBytesOfALook = 4500000;
        FakeVolumes volumes;
        const QByteArray image = OnVolume(LoggerFile(17, "LC000009"));
        const QString crowded = volumes.Plug("Pendra", "LOG.VXL", image);
        const QString root = QFileInfo(crowded).path();
        {
            QFile report(root + "/LOG.PDF");
            QVERIFY(report.open(QIODevice::WriteOnly) && report.resize(1000000));
        }
        const auto sha256 = [](const QByteArray &bytes) {
            return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        };
        const QByteArray digest = sha256("another image");
        const QByteArray journal = "talverin-set\n1 .talverin-0000000a LOG.VXL " + digest + " " +
                                   digest + " 65520 65520\n1 .talverin-0000000b LOG.PDF " + digest +
                                   " " + digest + " 1000000 1000000\n";
        for (int i = 0; i < kJournals; ++i)
            volumes.Plug("Pendra", QString(".talverin-1%1.set").arg(i, 7, 10, QChar('0')), journal);
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000002")));
        volumes.Plug("PendraMu", "LOG.VXL", OnVolume(LoggerFile(16, "MU000003")));
        QSignalSpy status(app.get(), &CMainApp::ActionStatus);

        WholeFile::TakeMostSpentInALook();
        QStringList serials;
        for (int tick = 0; tick < 2; ++tick) {
            app->Timer1Sec();
            QVERIFY(WholeFile::TakeMostSpentInALook() <= kMostBytesOfALook);
        }
        for (const LoggerRecord &record : app->loggers)
            serials.append(record.serial);
        QCOMPARE(serials, QStringList({"LC000009", "MU000003"}));
        const QStringList told = JournalsTold(status, ".talverin-1", true);
        QCOMPARE(told.size(), kJournals);
        QCOMPARE(QSet<QString>(told.begin(), told.end()).size(), kJournals);
        QCOMPARE(ReadWholeFile(crowded), image);
    }

    // A logger's own volume carrying forty journals of no installation, each naming its data file
    // and a PDF of 1,000,000 bytes at their recorded sizes (a look hashes four of them), and,
    // newest of all, the journal of this installation's configuration cut short there: the
    // journals without the proof spend one tick's hashing in all, the rest are left alone unread
    // and told, the configuration is finished, and the logger is read by the second tick, as
    // configured; no tick reads more than one tick's budget.
    void ownVolumeJournalsCostOneTickInAll()
    {
        constexpr int kJournals = 40;
        constexpr qint64 kMostBytesOfATick = 4500000;
        QVERIFY(JournalKey::Store(JournalKey::Random()));
        const QByteArray key = ReadWholeFile(JournalKey::File());
        FakeVolumes volumes;
        const QByteArray earlier = OnVolume(LoggerFile(17, "LC000009"));
        const QByteArray later = OnVolume(LoggerFile(17, "LC000010"));
        const QString data = volumes.Plug("TakLcd", "LOG.VXL", earlier);
        const QString root = QFileInfo(data).path() + "/";
        const QByteArray report(1000000, '\0');
        volumes.Plug("TakLcd", "LOG.PDF", report);
        const auto sha256 = [](const QByteArray &bytes) {
            return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        };
        const QByteArray digest = sha256("another image");
        const QByteArray crafted =
            "talverin-set\n1 .talverin-0000000a LOG.VXL " + digest + " " + digest + " " +
            QByteArray::number(earlier.size()) + " " + QByteArray::number(earlier.size()) +
            "\n1 .talverin-0000000b LOG.PDF " + digest + " " + digest + " 1000000 1000000\n";
        for (int i = 0; i < kJournals; ++i) {
            const QString name = QString(".talverin-1%1.set").arg(i, 7, 10, QChar('0'));
            volumes.Plug("TakLcd", name, crafted);
            QFile journal(root + name);
            QVERIFY(journal.open(QIODevice::ReadWrite) &&
                    journal.setFileTime(QDateTime::currentDateTime().addSecs(i - 3600),
                                        QFileDevice::FileModificationTime));
        }
        volumes.Plug("TakLcd", ".talverin-0000000a", "later report");
        volumes.Plug("TakLcd", ".talverin-0000000b", later);
        volumes.Plug("TakLcd", ".talverin-0000000c.set",
                     DocumentedJournal({{"LOG.PDF", report}, {"LOG.VXL", earlier}},
                                       {{"LOG.PDF", "later report"}, {"LOG.VXL", later}}, key,
                                       JournalLayout::WithSizes));
        QSignalSpy status(app.get(), &CMainApp::ActionStatus);

        WholeFile::TakeMostSpentInALook();
        for (int tick = 0; tick < 2 && app->loggers.isEmpty(); ++tick) {
            app->Timer1Sec();
            QVERIFY(WholeFile::TakeMostSpentInALook() <= kMostBytesOfATick);
        }
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(app->loggers.first().serial, QString("LC000010"));
        QCOMPARE(ReadWholeFile(root + "LOG.PDF"), QByteArray("later report"));
        const QStringList told = JournalsTold(status, ".talverin-1", true);
        QCOMPARE(QSet<QString>(told.begin(), told.end()).size(), kJournals);
        QCOMPARE(told.size(), kJournals);
    }

    // Volumes of every family, each carrying journals of no installation that cost all one look
    // affords: a poll tick shares that budget among them all (it hashes no more than the dearest
    // set the program writes on a volume, and the text of a journal for each other volume),
    // whatever the number of volumes. The volumes take turns, and a logger plugged beside them
    // whose own configuration was cut short (a journal of this installation's) is read by the
    // second tick, its set finished. The journals left alone in one tick are told in one line.
    void crowdedVolumesShareOneTick()
    {
        constexpr int kJournals = 3;
        constexpr qint64 kMostBytesOfATick = 4500000;
        const QStringList crowded{"Pendra", "RulLcd", "TakLcdMu", "RulMu", "oTub"};
        QVERIFY(JournalKey::Store(JournalKey::Random()));
        const QByteArray key = ReadWholeFile(JournalKey::File());
        FakeVolumes volumes;
        const auto sha256 = [](const QByteArray &bytes) {
            return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
        };
        const QByteArray digest = sha256("another report");
        const QByteArray size = QByteArray::number(700000);
        for (const QString &label : crowded) {
            const QString root = QFileInfo(volumes.Plug(label, "A.PDF", "")).path();
            for (const QString name : {"A.PDF", ".talverin-0000000a", ".talverin-0000000a~",
                                       "B.PDF", ".talverin-0000000b", ".talverin-0000000b~"}) {
                QFile file(root + "/" + name);
                QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(700000));
            }
            const QByteArray journal = "talverin-set\n1 .talverin-0000000a A.PDF " + digest + " " +
                                       digest + " " + size + " " + size +
                                       "\n1 .talverin-0000000b B.PDF " + digest + " " + digest +
                                       " " + size + " " + size + "\n";
            for (int i = 0; i < kJournals; ++i)
                volumes.Plug(label, QString(".talverin-2%1.set").arg(i, 7, 10, QChar('0')),
                             journal);
        }
        const QByteArray earlier = OnVolume(LoggerFile(17, "LC000001"));
        const QByteArray later = OnVolume(LoggerFile(17, "LC000002"));
        const QString data = volumes.Plug("TakLcd", "LOG.VXL", earlier);
        const QString root = QFileInfo(data).path() + "/";
        volumes.Plug("TakLcd", "LOG.PDF", "earlier report");
        volumes.Plug("TakLcd", ".talverin-0000000a", "later report");
        volumes.Plug("TakLcd", ".talverin-0000000b", later);
        volumes.Plug("TakLcd", ".talverin-0000000c.set",
                     DocumentedJournal({{"LOG.PDF", "earlier report"}, {"LOG.VXL", earlier}},
                                       {{"LOG.PDF", "later report"}, {"LOG.VXL", later}}, key,
                                       JournalLayout::WithSizes));
        QSignalSpy status(app.get(), &CMainApp::ActionStatus);

        WholeFile::TakeMostSpentInALook();
        for (int tick = 0; tick < 2 && app->loggers.isEmpty(); ++tick) {
            app->Timer1Sec();
            QVERIFY(WholeFile::TakeMostSpentInALook() <= kMostBytesOfATick);
        }
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(app->loggers.first().serial, QString("LC000002"));
        QCOMPARE(ReadWholeFile(root + "LOG.PDF"), QByteArray("later report"));

        for (int tick = 0; tick < 4 * kJournals * crowded.size(); ++tick) {
            const int before = JournalsTold(status, ".talverin-2").size();
            app->Timer1Sec();
            QVERIFY(WholeFile::TakeMostSpentInALook() <= kMostBytesOfATick);
            QVERIFY(JournalsTold(status, ".talverin-2").size() <= before + 1);
        }
        const QStringList told = JournalsTold(status, ".talverin-2", true);
        QCOMPARE(told.size(), kJournals * crowded.size());
        QCOMPARE(QSet<QString>(told.begin(), told.end()).size(), told.size());
    }

    // Two volumes of one family, the first with a data file that cannot be read: the poll goes
    // on to the second and shows its logger, and names the one it could not read.
    void damagedDataFileHidesNoOtherVolumeOfTheFamily()
    {
        FakeVolumes volumes;
        volumes.Plug("Pendra", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")).left(1400));
        const QString sound =
            volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000002")));
        QSignalSpy status(app.get(), &CMainApp::ActionStatus);
        app->Timer1Sec();
        QCOMPARE(app->loggers.size(), 1);
        QCOMPARE(app->loggers.first().serial, QString("LC000002"));
        QCOMPARE(app->loggers.first().filePath, sound);
        QCOMPARE(status.size(), 1);
        QCOMPARE(status.first().first().toString(),
                 "The logger on " + QDir::cleanPath(volumes.Root("Pendra")) +
                     " was not read: its data file LOG.VXL cannot be read.");
    }

    void realTimerFindsLogger()
    {
        FakeVolumes volumes;
        app->timer1Sec->start();
        volumes.Plug("TakLcd", "LOG.VXL", OnVolume(LoggerFile(17, "LC000001")));
        QTRY_COMPARE_WITH_TIMEOUT(app->loggers.size(), 1, 5000);
        volumes.Unplug("TakLcd");
        QTRY_VERIFY_WITH_TIMEOUT(app->loggers.isEmpty(), 5000);
    }
};

TALVERIN_TEST(LoggerPollTest)
#include "LoggerPollTest.moc"
