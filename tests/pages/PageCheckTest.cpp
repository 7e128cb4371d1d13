#include "common/PseudoLanguage.h"
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "loggers/LoggerPdfPatch.h"

#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

using Word = PdfFixture::Word;
using Page = PdfFixture::Page;

// The pseudo language of the check: English texts between marks.
constexpr int kPseudo = -1;

// Half a point of tolerance for the glyph boxes pdftotext reports.
constexpr double kSlack = 0.5;
// Two words are drawn over each other when their boxes share more than a point across and more
// than a quarter of the lower one's height: a box runs from the font's ascent to its descent,
// room that the glyphs of close rows (Vietnamese, 8-point rows of a 9-point font box) leave
// free.
constexpr double kOverlapWidth = 1;
constexpr double kOverlapHeight = 0.25;

// A recording of the model: twelve readings (temperature and, on models 18 and 16, humidity),
// every alarm level set, and with alarm every level reached.
LoggerRecord &Recording(PdfFixture &fixture, int model, bool alarm)
{
    fixture.app->loggers.clear();
    QList<double> temperatures;
    QList<double> humidities;
    for (int i = 0; i < 12; ++i) {
        temperatures << 4 + (i % 5) * 0.5;
        humidities << 40 + (i % 4) * 2.5;
    }
    const bool humidity = model == 18 || model == 16;
    LoggerRecord &record = humidity
                               ? fixture.AddHumidityLogger(quint16(model), temperatures, humidities)
                               : fixture.AddLogger(quint16(model), temperatures, 60,
                                                   model == 33 ? humidities : QList<double>());
    QByteArray &image = PdfFixture::Image(record);
    // A description of no word the pseudo language would have to mark.
    ImageBytes::SetText(image, (model == 16 ? 244 : model == 33 ? 444 : 164) + 34, 17, "K4-7");
    record.description = "K4-7";
    // The channel blocks: temperature at 64, humidity where the family keeps it.
    QList<int> blocks{64};
    if (humidity)
        blocks << 64 + (model == 16 ? 80 : 444);
    for (const int block : blocks) {
        const qint16 limits[] = {3000, 2000, 200, -1000};
        for (int level = 0; level < 4; ++level) {
            ImageBytes::SetU16(image, block + 22 + 2 * level, quint16(limits[level]));
            ImageBytes::SetU16(image, block + 30 + 2 * level, quint16(level + 1));
            ImageBytes::SetU16(image, block + 38 + 2 * level, quint16(2 * level + 2));
        }
        ImageBytes::SetU8(image, block + 54, 0x0F);
        ImageBytes::SetU8(image, block + 55, alarm ? 0x0F : 0x00);
    }
    return record;
}

QString Patch(LoggerRecord &record, const QString &path)
{
    QString result;
    VisitVxlModel(record, [&](auto &model) { result = model.PatchPdf(path); });
    return result;
}

bool DataReport(PdfFixture &fixture, const QString &path, int model, bool alarm)
{
    fixture.app->settings.pdfstatus = 0x01;
    return fixture.WriteReport(Recording(fixture, model, alarm), path);
}

// The logger's own PDF as Configure leaves it: written, then patched for the firmware. The
// pseudo language's marks split the summary title from the file time's label it holds, which
// the patch finds only in a real translation: there the template stays as written.
bool LoggerPdf(PdfFixture &fixture, const QString &path, int model, int language)
{
    fixture.app->settings.modeUAEnable = 1;
    LoggerRecord &record = Recording(fixture, model, false);
    CPdf pdf(fixture.app.get());
    QString failure = pdf.CreateLoggerPdf(&record, path);
    if (failure.isEmpty() && language != kPseudo)
        failure = Patch(record, path);
    fixture.app->settings.modeUAEnable = 0;
    if (!failure.isEmpty())
        qWarning("%s", qPrintable(failure));
    return failure.isEmpty();
}

