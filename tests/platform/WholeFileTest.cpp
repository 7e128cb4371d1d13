#include "common/FileSizeLimit.h"
#include "common/TestRegistry.h"

#include "platform/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

mode_t ModeOf(const QString &path)
{
    struct stat status = {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 0777 : 0;
}

bool Place(const QString &path, const QByteArray &bytes, mode_t mode)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() &&
           ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

} // namespace

// The one writer of whole files: a file replaced only once all of it is on the disk, the mode
// a file keeps or gets, and sets of files that replace their earlier ones together.
class WholeFileTest : public QObject
{
    Q_OBJECT

private slots:
    void modeOfTheWrittenFile_data()
    {
        QTest::addColumn<bool>("existing");
        QTest::addColumn<bool>("ownerOnly");
        QTest::addColumn<int>("mode");
        QTest::newRow("replaced, kept") << true << false << 0640;
        QTest::newRow("replaced, owner only") << true << true << 0600;
        QTest::newRow("new, owner only") << false << true << 0600;
    }
    void modeOfTheWrittenFile()
    {
        QFETCH(bool, existing);
        QFETCH(bool, ownerOnly);
        QFETCH(int, mode);
        QTemporaryDir folder;
        const QString path = folder.filePath("file");
        if (existing)
            QVERIFY(Place(path, "earlier", 0640));
        QVERIFY(WholeFile::Write(
            path, "later", ownerOnly ? WholeFile::Access::OwnerOnly : WholeFile::Access::Kept));
        QCOMPARE(ReadAll(path), QByteArray("later"));
        QCOMPARE(int(ModeOf(path)), mode);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("file"));
    }

    // The last bytes of a short write wait in a buffer until the file is flushed.
    void fullDiskKeepsTheEarlierFile()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath("file");
        QVERIFY(Place(path, QByteArray(916, 'e'), 0600));
        {
            const FileSizeLimit full(458);
            QVERIFY(full.active);
            QVERIFY(!WholeFile::Write(path, QByteArray(916, 'l'), WholeFile::Access::OwnerOnly));
        }
        QCOMPARE(ReadAll(path), QByteArray(916, 'e'));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList("file"));
    }

    void setIsWrittenTogetherOrNotAtAll()
    {
        QTemporaryDir folder;
        const QString first = folder.filePath("first");
        const QString second = folder.filePath("second");
        QVERIFY(Place(first, "earlier first", 0600));
        QVERIFY(Place(second, "earlier second", 0600));
        {
            const FileSizeLimit full(64);
            QVERIFY(full.active);
            QVERIFY(!WholeFile::WriteAll({{first, "later first"}, {second, QByteArray(65, 's')}}));
        }
        QCOMPARE(ReadAll(first), QByteArray("earlier first"));
        QCOMPARE(ReadAll(second), QByteArray("earlier second"));
        QVERIFY(!WholeFile::WriteAll(
            {{first, "later first"}, {folder.filePath("missing/second"), "later second"}}));
        QCOMPARE(ReadAll(first), QByteArray("earlier first"));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({"first", "second"}));

        QVERIFY(WholeFile::WriteAll({{first, "later first"}, {second, "later second"}}));
        QCOMPARE(ReadAll(first), QByteArray("later first"));
        QCOMPARE(ReadAll(second), QByteArray("later second"));
    }

    void linksAndReadOnlyFilesAreNotReplaced()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath("target");
        const QString link = folder.filePath("link");
        const QString locked = folder.filePath("locked");
        QVERIFY(Place(target, "target", 0600));
        QVERIFY(QFile::link(target, link));
        QVERIFY(Place(locked, "locked", 0400));
        QVERIFY(!WholeFile::Write(link, "through the link"));
        QVERIFY(!WholeFile::Write(locked, "over a read-only file"));
        QCOMPARE(ReadAll(target), QByteArray("target"));
        QCOMPARE(ReadAll(locked), QByteArray("locked"));
        QVERIFY(QFileInfo(link).isSymLink());
    }
};

TALVERIN_TEST(WholeFileTest)

#include "WholeFileTest.moc"
