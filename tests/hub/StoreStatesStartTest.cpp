#include "common/Entries.h"
#include "common/FakeVolumes.h"
#include "common/ProgramStart.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "platform/InstanceLock.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Entries;

namespace {

QString StorePath()
{
    return SettingsStore::FileName();
}

QString AsidePath()
{
    return StorePath() + ".damaged";
}

// The store's values of group "Settings", read from its file as it stands.
QVariant StoredValue(const QString &key)
{
    QSettings store(StorePath(), QSettings::IniFormat);
    return store.value("Settings/" + key);
}

// A store of the program's own with the user's output folder, offline.
QByteArray OwnStore(const QString &homePath, const QByteArray &more = QByteArray())
{
    return "[Settings]\nappVersion=1.20.10\nHomePath=" + homePath.toUtf8() +
           "\nserverUrl=http://127.0.0.1:9\nflagAutoUpgradeDisable=true\n" + more;
}

} // namespace

// The program started over its settings store in every state a disk can leave it in: each
// start ends with its window running, never waiting for ever, crashing or running out of memory,
// and says what it did with a store it could not read; the values it could read are kept.
class StoreStatesStartTest : public QObject
{
    Q_OBJECT

    QTemporaryDir elsewhere;
    QTemporaryDir output;

private slots:
    void init()
    {
        QVERIFY(QDir().mkpath(QFileInfo(StorePath()).path()));
        QVERIFY(RemoveAt(StorePath()));
        QVERIFY(RemoveAt(AsidePath()));
    }
    // A store left for the tests that follow.
    void cleanup()
    {
        QVERIFY(RemoveAt(StorePath()));
        QVERIFY(RemoveAt(AsidePath()));
        QFile::remove(InstanceLock::Path());
        TestSupport::ClearSettingsStore();
    }

    // Each state in turn at the store's name, a start after each: what stood at the set-aside
    // name before never keeps the next one from going there.
    void storeThatIsNoStoreIsSetAside_data()
    {
        QTest::addColumn<QStringList>("states");
        QTest::newRow("a directory, then a FIFO") << QStringList{"directory", "FIFO"};
        QTest::newRow("a directory, then an oversized store with a serialised list")
            << QStringList{"directory", "oversized"};
        QTest::newRow("a link to a store elsewhere") << QStringList{"link"};
        QTest::newRow("a dangling link") << QStringList{"dangling link"};
    }
    void storeThatIsNoStoreIsSetAside()
    {
        QFETCH(QStringList, states);
        const QString target = elsewhere.filePath("linked store");
        const QByteArray linked = OwnStore(output.path());
        const QString missing = elsewhere.filePath("missing store");
        QByteArray oversized =
            OwnStore(output.path(), "list=@Variant(" + TestSupport::kDamagedVariant + "\n");
        oversized += ';' + QByteArray((1 << 20) - oversized.size() - 1, 'x') + '\n';
        QCOMPARE(oversized.size(), (1 << 20) + 1);
        for (const QString &state : states) {
            QVERIFY(PlaceFile(target, linked, 0644));
            QVERIFY(RemoveAt(StorePath()));
            if (state == "directory")
                QVERIFY(PlaceDirectory(StorePath()));
            else if (state == "FIFO")
                QVERIFY(PlaceFifo(StorePath()));
            else if (state == "oversized")
                QVERIFY(PlaceFile(StorePath(), oversized));
            else if (state == "link")
                QVERIFY(PlaceLink(target, StorePath()));
            else
                QVERIFY(PlaceLink(missing, StorePath()));
            const QString kind = KindAt(StorePath());

            const QString errors = StartUntilTheWindowRuns();
            QVERIFY2(!errors.isEmpty(), qPrintable(state));
            QVERIFY2(errors.contains("The settings store could not be read and the default "
                                     "preferences apply; its damaged file is " +
                                     AsidePath() + "."),
                     qPrintable(errors));
            QVERIFY2(!errors.contains("bad_alloc"), qPrintable(errors));
            QCOMPARE(KindAt(AsidePath()), kind);
            if (state == "oversized")
                QCOMPARE(ReadWholeFile(AsidePath()), oversized);
            if (kind == "link")
                QCOMPARE(LinkTarget(AsidePath()), state == "link" ? target : missing);
            QCOMPARE(KindAt(StorePath()), QString("file"));
            QCOMPARE(ModeAt(StorePath()), mode_t(0600));
            QCOMPARE(StoredValue("appVersion").toString(), QString("1.20.10"));
            QCOMPARE(ReadWholeFile(target), linked);
            QCOMPARE(ModeAt(target), mode_t(0644));
            QCOMPARE(KindAt(missing), QString("none"));
        }
    }

    // A serialised value damaged in another group goes alone: the user's output folder of
    // group "Settings", under the same name, stays.
    void valueDamagedInAnotherGroupGoesAlone()
    {
        const QByteArray damaged = "HomePath=@Variant(" + TestSupport::kDamagedVariant;
        const QByteArray other = "[Other]\n" + damaged + "\nkept=1\n";
        QVERIFY(PlaceFile(StorePath(), OwnStore(output.path(), "language=4\n") + other));

        const QString errors = StartUntilTheWindowRuns();
        QVERIFY2(errors.contains("Other/HomePath"), qPrintable(errors));
        QCOMPARE(StoredValue("HomePath").toString(), output.path());
        QCOMPARE(StoredValue("language").toInt(), 4);
        const QByteArray text = ReadWholeFile(StorePath());
        QVERIFY2(!text.contains(damaged), text.constData());
        QVERIFY2(text.contains("[Other]\n"), text.constData());
        QVERIFY2(text.contains("kept=1\n"), text.constData());
    }

    // Every number and flag given a word: each is named, takes its default and is saved so;
    // the damaged language starts the program in English.
    void everyNumberGivenAWordTakesItsDefault()
    {
        QByteArray words;
        for (const QString &key : TestSupport::kNumberKeys) {
            if (key != "flagAutoUpgradeDisable")
                words += key.toUtf8() + "=many\n";
        }
        QVERIFY(PlaceFile(StorePath(), OwnStore(output.path(), words)));

        const QString errors = StartUntilTheWindowRuns();
        QVERIFY2(errors.contains("Unreadable values were dropped from the settings store: "),
                 qPrintable(errors));
        for (const QString &key : TestSupport::kNumberKeys) {
            if (key == "flagAutoUpgradeDisable")
                continue;
            QVERIFY2(errors.contains(key), qPrintable(key));
            QVERIFY2(StoredValue(key).toString() != "many", qPrintable(key));
        }
        QCOMPARE(StoredValue("HomePath").toString(), output.path());
        QCOMPARE(StoredValue("language").toInt(), 3);
        QCOMPARE(StoredValue("modeCelsius").toString(), QString("true"));
        QCOMPARE(StoredValue("showLegends").toString(), QString("true"));
        QCOMPARE(StoredValue("csvSepIndex").toInt(), 1);
        QCOMPARE(StoredValue("dataStatus").toInt(), 143);
        QCOMPARE(StoredValue("mktActivationEvergy").toDouble(), 83.1447);
        QCOMPARE(StoredValue("startButtonDelay").toInt(), 12);
        QCOMPARE(StoredValue("modeTemplateEnable").toInt(), 0);
        QCOMPARE(StoredValue("modeUAEnable").toInt(), 0);
    }
};

TALVERIN_TEST(StoreStatesStartTest)
#include "StoreStatesStartTest.moc"
