// Fuzz target: the journal of a set of files that a crash cut short on a logger volume
// (".talverin-XXXXXXXX.set", or ".undo" for a set being undone), read and followed when the
// volume is found, among entries of every type and size that others put on the volume: files of
// the set, files changed since (another installation's, the logger's own recording), files of a
// size a journal may record, hard links between the names. Each journal is tried as it came, as
// others could put it there, and with this installation's proof appended, as the program itself
// writes it.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "platform/JournalProof.h"
#include "platform/WholeFileSets.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QUrl>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The names an entry may take: the set's own files, the volume's files and one of the user's.
const char *const kNames[] = {".talverin-0000000a",
                              ".talverin-0000000b",
                              ".talverin-0000000a~",
                              ".talverin-0000000b~",
                              "LOG.VXL",
                              "LOG.PDF",
                              "notes.txt"};
constexpr int kDataFile = 4;
constexpr int kNameCount = int(sizeof kNames / sizeof kNames[0]);

// What the program writes on the volume: its data file and PDF, together, of at most this many
// bytes (a writer of small files, so that hashing them costs a run little).
constexpr qint64 kMostSetBytes = 16 * 1024;
// A file of a size a journal may record, zero-filled (sparse).
constexpr qint64 kSizedBytes = 8 * 1024;

WholeFile::Targets VolumeTargets()
{
    return {[](const QString &name) { return name.startsWith("LOG."); }, 2, kMostSetBytes};
}

// An entry's kind is its byte modulo KindCount; for a regular file, the byte divided by KindCount
// chooses what it holds (Variant).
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

