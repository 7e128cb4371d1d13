#include "platform/UnicodeFonts.h"

#include "platform/WholeFile.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>
#include <hpdf.h>

namespace {

struct FontSet
{
    const char *regular;
    const char *bold;
    const char *italic;
};

// Far more than the largest face of a set takes.
constexpr qint64 kMostFontBytes = qint64(64) << 20;

const FontSet kSets[] = {
    {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationSerif-Italic.ttf"},
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"},
};

// The glyph maps of the font files asked about, read by libHaru once per file into a document
// of their own, which lives as long as the program.
class GlyphMaps
{
public:
    GlyphMaps() : document(HPDF_New(nullptr, nullptr)) {}
    ~GlyphMaps() { HPDF_Free(document); }
    GlyphMaps(const GlyphMaps &) = delete;
    GlyphMaps &operator=(const GlyphMaps &) = delete;

    bool Holds(const QString &file, quint16 letter)
    {
        const QMutexLocker lock(&mutex);
        Map &map = maps[file];
        if (!map.read) {
            map.read = true;
            const char *name =
                document != nullptr ? UnicodeFonts::Load(document, file, false) : nullptr;
            map.font = name != nullptr ? HPDF_GetFontDef(document, name) : nullptr;
            if (document != nullptr)
                HPDF_ResetError(document);
        }
        if (map.font == nullptr)
            return false;
        const auto known = map.letters.constFind(letter);
        if (known != map.letters.cend())
            return *known;
        const bool held = HPDF_TTFontDef_GetGlyphid(map.font, letter) != 0;
        map.letters.insert(letter, held);
        return held;
    }

private:
    struct Map
    {
        bool read = false;
        HPDF_FontDef font = nullptr;
        QHash<quint16, bool> letters;
    };
    HPDF_Doc document;
    QMutex mutex;
    QHash<QString, Map> maps;
};

} // namespace

QList<UnicodeFonts> UnicodeFonts::Find(const QStringList &folders)
{
    QHash<QString, QString> files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, {"*.ttf"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!files.contains(it.fileName()))
                files.insert(it.fileName(), path);
        }
    }
    QList<UnicodeFonts> sets;
    for (const FontSet &set : kSets) {
        const UnicodeFonts fonts{files.value(set.regular), files.value(set.bold),
                                 files.value(set.italic)};
        if (fonts.IsComplete())
            sets << fonts;
    }
    return sets;
}

const QList<UnicodeFonts> &UnicodeFonts::Installed()
{
    static const QList<UnicodeFonts> sets =
        Find(QStandardPaths::standardLocations(QStandardPaths::FontsLocation)
             << QStringLiteral("/usr/local/share/fonts") << QStringLiteral("/usr/share/fonts"));
    return sets;
}

// libHaru reads a font from its path alone, and any file as one: only the file a link there names,
// and only when the bounded reader finds it a regular file of a font's size, is handed over.
const char *UnicodeFonts::Load(HPDF_Doc pdf, const QString &file, bool embedded)
{
    const QString real = QFileInfo(file).canonicalFilePath();
    if (real.isEmpty() || WholeFile::Probe(real, kMostFontBytes) != WholeFile::Reading::Read)
        return nullptr;
    return HPDF_LoadTTFontFromFile(pdf, QFile::encodeName(real).constData(),
                                   embedded ? HPDF_TRUE : HPDF_FALSE);
}

bool UnicodeFonts::Holds(const QString &file, uint letter)
{
    static GlyphMaps maps;
    return letter > 0 && letter <= 0xFFFF && maps.Holds(file, quint16(letter));
}
