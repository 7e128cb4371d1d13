/*
 * Checks that each bounded read of one path agrees with the others. For every kind of entry placed
 * in a fresh folder, the reading into a buffer, the probe without one and the boolean reading must
 * all report the same result. The buffer must hold the file's bytes only when the file was read.
 * Two more cases show that a raised stop ends a reading with nothing kept, and that reading a
 * file's end gives only its last bytes and how many came before them.
 */
#include "common/AsAnyUser.h"
#include "common/Entries.h"
#include "common/TestRegistry.h"

#include "platform/WholeFile.h"

#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <optional>
#include <sys/socket.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

namespace {

using WholeFile::Reading;

// A socket bound at path, left there once its descriptor is closed.
bool PlaceSocket(const QString &path)
{
    // The path must fit in sun_path with room for its terminating zero, hence >= rather than >. A
    // longer path is reported as not placed.
    const QByteArray native = Entries::Native(path);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(native.size()) >= sizeof address.sun_path)
        return false;
    qstrcpy(address.sun_path, native.constData());
    // Binding is what makes the socket entry on disk. Closing the descriptor afterwards leaves
    // that entry in place, so the test meets a socket that nothing listens on.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound =
        fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    if (fd >= 0)
        ::close(fd);
    return bound;
}

} // namespace

