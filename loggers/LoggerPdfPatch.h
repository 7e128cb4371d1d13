#pragma once

#include "app/LanguageSetting.h"
#include "app/ToldText.h"
#include "loggers/ImageBytes.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

class AppState;

// Prepares a logger PDF template for the logger's firmware: producer and escapes rewritten in
// place, every placeholder located, its byte position and width recorded in the configuration
// image and the placeholder blanked. The file keeps its length, one character per byte.
namespace LoggerPdfPatch {

// A page record of the configuration image, from the base of its slot block: u16 byte positions
// in the template file and the plot's sizes.
namespace PageRecord {
constexpr int curveStart = -18;  // u16 position of the curve's first point
constexpr int curveEnd = -16;    // u16 position of the curve's last point
constexpr int plotLeft = -14;    // u16 x of the curve's first point
constexpr int plotBottom = -12;  // u16 y of the plot's foot
constexpr int graphHeight = -10; // u16 plot height
constexpr int alarmLines = -8;   // 4 x u16 positions of the alarm lines, level 1 first
constexpr int totalRecords = 0;  // slots: u16 positions of the placeholders
constexpr int battery = 2;
constexpr int startedBy = 4;
constexpr int stoppedBy = 6;
constexpr int levels = 8; // EH, H, L, EL
constexpr int maximum = 16;
constexpr int minimum = 18;
constexpr int average = 20;
constexpr int mkt = 22;
constexpr int bookmarks = 24;
constexpr int tripDuration = 26;
constexpr int withinSpec = 28;
constexpr int startedTime = 30;
constexpr int stoppedTime = 32;
constexpr int memoryUsed = 34;
constexpr int graphDates = 36;  // 13 x u16, "GD0".."GDC"
constexpr int graphTimes = 62;  // 13 x u16, "GT0".."GTC"
constexpr int graphValues = 88; // 13 x u16, "GY0".."GYC"
constexpr int band = 114;       // u16 position of the first distribution bar
constexpr int barLength = 116;  // u16 fullest histogram bar
constexpr int highestValue = 118;
constexpr int valueRange = 120;
constexpr int mark = 122;  // u16 position of the first bookmark marker
constexpr int fills = 124; // 5 x u16, the marker fills "0.99 0.99 0.991 rg".."0.995"
constexpr int alarmCount = 134;
constexpr int lastFill = 136; // "0.99 0.99 0.996 rg"
constexpr int status = 138;
constexpr int fileCreated = 140;
constexpr int tripNumber = 142; // or the sensor serial
constexpr int tripsRemaining = 144;
// From the tail (base + tailOffset): 4 x u8 widths of the alarm lines, then the width table.
constexpr int widthTable = 4;
constexpr int bandWidth = 21;    // index in the width table: digits of the bar's width
constexpr int markKeyWidth = 24; // index in the width table: length of the marker's key
constexpr int markSize = 25;     // index in the width table: the marker's size
} // namespace PageRecord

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
    ImageBytes::Encoding descriptionEncoding = ImageBytes::Encoding::Latin1;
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
ToldText PatchPdf(const QString &path, const Plan &plan, QByteArray &image);

// What a template page carries besides the common placeholders.
struct PageOptions
{
    int language = 1;
    bool hex = false;              // the Chinese path: labels and tokens in hexadecimal strings
    const AppState *app = nullptr; // the CJK label table of the hexadecimal labels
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
// at nameOffset, the description after it in its encoding. On the Chinese path the file time is
// found after the summary title.
ToldText PatchTemperatureHumidity(const QString &path, QByteArray &image, const QStringList &keys,
                                  const AppState &app, int base, int humidityBase, int nameOffset,
                                  ImageBytes::Encoding descriptionEncoding, bool summaryLabel);

// Whether the logger PDF of the model takes the Chinese path in the language: CJK fonts, every
// text a hexadecimal string. Every other template stays on the Latin path.
bool ChinesePath(int modelCode, int language);

// The label of the logger PDF: its translation, but the English text on the Latin path in
// Chinese and Japanese, whose base-14 fonts cannot show CJK bytes.
QString Label(const char *source, int language, bool chinesePath);

} // namespace LoggerPdfPatch
