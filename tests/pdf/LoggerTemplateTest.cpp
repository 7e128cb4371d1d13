/*
 * Checks that the logger PDF templates are laid out as the logger's firmware needs and that
 * patching keeps the file usable. The PDF writer (CPdf) writes a template, and Patch turns the
 * libHaru output into the logger's form without changing its length. PageRecords then gives, per
 * page, the table base in the logger image and the slots that table points to. Each test reads the
 * slot offsets and widths from the image, checks what the template holds there, and fills the
 * slots as the firmware would. It then reads the result back with the PDF tools and the CTakLcd
 * helpers. Language installs an application catalogue as a side effect, so each test builds its
 * own Language before writing.
 */
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "app/LanguageSetting.h"
#include "loggers/LoggerPdfPatch.h"

#include <QTest>
#include <QTranslator>
#include <memory>

namespace {

// Where one page's table lives in the logger image, and the y values the template's graph and bar
// are expected to be drawn at.
struct PageRecord
{
    // Image offset of the page's table; slot offsets, curve, lines, bar and mark positions are all
    // read relative to it.
    int base;
    int tail; // from base to the marker distances
    // The slots the firmware fills on this page; each entry's slot field is an offset from base to
    // a 16-bit file position.
    QVector<LoggerPdfPatch::Slot> placeholders;
    // Expected y of the curve's first point; the four grid lines are drawn at curveY-1 to curveY-4
    // and the mark's box at curveY-5.
    int curveY;
    // Last number of the "110 95 -60 h" bar rectangle expected at the offset stored at base+114.
    int barHeight;
};

constexpr int kEnglish = 3;

// A reference sentence the catalogues may come to translate.
const QString kChineseTraceability = QString::fromUtf8(u8"參考設備可追溯至國家標準。設備:");

// An interface language of a test: its CJK label table and, when asked, the application's
// catalogue of the language with a translated reference sentence over it.
struct Language
{
    // Sets the interface language and, for Chinese and Japanese, fills the application's CJK label
    // tables before any PDF is written. When withCatalogue is false or the language has no
    // resource, it stops there, so loaded stays false and no translator is installed.
    Language(PdfFixture &fixture, int language, bool withCatalogue)
    {
        fixture.app->settings.language = language;
        if (language == kChinese)
            fixture.app->InitChineseLabels();
        if (language == kJapanese)
            fixture.app->InitJapaneseLabels();
        const QString resource = TranslationResource(language);
        if (!withCatalogue || resource.isEmpty())
            return;
        // The translator is installed even when load fails; loaded only records the outcome for
        // the tests to compare.
        loaded = catalogue.load(resource);
        QCoreApplication::installTranslator(&catalogue);
        if (language != kChinese && language != kJapanese)
            return;
        // Only the two CJK languages get a reference sentence. The map holds a single entry, keyed
        // by CPdf::kTraceability.
        reference = std::make_unique<ReportTexts>(QHash<QString, QString>{
            {CPdf::kTraceability,
             language == kChinese
                 ? kChineseTraceability
                 : QString::fromUtf8(u8"参照機器は国家標準にトレーサブルです。")}});
    }

