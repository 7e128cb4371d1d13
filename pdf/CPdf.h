#pragma once

#include "loggers/ReportGraph.h"
#include "loggers/TakLcdImage.h"
#include "report/LoggerFigures.h"
#include "report/MarkPlacement.h"
#include "report/SpecificationRows.h"
#include "report/SummaryRows.h"
#include "report/TableRecords.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <hpdf.h>
#include <optional>

class AppState;
class CTakLcd;
class CTakLcdMu;
class CTakMu;
class CoTub;
class RecordImage;
namespace VisualText {
struct Drawn;
}
struct LoggerFamily;
struct TextField;
struct VxlData;
struct LoggerRecord;

// Writes the PDF reports; its formatters also serve the report table. One object
// serves one report: each writer creates its document, draws, saves and frees it. It draws from
// the core's state: the settings, the CJK label table and the user logged in.
class CPdf : public QObject
{
    Q_OBJECT

public:
    explicit CPdf(const AppState *state);

    // "Today" and "now" of the reports (due dates, creation times); tests replace it.
    static QDateTime (*now)();

    // A duration carried as a date-time whose year counts the days from 2000:
    // "hh:mm:ss", "s sec" below one minute, or "dd'd' hh:mm:ss" from one day on.
    static QString DurationToString(const QDateTime &duration);
    // The same with the seconds below one minute in secondsForm ("%1 sec" as the page shows it).
    static QString DurationToString(const QDateTime &duration, const QString &secondsForm);
    // The same with four blanks in place of the day count below one day.
    static QString DurationToStringPadded(const QDateTime &duration);

    // Reading-table rows: cells separated by "\t|\t", colour cells "%02X%02X%02X", the date
    // day first in every language; only the TakLcdMu's rows, with yearFirst, put the year first
    // (its Japanese report writes every date so).
    static QString FormatTableRowTakLcd(const DataSample &row, int index);
    static QString FormatTableRowTakLcdMu(const LoggerRecord *record, const TableColumns *table,
                                          int index, bool yearFirst = false);
    static QString FormatTableRowTakMu(const LoggerRecord *record, const TableColumns *table,
                                       int index);
    static QString FormatTableRowoTub(const DataSample &internal, const DataSample &external,
                                      int index);

    // The data report of the record's model from the report table's lists of that logger.
    bool CreateDataReport(LoggerRecord *record, const TableColumns &columns, const QString &path);
    // Data reports, each of a record of its family (CreateDataReport chooses it); false, with no
    // file written, when the document failed or the file could not be written.
    bool CreatePdfTakLcd(LoggerRecord *record, const QList<DataSample> &rows, const QString &path);
    bool CreatePdfoTub(LoggerRecord *record, const QList<DataSample> &internal,
                       const QList<DataSample> &external, const QString &path);
    bool CreatePdfTakLcdMu(LoggerRecord *record, const TableColumns *table, const QString &path);
    bool CreatePdfTakMu(LoggerRecord *record, const TableColumns *table, const QString &path);

    // Statements of accuracy for one serial and for a lot (serials separated by ","); a lot
    // too long for one page continues on a second. False, with no file written, on failure.
    bool CreateStatement(const QString &deviceName, const QString &serial, const QString &date,
                         const QString &path);
    bool CreateStatementForLot(const QString &deviceName, const QString &serials,
                               const QString &date, const QString &path);
    // count serials from firstSerial: its first four characters, then "%04d" of its last four
    // read as a number and counted up.
    static QStringList BatchSerials(const QString &firstSerial, int count);

