// Fuzz target: the journal of a set of files that a crash cut short on a logger volume
// (".talverin-XXXXXXXX.set", or ".undo" for a set being undone), read and followed when the
// volume is found, among entries of every type and size that others put on the volume. Each
// journal is tried as it came, as others could put it there, and with this installation's proof
// appended, as the program itself writes it.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "platform/JournalProof.h"
#include "platform/WholeFileSets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The names an entry may take: the set's own files, the volume's files and one of the user's.
const char *const kNames[] = {".talverin-0000000a",
                              ".talverin-0000000b",
                              ".talverin-0000000a~",
                              ".talverin-0000000b~",
                              "LOG.VXL",
                              "LOG.PDF",
                              "notes.txt"};
constexpr int kNameCount = int(sizeof kNames / sizeof kNames[0]);

enum Kind
{
    Absent,
    Small,
    Large, // sparse, beyond what a journal or a set's file may be
    Fifo,
    LinkOut,
    Directory,
    KindCount,
};

// What an entry is, and for a regular file its bytes (their size when large).
QByteArray Describe(const QString &path)
{
    struct stat status = {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return "absent";
    QByteArray description = QByteArray::number(status.st_mode & S_IFMT) + ":";
    if (S_ISLNK(status.st_mode))
        return description + QFile::encodeName(QFileInfo(path).symLinkTarget());
    if (!S_ISREG(status.st_mode))
        return description;
    if (status.st_size > 4096)
        return description + QByteArray::number(qint64(status.st_size));
    QFile file(path);
    return description + (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)
                              ? file.read(qint64(status.st_size))
                              : QByteArray("?"));
}

QByteArray Content(const char *name)
{
    return QByteArray(name) + " of the set";
}

QByteArray Digest(const char *name)
{
    return QCryptographicHash::hash(Content(name), QCryptographicHash::Sha256).toHex();
}

const char *const kCopies[] = {".talverin-0000000a", ".talverin-0000000b", ".talverin-0000000a~",
                               ".talverin-0000000b~"};

QByteArray Regular(const QByteArray &bytes)
{
    return QByteArray::number(S_IFREG) + ":" + bytes;
}

// A target that was missing and now holds what a copy of the set held as a regular file of the
// volume, a copy that is gone: a set completed or undone into it, or put back from its copy.
bool TookCopy(const QString &name, const QByteArray &was, const QByteArray &is,
              const QMap<QString, QByteArray> &before, const QMap<QString, QByteArray> &after)
{
    if (!name.startsWith("LOG.") || was != "absent")
        return false;
    for (const char *copy : kCopies) {
        if (before.value(copy) == Regular(Content(copy)) && is == before.value(copy) &&
            after.value(copy) == "absent")
            return true;
    }
    return false;
}

// A copy of the set that went into a missing target's place: a target (any name the volume's
// writer writes) that was not there before holds it now.
bool GaveCopy(const QString &volume, const QString &name, const QByteArray &was,
              const QByteArray &is, const QMap<QString, QByteArray> &before)
{
    if (is != "absent" || was != Regular(Content(name.toUtf8().constData())))
        return false;
    for (const QString &target : QDir(volume).entryList({"LOG.*"}, QDir::Files | QDir::Hidden)) {
        if (before.value(target, "absent") == "absent" && Describe(volume + target) == was)
            return true;
    }
    return false;
}

void Place(const QString &path, Kind kind, const QByteArray &bytes)
{
    const QByteArray native = QFile::encodeName(path);
    switch (kind) {
    case Small:
    case Large: {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            kind == Small ? void(file.write(bytes)) : void(file.resize((qint64(256) << 20) + 1));
        break;
    }
    case Fifo:
        ::mkfifo(native.constData(), 0600);
        break;
    case LinkOut:
        QFile::link(FuzzSupport::Get().Path("outside.txt"), path);
        break;
    case Directory:
        QDir().mkpath(path);
        break;
    default:
        break;
    }
}