QStringList LogRow()
{
    return {"14:07:09 05/03/2026", "TakLcdMu",       "LS9A0042",   "K4-7",     "1.20B",
            "/t/Cold chain.vxl",   "TurnOffValue",   "CleanValue", "SoaValue", "DoubleValue",
            "14:00:00 05/03/2026", "T=21.50 H=40.0", "YES"};
}

// A text a page must hold whole, and the page (from 1).
struct WholeText
{
    int page;
    QString text;
};

// One kind of PDF the program makes: it writes it to the path in the interface language, false
// when it failed. Every text of a translated kind goes through the catalogue but the fixed
// English ones it names; the other kinds carry English statements and checklists of their own.
// A kind may name texts its pages hold whole.
struct Kind
{
    QString name;
    std::function<bool(PdfFixture &, const QString &, int language)> write;
    bool translated = true;
    QStringList english;
    std::function<QList<WholeText>(int language)> whole;
};

const char *const kUJarSentence = QT_TRANSLATE_NOOP(
    "CPdf", "This uJar with an accuracy of +/-0.5°C at -40°C to -10°C, +/-0.3°C at -10°C to 80°C "
            "(+/-0.9°F at -40°F to 14°F, +/-0.6°F at 14°F to 176°F) and an resolution of 0.01°C "
            "(°F) has been calibrated for temperature in Talverin Recorders Calibration Chamber.");

// A text of the logger's PDF in the interface language where its fonts can show it.
QList<WholeText> LoggerPdfText(int page, const char *source, int language, bool chinesePath)
{
    const QString text = LoggerPdfPatch::Label(source, language, chinesePath);
    if (!chinesePath && QString::fromLatin1(text.toLatin1()) != text)
        return {};
    return {{page, text}};
}

Kind DataReportKind(int model, bool alarm)
{
    Kind kind;
    kind.name = QString("data report %1%2").arg(model).arg(alarm ? " in alarm" : "");
    kind.write = [model, alarm](PdfFixture &fixture, const QString &path, int) {
        return DataReport(fixture, path, model, alarm);
    };
    if (model == 33) {
        // The heads of the two sensors' reading columns.
        kind.english = QStringList{"iT°C", "eT°C"};
        kind.whole = [](int) { return QList<WholeText>{{1, CPdf::tr(kUJarSentence)}}; };
    }
    return kind;
}

Kind LoggerPdfKind(int model)
{
    Kind kind;
    kind.name = QString("logger PDF %1").arg(model);
    kind.write = [model](PdfFixture &fixture, const QString &path, int language) {
        return LoggerPdf(fixture, path, model, language);
    };
    if (model == 17 || model == 18)
        kind.english = QStringList{CPdf::kTraceability};
    if (model == 18)
        kind.whole = [](int language) {
            return LoggerPdfText(2, "Hum. Range:", language,
                                 LoggerPdfPatch::ChinesePath(18, language));
        };
    if (model == 33) {
        // The graph's title prefix, on which its legend depends, and the legend.
        kind.english = QStringList{"Description:", "Internal:", "External:"};
        kind.whole = [](int language) { return LoggerPdfText(1, kUJarSentence, language, false); };
    }
    return kind;
}

Kind EnglishKind(const QString &name,
                 const std::function<bool(PdfFixture &, const QString &)> &write)
{
    Kind kind;
    kind.name = name;
    kind.write = [write](PdfFixture &fixture, const QString &path, int) {
        return write(fixture, path);
    };
    kind.translated = false;
    return kind;
}

