#include "common/AsAnyUser.h"
#include "common/DialogAnswerer.h"
#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/FileSizeLimit.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/WindowParts.h"

#include "dialogs/CSettings.h"
#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"
#include "platform/JournalProof.h"
#include "platform/SettingsStore.h"
#include "ui_MainWindow.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <optional>

namespace {

// A disk that takes no file of a store's size: the smallest store is some hundred bytes.
constexpr rlim_t kFullDiskBytes = 100;

// The store of a lab that reaches no server, with more lines.
QByteArray OfflineStore(const QString &homePath, const QByteArray &more = QByteArray())
{
    return "[Settings]\nappVersion=1.20.10\nHomePath=" + homePath.toUtf8() +
           "\nserverUrl=http://127.0.0.1:9\nflagAutoUpgradeDisable=true\nmodeUAEnable=0\n" + more;
}

} // namespace

// A settings store that cannot be written (a full disk) keeps its earlier content, and what was
// not kept is told when it happens, naming each preference as the preferences dialog does: a
// change made in the preferences, and the default that replaces a damaged value at the start,
// which is told again at every start until the store can be written.
class SettingsNotKeptTest : public QObject
{
    Q_OBJECT

    QTemporaryDir home;

private slots:
    void init()
    {
        QVERIFY(QDir().mkpath(QFileInfo(SettingsStore::FileName()).path()));
        QVERIFY(Entries::PlaceFile(SettingsStore::FileName(), OfflineStore(home.path())));
    }
    void cleanupTestCase()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void preferenceChangedOnAFullDiskIsNamed()
    {
        auto window = std::make_unique<MainWindow>();
        PartsOf(*window).mainApp->timer1Sec->stop();
        const QByteArray before = ReadWholeFile(SettingsStore::FileName());
        std::optional<FileSizeLimit> full;
        DialogAnswerer answerer;
        answerer.Next<CSettings>([&full](CSettings *dialog) {
            dialog->findChild<QCheckBox *>("m_checkBoxAutoUpgradeDisable")->click();
            full.emplace(kFullDiskBytes);
            dialog->accept();
        });
        answerer.PressAlways(QMessageBox::Ok);
        window->Form()->m_actionPreferences->trigger();
        QVERIFY(full && full->active);
        full.reset();
        QCOMPARE(answerer.Pending(), 0);
        QTRY_COMPARE(answerer.texts.size(), 1);
        const QString told = answerer.texts.first();
        QVERIFY2(told.contains(SettingsStore::FileName()), qPrintable(told));
        QVERIFY2(told.contains("\nGeneral > Auto. Upgrade Disable"), qPrintable(told));
        QVERIFY2(!told.contains("Home Path"), qPrintable(told));
        QCOMPARE(ReadWholeFile(SettingsStore::FileName()), before);
    }

    // Other programs' keys fill the store to within a few KB of what is read of it: a save that
    // would write it past that keeps the earlier store and says why, so that the next start
    // reads the store as it was, nothing set aside.
    void storeIsNeverWrittenPastWhatIsReadOfIt()
    {
        const QByteArray own = OfflineStore(home.path());
        const QByteArray filler(int(SettingsStore::kMaxBytes) - own.size() - 1024, 'x');
        QVERIFY(Entries::PlaceFile(SettingsStore::FileName(),
                                   own + "[Other]\nfiller=" + filler + "\n"));
        const QByteArray before = ReadWholeFile(SettingsStore::FileName());
        {
            DialogAnswerer answerer;
            answerer.PressAlways(QMessageBox::Ok);
            auto window = std::make_unique<MainWindow>();
            PartsOf(*window).mainApp->timer1Sec->stop();
            answerer.Next<CSettings>([](CSettings *dialog) {
                dialog->findChild<QCheckBox *>("m_checkBoxAutoUpgradeDisable")->click();
                dialog->accept();
            });
            window->Form()->m_actionPreferences->trigger();
            QCOMPARE(answerer.Pending(), 0);
            QTRY_VERIFY(!answerer.texts.isEmpty());
            const QString told = answerer.texts.last();
            QVERIFY2(told.startsWith("The settings store " + SettingsStore::FileName() +
                                     " would hold more than the 1 MB that is read of it"),
                     qPrintable(told));
            QCOMPARE(ReadWholeFile(SettingsStore::FileName()), before);
        }
        StartedUserStore users;
        CMainApp app(nullptr, &users);
        app.timer1Sec->stop();
        QSignalSpy warning(&app, &CMainApp::Warning);
        QCoreApplication::processEvents();
        QCOMPARE(warning.count(), 0);
        QCOMPARE(Entries::KindAt(SettingsStore::FileName() + ".damaged"), QString("none"));
        QCOMPARE(ReadWholeFile(SettingsStore::FileName()), before);
        QCOMPARE(app.settings.HomePath, home.path());
    }