// The one bounded reader says what stands at a path: only a regular file of at most the bytes
// allowed is read, never through a link at its name, and nothing there is missing only where the
// folder it would be in is a folder.
class BoundedReaderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    void tellsWhatStandsThere_data()
    {
        // What the row places in its folder, mostly at the name "a"; the setup below shows where
        // each link points.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("path"); // read, below the folder
        QTest::addColumn<int>("found");
        QTest::newRow("file") << "file"
                              << "a" << int(Reading::Read);
        // The link is a folder on the way rather than the last name, so the file behind it is
        // still read.
        QTest::newRow("file in a folder reached by a link") << "folder link"
                                                            << "b/a" << int(Reading::Read);
        QTest::newRow("nothing") << "none"
                                 << "a" << int(Reading::Missing);
        // A path is Missing where its parents are merely absent. The last rows differ: there the
        // parent is a file, a dangling link, a loop or a FIFO, and the answer is NoFolder.
        QTest::newRow("nothing in a folder not made yet") << "none"
                                                          << "x/y/a" << int(Reading::Missing);
        QTest::newRow("link to a file") << "file link"
                                        << "b" << int(Reading::Link);
        QTest::newRow("link leading nowhere") << "dangling link"
                                              << "a" << int(Reading::Link);
        QTest::newRow("link loop") << "loop"
                                   << "a" << int(Reading::Link);
        QTest::newRow("FIFO") << "FIFO"
                              << "a" << int(Reading::Special);
        QTest::newRow("socket") << "socket"
                                << "a" << int(Reading::Special);
        QTest::newRow("device") << "device"
                                << "a" << int(Reading::Special);
        QTest::newRow("folder") << "folder"
                                << "a" << int(Reading::Folder);
        // The bound is the eight bytes of the sample, and this file holds one more.
        QTest::newRow("larger than allowed") << "large"
                                             << "a" << int(Reading::TooLarge);
        QTest::newRow("unreadable") << "unreadable"
                                    << "a" << int(Reading::Unreadable);
        QTest::newRow("through a file") << "file"
                                        << "a/b" << int(Reading::NoFolder);
        QTest::newRow("through a link leading nowhere") << "dangling link"
                                                        << "a/b" << int(Reading::NoFolder);
        QTest::newRow("through a loop") << "loop"
                                        << "a/b" << int(Reading::NoFolder);
        QTest::newRow("through a FIFO") << "FIFO"
                                        << "a/b" << int(Reading::NoFolder);
    }
    void tellsWhatStandsThere()
    {
        QFETCH(QString, entry);
        QFETCH(QString, path);
        QFETCH(int, found);
        using namespace Entries;
        // Each row gets its own subfolder of the class's folder, so no row sees another's entries.
        const QTemporaryDir scratch(folder.filePath("XXXXXX"));
        const QString a = scratch.filePath("a");
        const QByteArray bytes = "eight by";
        // Only the "none" row counts as placed without doing anything. Any other entry name must
        // set placed through its own branch, or the check below fails.
        bool placed = entry == "none";
        if (entry == "file" || entry == "file link" || entry == "folder link")
            placed = PlaceFile(a, bytes);
        // PlaceLink takes the target first, so here b is made to point at a.
        if (entry == "file link")
            placed = placed && PlaceLink(a, scratch.filePath("b"));
        if (entry == "folder link")
            placed = QDir().mkpath(scratch.filePath("c")) &&
                     PlaceFile(scratch.filePath("c/a"), bytes) &&
                     PlaceLink(scratch.filePath("c"), scratch.filePath("b"));
        // Here a points into a folder that does not exist, so nothing stands behind the link.
        if (entry == "dangling link")
            placed = PlaceLink(scratch.filePath("gone/a"), a);
        if (entry == "loop")
            placed = PlaceLink(a, a);
        if (entry == "FIFO")
            placed = PlaceFifo(a);
        if (entry == "socket")
            placed = PlaceSocket(a);
        if (entry == "device")
            placed = ::mknod(Native(a).constData(), S_IFCHR | 0600, makedev(1, 5)) == 0;
        if (entry == "folder")
            placed = PlaceDirectory(a);
        if (entry == "large")
            placed = PlaceFile(a, bytes + "!");
        if (entry == "unreadable")
            placed = PlaceFile(a, bytes, 0);
        QVERIFY(placed);

        // The buffer starts non-empty, so the comparison below proves that any result but Read
        // empties it.
        QByteArray read = "stale";
        // The user object exists only for the unreadable row and stays alive through all four
        // calls.
        std::optional<AsAnyUser> user;
        if (entry == "unreadable")
            user.emplace();
        QCOMPARE(int(WholeFile::ReadEntry(scratch.filePath(path), bytes.size(), read)), found);
        QCOMPARE(read, found == int(Reading::Read) ? bytes : QByteArray());
        QCOMPARE(int(WholeFile::Probe(scratch.filePath(path), bytes.size())), found);
        QCOMPARE(WholeFile::ReadBounded(scratch.filePath(path), bytes.size(), read),
                 found == int(Reading::Read));
    }

    // A stop raised before the reading, or between two of its pieces, ends it: nothing is read.
    void stopEndsTheReading()
    {
        const QString path = folder.filePath("stopped");
        QFile file(path);
        // An 8 MiB file made by resizing rather than writing. qint64(8) << 20 is 8388608 bytes,
        // exactly the bound passed below.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(qint64(8) << 20));
        file.close();
        const std::atomic_bool stop{true};
        QByteArray read = "stale";
        // The stop is raised before the call, so the reading ends at once and the stale buffer is
        // emptied.
        QCOMPARE(WholeFile::ReadEntry(path, qint64(8) << 20, read, &stop), Reading::Stopped);
        QCOMPARE(read, QByteArray());
        const std::atomic_bool going{false};
        // With the flag cleared, the same file is read whole, which shows that the stop alone
        // caused the result above.
        QCOMPARE(WholeFile::ReadEntry(path, qint64(8) << 20, read, &going), Reading::Read);
        QCOMPARE(read.size(), 8 << 20);
    }

    // Of a file that only grows, its end is enough: a larger one gives its last bytes.
    void endOfALongerFile()
    {
        const QString path = folder.filePath("trail");
        QVERIFY(Entries::PlaceFile(path, "0123456789"));
        QByteArray read;
        qint64 skipped = -1;
        // Of ten bytes with room for four, the last four are read and the six before them are
        // counted as skipped.
        QCOMPARE(WholeFile::ReadEnd(path, 4, read, &skipped), Reading::Read);
        QCOMPARE(read, QByteArray("6789"));
        QCOMPARE(skipped, qint64(6));
        QCOMPARE(WholeFile::ReadEnd(path, 40, read, &skipped), Reading::Read);
        QCOMPARE(read, QByteArray("0123456789"));
        QCOMPARE(skipped, qint64(0));
        QVERIFY(Entries::PlaceLink(path, folder.filePath("trail link")));
        // A link at the name is refused, as ReadEntry refuses one, and nothing is counted as
        // skipped.
        QCOMPARE(WholeFile::ReadEnd(folder.filePath("trail link"), 4, read, &skipped),
                 Reading::Link);
        QCOMPARE(skipped, qint64(0));
    }
};

TALVERIN_TEST(BoundedReaderTest)
#include "BoundedReaderTest.moc"