    // Logger PDF templates: every value the logger writes itself a fixed-width placeholder,
    // English labels on the Latin path in Chinese and Japanese. Empty on success, else the
    // reason; the graph's search keys go to the record's model object, model.
    QString CreateLoggerPdfTakLcd(CTakLcd &model, const QString &path);
    QString CreateLoggerPdfoTub(CoTub &model, const QString &path);
    QString CreateLoggerPdfTakLcdMu(LoggerRecord *record, CTakLcdMu &model, const QString &path);
    QString CreateLoggerPdfTakMu(LoggerRecord *record, CTakMu &model, const QString &path);
    // The template writer of the record's family.
    QString CreateLoggerPdf(LoggerRecord *record, const QString &path);
    // Graph page of a logger PDF: placeholders, a flat template curve; returns the search keys
    // of the curve's first segment, the first bar and the first bookmark marker.
    QStringList AddLoggerPdfGraphTakLcd(int x, int y, int w, int h, const QString &title,
                                        int *values, int count, int rangeLow, int rangeHigh);
    QStringList AddLoggerPdfGraphoTub(int x, int y, int w, int h, const QString &title, int *values,
                                      int count, int rangeLow, int rangeHigh);
    QStringList AddLoggerPdfGraphTempHum(int x, int y, int w, int h, const QString &title,
                                         int *values, int count, int rangeLow, int rangeHigh,
                                         int channel);
    // Alarm circles with near-white marker centres and the "ALR05" placeholder.
    void AddLoggerPdfAlarmTable(int x, int y, int width, int height);

    // folder + "/" + prefix + the serial as one safe file-name component + ".pdf"; empty when
    // the serial gives no usable name.
    static QString DocumentPath(const QString &folder, const QString &prefix,
                                const QString &serial);
    // The heat-treatment protocol of a record.
    bool CreateHeatReport(LoggerRecord *record, const QString &path);
    // The quality report of a record from its production-log row (its fields; none when the
    // log holds no row for the serial).
    bool CreateQualityReport(LoggerRecord *record, const QStringList &logRow, const QString &path);

    // How a text is drawn to fit a width: horizontal scaling in percent and font size; a box's
    // cell cuts a text that does not fit even then (ShowCutText).
    struct TextFit
    {
        float scale;
        float size;
    };
    static constexpr float kMinimumScale = 70;
    // Room kept between the highest glyph of a text and a rule above it.
    static constexpr float kRuleClearance = 0.5f;
    // The fit of a text of the given width at size into available: first horizontal scaling
    // down to kMinimumScale, then a smaller size down to minimumSize. A text that does not fit
    // even then takes both limits. A text whose glyphs reach higher above its baseline (reach,
    // in thousandths of the size) than the headroom of its cell takes a size at which they stay
    // inside, whatever the smallest size: nothing crosses the cell's rule.
    static TextFit FitText(float width, float size, float available, float minimumSize,
                           float reach = 0, float headroom = 0);

    // Page toolkit: boxes with "[R]" (red) and "[B]" (bold) cell mark-up; every title and cell
    // fitted to its width.
    void AddSectionBox(int x, int y, int width, int height, const QString &title,
                       const QStringList &lines, int column1, int column2, int column3, int column4,
                       int modelCode);
    void AddReadingBox(int x, int y, int width, int height, const QString &title,
                       const QStringList &lines, int column1, int column2, int column3, int column4,
                       int modelCode);
    void AddReadingBoxoTub(int x, int y, int height, const QString &title, const QStringList &lines,
                           const int *widths, int count, int modelCode);
    void AddAlarmTable(int x, int y, int width, int height, bool extraHigh, bool high, bool low,
                       bool extraLow);
    // What a text leaves as the page's font: the font it was drawn in, or the last run's font
    // (a table of numbers then sets the Latin partner once, not twice a cell).
    enum class FontAfterText
    {
        Restored,
        LastRun
    };
    void ShowTextCjk(HPDF_Page target, const QString &text,
                     FontAfterText after = FontAfterText::Restored);
    void AddLogo(int x, int y, const QString &resource, bool alsoOnSecondPage);
    void AddDefaultLogo(int x, int y, bool alsoOnSecondPage = false);
    void AddFamilyEmblem(int x, int y, int width, int height, bool frame);
    void AddTextTable(int x, int y, int height, const QStringList &rows, const int *widths,
                      int count, int fontSize);
    void AddPageNumber();
    void AddGraphTakLcd(LoggerRecord *record, int x, int y, int w, int h,
                        const QString &descriptionLine, int *heights, int columns);
    void AddGraphoTub(LoggerRecord *record, int x, int y, int w, int h,
                      const QString &descriptionLine, int *heights, int columns);
    // Graph of channel 0 (temperature) or 1 (humidity) as a lowest-highest band per column.
    void AddGraphTakLcdMu(LoggerRecord *record, int x, int y, int w, int h,
                          const QString &descriptionLine, int columns, int channel);
    void AddGraphTakMu(LoggerRecord *record, int x, int y, int w, int h,
                       const QString &descriptionLine, int columns, int channel);
    void AddTablePagesTakLcd(LoggerRecord *record, const QList<DataSample> &rows);
    void AddTablePagesTakLcdMu(LoggerRecord *record, const TableColumns *table);
    void AddTablePagesTakMu(LoggerRecord *record, const TableColumns *table);
    void AddTablePagesoTub(LoggerRecord *record, const QList<DataSample> &internal,
                           const QList<DataSample> &external);

