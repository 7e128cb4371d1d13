#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <hpdf.h>

// TrueType files that draw the letters no base-14 code page holds: a regular, a bold and an
// italic face of one family.
struct UnicodeFonts
{
    QString regular;
    QString bold;
    QString italic;

    bool IsComplete() const { return !regular.isEmpty() && !bold.isEmpty() && !italic.isEmpty(); }

    // Every complete set in the folders, searched with their sub-folders, in the order a letter
    // looks for its font: Liberation (every Latin letter, Vietnamese included, Greek, Cyrillic,
    // Hebrew), then DejaVu (Arabic with its joined forms, Armenian, Georgian).
    static QList<UnicodeFonts> Find(const QStringList &folders);
    // The sets installed on this system, looked up once.
    static const QList<UnicodeFonts> &Installed();
    // Whether the font file has a glyph for the letter as libHaru, which embeds it, finds one:
    // through its map of the Basic Multilingual Plane, so a letter beyond it has none. False for
    // a file that is no TrueType font.
    static bool Holds(const QString &file, uint letter);
    // The font file loaded into pdf (embedded in its documents or not): its name there; null when
    // it is no font file of a font's size, or libHaru cannot read it.
    static const char *Load(HPDF_Doc pdf, const QString &file, bool embedded);
};
