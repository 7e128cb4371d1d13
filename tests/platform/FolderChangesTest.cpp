#include "common/TestRegistry.h"

#include "platform/FolderChanges.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <sys/stat.h>

namespace {

bool MakeFile(const QString &path, const QByteArray &bytes = "x")
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

using Change = std::function<bool(const QString &folder, const QString &outside)>;

} // namespace

Q_DECLARE_METATYPE(Change)

class FolderChangesTest : public QObject
{
    Q_OBJECT

private slots:
    void firstLookCountsAsChanged()
    {
        QTemporaryDir folder;
        FolderChanges changes;
        QVERIFY(changes.Changed(folder.path()));
        QVERIFY(!changes.Changed(folder.path()));
        QVERIFY(!changes.Changed(folder.path()));
    }

    void everyChangeOfTheEntriesIsNoticed_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("noticed");
        QTest::newRow("nothing") << Change([](const QString &, const QString &) { return true; })
                                 << false;
        QTest::newRow("bytes of an entry rewritten")
            << Change([](const QString &folder, const QString &) {
                   return MakeFile(folder + "/OLD.TXT", "other bytes");
               })
            << false;
        QTest::newRow("file made") << Change([](const QString &folder, const QString &) {
            return MakeFile(folder + "/LOG.VXL");
        }) << true;
        QTest::newRow("file removed") << Change([](const QString &folder, const QString &) {
            return QFile::remove(folder + "/OLD.TXT");
        }) << true;
        QTest::newRow("file renamed inside") << Change([](const QString &folder, const QString &) {
            return QFile::rename(folder + "/OLD.TXT", folder + "/LOG.VXL");
        }) << true;
        QTest::newRow("file moved in") << Change([](const QString &folder, const QString &outside) {
            return MakeFile(outside + "/LOG.VXL") &&
                   QFile::rename(outside + "/LOG.VXL", folder + "/LOG.VXL");
        }) << true;
        QTest::newRow("file moved out")
            << Change([](const QString &folder, const QString &outside) {
                   return QFile::rename(folder + "/OLD.TXT", outside + "/OLD.TXT");
               })
            << true;
        QTest::newRow("folder made") << Change([](const QString &folder, const QString &) {
            return QDir(folder).mkdir("SYSTEM");
        }) << true;
        QTest::newRow("FIFO made") << Change([](const QString &folder, const QString &) {
            return ::mkfifo(QFile::encodeName(folder + "/PIPE").constData(), 0600) == 0;
        }) << true;
        QTest::newRow("link made") << Change([](const QString &folder, const QString &) {
            return QFile::link(folder + "/OLD.TXT", folder + "/LOG.VXL");
        }) << true;
        QTest::newRow("folder put in its place")
            << Change([](const QString &folder, const QString &outside) {
                   return QDir(folder).removeRecursively() && QDir().mkpath(folder) &&
                          MakeFile(outside + "/unrelated");
               })
            << true;
        QTest::newRow("folder moved away, another moved in") << Change([](const QString &folder,
                                                                          const QString &outside) {
            return QDir().rename(folder, outside + "/away") && QDir().mkpath(outside + "/other") &&
                   QDir().rename(outside + "/other", folder);
        }) << true;
    }
    void everyChangeOfTheEntriesIsNoticed()
    {
        QFETCH(Change, change);
        QFETCH(bool, noticed);
        QTemporaryDir base;
        const QString folder = base.filePath("volume");
        const QString outside = base.filePath("outside");
        QVERIFY(QDir().mkpath(folder) && QDir().mkpath(outside));
        QVERIFY(MakeFile(folder + "/OLD.TXT"));
        FolderChanges changes;
        QVERIFY(changes.Changed(folder));
        QVERIFY(changes.Changed(outside));
        QVERIFY(change(folder, outside));
        QCOMPARE(changes.Changed(folder), noticed);
        QVERIFY(!changes.Changed(folder));
    }

    void aFolderThatCannotBeWatchedIsAlwaysChanged()
    {
        QTemporaryDir base;
        FolderChanges changes;
        const QString missing = base.filePath("missing");
        QVERIFY(changes.Changed(missing));
        QVERIFY(changes.Changed(missing));
        QVERIFY(MakeFile(base.filePath("file")));
        QVERIFY(changes.Changed(base.filePath("file")));
        QVERIFY(changes.Changed(base.filePath("file")));
    }
};

TALVERIN_TEST(FolderChangesTest)
#include "FolderChangesTest.moc"