enum Variant
{
    SetContent, // the content the seeds' journals record for the name
    Changed,    // content no journal records: written since by another installation or the logger
    Sized,      // kSizedBytes of zeros
    HardLink,   // the data file itself, under a second name
    VariantCount,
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

QByteArray Sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

QByteArray Content(const char *name)
{
    return QByteArray(name) + " of the set";
}

QByteArray Digest(const char *name)
{
    return Sha256(Content(name));
}

// The SHA-256 of a regular file of at most kMostSetBytes (never through a link); empty for any
// other entry.
QByteArray DigestOf(const QString &path)
{
    QFile file(path);
    if (QFileInfo(path).isSymLink() || !QFileInfo(path).isFile() ||
        QFileInfo(path).size() > kMostSetBytes || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    return Sha256(file.readAll());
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
        if (before.value(copy).startsWith(Regular(QByteArray())) && is == before.value(copy) &&
            after.value(copy) == "absent")
            return true;
    }
    return false;
}

// A copy of the set that went into a missing target's place: a target (any name the volume's
// writer writes) that was not there before holds it now.
bool GaveCopy(const QString &volume, const QByteArray &was, const QByteArray &is,
              const QMap<QString, QByteArray> &before)
{
    if (is != "absent" || !was.startsWith(Regular(QByteArray())))
        return false;
    for (const QString &target : QDir(volume).entryList({"LOG.*"}, QDir::Files | QDir::Hidden)) {
        if (before.value(target, "absent") == "absent" && Describe(volume + target) == was)
            return true;
    }
    return false;
}

void Place(const QString &volume, const char *name, quint8 choice)
{
    const QString path = volume + name;
    const QByteArray native = QFile::encodeName(path);
    const Kind kind = Kind(choice % KindCount);
    const Variant variant = Variant(choice / KindCount % VariantCount);
    QFile file(path);
    switch (kind) {
    case Small:
        if (variant == HardLink && qstrcmp(name, "LOG.VXL") != 0) {
            ::link(QFile::encodeName(volume + "LOG.VXL").constData(), native.constData());
        } else if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            if (variant == Sized)
                file.resize(kSizedBytes);
            else
                file.write(variant == Changed ? QByteArray(name) + " changed since"
                                              : Content(name));
        }
        break;
    case Large:
        if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            file.resize((qint64(256) << 20) + 1);
        break;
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

// What a target holds of the set a journal's text records for it (its line: whether it was
// there, the file written beside it, the target, the new digest, the earlier one): the earlier
// content (nothing where it had none), the new one, or anything else (missing, changed, or a
// line that tells the two apart by no digest).
enum class Held
{
    Earlier,
    New,
    Other,
};

QMap<QString, Held> HeldOf(const QString &volume, const QByteArray &text)
{
    QMap<QString, Held> held;
    for (const QByteArray &line : text.split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5 || (fields.at(0) != "0" && fields.at(0) != "1"))
            continue;
        const QString target = QUrl::fromPercentEncoding(fields.at(2));
        const bool existed = fields.at(0) == "1";
        const QByteArray digest = DigestOf(volume + target);
        Held holds = Held::Other;
        if (fields.at(3) == fields.at(4) || held.contains(target))
            holds = Held::Other;
        else if (!digest.isEmpty() && digest == fields.at(3))
            holds = Held::New;
        else if (existed ? !digest.isEmpty() && digest == fields.at(4)
                         : Describe(volume + target) == "absent")
            holds = Held::Earlier;
        held.insert(target, holds);
    }
    return held;
}

// Whether targets hold the earlier content of the set beside the new one: a pair of two writes.
bool Mixed(const QMap<QString, Held> &held)
{
    return held.values().contains(Held::New) && held.values().contains(Held::Earlier);
}

// How many lines of the journal's text name a file.
int EntryLines(const QByteArray &text)
{
    int lines = 0;
    for (const QByteArray &line : text.split('\n'))
        lines += line.startsWith("0 ") || line.startsWith("1 ");
    return lines;
}

// The first bytes choose each name's kind, the rest is the journal's text, proven as this
// installation's own or not. Whatever the journal says, recovery never changes what no set made:
// an entry that is no regular file (but a missing target that takes a copy of the set), the
// user's file, a file outside the volume, a target that holds no content the journal records (a
// file changed since, or one larger than the program writes there); a journal without the proof
// changes nothing but a missing target put back from a copy of the set, which goes from its own
// name. A look costs no more than its budget, and a journal naming more files than the program
// writes together costs no more than its reading. The recovery leaves no target holding the
// set's earlier content beside one holding its new content where the volume held no such pair
// before. Reading the versions of the sets afterwards changes nothing at all.
void Recover(const QByteArray &input, const QString &suffix, bool proven)
{
    FuzzSupport &support = FuzzSupport::Get();
    const QString volume = support.Path("journal") + "/";
    QDir(volume).removeRecursively();
    QDir().mkpath(volume);
    support.Write("outside.txt", "a file of the user's elsewhere");
    // The data file first: another entry may be a hard link to it.
    const QByteArray kinds = input.left(kNameCount);
    const auto kindOf = [&kinds](int i) {
        return i < kinds.size() ? quint8(kinds.at(i)) : quint8(Small);
    };
    Place(volume, kNames[kDataFile], kindOf(kDataFile));
    for (int i = 0; i < kNameCount; ++i) {
        if (i != kDataFile)
            Place(volume, kNames[i], kindOf(i));
    }
    const QByteArray text = input.mid(kNameCount);
    const QByteArray journal = proven ? text + "proof " + JournalProof::Of(text) + "\n" : text;
    support.Write("journal/.talverin-0000000c" + suffix, journal);
    // The last kind byte's high bit: the journal twice, so that a look may not afford the second.
    if (kinds.size() == kNameCount && (quint8(kinds.back()) & 0x80) != 0)
        support.Write("journal/.talverin-0000000d" + suffix, journal);
    QMap<QString, QByteArray> before;
    QStringList unrecorded; // targets holding no content the journal records
    for (const char *name : kNames) {
        before.insert(name, Describe(volume + name));
        const QByteArray digest = DigestOf(volume + name);
        if (QByteArray(name).startsWith("LOG.") && before.value(name) != "absent" &&
            (digest.isEmpty() || !text.contains(digest)))
            unrecorded.append(name);
    }
    const QByteArray outside = Describe(support.Path("outside.txt"));
    const bool mixedBefore = Mixed(HeldOf(volume, text));

    const WholeFile::Targets targets = VolumeTargets();
    const qint64 budget = WholeFile::Look::OfOneJournal(targets).budget;
    QList<WholeFile::LeftAlone> leftAlone;
    WholeFile::Look look = WholeFile::Look::OfOneJournal(targets);
    WholeFile::TakeMostSpentInALook();
    WholeFile::Recover(volume, targets, WholeFile::Folder::Outside, &leftAlone, &look);
    const qint64 spent = WholeFile::TakeMostSpentInALook();
    if (spent > budget || (EntryLines(text) > targets.mostFiles && spent > 2 * journal.size()))
        std::abort();

    QMap<QString, QByteArray> after;
    for (const char *name : kNames)
        after.insert(name, Describe(volume + name));
    for (auto entry = before.cbegin(); entry != before.cend(); ++entry) {
        const QString &name = entry.key();
        const QByteArray &was = entry.value();
        const QByteArray &is = after.value(name);
        const bool regular = was.startsWith(Regular(QByteArray()));
        if (is != was &&
            (unrecorded.contains(name) ||
             (!TookCopy(name, was, is, before, after) &&
              !(proven ? regular && name != "notes.txt" : GaveCopy(volume, was, is, before)))))
            std::abort();
    }
    if (Describe(support.Path("outside.txt")) != outside)
        std::abort();
    // The recovery makes no pair of two writes: the set ends of one write, or as the cut left it.
    if (Mixed(HeldOf(volume, text)) && !mixedBefore)
        std::abort();
    WholeFile::Look versionsLook = WholeFile::Look::OfOneJournal(targets);
    WholeFile::SetVersions(volume, targets, &versionsLook);
    if (WholeFile::TakeMostSpentInALook() > budget)
        std::abort();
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

// The kinds byte of a regular file holding variant.
char RegularOf(Variant variant)
{
    return char(variant * KindCount + Small);
}

// A line of a journal as this version writes it: whether the target was there, the file
// written beside it, the target (names percent-encoded), the SHA-256 of the new file and of the
// earlier one ("-" when there was none), and their sizes ("-").
QByteArray Line(const char *written, const char *target, const QByteArray &newDigest,
                qint64 newSize, const QByteArray &oldDigest, qint64 oldSize)
{
    return QByteArray(oldDigest.isEmpty() ? "0 " : "1 ") + written + " " + target + " " +
           newDigest + " " + (oldDigest.isEmpty() ? QByteArray("-") : oldDigest) + " " +
           QByteArray::number(newSize) + " " +
           (oldDigest.isEmpty() ? QByteArray("-") : QByteArray::number(oldSize)) + "\n";
}

qint64 SizeOf(const char *name)
{
    return Content(name).size();
}

// Every entry a regular file of the set, then the journal's head line and a line per file, in
// the layout this version writes and in that of an earlier version (without sizes); its proof
// follows. Then the same with a target changed since, with files of a size the journal records
// and with too many files named, and a set cut between its two files, then tidied by hand.
QList<QByteArray> Seeds()
{
    const QByteArray regular(kNameCount, char(Small));
    const QByteArray fifos(kNameCount, char(Fifo));
    const QByteArray earlierLayout = "talverin-set\n1 .talverin-0000000a LOG.VXL " +
                                     Digest(".talverin-0000000a") + " " + Digest("LOG.VXL") +
                                     "\n0 .talverin-0000000b LOG.PDF " +
                                     Digest(".talverin-0000000b") + " -\n";
    const QByteArray set =
        "talverin-set\n" +
        Line(".talverin-0000000a", "LOG.VXL", Digest(".talverin-0000000a"),
             SizeOf(".talverin-0000000a"), Digest("LOG.VXL"), SizeOf("LOG.VXL")) +
        Line(".talverin-0000000b", "LOG.PDF", Digest(".talverin-0000000b"),
             SizeOf(".talverin-0000000b"), QByteArray(), 0);
    const QByteArray user =
        "talverin-set\n" + Line(".talverin-0000000a", "notes.txt", Digest(".talverin-0000000a"),
                                SizeOf(".talverin-0000000a"), QByteArray(), 0);
    // The data file moved aside and missing: its earlier copy holds the digest recorded.
    QByteArray missing = regular;
    missing[kDataFile] = char(Absent);
    const QByteArray asideSet =
        "talverin-set\n" +
        Line(".talverin-0000000a", "LOG.VXL", Digest(".talverin-0000000a"),
             SizeOf(".talverin-0000000a"), Digest(".talverin-0000000a~"),
             SizeOf(".talverin-0000000a~")) +
        Line(".talverin-0000000b", "LOG.PDF", Digest(".talverin-0000000b"),
             SizeOf(".talverin-0000000b"), Digest("LOG.PDF"), SizeOf("LOG.PDF"));
    // The data file rewritten since (another installation, the logger), in place or as a new
    // file: its earlier copy a hard link to it, or a file of its own.
    QByteArray changed = regular;
    changed[kDataFile] = RegularOf(Changed);
    QByteArray changedLinked = changed;
    changedLinked[2] = RegularOf(HardLink);
    // Files of a size the journal records, all zeros, and a journal naming more files than the
    // program writes together.
    const QByteArray zeros = Sha256(QByteArray(int(kSizedBytes), '\0'));
    QByteArray sized(kNameCount, RegularOf(Sized));
    sized[kNameCount - 1] = char(Small);
    const QByteArray sizedSet =
        "talverin-set\n" +
        Line(".talverin-0000000a", "LOG.VXL", zeros, kSizedBytes, zeros, kSizedBytes) +
        Line(".talverin-0000000b", "LOG.PDF", zeros, kSizedBytes, zeros, kSizedBytes);
    QByteArray crowded = "talverin-set\n";
    const char *const crowd[][2] = {{".talverin-0000000a", "LOG.VXL"},
                                    {".talverin-0000000b", "LOG.PDF"},
                                    {".talverin-0000000d", "LOG.TXT"},
                                    {".talverin-0000000e", "LOG.CSV"}};
    for (const auto &[written, target] : crowd)
        crowded += Line(written, target, zeros, kSizedBytes, zeros, kSizedBytes);
    QByteArray sizedTwice = sized;
    sizedTwice[kNameCount - 1] = char(0x80 | Small);
    // A set cut once the data file was replaced and before the PDF was: the data file holds its
    // new content (its file written beside it gone into its place), its earlier content kept as
    // ".talverin-0000000a~"; the PDF holds its earlier content, its new file beside it. Then one
    // file tidied away by hand: the data file, its earlier copy, the PDF or the PDF's new file.
    const QByteArray cutSet =
        "talverin-set\n" +
        Line(".talverin-0000000a", "LOG.VXL", Digest("LOG.VXL"), SizeOf("LOG.VXL"),
             Digest(".talverin-0000000a~"), SizeOf(".talverin-0000000a~")) +
        Line(".talverin-0000000b", "LOG.PDF", Digest(".talverin-0000000b"),
             SizeOf(".talverin-0000000b"), Digest("LOG.PDF"), SizeOf("LOG.PDF"));
    QByteArray cut = regular;
    cut[0] = char(Absent);
    cut[3] = char(Absent);
    QList<QByteArray> seeds{regular + set,
                            fifos + set,
                            regular + earlierLayout,
                            regular + user,
                            missing + asideSet,
                            changed + set,
                            changedLinked + asideSet,
                            sized + sizedSet,
                            sized + crowded,
                            sizedTwice + sizedSet,
                            cut + cutSet};
    for (const int tidied : {kDataFile, 2, kDataFile + 1, 1}) {
        QByteArray deleted = cut;
        deleted[tidied] = char(Absent);
        seeds.append(deleted + cutSet);
    }
    return seeds;
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"volumeJournal", Run, Seeds});

} // namespace
