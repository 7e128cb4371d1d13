/*
 * Tests FolderEntries::List and FolderEntries::TypeOf. List calls back with each entry's name as
 * raw bytes and its type, and the callback's result says whether to go on; TypeOf gives the type
 * of a path itself. MixedFolder builds a temporary folder holding a subfolder, a file, a link, a
 * dangling link, a FIFO and 500 long-named files. The tests check that each entry is listed once
 * with the type of the entry, not of its target. They also check that a stop is obeyed inside and
 * past the first batches, and that anything but a folder lists nothing and fails.
 */
#include "common/Entries.h"
#include "common/TestRegistry.h"

#include "platform/FolderEntries.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

using Type = FolderEntries::Type;

// Returns true only when mkfifo returns 0; the path is passed in the file system's local encoding.
bool MakeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A folder holding one entry of each kind and enough files to fill several batches of names.
class MixedFolder
{
public:
    static constexpr int kFiles = 500;

    MixedFolder()
    {
        // The && chain makes each step run only while all earlier ones worked, and the loop stops
        // at the first failed file, so made tells whether the whole folder exists.
        made = QDir(folder.path()).mkdir("SYSTEM") && Entries::PlaceFile(Path("LOG.VXL"), "x") &&
               QFile::link(Path("LOG.VXL"), Path("LINK.VXL")) &&
               QFile::link(Path("MISSING"), Path("DANGLING")) && MakeFifo(Path("PIPE"));
        for (int i = 0; made && i < kFiles; ++i)
            made = Entries::PlaceFile(Path(QString("FILE%1 with a longer name.TXT").arg(i)), "x");
    }
    QString Path(const QString &name) const { return folder.filePath(name); }
    QString Root() const { return folder.path(); }
    bool made = false;

private:
    QTemporaryDir folder;
};

} // namespace

class FolderEntriesTest : public QObject
{
    Q_OBJECT

private slots:
    void listsEveryEntryOnceWithItsType()
    {
        MixedFolder folder;
        QVERIFY(folder.made);
        QMap<QString, QList<Type>> listed;
        QVERIFY(FolderEntries::List(folder.Root(), [&](const QByteArray &name, Type type) {
            listed[QFile::decodeName(name)].append(type);
            return true;
        }));
        // 500 files plus SYSTEM, LOG.VXL, LINK.VXL, DANGLING and PIPE gives 505 names, so the "."
        // and ".." entries must not be listed.
        QCOMPARE(listed.size(), MixedFolder::kFiles + 5);
        QCOMPARE(listed.value("SYSTEM"), QList<Type>{Type::Folder});
        QCOMPARE(listed.value("LOG.VXL"), QList<Type>{Type::File});
        QCOMPARE(listed.value("LINK.VXL"), QList<Type>{Type::Link});
        // The dangling link is typed Link like the working one, so the type comes from the entry,
        // not from what it points at.
        QCOMPARE(listed.value("DANGLING"), QList<Type>{Type::Link});
        QCOMPARE(listed.value("PIPE"), QList<Type>{Type::Other});
        for (int i = 0; i < MixedFolder::kFiles; ++i)
            QCOMPARE(listed.value(QString("FILE%1 with a longer name.TXT").arg(i)),
                     QList<Type>{Type::File});
    }

    void stopsWhenAsked_data()
    {
        QTest::addColumn<int>("wanted");
        QTest::newRow("first entry") << 1;
        QTest::newRow("inside the first batch") << 7;
        QTest::newRow("past the first batches") << 300;
    }
    void stopsWhenAsked()
    {
        QFETCH(int, wanted);
        MixedFolder folder;
        QVERIFY(folder.made);
        int visits = 0;
        // With wanted 7, visits 1 to 6 return true and the seventh returns false, so List must
        // stop right there and still report success.
        QVERIFY(FolderEntries::List(folder.Root(),
                                    [&](const QByteArray &, Type) { return ++visits < wanted; }));
        QCOMPARE(visits, wanted);
    }

    void listsNothingOfWhatIsNoFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "MISSING";
        QTest::newRow("file") << "LOG.VXL";
        QTest::newRow("FIFO") << "PIPE";
        QTest::newRow("dangling link") << "DANGLING";
    }
    void listsNothingOfWhatIsNoFolder()
    {
        QFETCH(QString, name);
        MixedFolder folder;
        QVERIFY(folder.made);
        int visits = 0;
        // A missing path, a file, a FIFO or a dangling link makes List return false without a
        // single callback.
        QVERIFY(!FolderEntries::List(folder.Path(name), [&](const QByteArray &, Type) {
            ++visits;
            return true;
        }));
        QCOMPARE(visits, 0);
    }

    void typeOfTheEntryItself_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::newRow("file") << "LOG.VXL" << int(Type::File);
        QTest::newRow("folder") << "SYSTEM" << int(Type::Folder);
        QTest::newRow("link to a file") << "LINK.VXL" << int(Type::Link);
        QTest::newRow("dangling link") << "DANGLING" << int(Type::Link);
        QTest::newRow("FIFO") << "PIPE" << int(Type::Other);
        QTest::newRow("missing") << "MISSING" << int(Type::Unknown);
    }
    void typeOfTheEntryItself()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        MixedFolder folder;
        QVERIFY(folder.made);
        // Links of both kinds come back as Link, and a missing path as Unknown.
        QCOMPARE(int(FolderEntries::TypeOf(folder.Path(name))), type);
    }
};

TALVERIN_TEST(FolderEntriesTest)
#include "FolderEntriesTest.moc"
