/*
 * Converts report text into the bytes of a PDF font's encoding and splits mixed text into runs for
 * a script font and its Latin-1 partner. Both map a libHaru encoding name to a code page through
 * CodecOfEncoding; Encode picks UTF-8, the CJK code page or a byte-per-character path.
 */
#include "report/ScriptText.h"

#include <QHash>
#include <QTextCodec>
#include <algorithm>

namespace {

bool IsAscii(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

// One byte per character for a single-byte code page (null: Latin-1).
QByteArray SingleByte(QTextCodec *codec, const QString &text)
{
    if (IsAscii(text))
        return text.toLatin1();
    static const QHash<QChar, char> strokes{
        {QChar(0x0141), 'L'}, {QChar(0x0142), 'l'}, {QChar(0x0110), 'D'}, {QChar(0x0111), 'd'}};
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        if (codec == nullptr ? c.unicode() < 0x100 : c.unicode() < 0x80) {
            bytes += char(c.unicode());
        } else if (codec == nullptr && c == ScriptText::kEllipsis) {
            bytes += char(0x85);
        } else if (codec != nullptr && codec->canEncode(c)) {
            bytes += codec->fromUnicode(QString(c));
        } else {
            // A letter the page lacks keeps its first character after canonical decomposition, so
            // "ę" becomes 'e'; stroked letters do not decompose, so the table maps them ("ł" to
            // 'l'), and anything else becomes '?'.
            const QChar base = QString(c).normalized(QString::NormalizationForm_D).at(0);
            bytes += base.unicode() < 0x80 ? char(base.unicode()) : strokes.value(c, '?');
        }
    }
    return bytes;
}

} // namespace

namespace ScriptText {

QTextCodec *CodecOfEncoding(const QByteArray &encoding)
{
    // Each codec is looked up once, on the first call.
    static QTextCodec *const gbk = QTextCodec::codecForName("GBK");
    static QTextCodec *const shiftJis = QTextCodec::codecForName("Shift-JIS");
    static QTextCodec *const centralEurope = QTextCodec::codecForName("windows-1250");
    static QTextCodec *const korean = QTextCodec::codecForName("windows-949");
    if (encoding.startsWith("GB"))
        return gbk;
    if (encoding.startsWith("90ms"))
        return shiftJis;
    if (encoding.startsWith("KSC"))
        return korean;
    if (encoding == "CP1250")
        return centralEurope;
    return nullptr;
}

bool IsCjkEncoding(const QByteArray &encoding)
{
    return encoding.startsWith("GB") || encoding.startsWith("90ms") || encoding.startsWith("KSC");
}

QByteArray Encode(const QByteArray &encoding, const QString &text)
{
    if (encoding == "UTF-8")
        return QString(text).replace('\t', ' ').normalized(QString::NormalizationForm_C).toUtf8();
    if (IsCjkEncoding(encoding))
        return CodecOfEncoding(encoding)->fromUnicode(QString(text).replace('\t', ' '));
    return SingleByte(CodecOfEncoding(encoding), text);
}

bool IsNumeric(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.isDigit() || QStringLiteral(" :/.+-%").contains(c);
    });
}

QList<Run> SplitRuns(const QString &text, const QByteArray &scriptEncoding)
{
    // Under a CJK encoding an all-Latin-1 text is one partner run, so an empty text gives one
    // empty run here, whereas other encodings return no runs for it.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x100; }) &&
        IsCjkEncoding(scriptEncoding))
        return {{text, true}};
    QTextCodec *const codec = CodecOfEncoding(scriptEncoding);
    const bool cjk = IsCjkEncoding(scriptEncoding);
    QList<Run> runs;
    for (int i = 0; i < text.size();) {
        // A surrogate pair stays one character, never split across runs or tested half at a time.
        const int length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString character = text.mid(i, length);
        i += length;
        const bool latin1 = character.at(0).unicode() < 0x100;
        const bool held =
            codec != nullptr && (character.at(0).unicode() < 0x80 || codec->canEncode(character));
        // Beside a CJK font a character goes to the partner when it is Latin-1 or the page cannot
        // hold it; beside a single-byte page only when it is Latin-1 and missing from the page.
        // With no code page, Latin-1 alone decides.
        const bool latin = cjk ? latin1 || !held : latin1 && !held;
        if (runs.isEmpty() || runs.last().latin != latin)
            runs.append({character, latin});
        else
            runs.last().text += character;
    }
    return runs;
}

} // namespace ScriptText