// The first bytes choose each name's kind, the rest is the journal's text, proven as this
// installation's own or not. Whatever the journal says, recovery never changes what no set made:
// an entry that is no regular file (but a missing target that takes a copy of the set), the
// user's file, a file outside the volume; a journal without the proof changes nothing but a
// missing target put back from a copy of the set, which goes from its own name. Reading the
// versions of the sets afterwards changes nothing at all.
void Recover(const QByteArray &input, const QString &suffix, bool proven)
{
    FuzzSupport &support = FuzzSupport::Get();
    const QString volume = support.Path("journal") + "/";
    QDir(volume).removeRecursively();
    QDir().mkpath(volume);
    support.Write("outside.txt", "a file of the user's elsewhere");
    const QByteArray kinds = input.left(kNameCount);
    for (int i = 0; i < kNameCount; ++i) {
        const Kind kind = i < kinds.size() ? Kind(quint8(kinds.at(i)) % KindCount) : Small;
        Place(volume + kNames[i], kind, Content(kNames[i]));
    }
    const QByteArray text = input.mid(kNameCount);
    support.Write("journal/.talverin-0000000c" + suffix,
                  proven ? text + "proof " + JournalProof::Of(text) + "\n" : text);
    QMap<QString, QByteArray> before;
    for (const char *name : kNames)
        before.insert(name, Describe(volume + name));
    const QByteArray outside = Describe(support.Path("outside.txt"));

    const WholeFile::Targets targets = [](const QString &name) { return name.startsWith("LOG."); };
    QList<WholeFile::LeftAlone> leftAlone;
    WholeFile::Recover(volume, targets, WholeFile::Folder::Outside, &leftAlone);

    QMap<QString, QByteArray> after;
    for (const char *name : kNames)
        after.insert(name, Describe(volume + name));
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
        const QString &name = entry.key();
        const QByteArray &was = entry.value();
        const QByteArray &is = after.value(name);
        const bool regular = was.startsWith(Regular(QByteArray()));
        if (is != was && !TookCopy(name, was, is, before, after) &&
            !(proven ? regular && name != "notes.txt" : GaveCopy(volume, name, was, is, before)))
            std::abort();
    }
    if (Describe(support.Path("outside.txt")) != outside)
        std::abort();
    WholeFile::SetVersions(volume, targets);
    for (const char *name : kNames) {
        if (Describe(volume + name) != after.value(name))
            std::abort();
    }
}

void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    for (const bool proven : {true, false}) {
        Recover(input, ".set", proven);
        Recover(input, ".undo", proven);
    }
}

// Every entry a regular file of the set, then the journal's head line and per file: whether the
// target was there, the file written beside it, the target (names percent-encoded) and the
// SHA-256 of the new file and of the earlier one ("-" when there was none); its proof follows.
QList<QByteArray> Seeds()
{
    const QByteArray regular(kNameCount, char(Small));
    const QByteArray fifos(kNameCount, char(Fifo));
    const QByteArray set = "talverin-set\n1 .talverin-0000000a LOG.VXL " +
                           Digest(".talverin-0000000a") + " " + Digest("LOG.VXL") +
                           "\n0 .talverin-0000000b LOG.PDF " + Digest(".talverin-0000000b") +
                           " -\n";
    const QByteArray user =
        "talverin-set\n0 .talverin-0000000a notes.txt " + Digest(".talverin-0000000a") + " -\n";
    // The data file moved aside and missing: its earlier copy holds the digest recorded.
    QByteArray missing = regular;
    missing[4] = char(Absent);
    const QByteArray asideSet = "talverin-set\n1 .talverin-0000000a LOG.VXL " +
                                Digest(".talverin-0000000a") + " " + Digest(".talverin-0000000a~") +
                                "\n1 .talverin-0000000b LOG.PDF " + Digest(".talverin-0000000b") +
                                " " + Digest("LOG.PDF") + "\n";
    return {regular + set, fifos + set, regular + user, missing + asideSet};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"volumeJournal", Run, Seeds});

} // namespace