    // Installed into the application by address, so a Language must stay in place and alive while
    // PDFs are written and read.
    QTranslator catalogue;
    bool loaded = false;
    std::unique_ptr<ReportTexts> reference;
};

// The page records a template of the record's model fills.
QList<PageRecord> PageRecords(const LoggerRecord &record, const QByteArray &image,
                              const CMainApp &app)
{
    // Builds the same page options that the writer uses for this record, so that PageSlots yields
    // the slot list the template was written with.
    LoggerPdfPatch::PageOptions options;
    options.language = app.settings.language;
    // hex is true on the Chinese path, where placeholders are hexadecimal strings instead of
    // literal ones.
    options.hex = LoggerPdfPatch::ChinesePath(record.modelCode, options.language);
    options.app = &app;
    // Model 33 always has one page, with its table at 614, a tail of 144, no trip fields and a
    // sensor serial.
    if (record.modelCode == 33) {
        options.tripNumber = false;
        options.tripsRemaining = false;
        options.sensorSerial = true;
        return {{614, 144, LoggerPdfPatch::PageSlots(options), 404, 10}};
    }
    // A trips-remaining value of 0xFFFF marks a multi-use logger, which shows no trips-remaining
    // slot.
    options.tripsRemaining = ImageBytes::U16(image, 6) != 0xFFFF;
    options.summaryLabel = record.modelCode == 18 || options.hex;
    // Model 18 has tables at 328 and 690, model 16 at 370 and 572, and every other model one table
    // at 328.
    const QList<int> bases = record.modelCode == 18   ? QList<int>{328, 690}
                             : record.modelCode == 16 ? QList<int>{370, 572}
                                                      : QList<int>{328};
    QList<PageRecord> pages{{bases[0], 146, LoggerPdfPatch::PageSlots(options), 404, 10}};
    // The second page is only expected when the model has two tables and bit 0x04 of image byte
    // 11, the humidity flag AddTemplateLogger sets, is on.
    if (bases.size() == 2 && (ImageBytes::U8(image, 11) & 0x04)) {
        options.humidity = true;
        options.valueLabels = 11;
        QVector<LoggerPdfPatch::Slot> placeholders;
        // Slots marked copied are left out of the second page's list; only the remaining ones are
        // checked and filled there.
        for (const LoggerPdfPatch::Slot &slot : LoggerPdfPatch::PageSlots(options)) {
            if (!slot.copied)
                placeholders << slot;
        }
        // The humidity page's curve starts two units lower (402) and its bar is 12 high instead of
        // 10.
        pages << PageRecord{bases[1], 146, placeholders, 402, 12};
    }
    return pages;
}

// Runs the model-specific patch on the written file. An empty result means the patch succeeded;
// otherwise it holds the message shown to the user.
QString Patch(LoggerRecord &record, const QString &path)
{
    QString result;
    // VisitVxlModel calls the generic lambda with the record's model type, so the same call
    // reaches each model's PatchPdf.
    VisitVxlModel(record, [&](auto &model) { result = model.PatchPdf(path).Shown(); });
    return result;
}

// A logger of the model with the identity and ranges the templates show.
LoggerRecord &AddTemplateLogger(PdfFixture &fixture, int model, bool humidity)
{
    // Models 17 and 33 are added through AddLogger with no readings. The other models get their
    // identity and ranges written into the image here.
    if (model == 17 || model == 33)
        return fixture.AddLogger(quint16(model), {});
    LoggerRecord &record = fixture.Add(quint16(model), {});
    QByteArray &image = PdfFixture::Image(record);
    // Name, serial and description are three consecutive 17-byte text fields: 244, 261 and 278 on
    // model 16, and 164, 181 and 198 otherwise.
    const int name = model == 16 ? 244 : 164;
    ImageBytes::SetText(image, name, 17, "TakMu");
    ImageBytes::SetText(image, name + 17, 17, "LS9A0042");
    ImageBytes::SetText(image, name + 34, 17, "Fridge 4");
    ImageBytes::SetU8(image, 11, humidity ? 0x04 : 0x01);
    // The low range end is stored as the 16-bit two's complement of -40, so the templates show
    // "-40 to +80°C".
    ImageBytes::SetU16(image, 74, quint16(-40));
    ImageBytes::SetU16(image, 76, 80);
    // The humidity range sits in a different place on model 16 (154) than on the other models
    // (518); it is set to 0 to 100 here.
    const int humidityRange = model == 16 ? 154 : 518;
    ImageBytes::SetU16(image, humidityRange, 0);
    ImageBytes::SetU16(image, humidityRange + 2, 100);
    return record;
}

// What the logger's firmware writes into a slot of the given width: a unique text, a fill
// colour, or a graph label.
QByteArray Value(const QByteArray &placeholder, int slot, int width)
{
    // Placeholders starting "0.99" are fill colours. The 18-character replacement keeps the "rg"
    // operator and the field width.
    if (placeholder.startsWith("0.99"))
        return "0.90 0.00 0.000 rg";
    if (placeholder.startsWith("GY"))
        return "+20";
    if (placeholder.startsWith("GT"))
        return "08:00:00";
    if (placeholder.startsWith("GD"))
        return "03/05/21";
    // Slot 140 takes the file creation time, which PdfCreatedAt later reads back as 2020-12-31
    // 23:59:58.
    if (slot == 140)
        return "31/12/20 23:59:58";
    // Any other slot gets "Q" plus its slot number, zero-padded to fill the width, so each value
    // can be found in the text layer. Slot 42 at width 5 gives "Q0042". Slot 142 at width 3 gives
    // "Q142" cut to "142", which carries no Q and is not checked later.
    return ("Q" + QByteArray::number(slot).rightJustified(width - 1, '0')).right(width);
}

} // namespace

