#include "UnicodeFonts.h"

#include <QDirIterator>
#include <QHash>
#include <QStandardPaths>

namespace {

struct FontSet
{
    const char *regular;
    const char *bold;
    const char *italic;
};

const FontSet kSets[] = {
    {"LiberationMono-Regular.ttf", "LiberationMono-Bold.ttf", "LiberationSerif-Italic.ttf"},
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSerif.ttf"},
};

} // namespace

UnicodeFonts UnicodeFonts::Find(const QStringList &folders)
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
    for (const FontSet &set : kSets) {
        const UnicodeFonts fonts{files.value(set.regular), files.value(set.bold),
                                 files.value(set.italic)};
        if (fonts.IsComplete())
            return fonts;
    }
    return {};
}

const UnicodeFonts &UnicodeFonts::Installed()
{
    static const UnicodeFonts fonts =
        Find(QStandardPaths::standardLocations(QStandardPaths::FontsLocation)
             << QStringLiteral("/usr/local/share/fonts") << QStringLiteral("/usr/share/fonts"));
    return fonts;
}