    // Replaces the library's producer text by the application's, same length, in place.
    static bool PatchProducer(const QString &path);
    // Opens a saved report in the desktop's PDF viewer; false when none could be started.
    static bool OpenPdf(const QString &path);
    // A sensor range in the translated pattern "%1 to %2": the low limit, then the high one
    // signed, each whole, the unit after the high one.
    static QString RangeText(const QString &pattern, int low, int high, const QString &unit);
    // The temperature range of a sensor, its limits in whole degrees Celsius, as RangeText gives
    // it in the display unit.
    QString TemperatureRangeText(const QString &pattern, int low, int high) const;
    // The reference-equipment sentence of the traceability line, and its translation.
    static constexpr const char *kTraceability = QT_TR_NOOP(
        "The reference equipment used is traceable to National Institute of Standards and "
        "Technology. Device:");
    static QString TraceabilityText();

    const AppState &state;
    HPDF_Doc pdf = nullptr;
    HPDF_Page page = nullptr;
    HPDF_Page firstPage = nullptr;
    HPDF_Page secondPage = nullptr;
    HPDF_Font fontBold = nullptr;
    HPDF_Font font = nullptr;
    // The font of the interface's script and its Latin-1 partner for one role (bold, regular,
    // italic) in a Chinese, Japanese or Polish data report: a text drawn in either is cut into
    // runs (ScriptText::SplitRuns), the partner's runs (beside CJK: numbers, units, Latin
    // letters; beside the Polish code page: the Latin-1 letters it lacks) drawn in the partner.
    struct ScriptPair
    {
        HPDF_Font script;
        HPDF_Font latin;
    };
    QVector<ScriptPair> scriptPairs;
    int pageCount = 0;
    int pageWidth = 0;
    int pageHeight = 0;
    int titleSize = 0;
    int fontSize = 0;
    QString unit;
    // Texts go out as Latin-1 whatever the interface language (logger PDFs on the Latin path).
    bool latinOnly = false;
    // A data report or a production document: every text in a font of its script (Polish code
    // page, Vietnamese TrueType font, Latin runs beside CJK text). Logger PDFs keep the bytes
    // the firmware expects.
    bool languageScripts = false;