class LoggerTemplateTest : public QObject
{
    Q_OBJECT

private slots:
    // Columns: model code, whether the logger is multi-use (trips remaining 0xFFFF), the humidity
    // flag, the high end of the temperature range, the interface language and whether its
    // catalogue is loaded.
    void fillAsTheFirmwareDoes_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("multiUse");
        QTest::addColumn<bool>("humidity");
        QTest::addColumn<int>("rangeHigh");
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("catalogue");
        QTest::newRow("TakLcd single use") << 17 << false << false << 80 << kEnglish << true;
        QTest::newRow("TakLcd multi-use") << 17 << true << false << 80 << kEnglish << true;
        QTest::newRow("TakLcd Chinese") << 17 << false << false << 80 << kChinese << true;
        QTest::newRow("oTub") << 33 << false << false << 80 << kEnglish << true;
        QTest::newRow("oTub Chinese") << 33 << false << false << 80 << kChinese << true;
        QTest::newRow("TakLcdMu temperature") << 18 << false << false << 80 << kEnglish << true;
        QTest::newRow("TakLcdMu humidity") << 18 << true << true << 80 << kEnglish << true;
        // A high range end of 60 instead of 80 moves the grid lines' y values, so the test only
        // checks their surrounding operators for this row.
        QTest::newRow("TakLcdMu lines above the plot")
            << 18 << false << true << 60 << kEnglish << true;
        QTest::newRow("TakLcdMu Chinese temperature")
            << 18 << false << false << 80 << kChinese << true;
        QTest::newRow("TakLcdMu Chinese humidity") << 18 << true << true << 80 << kChinese << true;
        QTest::newRow("TakLcdMu Japanese humidity")
            << 18 << false << true << 80 << kJapanese << true;
        QTest::newRow("TakMu temperature") << 16 << true << false << 80 << kEnglish << true;
        QTest::newRow("TakMu humidity") << 16 << false << true << 80 << kEnglish << true;
        QTest::newRow("TakMu Chinese temperature") << 16 << true << false << 80 << kChinese << true;
        QTest::newRow("TakMu Chinese humidity") << 16 << false << true << 80 << kChinese << true;
        QTest::newRow("TakMu Japanese temperature")
            << 16 << true << false << 80 << kJapanese << true;
        // Without the catalogue, the Chinese path still writes hex placeholders, but its labels
        // stay English.
        QTest::newRow("TakLcdMu Chinese without catalogue")
            << 18 << false << true << 80 << kChinese << false;
        QTest::newRow("TakMu Chinese without catalogue")
            << 16 << true << false << 80 << kChinese << false;
        // Every model in every interface language, as the configure action prepares it.
        const struct
        {
            const char *name;
            int model;
            bool humidity;
        } models[] = {{"TakMu", 16, false},
                      {"TakLcd", 17, false},
                      {"TakLcdMu temperature", 18, false},
                      {"TakLcdMu humidity", 18, true},
                      {"oTub", 33, false}};
        // Adds a row for each pair of the five model variants and every interface language. All of
        // these rows are single-use, use an 80 range end and load the catalogue.
        for (int language = 0; language < kLanguageCount; ++language) {
            for (const auto &m : models)
                QTest::addRow("%s in language %d", m.name, language)
                    << m.model << false << m.humidity << 80 << language << true;
        }
    }

    void fillAsTheFirmwareDoes()
    {
        QFETCH(int, model);
        QFETCH(bool, multiUse);
        QFETCH(bool, humidity);
        QFETCH(int, rangeHigh);
        QFETCH(int, language);
        QFETCH(bool, catalogue);
        PdfFixture fixture;
        const Language texts(fixture, language, catalogue);
        // Only a non-English language with its catalogue requested is expected to load one.
        QCOMPARE(texts.loaded, catalogue && language != kEnglish);
        const bool chinesePath = LoggerPdfPatch::ChinesePath(model, language);
        // The translated CJK labels appear only when the template takes the Chinese path and the
        // catalogue is installed.
        const bool chineseLabels = chinesePath && catalogue;
        LoggerRecord &record = AddTemplateLogger(fixture, model, humidity);
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::SetU16(image, 76, quint16(rangeHigh));
        ImageBytes::SetU16(image, 6, multiUse ? 0xFFFF : 10);
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(pdf.CreateLoggerPdf(&record, path), QString());
        const QByteArray written = PdfFixture::Bytes(path);
        // Before patching, the file still names its libHaru producer; the patch must remove that
        // text without changing the file's length.
        QVERIFY(written.contains("Haru Free PDF Library " HPDF_VERSION_TEXT));
        QCOMPARE(Patch(record, path), QString());

        const QByteArray patched = PdfFixture::Bytes(path);
        QByteArray filled = patched;
        // The patch keeps the byte count, so the file offsets stored in the image stay valid for
        // the patched file.
        QCOMPARE(filled.size(), written.size());
        QVERIFY(!filled.contains("Haru Free PDF Library"));
        QStringList shown;
        for (const PageRecord &page : PageRecords(record, image, *fixture.app)) {
            for (const LoggerPdfPatch::Slot &slot : page.placeholders) {
                // On the Chinese path every slot except a fill colour is hexadecimal. On the Latin
                // path none is.
                QCOMPARE(slot.hex, chinesePath && !slot.label.startsWith("0.99"));
                // The image holds each slot's 16-bit position in the written file; its width comes
                // from the width table after the four line-digit counts.
                const int at = ImageBytes::U16(image, page.base + slot.slot);
                const int width =
                    ImageBytes::U8(image, page.base + page.tail + 4 + slot.widthIndex);
                QCOMPARE(width, slot.width);
                // A hexadecimal string holds two digits per byte the logger writes.
                const int digits = slot.hex ? 2 * width : width;
                const QByteArray placeholder = slot.hex
                                                   ? QByteArray::fromHex(written.mid(at, digits))
                                                   : written.mid(at, digits);
                // Slots below 36 or from 138 up are labelled counts written as "xx" plus their
                // width, such as "xx005" for width 5. The others start with their label.
                const bool labelled = slot.slot < 36 || slot.slot >= 138;
                QVERIFY2(labelled ? placeholder.startsWith("xx") &&
                                        placeholder.mid(2).trimmed().toInt() == width
                                  : placeholder.startsWith(
                                        slot.hex ? QByteArray::fromHex(slot.label) : slot.label),
                         placeholder.constData());
                // The patch blanks every slot: with spaces, or with "20" digit pairs on hex slots,
                // so the firmware finds empty room of the same size.
                QCOMPARE(filled.mid(at, digits),
                         slot.hex ? QByteArray("20").repeated(width) : QByteArray(width, ' '));
                const QByteArray value = Value(placeholder, slot.slot, width);
                QCOMPARE(value.size(), width);
                // Hex slots take the value's bytes as uppercase hex digits, which fill exactly
                // 2*width characters.
                filled.replace(at, digits, slot.hex ? value.toHex().toUpper() : value);
                if (value.startsWith('Q'))
                    shown << QString::fromLatin1(value);
            }
            // The stored offset points at the curve's y digits, four bytes after its "135 " x
            // coordinate.
            const int curve = ImageBytes::U16(image, page.base - 18);
            QCOMPARE(written.mid(curve - 4, 8), "135 " + QByteArray::number(page.curveY) + " ");
            // The image also keeps the curve's y minus 92, a fixed gap the check ties to curveY.
            QCOMPARE(ImageBytes::U16(image, page.base - 10), quint16(page.curveY - 92));
            // The four grid lines: each stored offset points at a y number whose digit count is
            // kept in the table's first four tail bytes. The number is preceded by "135 " and
            // followed by the " m" operator.
            for (int k = 1; k <= 4; ++k) {
                const int line = ImageBytes::U16(image, page.base - 8 + 2 * (k - 1));
                const int digits = ImageBytes::U8(image, page.base + page.tail + k - 1);
                QCOMPARE(written.mid(line - 4, 4), QByteArray("135 "));
                QCOMPARE(written.mid(line + digits, 3), QByteArray(" m\n"));
                if (rangeHigh == 80)
                    QCOMPARE(written.mid(line, digits), QByteArray::number(page.curveY - k));
            }
            // The bar's stored offset sits seven bytes into its "110 95 -60 h" rectangle.
            QCOMPARE(written.mid(ImageBytes::U16(image, page.base + 114) - 7, 13),
                     "110 95 -60 " + QByteArray::number(page.barHeight));
            // The mark is a 10 by 10 box at y curveY-5. Its first 13 bytes serve as the pattern
            // for the bookmark markers.
            const int mark = ImageBytes::U16(image, page.base + 122);
            QCOMPARE(written.mid(mark, 16),
                     QString::asprintf("130 %d 10 10 re", page.curveY - 5).toLatin1());
            // The eight bookmark markers, all hidden.
            const QByteArray marker = written.mid(mark, 13);
            // Each of the eight markers is replaced by a same-length rectangle with zero size, so
            // the file length does not change. Every search starts from the last replaced
            // position.
            for (int at = mark, k = 0; k < 8; at = filled.indexOf(marker, at), ++k)
                filled.replace(at, 13, "100 100  0  0");
        }
        // The logger's report beside its data file; the prepared template is the reference.
        const QString dataFile = fixture.folder.filePath("LOG.VXL");
        const QString report = fixture.folder.filePath("LOG.PDF");
        QFile out(report);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(filled);
        out.close();
        // The filled report is checked by qpdf before it is read back, just as a logger-written
        // file would be.
        QVERIFY(PdfFixture::QpdfClean(report));
        // The file time the logger wrote after "File Created at:"; the oTub's report has none.
        const QDateTime created =
            model == 17 ? CTakLcd::PdfCreatedAt(dataFile) : CTakLcdMu::PdfCreatedAt(dataFile);
        // Model 33's report has no creation time, so its value is not compared.
        if (model != 33)
            QCOMPARE(created, QDateTime(QDate(2020, 12, 31), QTime(23, 59, 58)));
        // CheckPdf compares the logger's report beside LOG.VXL against the patched template at
        // path. SaveLoggerPdf then copies that report byte for byte.
        QVERIFY(CTakLcd::CheckPdf(dataFile, path));
        const QString copy = fixture.folder.filePath("copy.pdf");
        QVERIFY(CTakLcd::SaveLoggerPdf(dataFile, copy));
        QCOMPARE(PdfFixture::Bytes(copy), filled);
        const QString text =
            PdfFixture::Text(report).normalized(QString::NormalizationForm_KC).simplified();
        for (const QString &value : shown)
            QVERIFY2(text.contains(value), qPrintable(value));
        QVERIFY(text.contains("08:00:00"));
        const QString fonts = PdfFixture::Run("pdffonts", {report});
        // The CJK font is embedded only on the Chinese path, whatever the interface language.
        QCOMPARE(fonts.contains("SimSun"), chinesePath);
        // Labels and sentences are read back in the languages whose template shows them in
        // English or in the catalogue's CJK texts.
        if (language == kEnglish || language == kChinese || language == kJapanese) {
            // The Chinese path shows the catalogue's labels; the Latin path the English ones.
            auto shownLabel = [&](const char *label) {
                // Labels are compared after NFKC normalization, because the text layer gives
                // compatibility forms of some CJK and full-width characters.
                return (chineseLabels ? CPdf::tr(label) : QString(label))
                    .normalized(QString::NormalizationForm_KC);
            };
            QVERIFY2(text.contains(shownLabel("Maximum Temperature:")), qPrintable(text));
            QCOMPARE(text.contains(shownLabel("Multiple")), multiUse);
            // The accuracy sentence of the catalogue on the Chinese path, else English.
            QVERIFY(text.contains(chineseLabels
                                      ? QString::fromUtf8(u8"解析度為0.01°C (°F)")
                                      : QString::fromUtf8(u8"resolution of 0.01°C (°F)")));
            // Only the TakMu template translates the reference sentence, and only its Chinese path
            // can show the translation.
            const bool translated = chineseLabels && model == 16;
            QCOMPARE(text.contains("traceable to National Institute of Standards"), !translated);
            QCOMPARE(text.contains(kChineseTraceability.normalized(QString::NormalizationForm_KC)),
                     translated);
        }

        // A report that is not this template fails the double check.
        filled.replace(filled.indexOf(" re\n"), 3, " RE");
        // The same file is rewritten with one operator changed but no length change, so only the
        // template comparison can tell it apart.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(filled);
        out.close();
        QVERIFY(!CTakLcd::CheckPdf(dataFile, path));
        // A data file that does not exist also makes SaveLoggerPdf fail.
        QVERIFY(!CTakLcd::SaveLoggerPdf(fixture.folder.filePath("NONE.VXL"), copy));
    }

    void noReplacementMarkInAnyLanguage_data() { LanguageAndModelRows(); }

    // Every text of a logger PDF has glyphs in the page's fonts: a sampling rate in seconds, no
    // start delay and alarm delays of days read back without a "?" that the texts do not hold.
    void noReplacementMarkInAnyLanguage()
    {
        QFETCH(int, model);
        QFETCH(int, language);
        PdfFixture fixture;
        const Language texts(fixture, language, true);
        LoggerRecord &record = AddTemplateLogger(fixture, model, true);
        QByteArray &image = PdfFixture::Image(record);
        // Sampling interval 5 and start delay 0; the values that follow fill the time, alarm level
        // and flag fields of the image with values whose texts could need unusual glyphs.
        ImageBytes::SetU32(image, 12, 5);
        ImageBytes::SetU32(image, 16, 0);
        ImageBytes::SetU8(image, 8, 0x18);
        VxlFile::SetBcdTime(image, 24, QDateTime(QDate(2021, 5, 3), QTime(8, 0)));
        VxlFile::SetBcdTime(image, 32, QDateTime(QDate(2021, 5, 9), QTime(8, 0)));
        ImageBytes::SetU8(image, 118, 0x0F);
        // Alarm levels go at 94 and 102, two bytes apart, with values from 20000 and 30000 upward.
        for (int level = 0; level < 4; ++level) {
            ImageBytes::SetU16(image, 94 + 2 * level, quint16(20000 + level));
            ImageBytes::SetU16(image, 102 + 2 * level, quint16(30000 + level));
        }
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(pdf.CreateLoggerPdf(&record, path), QString());
        const QString text = PdfFixture::Text(path).normalized(QString::NormalizationForm_KC);
        QVERIFY2(text.contains("Fridge 4"), qPrintable(text));
        // Since no text in the image holds "?", any "?" in the read-back text can only be a glyph
        // the fonts lack.
        QVERIFY2(!text.contains('?'), qPrintable(text));
    }

    void accuracySentence_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("calibrated");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("TakLcdMu calibrated")
            << 18 << true
            << "TakMu with an accuracy of +/-0.3°C from -40°C to +80°C (+/-0.6°F from -40°F to "
               "+176°F) and an resolution of 0.01°C (°F) has been calibrated in the calibration "
               "chamber of Talverin.";
        QTest::newRow("TakLcdMu not calibrated")
            << 18 << false << "This TakMu has an accuracy of +/-0.3°C from -40°C to +80°C";
        QTest::newRow("TakMu not calibrated")
            << 16 << false << "This TakMu with an accuracy of +/-0.3°C from -40°C to +80°C";
        QTest::newRow("TakLcd not calibrated")
            << 17 << false << "This TakLcd with an accuracy of +/-0.3°C from -40°C to +80°C";
    }
    void accuracySentence()
    {
        QFETCH(int, model);
        QFETCH(bool, calibrated);
        QFETCH(QString, sentence);
        PdfFixture fixture;
        LoggerRecord &record = AddTemplateLogger(fixture, model, false);
        // Image byte 118 is set to 0x00 for the calibrated rows and to 0x20 for the others.
        ImageBytes::SetU8(PdfFixture::Image(record), 118, calibrated ? 0x00 : 0x20);
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(pdf.CreateLoggerPdf(&record, path), QString());
        const QString text = PdfFixture::Text(path).simplified();
        QVERIFY2(text.contains(sentence), qPrintable(text));
        // The traceability sentence and the serial after "#" are written only for a calibrated
        // logger.
        QCOMPARE(text.contains("traceable to National Institute of Standards and Technology. "
                               "Device:"),
                 calibrated);
        QCOMPARE(text.contains("#LS9A0042"), calibrated);
    }

    void userTextCannotMoveASlot_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("field");
        QTest::newRow("name is a label") << 17 << 164 << "Battery:" << kEnglish << "device name";
        QTest::newRow("name is a labelled count")
            << 17 << 164 << "Trip Number:xx005" << kEnglish << "device name";
        QTest::newRow("serial is a placeholder")
            << 17 << 181 << "xx005" << kEnglish << "serial number";
        QTest::newRow("name is a graph token") << 17 << 164 << "GY0" << kEnglish << "device name";
        QTest::newRow("description is a graph token")
            << 17 << 198 << "HMax.000011" << kEnglish << "description";
        QTest::newRow("TakLcdMu description is a graph token")
            << 18 << 198 << "HMax.000011" << kEnglish << "description";
        QTest::newRow("TakMu description is a graph token")
            << 16 << 278 << "HMax.000011" << kEnglish << "description";
        QTest::newRow("description is a fill")
            << 33 << 478 << "0.99 0.99 0.991 rg" << kEnglish << "description";
        QTest::newRow("oTub name is a label")
            << 33 << 444 << "Total Records:" << kEnglish << "device name";
        QTest::newRow("Chinese name is a labelled count")
            << 18 << 164 << "Trip Number:xx005" << kChinese << "device name";
        QTest::newRow("Chinese serial is a placeholder")
            << 16 << 261 << "xx005" << kChinese << "serial number";
        QTest::newRow("Chinese description is a graph token")
            << 18 << 198 << "GY0" << kChinese << "description";
    }
    void userTextCannotMoveASlot()
    {
        QFETCH(int, model);
        QFETCH(int, offset);
        QFETCH(QString, text);
        QFETCH(int, language);
        QFETCH(QString, field);
        PdfFixture fixture;
        const Language texts(fixture, language, true);
        LoggerRecord &record = AddTemplateLogger(fixture, model, false);
        QByteArray &image = PdfFixture::Image(record);
        // The row's text is written into a 33-byte stretch at the offset. For 164 and 181 this
        // reaches past the 17-byte field into the next ones.
        ImageBytes::SetText(image, offset, 33, text);
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(pdf.CreateLoggerPdf(&record, path), QString());
        const QByteArray before = image;
        const QByteArray written = PdfFixture::Bytes(path);
        // Refused with the field and its text named.
        const QString failure = Patch(record, path);
        // The refusal names the field in the "LoggerPdf" context's translation, together with the
        // text in double quotes.
        QVERIFY2(failure.contains(QCoreApplication::translate("LoggerPdf", qPrintable(field))) &&
                     failure.contains('"' + text + '"'),
                 qPrintable(failure));
        // A refused patch leaves both the image and the written file as they were.
        QCOMPARE(image, before);
        QCOMPARE(PdfFixture::Bytes(path), written);
    }

    void replaceSameLength_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QByteArray>("expected");
        // The four-byte escape becomes one byte, and three spaces are added before the closing
        // parenthesis, so the line stays 12 bytes long.
        QTest::newRow("one escape")
            << QByteArray("(Caf\\351) Tj") << -1 << QByteArray("(Caf\351   ) Tj");
        QTest::newRow("two in one string")
            << QByteArray("(\\351t\\351) Tj") << -1 << QByteArray("(\351t\351      ) Tj");
        QTest::newRow("no closing parenthesis")
            << QByteArray("(Caf\\351") << -1 << QByteArray("(Caf\\351");
        // With limit 6, only the string starting before byte 6 is rewritten; the second string
        // keeps its escape.
        QTest::newRow("after the limit")
            << QByteArray("(\\351) (\\351)") << 6 << QByteArray("(\351   ) (\\351)");
    }
    void replaceSameLength()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, limit);
        QFETCH(QByteArray, expected);
        // The replacement always keeps the byte count, because later file offsets must not move.
        QCOMPARE(LoggerPdfPatch::ReplaceSameLength(text, "\\351", "\351", limit), expected);
    }

    // The humidity page of a TakLcdMu shows the humidity range; a TakMu keeps the temperature
    // range on both pages.
    void rangeRowOfEachPage_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("row");
        QTest::newRow("TakLcdMu temperature") << 18 << 1 << "Temp. Range:\\s+-40 to \\+80°C";
        QTest::newRow("TakLcdMu humidity") << 18 << 2 << "Hum. Range:\\s+5 to \\+95 %RH";
        QTest::newRow("TakMu humidity") << 16 << 2 << "Temp. Range:\\s+-40 to \\+80°C";
    }

    void rangeRowOfEachPage()
    {
        QFETCH(int, model);
        QFETCH(int, page);
        QFETCH(QString, row);
        PdfFixture fixture;
        LoggerRecord &record = AddTemplateLogger(fixture, model, true);
        QByteArray &image = PdfFixture::Image(record);
        const int humidityRange = model == 16 ? 154 : 518;
        // The humidity range is set to 5 to 95 so it can be told apart from the template defaults
        // of 0 to 100.
        ImageBytes::SetU16(image, humidityRange, 5);
        ImageBytes::SetU16(image, humidityRange + 2, 95);
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(pdf.CreateLoggerPdf(&record, path), QString());
        const QString text = PdfFixture::Text(path, page);
        QVERIFY2(text.contains(QRegularExpression(row)), qPrintable(text));
        // Each page shows exactly one range row.
        QCOMPARE(text.count("Range:"), 1);
    }

    // A TakMu description of any script the field takes is written in every interface language:
    // a word it shares with a label of the language ("số" of the Vietnamese "Tổng số bản ghi:")
    // leaves the label as the patch finds it, and each of its words reaches the patched file, in
    // a font that has its letters.
    void descriptionOfAnyScriptWrittenInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < kLanguageCount; ++language)
            QTest::addRow("language %d", language) << language;
    }
    void descriptionOfAnyScriptWrittenInEveryLanguage()
    {
        QFETCH(int, language);
        PdfFixture fixture;
        const Language texts(fixture, language, true);
        LoggerRecord &record = AddTemplateLogger(fixture, 16, false);
        QByteArray &image = PdfFixture::Image(record);
        // "Kho số 2 한 שלום بيت" as its 30 UTF-8 bytes.
        const QByteArray bytes("Kho s\xE1\xBB\x91 2 \xED\x95\x9C \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D "
                               "\xD8\xA8\xD9\x8A\xD8\xAA");
        // The 33-byte description field is zeroed first, so the 30 text bytes end in zeros.
        ImageBytes::Fill(image, 278, 33, 0);
        for (int i = 0; i < bytes.size(); ++i)
            ImageBytes::SetU8(image, 278 + i, quint8(bytes.at(i)));
        const QString path = fixture.folder.filePath("temp.pdf");
        CPdf pdf(fixture.app.get());
        QCOMPARE(pdf.CreateLoggerPdf(&record, path), QString());
        QCOMPARE(Patch(record, path), QString());
        QString text = PdfFixture::Text(path).normalized(QString::NormalizationForm_KC);
        // pdftotext wraps right-to-left runs in embedding marks U+202B and U+202C, which are
        // removed before the words are searched.
        text.remove(QChar(0x202B)).remove(QChar(0x202C));
        for (const char *word : {u8"Kho", u8"số", u8"한", u8"שלום", u8"بيت"})
            QVERIFY2(text.contains(QString::fromUtf8(word)),
                     qPrintable(QString::fromUtf8(word) + " not in:\n" + text));
        const QString fonts = PdfFixture::Run("pdffonts", {path});
        // Each of these fonts must be embedded, because the Korean, Hebrew and Arabic words each
        // need one of them.
        for (const char *font : {"DotumChe", "DejaVuSans", "LiberationMono"})
            QVERIFY2(fonts.contains(font), qPrintable(fonts));
    }

    void unwritableTemplateIsReported()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddLogger(17, {});
        CPdf pdf(fixture.app.get());
        // The target folder does not exist, so writing fails and the returned message is not
        // empty.
        QVERIFY(
            !pdf.CreateLoggerPdf(&record, fixture.folder.filePath("missing/temp.pdf")).isEmpty());
    }
};

TALVERIN_TEST(LoggerTemplateTest)
#include "LoggerTemplateTest.moc"
