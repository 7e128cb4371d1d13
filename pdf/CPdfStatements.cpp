/*
 * Builds a statement of accuracy PDF. StartStatement opens the document and draws the title on the
 * first page. A Create method then writes the device name, date and serial or serial list in
 * Courier. FinishStatement writes the calibration text and accuracy table below the last line,
 * puts the logo on the first page and saves. ShowLine returns where its text ends, so a later call
 * can continue on the same line.
 */
#include "pdf/CPdf.h"

namespace {

constexpr int kLeft = 35;
constexpr int kTitleSize = 48;
constexpr int kFieldSize = 24;
constexpr int kBodySize = 12;
constexpr int kListSize = 8;
constexpr int kFirstLotLine = 12;
constexpr int kLotLine = 17;
// Lowest baseline of a serial line, and the room the lines below the list take:
// calibration line, two body lines, table gap and the tallest table.
constexpr int kBottomMargin = 40;
constexpr int kClosingHeight = 28 + 3 * 14 + 20 + 120;

// Moves a baseline down by 1.2 times the size and truncates, so 343 at 12 points gives 328, and
// 442 at 8 points gives 432.
int NextBaseline(int y, int size)
{
    return int(y - 1.2 * size);
}

} // namespace

float CPdf::ShowLine(HPDF_Font lineFont, int size, float x, int y, const QString &text)
{
    HPDF_Page_BeginText(page);
    HPDF_Page_SetFontAndSize(page, lineFont, HPDF_REAL(size));
    HPDF_Page_MoveTextPos(page, x, HPDF_REAL(y));
    ShowEncoded(text);
    // Read before EndText; callers draw the next piece from this end position.
    const float end = HPDF_Page_GetCurrentTextPos(page).x;
    HPDF_Page_EndText(page);
    return end;
}

void CPdf::StartStatement()
{
    NewDocument();
    titleSize = kTitleSize;
    fontSize = kBodySize;
    HPDF_SetCompressionMode(pdf, HPDF_COMP_ALL);
    AddLetterPage();
    firstPage = page;
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    ShowLine(HPDF_GetFont(pdf, "Helvetica-Bold", "WinAnsiEncoding"), kTitleSize, 205, 530,
             "Statement of Accuracy");
}

bool CPdf::FinishStatement(const QString &deviceName, int y, const QString &path)
{
    const HPDF_Font helvetica = HPDF_GetFont(pdf, "Helvetica", "WinAnsiEncoding");
    const HPDF_Font helveticaBold = HPDF_GetFont(pdf, "Helvetica-Bold", "WinAnsiEncoding");
    HPDF_Page_SetRGBFill(page, 0, 0, 0);
    // The bold device name starts the sentence, and the rest follows 5 points after the name's
    // end.
    const float end = ShowLine(helveticaBold, kBodySize, kLeft, y, deviceName);
    ShowLine(helvetica, kBodySize, end + 5, y,
             "data loggers are calibrated for temperature in a Calibration Chamber.");
    y = NextBaseline(y, kBodySize);
    ShowLine(helvetica, kBodySize, kLeft, y,
             "The reference equipment used is traceable to National Institute of Standards and "
             "Technology (NIST).");
    y = NextBaseline(y, kBodySize);
    ShowLine(helvetica, kBodySize, kLeft, y,
             "This certificate is valid for 2 years from the date of purchase.");
    y = NextBaseline(y, kBodySize);

    QStringList rows = {QString::fromUtf8("[B]Full Range\t|\t[B]Temp./Hum. Range\t|\t[B]Accuracy"),
                        QString::fromUtf8("-40°C to +80°C\t|\t-40°C to +80°C\t|\t±0.5°C")};
    // A name ending in 'H' adds the humidity row: three rows of 40 make the 120-point table that
    // kClosingHeight allows for.
    if (deviceName.endsWith('H'))
        rows << QString::fromUtf8("0%RH to 90%RH\t|\t10%RH to 90%RH\t|\t±2.0%RH");
    const int widths[3] = {200, 200, 200};
    AddTextTable(135, y - 20, 40 * rows.size(), rows, widths, 3, 18);

    // The logo goes on the first page even when the closing text landed on a later one; firstPage
    // was kept for this.
    page = firstPage;
    AddDefaultLogo(kLeft, pageHeight - 40);
    return SaveDocument(path);
}

bool CPdf::CreateStatement(const QString &deviceName, const QString &serial, const QString &date,
                           const QString &path)
{
    StartStatement();
    const HPDF_Font courier = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
    ShowLine(courier, kFieldSize, kLeft, 430, "Device Name: " + deviceName);
    ShowLine(courier, kFieldSize, kLeft, 401, "Serial:      " + serial);
    ShowLine(courier, kFieldSize, kLeft, 372, "Date:        " + date);
    return FinishStatement(deviceName, 343, path);
}

bool CPdf::CreateStatementForLot(const QString &deviceName, const QString &serials,
                                 const QString &date, const QString &path)
{
    StartStatement();
    const HPDF_Font courier = HPDF_GetFont(pdf, "Courier", "WinAnsiEncoding");
    ShowLine(courier, kFieldSize, kLeft, 500, "Device Name: " + deviceName);
    ShowLine(courier, kFieldSize, kLeft, 471, "Date:        " + date);
    float x = ShowLine(courier, kFieldSize, kLeft, 442, "Serial:      ");

    QString list = serials;
    // Without this a trailing comma would add an empty last entry; an empty list still splits into
    // one empty entry and a blank line.
    if (list.endsWith(','))
        list.chop(1);
    const QStringList entries = list.split(',');
    int y = 442;
    for (int first = 0; first < entries.size();) {
        // A list too long for the page continues at the top of a second one.
        if (y < kBottomMargin) {
            AddLetterPage();
            y = pageHeight - 40;
        }
        const int count = first == 0 ? kFirstLotLine : kLotLine;
        QString line = entries.mid(first, count).join(',');
        first += count;
        if (first < entries.size())
            line += ',';
        ShowLine(courier, kListSize, x, y, line);
        x = kLeft;
        y = NextBaseline(y, kListSize);
    }
    // The 210 points of closing text and table must fit above the margin, or they start a new
    // page.
    y = NextBaseline(y, kFieldSize);
    if (y - kClosingHeight < kBottomMargin) {
        AddLetterPage();
        y = pageHeight - 60;
    }
    return FinishStatement(deviceName, y, path);
}

QStringList CPdf::BatchSerials(const QString &firstSerial, int count)
{
    QStringList serials;
    const QString prefix = firstSerial.left(4);
    // Keeps the first four characters and counts from the last four, dropping any between;
    // "AB120005" with count 3 gives AB120005, AB120006, AB120007. A non-numeric end counts from 0,
    // and counters past 9999 print five digits.
    const int counter = firstSerial.right(4).toInt();
    for (int k = 0; k < count; ++k)
        serials << prefix + QString::asprintf("%04d", counter + k);
    return serials;
}