const QList<Kind> &Kinds()
{
    static const QList<Kind> kinds{
        DataReportKind(16, false),
        DataReportKind(16, true),
        DataReportKind(17, false),
        DataReportKind(17, true),
        DataReportKind(18, false),
        DataReportKind(18, true),
        DataReportKind(33, false),
        DataReportKind(33, true),
        LoggerPdfKind(16),
        LoggerPdfKind(17),
        LoggerPdfKind(18),
        LoggerPdfKind(33),
        EnglishKind(
            "statement",
            [](PdfFixture &f, const QString &p) {
                return CPdf(f.app.get()).CreateStatement("TakLcd", "LS9A0042", "01/06/2021", p);
            }),
        EnglishKind("statement for a lot",
                    [](PdfFixture &f, const QString &p) {
                        return CPdf(f.app.get())
                            .CreateStatementForLot("TakLcd",
                                                   CPdf::BatchSerials("LS9A0001", 60).join(','),
                                                   "01/06/2021", p);
                    }),
        EnglishKind(
            "quality report",
            [](PdfFixture &f, const QString &p) {
                return CPdf(f.app.get()).CreateQualityReport(&Recording(f, 18, false), LogRow(), p);
            }),
        EnglishKind("heat-treatment report",
                    [](PdfFixture &f, const QString &p) {
                        return CPdf(f.app.get()).CreateHeatReport(&Recording(f, 17, false), p);
                    }),
    };
    return kinds;
}

const Kind &KindNamed(const QString &name)
{
    const QList<Kind> &kinds = Kinds();
    return *std::find_if(kinds.cbegin(), kinds.cend(),
                         [&name](const Kind &kind) { return kind.name == name; });
}

// Every kind of one language written once and read back once: the pages of each kind, none
// for a kind that could not be written.
class LanguageDocuments
{
public:
    explicit LanguageDocuments(int language) : language(language)
    {
        PdfFixture fixture;
        std::unique_ptr<InterfaceLanguage> texts;
        std::unique_ptr<PseudoLanguage> pseudo;
        if (language == kPseudo)
            pseudo = std::make_unique<PseudoLanguage>(PseudoLanguage::kLatin1Marks);
        else
            texts = std::make_unique<InterfaceLanguage>(fixture, language);
        for (const Kind &kind : Kinds()) {
            const QString path = fixture.folder.filePath(kind.name + ".pdf");
            if (kind.write(fixture, path, language) && PdfFixture::QpdfClean(path))
                pages.insert(kind.name, PdfFixture::ReadPages(path));
            if (kind.whole)
                whole.insert(kind.name, kind.whole(language));
        }
    }

    // The documents of the language, written at its first use; one language is kept at a time.
    static const LanguageDocuments &Of(int language)
    {
        static std::unique_ptr<LanguageDocuments> kept;
        if (!kept || kept->language != language)
            kept = std::make_unique<LanguageDocuments>(language);
        return *kept;
    }

    const int language;
    QHash<QString, QList<Page>> pages;
    QHash<QString, QList<WholeText>> whole;
};

// Rows of every kind in the given languages, the language outermost so that each language's
// documents are written once.
void KindRows(const QList<int> &languages, bool translatedOnly = false)
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("kind");
    for (const int language : languages)
        for (const Kind &kind : Kinds())
            if (kind.translated || !translatedOnly)
                QTest::addRow("%s in language %d", qPrintable(kind.name), language)
                    << language << kind.name;
}

// A text without its blanks, in compatible forms: the words of a wrapped line run on.
QString Unbroken(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC).remove(QRegularExpression("\\s"));
}

QString Placed(const Word &word)
{
    return QString("\"%1\" %2..%3 x %4..%5")
        .arg(word.text)
        .arg(word.left, 0, 'f', 1)
        .arg(word.right, 0, 'f', 1)
        .arg(word.top, 0, 'f', 1)
        .arg(word.bottom, 0, 'f', 1);
}

bool Overlap(const Word &a, const Word &b)
{
    const double lower = qMin(a.bottom - a.top, b.bottom - b.top);
    return qMin(a.right, b.right) - qMax(a.left, b.left) > kOverlapWidth &&
           qMin(a.bottom, b.bottom) - qMax(a.top, b.top) > kOverlapHeight * lower;
}

// What a letter looks like when a font lacked it: "?" beside a letter, or U+FFFD.
bool HasLostLetter(const QString &text)
{
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar::ReplacementCharacter)
            return true;
        if (text.at(i) == '?' && ((i > 0 && text.at(i - 1).isLetter()) ||
                                  (i + 1 < text.size() && text.at(i + 1).isLetter())))
            return true;
    }
    return false;
}

