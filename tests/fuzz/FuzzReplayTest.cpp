/*
 * Each registered target becomes one data row; the stored inputs live under TALVERIN_FUZZ_FOLDER
 * in a "corpus" and a "reproducers" folder, each holding one subfolder per target name, and a
 * check that every subfolder has its target keeps stored inputs from going unreplayed.
 */
#include "common/TestRegistry.h"
#include "fuzz/FuzzTarget.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

// Replays every fuzz target's seeds, stored corpus and reproducers through the
// target's entry point: a regression fails here under the sanitizers.
class FuzzReplayTest : public QObject
{
    Q_OBJECT

private:
    // Lists only the files directly in kind/target, not in its subfolders; a missing folder gives
    // an empty list.
    static QStringList StoredInputs(const QString &kind, const QString &target)
    {
        QStringList paths;
        QDirIterator files(QString(TALVERIN_FUZZ_FOLDER) + "/" + kind + "/" + target, QDir::Files);
        while (files.hasNext())
            paths.append(files.next());
        return paths;
    }

    static QStringList Folders(const QString &kind)
    {
        return QDir(QString(TALVERIN_FUZZ_FOLDER) + "/" + kind)
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    }

private slots:
    // A stale or misspelt folder fails with its kind/folder path in the message.
    void everyStoredFolderHasItsTarget()
    {
        QStringList names;
        for (const FuzzTarget &target : FuzzTargets())
            names.append(target.name);
        for (const QString kind : {"corpus", "reproducers"}) {
            for (const QString &folder : Folders(kind))
                QVERIFY2(names.contains(folder), qPrintable(kind + "/" + folder));
        }
    }

    void replay_data()
    {
        QTest::addColumn<int>("index");
        // Rows carry an index that replay looks up again, so FuzzTargets() must list targets in
        // the same order each call.
        for (int i = 0; i < FuzzTargets().size(); ++i)
            QTest::newRow(FuzzTargets().at(i).name) << i;
    }

    void replay()
    {
        QFETCH(int, index);
        const FuzzTarget &target = FuzzTargets().at(index);
        const QList<QByteArray> seeds = target.seeds();
        QVERIFY(!seeds.isEmpty());
        for (const QByteArray &seed : seeds)
            RunFuzzTarget(target, seed);
        const QStringList stored =
            StoredInputs("corpus", target.name) + StoredInputs("reproducers", target.name);
        // Corpus and reproducers together need at least one file; either one alone may be empty.
        QVERIFY2(!stored.isEmpty(), "no stored corpus");
        for (const QString &path : stored) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            RunFuzzTarget(target, file.readAll());
        }
    }
};

TALVERIN_TEST(FuzzReplayTest)

#include "FuzzReplayTest.moc"