    // Starts a document with the error handler installed, sizes 10 and 8, Courier fonts.
    void NewDocument();
    // Adds a Letter landscape page and makes it current.
    void AddLetterPage();
    void LoadCourier();
    // A user's own text a document prints, and the field it comes from.
    enum class UserField
    {
        DeviceName,
        Serial,
        Description,
        ConfiguringUser
    };
    struct UserText
    {
        UserField field;
        QString text;
    };
    // Starts a data report: the document, the interface language's font sets and its fonts, and
    // the user's texts it prints (device name, serial, description), whose letters the report's
    // fonts lack are drawn in fonts that have them.
    void NewReportDocument(const QList<UserText> &userTexts = {});
    // What the document could not print of the user's texts: for each field whose text holds
    // letters no font of this computer draws (or bytes that are no letter, read as the
    // replacement mark), the field and those letters, which the document prints as a
    // replacement mark and keeps in its text layer; empty when it printed every letter.
    QString UnprintedNote() const;
    // The CJK font sets of a Chinese or Japanese interface; once per document.
    void UseReportFonts();
    // Bold and regular report fonts of the interface language: CJK fonts in Chinese and
    // Japanese, Courier in CP1250 for Polish, the embedded TrueType fonts for Vietnamese, else
    // Courier.
    void LoadReportFonts();
    // The font of the accuracy sentence: Times-Italic, in the report's code page and paired
    // with the CJK regular font, or the embedded italic font beside the Vietnamese fonts.
    HPDF_Font ItalicFont();
    // Width of a text as ShowEncoded draws it, and of one as ShowTextCjk draws it, in the
    // page's current font and size.
    float TextWidth(const QString &text) const;
    float CjkTextWidth(const QString &text) const;
    // Saves the document (producer patched) through a temporary file and frees it; false when
    // the document recorded an error or the file could not be written.
    bool SaveDocument(const QString &path, bool patchProducer = true);

private:
    // Draws text with its baseline at (x, y) in Latin-1; returns the x where it ends.
    float ShowLine(HPDF_Font lineFont, int size, float x, int y, const QString &text);
    void StartStatement();
    // The calibration and traceability lines from baseline y, the accuracy table, logo and save.
    bool FinishStatement(const QString &deviceName, int y, const QString &path);
    // Text in the encoding of the page's current font (a code page, Latin-1 or UTF-8).
    void ShowEncoded(const QString &text);
    QByteArray EncodedForFont(HPDF_Font target, const QString &text) const;
    // Shows text in its runs (TextRuns); the current font is set again after them unless the
    // last run's font, of the current font's script pair, is to stay.
    void ShowText(HPDF_Page target, const QString &text,
                  FontAfterText after = FontAfterText::Restored);
    // The script pair a font belongs to; null for a font of no pair.
    const ScriptPair *ScriptPairOf(HPDF_Font target) const;
    // Whether text drawn in the current font is drawn as in the wanted one: the same font, or
    // the two fonts of one script pair, whose runs choose their own font.
    bool DrawsAs(HPDF_Font current, HPDF_Font wanted) const;
    // Whether a text goes through the CJK label table: a label, unit or title in Chinese or
    // Japanese.
    bool UsesCjkLabels(const QString &text) const;
    struct CjkLabelMatch
    {
        QByteArray bytes; // code-page bytes of the label; empty when no label begins the text
        QString tail;     // what a title label carries on: a description, a date
    };
    CjkLabelMatch MatchCjkLabel(const QString &text) const;
    // What ShowTextCjk shows for a text: in a data report as text, in a logger PDF as bytes.
    QString CjkText(const QString &text) const;
    QByteArray CjkBytes(const QString &text) const;
    // The installed TrueType set (UnicodeFonts::Installed()) of the index, embedded once per
    // document: the first set is the Vietnamese data report's font.
    void LoadUnicodeSet(int set);
    // The user's texts of a document: device name, serial, description, the configuring user's
    // name (their words too, for wrapped lines). Their letters that the font they are drawn in
    // lacks (the page's font, or the font of its script pair's run) are drawn in a font that has
    // them, by the one rule of PaperFonts; a letter no font has (with all its marks) is drawn as
    // a replacement mark and keeps its place in the text layer. Right-to-left letters are drawn
    // in visual order (VisualText). Every other text keeps the bytes of its font, which in a
    // logger PDF the patch and the logger's firmware look for: a word of a user text inside a
    // label of the logger PDF is the label's. The fonts the texts need are loaded here: in a
    // logger PDF call it once the document has all its pages, so that embedded fonts follow
    // every page's content.
    void SetUserTexts(const QList<UserText> &texts);
    void LoadFallbackFonts(uint letter);
    struct FontRun
    {
        QString text;
        HPDF_Font font;
        // Letters no font has: a replacement mark drawn in font for each of them (missing), the
        // letters in the text layer.
        bool hidden = false;
        int missing = 0;
        // Of a mark drawn over a letter, the index of the run of its letter, which stands alone
        // in its run: the mark is placed over the letter's glyph (MarkPlacement) and takes no
        // room of its own.
        int base = -1;
        // Of a mark over a lam-alef ligature, whether it was written on the alef (else the lam).
        bool onAlef = false;
    };
    // The runs of a text drawn in current: the runs of current's script pair (or the whole text
    // in current), with the user letters their run's font lacks in fonts that have them.
    QList<FontRun> TextRuns(HPDF_Font current, const QString &shown) const;
    // Which characters of a shown text belong to a user text.
    QVector<bool> UserLetters(const QString &shown) const;
    // The style a user letter's font takes after the text's own font.
    struct FontStyle
    {
        bool bold;
        bool italic;
    };
    FontStyle StyleOf(HPDF_Font current) const;
    // Whether the font draws the character (a letter, a surrogate pair) as itself.
    bool FontHolds(HPDF_Font target, const QString &character) const;
    // The font PaperFonts gives the character in the style; null when it gives none or its font
    // is not loaded.
    HPDF_Font FallbackFont(FontStyle style, const QString &character) const;
    // The one font that holds a whole user text: the base-14 font of a Latin-1 text, or the
    // embedded TrueType face that each of its letters beyond Latin-1 takes on its own
    // (EmbeddedFontOf) when that is one face and it has the Latin-1 letters too; null otherwise,
    // and for a text with CJK letters: its letters then take their fonts run by run.
    HPDF_Font SpanFont(FontStyle style, const QString &span) const;
    // The face of the style of an embedded TrueType set, or its regular face where the style's
    // lacks the letter (0: any); null when the set is not embedded or has no such letter.
    HPDF_Font UnicodeFont(int set, FontStyle style, uint letter = 0) const;
    // The first embedded TrueType face of the style that has the letter; null when none has.
    HPDF_Font EmbeddedFontOf(FontStyle style, uint letter) const;
    // The runs with each mark drawn over a letter, and that letter, in runs of their own; drawn
    // gives, for each unit of the runs' text, the first unit of a mark's letter and whether the
    // mark was written on the alef of a lam-alef ligature.
    static QList<FontRun> MarkRuns(const QList<FontRun> &runs, const VisualText::Drawn &drawn);
    // The font of the replacement mark of the letters no font has, in the style.
    HPDF_Font ReplacementFont(FontStyle style, HPDF_Font fallback) const;
    // What a hidden run draws: the replacement mark of each missing letter, or "?" where its
    // font lacks the mark.
    QString Replacement(const FontRun &run) const;
    // Where the pen stands while runs are drawn, in the text space of the point the text began
    // at; the line's start moves with each placed mark.
    struct TextPen
    {
        float x = 0;
        float lineX = 0;
        float lineY = 0;
    };
    // The pen of the target's current text object: libHaru advances its own without the
    // horizontal scaling.
    static TextPen PenOf(HPDF_Page target);
    // The order runs are drawn in: each in its place, but the marks of a letter, which are
    // placed in the order they are written, a shadda first, however the run draws them.
    static QVector<int> PlacingOrder(const QList<FontRun> &runs);
    // How high above the baseline the glyphs of runs reach, the marks placed over their letters
    // included, in thousandths of the size: the ink of an embedded TrueType font's glyph; 0 for a
    // text of base-14 letters alone.
    float InkReach(const QList<FontRun> &runs) const;
    // Draws a mark's run over the glyph of its letter's run, drawn or to be drawn at letterX,
    // and puts the pen back where it stood.
    void PlaceMark(HPDF_Page target, const FontRun &mark, const FontRun &letter, float letterX,
                   TextPen &pen, MarkPlacement::Stack &stack) const;
    // The glyph box of a letter drawn in a font, in thousandths of the size: an embedded
    // TrueType font's own box, else the letter's advance with no height.
    MarkPlacement::Box GlyphBox(HPDF_Font target, const QString &letter) const;
    // The box of the letter a mark stands on: of a lam-alef ligature, the half of the letter the
    // mark was written on, the alef's on the left and the lam's on the right, the lam's as high
    // and as low as the ligature without a hamza or madda, which the alef carries.
    MarkPlacement::Box LetterBox(const FontRun &letter, const FontRun &mark) const;
    // Whether runs draw anything in a font other than current, or hide letters.
    static bool FallsBack(const QList<FontRun> &runs, HPDF_Font current);
    // Shows runs from the target's current font and size; what font stays after them as in
    // ShowText.
    void ShowRuns(HPDF_Page target, const QList<FontRun> &runs, FontAfterText after) const;
    // The width of runs at the page's current size and spacing.
    float RunsWidth(const QList<FontRun> &runs) const;
    // Shows, or measures in the page's font and size, a text with user letters its font lacks;
    // false, with nothing done, for any other text.
    bool ShowUserText(HPDF_Page target, const QString &shown) const;
    bool UserTextWidth(const QString &shown, float *width) const;
    QStringList userTexts;
    // The user's texts as given, with their fields.
    QList<UserText> userFields;
    // The words of the user texts that hold more than one.
    QStringList userWords;
    // The labels of a logger PDF drawn so far (LoggerLabel), which keep their bytes.
    mutable QSet<QString> labelTexts;
    // While a user's text cut to its cell is measured and drawn, the part of it kept.
    QString cutUserText;
    bool chineseFonts = false;
    bool japaneseFonts = false;
    bool koreanFonts = false;
    // Gives a font of libHaru's UTF-8 encoder a ToUnicode map from each code to itself.
    void MapCodesToThemselves(HPDF_Font target);
    struct UnicodeFontNames
    {
        const char *regular = nullptr;
        const char *bold = nullptr;
        const char *italic = nullptr;
    };
    // The names of the embedded TrueType sets by their index; null names for one not embedded.
    QVector<UnicodeFontNames> unicodeSets;
    // The font file of each embedded TrueType font.
    QHash<HPDF_Font, QString> fontFiles;
    void SetSettingsStroke(const QColor &colour);
    // Text centred on x, through ShowTextCjk when cjk is set, else encoded for the font.
    void ShowCentred(const QString &text, double x, double y, bool cjk = false);
    // What the data reports of the families differ in.
    struct ReportLayout
    {
        const LoggerFamily *family;
        int deviceNameOffset;
        int letterOffset;
        int zoneOffset;
        int bookmarkOffset;
        QString deviceType;
        QString alarmTitle;
        int alarmTableX;
        int dueDateOffset = -1; // day, month, year - 2000
        int wordsPerSample = 1; // records are the sample words divided by it
        TripFigures trip = {};  // of the page's channel block
        bool calibrated = true;
        bool translatedMultiple = true;
        int channel = 0;       // 0 temperature, 1 humidity summary page
        int humidityShift = 0; // from a temperature field to its humidity counterpart
    };
    // The layout of a record's data report, from its family's description (TakLcd's for a record
    // of no family).
    ReportLayout FamilyLayout(const LoggerRecord &record, const RecordImage &image) const;
    // The page of the production documents: configuration box, the document's own box, graph,
    // test sentence and family mark. Total records are the sample words over wordsPerSample.
    void AddProductionPage(LoggerRecord *record, const QString &title, const QStringList &rows,
                           const int *widths, int wordsPerSample);
    // The summary page of a data report: page, boxes, graph and alarm indicator.
    void AddSummaryPage(LoggerRecord *record, const RecordImage &image, const ReportLayout &layout);
    // A data report's specification box, row by row of SpecificationRows, and a row's value.
    QStringList SpecificationLines(const RecordImage &image, const ReportLayout &layout) const;
    QString SpecificationValue(SpecificationRows::Row row, const RecordImage &image,
                               const ReportLayout &layout) const;
    QStringList AlarmRows(const RecordImage &image, const ReportLayout &layout) const;
    // A data report's summary box of the layout's channel, row by row of SummaryRows in two
    // columns, and a row's value: none where the record's report leaves the row out.
    QStringList SummaryLines(const RecordImage &image, const ReportLayout &layout) const;
    std::optional<QString> SummaryValue(SummaryRows::Row row, const RecordImage &image,
                                        const ReportLayout &layout) const;
    // The accuracy sentence, and the traceability line with the certificate link unless
    // traceability is empty: in the report's italic font, or in the CJK font of a logger PDF on
    // the Chinese path; lines wrap at blanks, or between the characters of a script written
    // without them.
    void AddAccuracyLines(const QString &sentence, const QString &serial,
                          const QString &traceability);
    // The text cut into lines no wider than width in the page's current font and size, at the
    // places a line may break; a piece wider than width stands on a line of its own.
    QStringList WrappedLines(const QString &text, float width) const;
    // The report of a temperature and humidity logger: a summary page per channel.
    // Its reading tables are the family's, tablePages.
    bool CreateHumidityReport(LoggerRecord *record, const TableColumns *table, const QString &path,
                              ReportLayout layout,
                              const std::function<QString(int channel)> &sentence,
                              void (CPdf::*tablePages)(LoggerRecord *, const TableColumns *));
    // Reading-table pages: boxes of 92 rows side by side, perPage rows a page.
    struct TablePages
    {
        int count;
        int firstX;
        int pitch;
        int perPage;
        int footerX;
        QString footer;
    };
    void AddTablePages(const TablePages &layout, const std::function<QString(int)> &row,
                       const std::function<void(int, const QStringList &)> &drawBox);
    // The reading tables of a temperature and humidity family: oneWordPerPage rows a page where a
    // sample is one word, its boxes drawn as those of boxModel's, each row as row gives it.
    void AddTemperatureHumidityPages(LoggerRecord *record, const TableColumns *table, int width,
                                     int valueWidth, int deviceNameOffset, int oneWordPerPage,
                                     int boxModel, const std::function<QString(int)> &row);
    QString TableHeader(const QStringList &valueColumns, bool dutch) const;
    QString TableFooter(const LoggerRecord &record, int deviceNameOffset) const;
    enum class BoxKind
    {
        Section,
        Reading,
        ReadingoTub
    };
    // A box; a title tail (the creation time) stands right-aligned in the title bar.
    void DrawBox(BoxKind kind, int x, int y, int width, int height, const QString &title,
                 const QStringList &lines, const int *widths, int count, int modelCode,
                 const QString &titleTail = QString());
    void DrawBoxTitle(BoxKind kind, int x, int y, int width, const QString &title,
                      const QString &titleTail, bool legend);
    // The summary box of a report page: its title label fitted, the time right-aligned.
    void AddSummaryBox(const QString &label, const QString &time, const QStringList &lines,
                       int modelCode);
    // The highest ascent and the lowest descent (below zero) of the box fonts, in thousandths
    // of the size.
    struct Extent
    {
        float ascent;
        float descent;
    };
    Extent BoxFontExtent() const;
    // The height of a row of the box fonts at size, from the highest ascent to the lowest
    // descent.
    float GlyphHeight(float size) const;
    // Width of a text as the box kind draws it, in the page's current font and size.
    float MeasuredWidth(BoxKind kind, const QString &text) const;
    // How high the glyphs of a text drawn as the box kind draws it reach (InkReach).
    float MeasuredReach(BoxKind kind, const QString &text) const;
    void ShowBoxText(BoxKind kind, const QString &text,
                     FontAfterText after = FontAfterText::Restored);
    // A text wider than its cell of room points at the page's size and scaling, cut after a
    // whole letter and ended with an ellipsis; a logger PDF's label is shown whole.
    void ShowCutText(BoxKind kind, const QString &text, float room, FontAfterText after);
    // Sets the scaling and the target font at the fit's size where the page differs.
    void ApplyFit(const TextFit &fit, HPDF_Font target);
    struct GraphSource;
    // The graph of a temperature-and-humidity model, one channel as a lowest-highest band; the
    // channel's own page keeps its marker size at channelMarkerSizeOffset.
    void DrawBandGraph(LoggerRecord *record, int x, int y, int w, int h,
                       const QString &descriptionLine, int columns, GraphSource source,
                       int channelMarkerSizeOffset,
                       const std::function<ReportGraph::Column(int)> &column);
    void DrawGraph(const LoggerRecord *record, int x, int y, int w, int h,
                   const QString &descriptionLine, int *heights, int columns,
                   const GraphSource &source);
    // The steps of DrawGraph, in the order drawn.
    struct GraphFrame;
    // Captions below the plot, the notes box and the histogram's scale texts.
    void DrawGraphCaptions(const GraphFrame &frame, const GraphSource &source);
    void DrawAxisTitle(const GraphFrame &frame, const GraphSource &source);
    // Both axis lines, the value divisions with their labels and the grid's horizontal lines.
    void DrawValueAxis(const GraphFrame &frame, const GraphSource &source);
    void DrawTimeAxis(const GraphFrame &frame, const GraphSource &source);
    void DrawAlarmLines(const GraphFrame &frame, const GraphSource &source);
    // Every curve of the source; returns the columns of the last one.
    QVector<ReportGraph::Column> DrawCurves(const GraphFrame &frame, const GraphSource &source,
                                            int columns);
    void DrawHistogram(const GraphFrame &frame, const GraphSource &source);
    // readings: the channel's values; samples: the recording's sample count.
    void DrawBookmarks(const GraphFrame &frame, const GraphSource &source,
                       const QList<double> &readings, int samples);

