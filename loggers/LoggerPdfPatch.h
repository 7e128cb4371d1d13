#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class CMainApp;

// Prepares a logger PDF template for the logger's firmware: producer and escapes rewritten in
// place, every placeholder located, its byte position and width recorded in the configuration
// image and the placeholder blanked. The file keeps its length, one character per byte.
namespace LoggerPdfPatch {

// Interface languages whose labels have CJK bytes.
constexpr int kChinese = 0;
constexpr int kJapanese = 9;

// One placeholder of a page: found after its label, or the label itself for the graph tokens
// and marker fills.
struct Slot
{
    QByteArray label;    // as the file carries it (escaped where libHaru escapes)
    int slot;            // byte offset of the u16 position from the page base
    int widthIndex;      // index in the page's width table
    int width;           // the placeholder's documented width
    int fromSlot = -1;   // search start: the position in this slot of the page given as start
    bool copied = false; // slot and width copied from the start page instead of a search
    bool hex = false;    // label and token in hexadecimal strings, the width counting bytes
};

// One page record of the configuration image and what is searched for it.
struct Page
{
    int base;       // image offset of the slot block
    int tailOffset; // from base to the marker distances (146, or 144 without slot +144)
    int curveBase;  // plot height: 312, or 310 on a humidity page
    QVector<Slot> placeholders;
    QVector<int> order; // slot offsets in the order the template draws them
    QString curveKey;   // "%d %d m\n%d %d l\n" of the curve's first segment
    QString bandKey;    // "%d %d %d %d re\n" of the first distribution bar
    QString markKey;    // "%d %d %d %d" of the first bookmark marker
    int startPage = -1; // page whose positions start this page's searches
};

struct Plan
{
    QVector<Page> pages;
    bool degreeFromBackslash = false; // "\134" becomes "\260"
    int placeholderCount = 0;         // "xx" placeholders the template carries
    bool hex = false;                 // the template's texts are hexadecimal strings
    int nameOffset = -1; // image offset of the device name; serial and description follow it
};

// text with each occurrence of from that begins before limit (-1: everywhere) replaced by to,
// the PDF string that holds it padded with blanks before its ")" back to its length. An
// occurrence whose string has no closing ")" is left as it is. Same length as text.
QByteArray ReplaceSameLength(const QByteArray &text, const QByteArray &from, const QByteArray &to,
                             int limit);

// A text as the template writer shows it in a literal string (Latin-1, a letter outside it as
// its base letter) and libHaru escapes it, with the accented letters that the patch turns back
// into single bytes.
QByteArray FileText(const QString &text);

// Locates one placeholder from index from, records it in image and blanks it in text; false
// when it is missing or not a placeholder of the slot's width.
bool PdfGraphScale(QByteArray &text, const Slot &slot, int base, int tailOffset, int from,
                   QByteArray &image);

// Patches the template at path in place and fills the page records of image; an empty text on
// success, else the reason. image is changed only on success.
QString PatchPdf(const QString &path, const Plan &plan, QByteArray &image);

// What a template page carries besides the common placeholders.
struct PageOptions
{
    int language = 1;
    bool hex = false;              // the Chinese path: labels and tokens in hexadecimal strings
    const CMainApp *app = nullptr; // the CJK label table of the hexadecimal labels
    bool humidity = false;         // humidity labels; no mean kinetic temperature, memory copied
    bool tripNumber = true;        // "Trip Number:" placeholder at +142
    bool tripsRemaining = true;    // "Trips Remaining:" placeholder at +144
    bool sensorSerial = false;     // "Sensor Serial:" placeholder at +142
    bool summaryLabel = false;     // the file time found after "Summary / Statistics"
    int valueLabels = 13;          // "GY0" onwards
};

// The placeholders of a page in the order they are searched, and the order the template draws
// them in.
QVector<Slot> PageSlots(const PageOptions &options);
QVector<int> PageOrder(const PageOptions &options);
// The number of "xx" placeholders a page carries.
int PlaceholderCount(const PageOptions &options);

// A page record at base with the options' placeholders and order; its graph keys are keys[first],
// keys[first + stride] and keys[first + 2 * stride].
Page MakePage(int base, int tailOffset, const PageOptions &options, const QStringList &keys,
              int first, int stride);

// Patches the template of a temperature logger whose records may hold humidity: the
// temperature page record at base and, when image byte 11 has bit 2, the humidity page record
// at humidityBase, its searches starting at the temperature page's positions; the device name
// at nameOffset. On the Chinese path the file time is found after the summary title.
QString PatchTemperatureHumidity(const QString &path, QByteArray &image, const QStringList &keys,
                                 const CMainApp &app, int base, int humidityBase, int nameOffset,
                                 bool summaryLabel);

// Whether the logger PDF of the model takes the Chinese path in the language: CJK fonts, every
// text a hexadecimal string. Every other template stays on the Latin path.
bool ChinesePath(int modelCode, int language);

// The label of the logger PDF: its translation, but the English text on the Latin path in
// Chinese and Japanese, whose base-14 fonts cannot show CJK bytes.
QString Label(const char *source, int language, bool chinesePath);

} // namespace LoggerPdfPatch
