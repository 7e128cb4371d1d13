/*
 * Finds the placeholders a logger's PDF template holds, stores where each lies, and how wide it
 * is, into a copy of the image bytes, and blanks each one in the file. PatchTemperatureHumidity
 * builds a Plan from PageSlots, PageOrder and the graph keys: one page, or two for a humidity
 * layout. It hands the Plan to PatchPdf. PatchPdf first changes the file's text only in ways that
 * keep its length, then checks the placeholder count. For each page it runs PdfGraphScale on every
 * slot and LocateGraph on the curve, band, mark and alarm lines. Literal strings and, on the
 * Chinese path, hexadecimal strings have paired search functions that share the Kind rules. The
 * image and the file are replaced only when every step succeeds and the file keeps its size.
 */
#include "loggers/LoggerPdfPatch.h"

#include "app/AppState.h"
#include "app/ReadingText.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerVolume.h"
#include "loggers/TakLcdMuImage.h"
#include "loggers/TakMuImage.h"
#include "platform/WholeFile.h"
#include "report/PdfProducer.h"
#include "report/ScriptText.h"
#include "report/SpecificationRows.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <cctype>

namespace LoggerPdfPatch {

namespace {

// Escapes of libHaru's literal strings that become single Latin-1 letters, in this order.
const char kAccents[] = "\350\351\352\340\361\370\345\346\363\372\374\341\344\366\355";

// Three-digit octal escape of a byte, as a literal string holds it; for example byte 40 gives
// "\050". The result is always four bytes, which ReplaceSameLength relies on when it shrinks one
// of them to a single byte.
QByteArray Escape(quint8 byte)
{
    return QByteArray("\\") + QByteArray::number(byte, 8).rightJustified(3, '0');
}

// True when the trimmed bytes parse as an int. Empty or blank text fails, so an "xx" with nothing
// before its ")" is no placeholder.
bool IsDigits(const QByteArray &text)
{
    bool ok = false;
    text.trimmed().toInt(&ok);
    return ok;
}

bool IsHexDigits(const QByteArray &text)
{
    return std::all_of(text.cbegin(), text.cend(),
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Decides how a slot's width is read and where its stored position points: at the "xx" for
// Labelled, at the label itself for the other kinds.
enum class Kind
{
    Labelled,     // the first "xx" after the label; its digits give the width
    GraphLabel,   // "GD", "GT": the label is the token; digits after its "xx"
    SelfSized,    // "GY", "0.99": the label's own length
    SelfNumbered, // "HMax", "HRange", "ALR": the last two digits before ")"
};

// Decided by prefix alone: any label starting with these letters takes that kind, and everything
// else is Labelled.
Kind KindOf(const QByteArray &label)
{
    if (label.startsWith("GD") || label.startsWith("GT"))
        return Kind::GraphLabel;
    if (label.startsWith("GY") || label.startsWith("0.99"))
        return Kind::SelfSized;
    if (label.startsWith("HMax") || label.startsWith("HRange") || label.startsWith("ALR"))
        return Kind::SelfNumbered;
    return Kind::Labelled;
}

// Hex slots keep their label as hexadecimal digits, so it is decoded first for the prefix test to
// see "GD", "ALR" and so on.
Kind SlotKind(const Slot &slot)
{
    return KindOf(slot.hex ? QByteArray::fromHex(slot.label) : slot.label);
}

// Whether the width bytes from at form a token the template wrote: a fill operator on a line
// of its own, or a placeholder that ends its PDF string, where the accent step may have put
// blanks before the closing ")".
bool IsToken(const QByteArray &text, int at, int width, Kind kind)
{
    // The token must leave a byte on each side of it, because the checks below read the byte
    // before it and the byte after it.
    if (width <= 0 || at <= 0 || at + width >= text.size())
        return false;
    const char before = text.at(at - 1);
    // Fill operators stand outside any string, so they need a newline on both sides instead of a
    // closing ")".
    if (kind == Kind::SelfSized && text.mid(at, 4) == "0.99")
        return before == '\n' && text.at(at + width) == '\n';
    int end = at + width;
    while (end < text.size() && text.at(end) == ' ')
        ++end;
    const bool closed = end < text.size() && text.at(end) == ')';
    // A value placeholder may follow a blank inside its label's string; every other kind must
    // start its string.
    if (kind == Kind::Labelled)
        return (before == '(' || before == ' ') && closed;
    return before == '(' && closed;
}

// Empty when text has too few blank-separated fields, so toInt then gives 0 and size gives 0.
QByteArray Field(const QString &text, int index)
{
    return text.toLatin1().split(' ').value(index);
}

// Positions are written as 16 bits, so the callers test for 65536 and above to catch a position
// that would be cut short.
void SetPosition(QByteArray &image, int offset, int position)
{
    ImageBytes::SetU16(image, offset, quint16(position));
}

// The number of "xx" placeholders in text: strings or string tails "xx", blanks and digits;
// with hex also those of the hexadecimal strings, where a placeholder may follow a colon.
int CountPlaceholders(const QByteArray &text, bool hex)
{
    int count = 0;
    // A literal placeholder is an "xx" right after "(" or a blank, followed by digits (blanks
    // allowed) up to the next ")". For example "(xx12)" counts, but "(xx)" and "GDxx08" do not.
    for (int at = text.indexOf("xx"); at >= 0; at = text.indexOf("xx", at + 2)) {
        const int close = text.indexOf(')', at);
        if (at > 0 && (text.at(at - 1) == '(' || text.at(at - 1) == ' ') && close > at + 2 &&
            IsDigits(text.mid(at + 2, close - at - 2)))
            ++count;
    }
    // Hex strings are searched only when hex is set. Each "<...>" with a nonzero, even count of
    // hex digits is decoded, and its "xx" counts at the start, after a blank or after a colon,
    // with digits up to the string's end. A "<<" fails the digit test.
    for (int open = hex ? text.indexOf('<') : -1; open >= 0; open = text.indexOf('<', open + 1)) {
        const int close = text.indexOf('>', open);
        if (close < 0)
            break;
        const QByteArray digits = text.mid(open + 1, close - open - 1);
        if (digits.isEmpty() || digits.size() % 2 != 0 || !IsHexDigits(digits))
            continue;
        const QByteArray shown = QByteArray::fromHex(digits);
        for (int at = shown.indexOf("xx"); at >= 0; at = shown.indexOf("xx", at + 2)) {
            if ((at == 0 || shown.at(at - 1) == ' ' || shown.at(at - 1) == ':') &&
                shown.size() > at + 2 && IsDigits(shown.mid(at + 2)))
                ++count;
        }
        // Resumes after this string's ">" so that none of its digits starts another string.
        open = close;
    }
    return count;
}

// Index of needle from from where it starts a byte of a hexadecimal string; -1 when none.
int IndexOfHex(const QByteArray &text, const QByteArray &needle, int from)
{
    for (int at = text.indexOf(needle, qMax(0, from)); at >= 0; at = text.indexOf(needle, at + 1)) {
        // Walks back over hex digits to the opening "<". The needle counts only if that "<" is not
        // half of "<<" and lies an even number of digits back. In "<4748>", "47" at offset 1 is
        // accepted, but "74" at offset 2 is odd and rejected.
        int open = at - 1;
        while (open >= 0 && std::isxdigit(static_cast<unsigned char>(text.at(open))))
            --open;
        if (open >= 0 && text.at(open) == '<' && (open == 0 || text.at(open - 1) != '<') &&
            (at - open - 1) % 2 == 0)
            return at;
    }
    return -1;
}

// Whether the 2 * width digits from at are a token the template wrote: the tail of its
// hexadecimal string, which it starts, or, for a value placeholder, where it follows a blank
// or the colon of its title.
bool IsHexToken(const QByteArray &text, int at, int width, Kind kind)
{
    // end is the byte just past the token's 2*width digits, and it must be the string's closing
    // ">".
    const int end = at + 2 * width;
    if (width <= 0 || at <= 0 || end >= text.size() || text.at(end) != '>' ||
        !IsHexDigits(text.mid(at, end - at)))
        return false;
    if (text.at(at - 1) == '<')
        return true;
    // Otherwise the byte before, read as two digits, must be a blank ("20") or a colon ("3A"), and
    // only a value placeholder may stand there.
    const QByteArray before = text.mid(at - 2, 2);
    return kind == Kind::Labelled && (before == "20" || before == "3A");
}

// PdfGraphScale on the Chinese path: the positions are those of the hexadecimal digits, the
// width counts bytes, and a token is blanked with hexadecimal blanks.
bool PdfGraphScaleHex(QByteArray &text, const Slot &slot, int base, int tailOffset, int from,
                      QByteArray &image)
{
    // Mirrors PdfGraphScale, but every offset counts hex digits: "7878" is "xx", +4 steps over it,
    // and a width of n bytes covers 2n digits.
    const Kind kind = SlotKind(slot);
    const int label = IndexOfHex(text, slot.label, from);
    const bool self = kind == Kind::SelfSized || kind == Kind::SelfNumbered;
    const int xx = label < 0 || self ? label : IndexOfHex(text, "7878", label);
    if (xx < 0)
        return false;
    const int start = self ? label : xx + 4;
    const int close = text.indexOf('>', start);
    if (close < 0)
        return false;
    // Everything between start and ">" is decoded so that the width can be read as text.
    const QByteArray tail = QByteArray::fromHex(text.mid(start, close - start));
    int width = 0;
    // The width is counted in bytes. A self-sized label is its own token, so its width is half its
    // digit count. A self-numbered label takes the last two decoded characters, and the others
    // read the digits after their "xx".
    if (kind == Kind::SelfSized)
        width = slot.label.size() / 2;
    else if (kind == Kind::SelfNumbered)
        width = tail.right(2).toInt();
    else if (IsDigits(tail))
        width = tail.trimmed().toInt();
    const int position = kind == Kind::Labelled ? xx : label;
    // The width must match the one the slot expects, the position must fit in 16 bits, and the
    // token must end its string; otherwise the template does not hold this slot as written.
    if (width != slot.width || position >= 65536 || !IsHexToken(text, position, width, kind))
        return false;
    SetPosition(image, base + slot.slot, position);
    ImageBytes::SetU8(image, base + tailOffset + PageRecord::widthTable + slot.widthIndex,
                      quint8(width));
    // Blanked with "20" pairs so the string keeps its length and no later search, or the final
    // count, finds this token again.
    text.replace(position, 2 * width, QByteArray("20").repeated(width));
    return true;
}

// Curve, band and mark of a page; false when one of them is missing.
bool LocateGraph(const QByteArray &text, const Page &page, int curveFrom, int bandFrom,
                 int markFrom, QByteArray &image)
{
    const int B = page.base;
    // Each key is searched from the matching position on the start page, or from 0 on a first
    // page.
    const int curve = text.indexOf(page.curveKey.toLatin1(), curveFrom);
    const int band = text.indexOf(page.bandKey.toLatin1(), bandFrom);
    const int mark = text.indexOf(page.markKey.toLatin1(), markFrom);
    // A page fails if any of its three keys is empty or missing from the text.
    if (page.curveKey.isEmpty() || page.bandKey.isEmpty() || page.markKey.isEmpty() || curve < 0 ||
        band < 0 || mark < 0)
        return false;
    // The curve's path runs from 4 bytes past its key to the next "S"; curveEnd - 4 is stored as
    // its last position.
    const int curveEnd = text.indexOf('S', curve + 4);
    if (curveEnd < 0)
        return false;
    // The curve key's first two fields give the plot's left edge and the y value from which
    // curveBase is taken. For example, fields 60 and 400 with curveBase 312 store left 60 and
    // bottom 88.
    const int x = Field(page.curveKey, 0).toInt();
    const int y = Field(page.curveKey, 1).toInt();
    const int widths = B + page.tailOffset + PageRecord::widthTable;
    SetPosition(image, B + PageRecord::curveStart, curve + 4);
    SetPosition(image, B + PageRecord::curveEnd, curveEnd - 4);
    SetPosition(image, B + PageRecord::plotLeft, x);
    SetPosition(image, B + PageRecord::plotBottom, y - page.curveBase);
    SetPosition(image, B + PageRecord::graphHeight, page.curveBase);
    SetPosition(image, B + PageRecord::band, band + 7);
    SetPosition(image, B + PageRecord::barLength, 60);
    // The band's width is the length of its key's third field; the mark's size is the mark key's
    // third field read as a number.
    ImageBytes::SetU8(image, widths + PageRecord::bandWidth, quint8(Field(page.bandKey, 2).size()));
    SetPosition(image, B + PageRecord::mark, mark);
    ImageBytes::SetU8(image, widths + PageRecord::markKeyWidth, quint8(page.markKey.size()));
    ImageBytes::SetU8(image, widths + PageRecord::markSize, quint8(Field(page.markKey, 2).toInt()));
    // The four alarm lines are the last move-tos to the plot's left edge before the curve,
    // level 4 nearest to it; their heights follow the range, not always the curve.
    const QByteArray start = "\n" + QByteArray::number(x) + " ";
    // from starts just before the curve, and each line found becomes the bound for the next
    // search. The four lines are therefore taken from the nearest one backwards.
    int from = curve - 1;
    for (int k = 4; k >= 1; --k) {
        // A line beginning with the plot's x is accepted only when the field after its y is "m";
        // other lines at that x are passed over.
        int at = text.lastIndexOf(start, from - 1);
        int blank = at < 0 ? -1 : text.indexOf(' ', at + start.size());
        // A line of width 0 ends at its own start: skip its line-to.
        while (at >= 0 && blank >= 0 && text.mid(blank, 3) != " m\n") {
            at = text.lastIndexOf(start, at - 1);
            blank = at < 0 ? -1 : text.indexOf(' ', at + start.size());
        }
        if (at < 0 || blank < 0)
            return false;
        from = at;
        // at moves past the newline, and at + 4 is stored as the y figure's start, with a width
        // running to the blank after it. For example, "100 412 m" stores the position of "412"
        // with width 3.
        at += 1;
        SetPosition(image, B + PageRecord::alarmLines + 2 * (k - 1), at + 4);
        ImageBytes::SetU8(image, B + page.tailOffset + (k - 1), quint8(blank - (at + 4)));
    }
    // These limits are checked after writing. A page that fails here has touched only the copy of
    // the image, which PatchPdf then drops.
    return curve + 4 < 65536 && band + 7 < 65536 && mark < 65536;
}

// Whether the found positions follow the order in which the template draws them.
bool InTemplateOrder(const QByteArray &image, const Page &page)
{
    // Positions must rise strictly, so a slot found out of order, or at the same position as
    // another, fails the page.
    int previous = -1;
    for (const int slot : page.order) {
        const int position = ImageBytes::U16(image, page.base + slot);
        if (position <= previous)
            return false;
        previous = position;
    }
    return true;
}

// A label as the Chinese path shows it, in hexadecimal: the bytes of its row in the CJK label
// table, else its own characters.
QByteArray ShownHex(const QString &label, const AppState *app)
{
    // A table answer of ">NoStr<" is taken as no row, so the label falls back to its own
    // characters in hexadecimal.
    const QString row = app != nullptr ? app->CjkLabelToHex(label) : QString();
    return (row.isEmpty() || row == QLatin1String(">NoStr<") ? AppState::ToHex(label) : row)
        .toLatin1();
}

// The failure of a template whose placeholders were not found as written: it names the first
// user text (device name, serial number, description) that holds a placeholder or a text the
// search looks for.
ToldText PlaceholderFailure(const Plan &plan, const QByteArray &image)
{
    using ImageBytes::Encoding;
    // The three user texts start at nameOffset and take 17, 17 and 33 bytes at offsets 0, 17 and
    // 34. Only the description's encoding comes from the plan.
    const struct
    {
        const char *field;
        int offset;
        int width;
        Encoding encoding;
    } fields[] = {
        {QT_TRANSLATE_NOOP("LoggerPdf", "device name"), 0, 17, Encoding::Latin1},
        {QT_TRANSLATE_NOOP("LoggerPdf", "serial number"), 17, 17, Encoding::Latin1},
        {QT_TRANSLATE_NOOP("LoggerPdf", "description"), 34, 33, plan.descriptionEncoding}};
    for (const auto &field : fields) {
        // With no name offset there is no user text to name, so only the general message is given.
        if (plan.nameOffset < 0)
            break;
        const QString text =
            ImageBytes::Text(image, plan.nameOffset + field.offset, field.width, field.encoding);
        // Each text is written in the same form the search looks for (a hexadecimal string, or a
        // literal string escaped by FileText), so the same placeholder test and label search apply
        // to it.
        const QByteArray shown =
            plan.hex ? "<" + AppState::ToHex(text).toLatin1() + ">" : "(" + FileText(text) + ")";
        // A text is named if it holds an "xx" placeholder or any slot's label.
        bool holds = CountPlaceholders(shown, plan.hex) > 0;
        for (const Page &page : plan.pages) {
            for (const Slot &slot : page.placeholders)
                holds = holds || shown.contains(slot.label);
        }
        if (holds)
            return ToldText("LoggerPdf",
                            QT_TRANSLATE_NOOP("LoggerPdf", "The logger PDF does not hold its "
                                                           "placeholders: the %1 \"%2\" reads as "
                                                           "one."))
                .Arg(ToldText("LoggerPdf", field.field), ToldText::Plain(text));
    }
    return ToldText("LoggerPdf", QT_TRANSLATE_NOOP("LoggerPdf", "The logger PDF does not hold its "
                                                                "placeholders as written."));
}

} // namespace

// Replaces each occurrence of from that starts before limit with the shorter to. The bytes lost
// are put back as blanks before the next ")", so every later byte offset stays where it was. A
// limit below 0 means no limit. A longer to, or an empty from, leaves the text unchanged. An
// occurrence with no ")" after it is skipped.
QByteArray ReplaceSameLength(const QByteArray &text, const QByteArray &from, const QByteArray &to,
                             int limit)
{
    QByteArray result = text;
    const int shrink = from.size() - to.size();
    if (from.isEmpty() || shrink < 0)
        return result;
    for (int at = result.indexOf(from); at >= 0 && (limit < 0 || at < limit);
         at = result.indexOf(from, at + 1)) {
        const int close = result.indexOf(')', at + from.size());
        if (close < 0)
            continue;
        result.replace(at, from.size(), to);
        // close was found before the replace, and the text has since shrunk by shrink. For
        // example, a four-byte escape cut to one byte moves the ")" back three places, and three
        // blanks go just before it.
        result.insert(close - shrink, QByteArray(shrink, ' '));
    }
    return result;
}

// Builds the literal-string form of text: it is encoded in WinAnsiEncoding, then control bytes,
// bytes past 0x7E and PDF delimiters are escaped in octal, so "(" becomes "\050". The accent bytes
// stay raw, matching the template after PatchPdf collapses their escapes.
QByteArray FileText(const QString &text)
{
    QByteArray bytes;
    for (const char c : ScriptText::Encode("WinAnsiEncoding", text)) {
        const quint8 byte = quint8(c);
        const bool special = QByteArray("\\%#/()<>[]{}").contains(c);
        const bool accent = byte > 0x7E && QByteArray(kAccents).contains(c);
        if ((byte < 0x20 || byte > 0x7E || special) && !accent)
            bytes += Escape(byte);
        else
            bytes += c;
    }
    return bytes;
}

bool PdfGraphScale(QByteArray &text, const Slot &slot, int base, int tailOffset, int from,
                   QByteArray &image)
{
    // Hexadecimal slots have their own search; the code below works on literal strings, where one
    // byte is one character.
    if (slot.hex)
        return PdfGraphScaleHex(text, slot, base, tailOffset, from, image);
    // from is the position the same slot, or its fromSlot, had on the start page, so a second page
    // searches only past it.
    const int label = text.indexOf(slot.label, qMax(0, from));
    if (label < 0)
        return false;
    const Kind kind = KindOf(slot.label);
    const int xx = text.indexOf("xx", label);
    const bool self = kind == Kind::SelfSized || kind == Kind::SelfNumbered;
    if (xx < 0 && !self)
        return false;
    const int start = self ? label : xx + 2;
    const int close = text.indexOf(')', start);
    // A fill operator stands in no string, so close may be -1 for it; a self-sized width never
    // reads close.
    if (close < 0 && kind != Kind::SelfSized)
        return false;
    int width = 0;
    // Worked cases: "0.99 0.99 0.991 rg" is its own 18 bytes. "(ALR05)" reads "05", giving 5,
    // which spans "ALR05" up to its ")". A value "xx12" followed by blanks up to ")" gives 12.
    if (kind == Kind::SelfSized)
        width = slot.label.size();
    else if (kind == Kind::SelfNumbered)
        width = text.mid(close - 2, 2).toInt();
    else if (IsDigits(text.mid(start, close - start)))
        width = text.mid(start, close - start).trimmed().toInt();
    const int position = kind == Kind::Labelled ? xx : label;
    if (width != slot.width || position >= 65536 || !IsToken(text, position, width, kind))
        return false;
    SetPosition(image, base + slot.slot, position);
    ImageBytes::SetU8(image, base + tailOffset + PageRecord::widthTable + slot.widthIndex,
                      quint8(width));
    // Blanked to the same length so that later searches and the final count do not see this token.
    text.replace(position, width, QByteArray(width, ' '));
    return true;
}

ToldText PatchPdf(const QString &path, const Plan &plan, QByteArray &image)
{
    QByteArray original;
    const WholeFile::Reading found =
        WholeFile::ReadEntry(path, LoggerVolume::kMostPdfBytes, original);
    if (found != WholeFile::Reading::Read)
        return ToldText("LoggerPdf",
                        QT_TRANSLATE_NOOP("LoggerPdf", "The logger PDF could not be read.")) +
               ToldText::Plain(" ") + ReadingText::Told(found, QDir::toNativeSeparators(path));
    QByteArray text = original;
    // Text work stops at the first zero byte. The bytes from there on come back unchanged from
    // original when the file is rebuilt.
    const int nul = text.indexOf('\0');
    if (nul >= 0)
        text.truncate(nul);

    // Both escapes are four bytes long, so every offset is kept.
    if (plan.degreeFromBackslash)
        text.replace("\\134", "\\260");
    // Accent escapes are collapsed only before the first image object. When the text has no image
    // object, limit is -1 and the whole text is treated.
    const int limit = text.indexOf("/Type /XObject");
    for (const char accent : QByteArray(kAccents))
        text = ReplaceSameLength(text, Escape(quint8(accent)), QByteArray(1, accent), limit);
    auto failed = [&plan, &image] { return PlaceholderFailure(plan, image); };
    // The placeholders must match the plan's count exactly before any slot is searched.
    if (!PdfProducer::Patch(text) || CountPlaceholders(text, plan.hex) != plan.placeholderCount)
        return failed();

    // All positions go to this copy; image takes it only after the file has been written.
    QByteArray patched = image;
    for (const Page &page : plan.pages) {
        // A page with a start page searches each slot from that slot's position on the start page;
        // a page without one searches from 0.
        const Page *start = page.startPage >= 0 ? &plan.pages.at(page.startPage) : nullptr;
        auto startAt = [&](int slot) {
            return start != nullptr && slot >= 0 ? ImageBytes::U16(patched, start->base + slot) : 0;
        };
        for (const Slot &slot : page.placeholders) {
            // A copied slot is not searched on this page: it takes the start page's position and
            // width as they are.
            if (slot.copied) {
                SetPosition(patched, page.base + slot.slot, startAt(slot.slot));
                ImageBytes::SetU8(
                    patched, page.base + page.tailOffset + PageRecord::widthTable + slot.widthIndex,
                    ImageBytes::U8(patched, start->base + start->tailOffset +
                                                PageRecord::widthTable + slot.widthIndex));
                continue;
            }
            if (!PdfGraphScale(text, slot, page.base, page.tailOffset, startAt(slot.fromSlot),
                               patched))
                return failed();
        }
        auto startGraphAt = [&](int position) {
            return start ? ImageBytes::U16(patched, start->base + position) : 0;
        };
        if (!LocateGraph(text, page, startGraphAt(PageRecord::curveStart),
                         startGraphAt(PageRecord::band), startGraphAt(PageRecord::mark), patched) ||
            !InTemplateOrder(patched, page))
            return failed();
    }
    // Every placeholder must have been blanked by some slot; one left over means the template
    // holds more placeholders than the plan.
    if (CountPlaceholders(text, plan.hex) != 0)
        return failed();

    // The treated text is laid over the original bytes, which keeps the tail after any zero byte;
    // if the text changed length, the size check fails it.
    QByteArray bytes = original;
    bytes.replace(0, text.size(), text);
    if (bytes.size() != original.size())
        return failed();
    if (!WholeFile::Write(path, bytes))
        return ToldText("LoggerPdf",
                        QT_TRANSLATE_NOOP("LoggerPdf", "The logger PDF could not be written."));
    image = patched;
    return ToldText();
}

// Builds one page's slots: the labelled rows present for these options, then the graph tokens, the
// fill operators and the alarm count. Each slot holds the label as it is searched, its offset in
// the page record, its width-table index and its width.
QVector<Slot> PageSlots(const PageOptions &o)
{
    using namespace PageRecord;
    const bool h = o.humidity;
    struct Row
    {
        const char *label;
        int slot;
        int widthIndex;
        int width;
        bool present;
    };
    // A template's specification rows are found after the labels it drew from their list.
    auto specification = [](SpecificationRows::Row row) {
        return SpecificationRows::LabelSource(row, Surface::Paper);
    };
    const Row rows[] = {
        {specification(SpecificationRows::Row::TotalRecords), totalRecords, 0, 5, true},
        {specification(SpecificationRows::Row::Battery), battery, 1, 12, true},
        {QT_TRANSLATE_NOOP("CPdf", "EH:"), levels, 4, 12, true},
        {QT_TRANSLATE_NOOP("CPdf", "H:"), levels + 2, 5, 12, true},
        {QT_TRANSLATE_NOOP("CPdf", "L:"), levels + 4, 6, 12, true},
        {QT_TRANSLATE_NOOP("CPdf", "EL:"), levels + 6, 7, 12, true},
        {QT_TRANSLATE_NOOP("CPdf", "Status:"), status, 29, 17, true},
        {specification(SpecificationRows::Row::TripNumber), tripNumber, 31, 5, o.tripNumber},
        {specification(SpecificationRows::Row::TripsRemaining), tripsRemaining, 32, 5,
         o.tripsRemaining},
        {h ? QT_TRANSLATE_NOOP("CPdf", "Maximum Humidity:")
           : QT_TRANSLATE_NOOP("CPdf", "Maximum Temperature:"),
         maximum, 8, 12, true},
        {h ? QT_TRANSLATE_NOOP("CPdf", "Minimum Humidity:")
           : QT_TRANSLATE_NOOP("CPdf", "Minimum Temperature:"),
         minimum, 9, 12, true},
        {h ? QT_TRANSLATE_NOOP("CPdf", "Average Humidity:")
           : QT_TRANSLATE_NOOP("CPdf", "Average Temperature:"),
         average, 10, 12, true},
        {QT_TRANSLATE_NOOP("CPdf", "Mean Kinetic Temp:"), mkt, 11, 12, !h},
        {QT_TRANSLATE_NOOP("CPdf", "Active Bookmarks:"), bookmarks, 12, 3, true},
        {QT_TRANSLATE_NOOP("CPdf", "Trip Duration:"), tripDuration, 13, 13, true},
        {QT_TRANSLATE_NOOP("CPdf", "Time within Spec:"), withinSpec, 14, 13, true},
        {QT_TRANSLATE_NOOP("CPdf", "Started Time:"), startedTime, 15, 17, true},
        {QT_TRANSLATE_NOOP("CPdf", "Stopped Time:"), stoppedTime, 16, 17, true},
        {QT_TRANSLATE_NOOP("CPdf", "Started by:"), startedBy, 2, 16, true},
        {QT_TRANSLATE_NOOP("CPdf", "Stopped by:"), stoppedBy, 3, 16, true},
        {QT_TRANSLATE_NOOP("CPdf", "Memory Used:"), memoryUsed, 17, 17, true},
        {o.summaryLabel ? QT_TRANSLATE_NOOP("CPdf", "Summary / Statistics")
                        : QT_TRANSLATE_NOOP("CPdf", "File Created at:"),
         fileCreated, 30, 17, true},
        {QT_TRANSLATE_NOOP("CPdf", "Sensor Serial:"), tripNumber, 31, 18, o.sensorSerial},
    };
    QVector<Slot> placeholders;
    for (const Row &row : rows) {
        if (!row.present)
            continue;
        const QString label = Label(row.label, o.language, o.hex);
        Slot slot{o.hex ? ShownHex(label, o.app) : FileText(label), row.slot, row.widthIndex,
                  row.width};
        // The four level rows search from the start page's last level position, and every other
        // row searches from its own slot there.
        slot.fromSlot = row.slot >= levels && row.slot <= levels + 6 ? levels + 6 : row.slot;
        // On the humidity page, memory used is not searched; PatchPdf copies it from the start
        // page.
        slot.copied = h && row.slot == memoryUsed;
        slot.hex = o.hex;
        placeholders << slot;
    }
    // Graph tokens, shown as they stand.
    auto token = [&](const QByteArray &text, int slot, int widthIndex, int width) {
        // Each graph token searches from its own slot on the start page; on the hex path its label
        // becomes upper-case hexadecimal digits.
        Slot found{o.hex ? text.toHex().toUpper() : text, slot, widthIndex, width, slot};
        found.hex = o.hex;
        placeholders << found;
    };
    token("HMax", highestValue, 22, 11);
    token("HRange", valueRange, 23, 17);
    // Thirteen date tokens and thirteen time tokens, each numbered with one hexadecimal digit,
    // from "GD0" to "GDC".
    for (int i = 0; i <= 12; ++i)
        token("GD" + QByteArray::number(i, 16).toUpper(), graphDates + 2 * i, 18, 8);
    for (int i = 0; i <= 12; ++i)
        token("GT" + QByteArray::number(i, 16).toUpper(), graphTimes + 2 * i, 19, 8);
    for (int i = 0; i < o.valueLabels; ++i)
        token("GY" + QByteArray::number(i, 16).toUpper(), graphValues + 2 * i, 20, 3);
    // Fill operators, in the content stream whatever the fonts.
    for (int i = 0; i < 5; ++i)
        placeholders << Slot{QString::asprintf("0.99 0.99 0.99%d rg", i + 1).toLatin1(),
                             fills + 2 * i, 26, 18, fills + 2 * i};
    // The five fills before this one run from "0.991" to "0.995", each an 18-byte token like this
    // sixth one.
    placeholders << Slot{"0.99 0.99 0.996 rg", lastFill, 28, 18, lastFill};
    token("ALR", alarmCount, 27, 5);
    return placeholders;
}

// The order in which InTemplateOrder requires positions to rise. The humidity page has no mean
// kinetic temperature or memory used, and the fills are listed from the fifth down to the first.
QVector<int> PageOrder(const PageOptions &o)
{
    using namespace PageRecord;
    QVector<int> order;
    if (o.tripNumber)
        order << tripNumber;
    if (o.tripsRemaining)
        order << tripsRemaining;
    order << battery << totalRecords << levels << levels + 2 << levels + 4 << levels + 6
          << fileCreated << maximum << status << minimum << tripDuration << average << withinSpec;
    if (o.humidity)
        order << bookmarks << startedTime << startedBy << stoppedTime << stoppedBy;
    else
        order << mkt << startedTime << bookmarks << stoppedTime << startedBy << memoryUsed
              << stoppedBy;
    if (o.sensorSerial)
        order << tripNumber;
    order << highestValue << valueRange;
    for (int i = 0; i < o.valueLabels; ++i)
        order << graphValues + 2 * i;
    for (int i = 0; i <= 12; ++i)
        order << graphTimes + 2 * i << graphDates + 2 * i;
    for (int i = 4; i >= 0; --i)
        order << fills + 2 * i;
    order << lastFill << alarmCount;
    return order;
}

// Only labelled, uncopied slots are counted, because only their "xx" follows "(" or a blank as
// CountPlaceholders requires; graph tokens put theirs right after the label.
int PlaceholderCount(const PageOptions &options)
{
    int count = 0;
    for (const Slot &slot : PageSlots(options))
        count += SlotKind(slot) == Kind::Labelled && !slot.copied ? 1 : 0;
    return count;
}

Page MakePage(int base, int tailOffset, const PageOptions &options, const QStringList &keys,
              int first, int stride)
{
    // Keys are taken at first, first + stride and first + 2*stride. A single page uses keys 0, 1
    // and 2; with stride 2, the temperature page takes 0, 2 and 4 and the humidity page 1, 3 and
    // 5.
    Page page{base,
              tailOffset,
              options.humidity ? 310 : 312,
              PageSlots(options),
              PageOrder(options),
              keys.value(first),
              keys.value(first + stride),
              keys.value(first + 2 * stride)};
    return page;
}

ToldText PatchTemperatureHumidity(const QString &path, QByteArray &image, const QStringList &keys,
                                  const AppState &app, int base, int humidityBase, int nameOffset,
                                  ImageBytes::Encoding descriptionEncoding, bool summaryLabel)
{
    const bool humidity = ImageBytes::U8(image, Vxl::layoutOffset) & Vxl::layoutHumidity;
    PageOptions options;
    options.language = app.settings.language;
    // Chinese selects the hexadecimal path, and with it the "Summary / Statistics" label.
    options.hex = options.language == kLanguageChinese;
    options.app = &app;
    // 0xFFFF in the trips-allowed field leaves out the trips-remaining row.
    options.tripsRemaining = ImageBytes::U16(image, Vxl::tripsAllowedOffset) != 0xFFFF;
    options.summaryLabel = summaryLabel || options.hex;
    const int stride = humidity ? 2 : 1;
    Plan plan{{MakePage(base, 146, options, keys, 0, stride)},
              false,
              PlaceholderCount(options),
              options.hex,
              nameOffset,
              descriptionEncoding};
    // The humidity page has 11 value labels, starts its searches from page 0's positions, and adds
    // its own placeholder count to the plan.
    if (humidity) {
        options.humidity = true;
        options.valueLabels = 11;
        Page page = MakePage(humidityBase, 146, options, keys, 1, stride);
        page.startPage = 0;
        plan.pages << page;
        plan.placeholderCount += PlaceholderCount(options);
    }
    return PatchPdf(path, plan, image);
}

bool ChinesePath(int modelCode, int language)
{
    // Only these two models, with Chinese as the language, take the hexadecimal path.
    return language == kLanguageChinese &&
           (modelCode == TakLcdMuImage::modelCode || modelCode == TakMuImage::modelCode);
}

QString Label(const char *source, int language, bool chinesePath)
{
    // Off that path, Chinese and Japanese keep the untranslated source text; every other case is
    // translated in the "CPdf" context.
    if (!chinesePath && (language == kLanguageChinese || language == kLanguageJapanese))
        return QString::fromUtf8(source);
    return QCoreApplication::translate("CPdf", source);
}

} // namespace LoggerPdfPatch