    struct LoggerGraph;
    LoggerGraph TemperatureLoggerGraph(int modelCode) const;
    QStringList DrawLoggerGraph(int x, int y, int w, int h, const QString &title, int *values,
                                int count, int rangeLow, int rangeHigh, const LoggerGraph &graph);
    struct TemplateLayout;
    static TemplateLayout HumidityPage(const TemplateLayout &temperature);
    // A Latin-1 text field of a template's image, and its description in the field's encoding.
    QString TemplateText(const QByteArray &image, const TextField &field) const;
    QString TemplateDescription(const QByteArray &image, const TemplateLayout &layout) const;
    // A template page's specification box, row by row of SpecificationRows, and a row's
    // value (the range row's: the temperature range in the display unit, or the humidity range of
    // a humidity page that shows it).
    QStringList TemplateSpecification(const QByteArray &image, const TemplateLayout &layout) const;
    QString TemplateValue(SpecificationRows::Row row, const QByteArray &image,
                          const TemplateLayout &layout) const;
    QStringList TemplateAlarms(const QByteArray &image, const TemplateLayout &layout) const;
    QStringList TemplateSummary(const QByteArray &image, const TemplateLayout &layout) const;
    // A template document of the model: CJK fonts on the Chinese path, else the Latin path
    // with Courier; no producer patch.
    void StartLoggerTemplate(int modelCode);
    // The regular and bold fonts of the template's path.
    void LoadTemplateFonts();
    // The three boxes and the graph of a template page; the graph's keys.
    QStringList AddTemplateBoxes(const QByteArray &image, const TemplateLayout &layout);
    void AddTemplateAccuracy(const QByteArray &image, const TemplateLayout &layout,
                             const char *modelWord);
    QString CreateTemperatureHumidityTemplate(VxlData &model, TemplateLayout layout,
                                              const TemplateLayout &humidity, const char *modelWord,
                                              const QString &path);
    QString FinishLoggerTemplate(const QString &path);
    // One text object at (x, y), through ShowTextCjk when cjk is set, else encoded for the font.
    void ShowAt(const QString &text, float x, float y, bool cjk = true);
    // A logger-PDF label: the one text the patch step looks for, kept in labelTexts so that no
    // user letter is taken from it.
    QString LoggerLabel(const char *source) const;
    // A box text of a logger PDF: its label, but English on the Chinese path when the CJK label
    // table does not hold the whole translation.
    QString LoggerBoxText(const char *source) const;
    // The name of the user logged in, who configures the logger; none without a user store.
    QString ConfiguringUser() const;
    // Whether the logger PDF of the layout's family prints who configured it (its first page):
    // the user's texts it prints, and so tells when it cannot, hold that name only then.
    bool NamesConfiguringUser(const TemplateLayout &layout) const;
    // Dates of a data report year first (Japanese), else day first.
    bool YearFirst() const;
    // "yy/MM/dd" year first, else "dd/MM/yy".
    QString ShortDatePattern() const;

    static void ErrorHandler(HPDF_STATUS error, HPDF_STATUS detail, void *data);
    HPDF_STATUS error = HPDF_OK;
};
