#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

class QTextCodec;

// How report texts become the bytes of a PDF font's encoding.
namespace ScriptText {

// The code page of a libHaru font encoding ("GBK-EUC-H", "90ms-RKSJ-H", "KSCms-UHC-H", "CP1250");
// null for "WinAnsiEncoding" (Latin-1) and "UTF-8".
QTextCodec *CodecOfEncoding(const QByteArray &encoding);

// The Chinese, Japanese and Korean encodings of the CJK fonts.
bool IsCjkEncoding(const QByteArray &encoding);

// The ellipsis that ends a text cut to its room: every font encoding of the PDFs has it (the
// base-14 fonts' WinAnsiEncoding at 0x85).
constexpr QChar kEllipsis = QChar(0x2026);

// The text in the encoding: a CJK code page, a single-byte code page, Latin-1 (with the
// ellipsis of WinAnsiEncoding) or UTF-8 (NFC, one glyph per letter). In a single-byte page a
// letter the page lacks keeps its base letter ("ę" e, "ł" l), or becomes "?". A tab, which the
// CJK and TrueType fonts cannot show, is a blank there.
QByteArray Encode(const QByteArray &encoding, const QString &text);

// Numbers, dates and times, which hold no label, unit or title.
bool IsNumeric(const QString &text);

struct Run
{
    QString text;
    bool latin; // for the Latin-1 partner font of the script's font
};

// The text cut into runs for the font of a script and its Latin-1 partner. Beside a CJK font
// (scriptEncoding a CJK encoding) Latin-1 characters and those the CJK code page cannot hold go
// to the partner; beside a single-byte code page (the Polish CP1250) the Latin-1 letters the page
// lacks do; the rest stays with the script's font.
QList<Run> SplitRuns(const QString &text, const QByteArray &scriptEncoding);

} // namespace ScriptText
