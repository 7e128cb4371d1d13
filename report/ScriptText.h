#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextCodec;

// How report texts become the bytes of a PDF font's encoding.
namespace ScriptText {

// The code page of a libHaru font encoding ("GBK-EUC-H", "90ms-RKSJ-H", "CP1250"); null for
// "WinAnsiEncoding" (Latin-1) and "UTF-8".
QTextCodec *CodecOfEncoding(const QByteArray &encoding);

// The Chinese and Japanese encodings of the CJK fonts.
bool IsCjkEncoding(const QByteArray &encoding);

// The text in the encoding: a CJK code page, a single-byte code page, Latin-1 or UTF-8 (NFC,
// one glyph per letter). In a single-byte page a letter the page lacks keeps its base letter
// ("ę" e, "ł" l), or becomes "?". A tab, which the CJK and TrueType fonts cannot show, is a
// blank there.
QByteArray Encode(const QByteArray &encoding, const QString &text);

// Numbers, dates and times, which hold no label, unit or title.
bool IsNumeric(const QString &text);

struct Run
{
    QString text;
    bool latin; // for the Latin font: Latin-1, or a letter the CJK code page lacks
};

// The text cut into runs for a CJK font and its Latin partner: Latin-1 characters and those
// the CJK code page cannot hold go to the Latin font, the rest to the CJK font.
QList<Run> SplitRuns(const QString &text, QTextCodec *cjk);

} // namespace ScriptText