// Latin-1 letters in a Chinese or Japanese document: CJK bytes drawn in a Latin font.
bool IsMojibake(const QString &text, int language)
{
    if (language != kLanguageChinese && language != kLanguageJapanese)
        return false;
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0xC0 && c.unicode() <= 0xFF && c.unicode() != 0xD7 &&
               c.unicode() != 0xF7;
    });
}

QStringList PageFaults(const Page &page, int language)
{
    QStringList faults;
    const QList<Word> &words = page.words;
    for (int i = 0; i < words.size(); ++i) {
        const Word &word = words.at(i);
        if (word.left < -kSlack || word.top < -kSlack || word.right > page.width + kSlack ||
            word.bottom > page.height + kSlack)
            faults << "past the page's edge: " + Placed(word);
        if (HasLostLetter(word.text))
            faults << "a letter lost: " + Placed(word);
        if (IsMojibake(word.text, language))
            faults << "drawn in a Latin font: " + Placed(word);
        for (int j = i + 1; j < words.size(); ++j)
            if (Overlap(word, words.at(j)))
                faults << "drawn over each other: " + Placed(word) + " and " + Placed(words.at(j));
    }
    return faults;
}

QList<int> EveryLanguage()
{
    QList<int> languages;
    for (int language = 0; language < kLanguageCount; ++language)
        languages << language;
    return languages;
}

} // namespace

// Every PDF the program makes, in every language: each word inside its page, clear of every
// other word and in a font that has its letters; long texts whole.
class PageCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWordInsideItsPageAndClearOfOthers_data() { KindRows(EveryLanguage()); }
    void everyWordInsideItsPageAndClearOfOthers()
    {
        QFETCH(int, language);
        QFETCH(QString, kind);
        const QList<Page> pages = LanguageDocuments::Of(language).pages.value(kind);
        QVERIFY2(!pages.isEmpty(), "not written");
        QStringList faults;
        for (int page = 0; page < pages.size(); ++page) {
            QVERIFY(pages.at(page).words.size() > 10);
            for (const QString &fault : PageFaults(pages.at(page), language))
                faults << QString("page %1: %2").arg(page + 1).arg(fault);
        }
        for (const WholeText &whole : LanguageDocuments::Of(language).whole.value(kind)) {
            const QString shown = Unbroken(pages.value(whole.page - 1).blocks.join(QString()));
            if (!shown.contains(Unbroken(whole.text)))
                faults
                    << QString("page %1 lacks \"%2\": %3").arg(whole.page).arg(whole.text, shown);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // In a language that marks every translated text, each kind's pages hold no word outside
    // the marks: every text they draw reaches the catalogue.
    void everyDrawnTextTranslated_data() { KindRows({kPseudo}, true); }
    void everyDrawnTextTranslated()
    {
        QFETCH(QString, kind);
        const QList<Page> pages = LanguageDocuments::Of(kPseudo).pages.value(kind);
        QVERIFY2(!pages.isEmpty(), "not written");
        // Words that stay as they are in every language: the test's device name, the unit of
        // humidity and the placeholders of a logger PDF the patch has not blanked.
        const QStringList kept{"TakMuH", "RH", "xx", "GYA", "GYB", "GYC"};
        QStringList unmarked;
        for (const Page &page : pages) {
            // A text drawn in parts (a title and its tail) spans blocks; the kind's fixed English
            // texts stand aside.
            QString text = page.blocks.join(' ');
            for (const QString &english : KindNamed(kind).english)
                text.remove(english);
            for (const QString &word :
                 PseudoLanguage::UnmarkedWords(text, 2, PseudoLanguage::kLatin1Marks))
                if (!kept.contains(word))
                    unmarked << word;
            if (!unmarked.isEmpty())
                unmarked << "in: " + text;
        }
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
    }
};

TALVERIN_TEST(PageCheckTest)
#include "PageCheckTest.moc"
