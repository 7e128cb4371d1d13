// Fuzz target: the journal of a set of files that a crash cut short on a logger volume
// (".talverin-XXXXXXXX.set", or ".undo" for a set being undone), read and followed when the
// volume is found.
#include "fuzz/FuzzSupport.h"
#include "fuzz/FuzzTarget.h"
#include "platform/WholeFile.h"

#include <QDir>

namespace {

// A volume's image and PDF, their replacements written beside them and the journal; what the
// recovery makes of it.
void Recover(const QByteArray &journal, const QString &suffix)
{
    FuzzSupport &support = FuzzSupport::Get();
    const QString volume = support.Path("journal");
    QDir(volume).removeRecursively();
    support.Write("journal/LOG.VXL", "earlier image");
    support.Write("journal/LOG.PDF", "earlier report");
    support.Write("journal/.talverin-0000000a", "later image");
    support.Write("journal/.talverin-0000000b", "later report");
    support.Write("journal/.talverin-0000000c" + suffix, journal);
    WholeFile::Recover(volume, [](const QString &name) { return name.startsWith("LOG."); });
}

void Run(const uint8_t *data, size_t size)
{
    const QByteArray input = InputBytes(data, size);
    Recover(input, ".set");
    Recover(input, ".undo");
}

// The journal's head line, then per file: whether the target was there, the file written
// beside it and the target, names percent-encoded.
QList<QByteArray> Seeds()
{
    return {"talverin-set\n1 .talverin-0000000a LOG.VXL\n1 .talverin-0000000b LOG.PDF\n",
            "talverin-set\n1 .talverin-0000000a LOG.VXL\n0 .talverin-0000000b NEW%20FILE.PDF\n"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"volumeJournal", Run, Seeds});

} // namespace