    // A damaged store that cannot be moved aside (its folder may not be written) is told once
    // at the start, with what it costs: the start's own save of the default preferences tells
    // no full disk besides.
    void storeNeitherReadNorMovedAsideIsToldOnce()
    {
        const QString folder = QFileInfo(SettingsStore::FileName()).path();
        QCOMPARE(JournalProof::KeepKey().state, JournalProof::Keeping::Kept);
        QVERIFY(Entries::RemoveAt(SettingsStore::FileName()) &&
                Entries::PlaceFifo(SettingsStore::FileName()));
        const auto mended = qScopeGuard([&folder] {
            ::chmod(Entries::Native(folder).constData(), 0700);
            Entries::RemoveAt(SettingsStore::FileName());
        });
        QCOMPARE(::chmod(Entries::Native(folder).constData(), 0500), 0);
        DialogAnswerer answerer;
        answerer.PressAlways(QMessageBox::Ok);
        {
            const AsAnyUser user;
            auto window = std::make_unique<MainWindow>();
            PartsOf(*window).mainApp->timer1Sec->stop();
            QTRY_VERIFY(!answerer.texts.filter(SettingsStore::FileName()).isEmpty());
            // Whatever else the start tells has come by now: it is told as the store is.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(answerer.texts.filter(SettingsStore::FileName()),
                 QStringList("The settings store " + SettingsStore::FileName() +
                             " could not be read nor moved aside: the default preferences apply, "
                             "and changes to them are not kept while it stays there."));
        QCOMPARE(Entries::KindAt(SettingsStore::FileName()), QString("FIFO"));
    }

    void damagedValueOnAFullDiskIsToldEveryStartUntilKept()
    {
        QVERIFY(Entries::PlaceFile(SettingsStore::FileName(),
                                   OfflineStore(home.path(), "textSize=many\n")));
        for (const bool diskFull : {true, true, false}) {
            StartedUserStore users;
            std::optional<FileSizeLimit> full;
            if (diskFull)
                full.emplace(kFullDiskBytes);
            CMainApp app(nullptr, &users);
            app.timer1Sec->stop();
            full.reset();
            QSignalSpy damaged(&app, &CMainApp::PreferencesDamaged);
            QSignalSpy notKept(&app, &CMainApp::PreferencesNotKept);
            QTRY_COMPARE(damaged.count(), 1);
            QCOMPARE(damaged.first().first().toStringList(), QStringList{"textSize"});
            QCOMPARE(notKept.count(), diskFull ? 1 : 0);
            if (diskFull)
                QCOMPARE(notKept.first().first().toStringList(), QStringList{"textSize"});
            QCOMPARE(ReadWholeFile(SettingsStore::FileName()).contains("textSize=many"), diskFull);
        }
        StartedUserStore users;
        CMainApp app(nullptr, &users);
        app.timer1Sec->stop();
        QSignalSpy damaged(&app, &CMainApp::PreferencesDamaged);
        QCoreApplication::processEvents();
        QCOMPARE(damaged.count(), 0);
    }
};

TALVERIN_TEST(SettingsNotKeptTest)
#include "SettingsNotKeptTest.moc"
