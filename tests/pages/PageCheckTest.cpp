#include "common/PseudoLanguage.h"
#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "app/UserStore.h"
#include "loggers/LoggerPdfPatch.h"

#include <QCryptographicHash>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>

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

// The user's own texts of the second row: a device name and a description of accented Latin-1
// letters, and the names of the users logged in while the logger PDFs are written.
const QString kAccentedName = QString::fromUtf8("ÆÅØÉÈÊËÌÍÎÏÐÑÒÓÔ").left(16);
const QString kAccentedDescription = QString::fromUtf8("Kühlraum Süd Außenlager Öl");
// TakMu's description is UTF-8: Chinese, Vietnamese, Polish and Russian letters, 32 bytes.
const QString kMixedDescription = QString::fromUtf8("冷库 Kho lạnh Łódź Сад");
// The users' names mix scripts: Polish and Korean with Greek, Vietnamese with Armenian, Japanese
// with Georgian, Hebrew and Arabic.
const QString kPolishUser = QString::fromUtf8("Łukasz Żółćński 김민준 Ελένη");
const QString kVietnameseUser = QString::fromUtf8("Nguyễn Văn Thành Դավիթ");
const QString kJapaneseUser = QString::fromUtf8("山田太郎 ნინო שרה أحمد");
// The Japanese user's name as the page draws it from left to right: the Hebrew and Arabic words
// in reverse, in the order a right-to-left reader takes them.
const QString kJapaneseUserDrawn = QString::fromUtf8("山田太郎 ნინო دمحأ הרש");
// Readings of the long recording of the second row: enough for two pages of readings in every
// family, the last one part full, so that a footer of a later page is checked as the first.
constexpr int kLongRecording = 650;

// What the documents of a language are written from: the plain row, the row of accented
// texts, users of other scripts and a long recording, or that row's logger PDFs written by users
// of long names in the widest scripts.
enum class Row
{
    Plain,
    UserTexts,
    WideNames
};

// The users of the wide-name row: two 16-letter words of one of the widest scripts, Georgian,
// Armenian, Hangul and Han, the script turning with the model and the language, so that each
// language's logger PDFs print three of them and each model's all four.
QString WideNameOf(int model, int language)
{
    const QStringList names{
        QString::fromUtf8(u8"ალექსანდრეშვილის მამარდაშვილიძეებ"),
        QString::fromUtf8(u8"Ալեքսանդրյանյանց Մխիթարյանցյաններ"),
        QString::fromUtf8(u8"김박이최정강조윤장임한오서신권황 안송류전홍고문양손배백허유남심노"),
        QString::fromUtf8(u8"山田太郎鈴木一郎佐藤花子高橋健太 伊藤博文渡辺謙二中村美咲小林誠司")};
    return names.at((model + qMax(0, language)) % names.size());
}

// The user logged in while a logger PDF of the model is written: each name on another model.
QString UserOf(int model)
{
    return model == 16 ? kPolishUser : model == 17 ? kVietnameseUser : kJapaneseUser;
}

// The user's name of the model as the page draws it.
QString DrawnUserOf(int model)
{
    return model == 16 || model == 17 ? UserOf(model) : kJapaneseUserDrawn;
}

// The description of the model's recording in the user-text row.
QString DescriptionOf(int model)
{
    return model == 16 ? kMixedDescription : kAccentedDescription;
}

// A recording of the model: twelve readings (temperature and, on models 18 and 16, humidity),
// every alarm level set, and with alarm every level reached. The user-text row has the accented
// device name, the model's description and a long recording.
LoggerRecord &Recording(PdfFixture &fixture, int model, bool alarm, Row row = Row::Plain)
{
    fixture.app->loggers.clear();
    QList<double> temperatures;
    QList<double> humidities;
    for (int i = 0; i < (row == Row::Plain ? 12 : kLongRecording); ++i) {
        temperatures << 4 + (i % 5) * 0.5;
        humidities << 40 + (i % 4) * 2.5;
    }
    const bool humidity = model == 18 || model == 16;
    LoggerRecord &record = humidity
                               ? fixture.AddHumidityLogger(quint16(model), temperatures, humidities)
                               : fixture.AddLogger(quint16(model), temperatures, 60,
                                                   model == 33 ? humidities : QList<double>());
    QByteArray &image = PdfFixture::Image(record);
    const int name = model == 16 ? 244 : model == 33 ? 444 : 164;
    if (row != Row::Plain) {
        // TakMu's description is UTF-8, the other fields Latin-1.
        ImageBytes::SetText(image, name, 17, kAccentedName);
        ImageBytes::SetText(image, name + 34, 33, DescriptionOf(model),
                            model == 16 ? ImageBytes::Encoding::Utf8
                                        : ImageBytes::Encoding::Latin1);
        record.deviceName = kAccentedName;
        record.description = DescriptionOf(model);
    } else {
        // A description of no word the pseudo language would have to mark.
        ImageBytes::SetText(image, name + 34, 17, "K4-7");
        record.description = "K4-7";
    }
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
    VisitVxlModel(record, [&](auto &model) { result = model.PatchPdf(path).Shown(); });
    return result;
}

bool DataReport(PdfFixture &fixture, const QString &path, int model, bool alarm, Row row)
{
    fixture.app->settings.pdfstatus = 0x01;
    return fixture.WriteReport(Recording(fixture, model, alarm, row), path);
}

// The logger's own PDF as Configure leaves it: written, then patched for the firmware. The
// pseudo language's marks split the summary title from the file time's label it holds, which
// the patch finds only in a real translation: there the template stays as written.
bool LoggerPdf(PdfFixture &fixture, const QString &path, int model, int language, Row row)
{
    fixture.app->settings.modeUAEnable = 1;
    LoggerRecord &record = Recording(fixture, model, false, row);
    UserStore users;
    UserStore *const appUsers = fixture.app->userStore;
    if (row != Row::Plain) {
        UserRecord user;
        user.userName = row == Row::WideNames ? WideNameOf(model, language) : UserOf(model);
        users.users = {user};
        users.SetCurrentUser(0);
        fixture.app->userStore = &users;
    }
    CPdf pdf(fixture.app.get());
    QString failure = pdf.CreateLoggerPdf(&record, path);
    if (failure.isEmpty() && language != kPseudo)
        failure = Patch(record, path);
    fixture.app->userStore = appUsers;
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
// A kind may name texts its pages hold whole, and the model of the recording whose description
// it prints in the user-text row (none: it prints the device name alone).
struct Kind
{
    QString name;
    std::function<bool(PdfFixture &, const QString &, int language, Row row)> write;
    bool translated = true;
    QStringList english;
    std::function<QList<WholeText>(int language)> whole;
    int recording = 0;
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
    kind.write = [model, alarm](PdfFixture &fixture, const QString &path, int, Row row) {
        return DataReport(fixture, path, model, alarm, row);
    };
    kind.recording = model;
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
    kind.write = [model](PdfFixture &fixture, const QString &path, int language, Row row) {
        return LoggerPdf(fixture, path, model, language, row);
    };
    kind.recording = model;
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
                 const std::function<bool(PdfFixture &, const QString &, Row)> &write,
                 int recording = 0)
{
    Kind kind;
    kind.name = name;
    kind.write = [write](PdfFixture &fixture, const QString &path, int, Row row) {
        return write(fixture, path, row);
    };
    kind.translated = false;
    kind.recording = recording;
    return kind;
}

// TakMu, whose description holds any script: the production documents of the user-text row are
// written from its recording.
constexpr int kAnyScriptModel = 16;

int ProductionModel(int model, Row row)
{
    return row == Row::Plain ? model : kAnyScriptModel;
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
        EnglishKind("statement",
                    [](PdfFixture &f, const QString &p, Row row) {
                        return CPdf(f.app.get())
                            .CreateStatement(row == Row::Plain ? "TakLcd" : kAccentedName,
                                             "LS9A0042", "01/06/2021", p);
                    }),
        EnglishKind("statement for a lot",
                    [](PdfFixture &f, const QString &p, Row row) {
                        return CPdf(f.app.get())
                            .CreateStatementForLot(row == Row::Plain ? "TakLcd" : kAccentedName,
                                                   CPdf::BatchSerials("LS9A0001", 60).join(','),
                                                   "01/06/2021", p);
                    }),
        EnglishKind(
            "quality report",
            [](PdfFixture &f, const QString &p, Row row) {
                return CPdf(f.app.get())
                    .CreateQualityReport(&Recording(f, ProductionModel(18, row), false, row),
                                         LogRow(), p);
            },
            kAnyScriptModel),
        EnglishKind(
            "heat-treatment report",
            [](PdfFixture &f, const QString &p, Row row) {
                return CPdf(f.app.get())
                    .CreateHeatReport(&Recording(f, ProductionModel(17, row), false, row), p);
            },
            kAnyScriptModel),
    };
    return kinds;
}

// A kind that prints the user who configured the logger: a logger PDF but the oTub's.
bool PrintsConfiguringUser(const Kind &kind)
{
    return kind.name.startsWith("logger PDF") && kind.recording != 33;
}

const Kind &KindNamed(const QString &name)
{
    const QList<Kind> &kinds = Kinds();
    return *std::find_if(kinds.cbegin(), kinds.cend(),
                         [&name](const Kind &kind) { return kind.name == name; });
}

// A written document's pages as read back, none when qpdf finds it unsound.
QList<Page> ReadBack(const QString &path)
{
    const PdfFixture::Qdf qdf = PdfFixture::ReadQdf(path);
    if (!qdf.clean)
        return {};
    QList<Page> pages = PdfFixture::ReadPages(path);
    const QdfDocument document(qdf.bytes);
    PdfFixture::AddFrames(document, pages);
    PdfFixture::AddLetters(document, pages);
    return pages;
}

// Every kind of one language written once and read back once: the pages of each kind, none
// for a kind that could not be written. A document the same to the byte as one of the language
// before (a kind whose texts the two languages share) is not read again. In the pseudo
// language only the translated kinds are written: the others hold no text of the catalogue.
class LanguageDocuments
{
public:
    using Readings = QHash<QByteArray, QList<Page>>;

    LanguageDocuments(int language, Row row, const Readings &before) : language(language), row(row)
    {
        PdfFixture fixture;
        std::unique_ptr<InterfaceLanguage> texts;
        std::unique_ptr<PseudoLanguage> pseudo;
        if (language == kPseudo)
            pseudo = std::make_unique<PseudoLanguage>(PseudoLanguage::kLatin1Marks);
        else
            texts = std::make_unique<InterfaceLanguage>(fixture, language);
        for (const Kind &kind : Kinds()) {
            if ((language == kPseudo && !kind.translated) ||
                (row == Row::WideNames && !PrintsConfiguringUser(kind)))
                continue;
            const QString path = fixture.folder.filePath(kind.name + ".pdf");
            if (kind.write(fixture, path, language, row)) {
                const QByteArray written =
                    QCryptographicHash::hash(PdfFixture::Bytes(path), QCryptographicHash::Sha256);
                const QList<Page> read =
                    before.contains(written) ? before.value(written) : ReadBack(path);
                if (!read.isEmpty()) {
                    pages.insert(kind.name, read);
                    readings.insert(written, read);
                }
            }
            if (kind.whole)
                whole.insert(kind.name, kind.whole(language));
        }
    }

    // The documents of the language, written at its first use; one language is kept at a time.
    static const LanguageDocuments &Of(int language, Row row = Row::Plain)
    {
        static std::unique_ptr<LanguageDocuments> kept;
        if (!kept || kept->language != language || kept->row != row)
            kept = std::make_unique<LanguageDocuments>(language, row,
                                                       kept ? kept->readings : Readings());
        return *kept;
    }

    const int language;
    const Row row;
    QHash<QString, QList<Page>> pages;
    QHash<QString, QList<WholeText>> whole;
    // The pages read back by the hash of the document's bytes.
    Readings readings;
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

// What a letter looks like when a font lacked it: "?" (or the full-width "？") beside a letter
// or another such mark, or U+FFFD.
bool HasLostLetter(const QString &shown)
{
    const QString text = shown.normalized(QString::NormalizationForm_KC);
    auto lost = [&text](int i) {
        return i >= 0 && i < text.size() && (text.at(i).isLetter() || text.at(i) == '?');
    };
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QChar::ReplacementCharacter)
            return true;
        if (text.at(i) == '?' && (lost(i - 1) || lost(i + 1)))
            return true;
    }
    return false;
}

// Latin-1 letters in a Chinese or Japanese document: CJK bytes drawn in a Latin font. The
// letters of the user's own texts are no such bytes.
bool IsMojibake(const QString &text, int language, const QString &userLetters)
{
    if (language != kLanguageChinese && language != kLanguageJapanese)
        return false;
    return std::any_of(text.cbegin(), text.cend(), [&userLetters](QChar c) {
        return c.unicode() >= 0xC0 && c.unicode() <= 0xFF && c.unicode() != 0xD7 &&
               c.unicode() != 0xF7 && !userLetters.contains(c);
    });
}

// A word across the frame of a box: partly inside it, partly out.
bool AcrossFrame(const Word &word, const QRectF &frame)
{
    const bool overlaps =
        qMin(word.right, frame.right()) - qMax(word.left, frame.left()) > kSlack &&
        qMin(word.bottom, frame.bottom()) - qMax(word.top, frame.top()) > kSlack;
    const bool inside = word.left > frame.left() - kSlack && word.right < frame.right() + kSlack &&
                        word.top > frame.top() - kSlack && word.bottom < frame.bottom() + kSlack;
    return overlaps && !inside;
}

// A word across a box's column rule: partly on each side of it, beside its length (more than a
// quarter of the word's height: a title's box reaches below the title bar, where the rules
// begin).
bool AcrossRule(const Word &word, const QLineF &rule)
{
    const double top = qMin(rule.y1(), rule.y2());
    const double bottom = qMax(rule.y1(), rule.y2());
    return word.left < rule.x1() - kSlack && word.right > rule.x1() + kSlack &&
           qMin(word.bottom, bottom) - qMax(word.top, top) >
               kOverlapHeight * (word.bottom - word.top);
}

// For each word, the later words (by index) drawn over it. Two words whose heights are not
// negative are drawn over each other only where their heights meet, so each is compared with
// the words whose tops lie above its foot, in the order of their tops; a box upside down (its
// foot above its top) loosens that bound, and then every pair is compared.
QVector<QVector<int>> LaterWordsOver(const QList<Word> &words)
{
    QVector<QVector<int>> over(words.size());
    QVector<int> byTop(words.size());
    std::iota(byTop.begin(), byTop.end(), 0);
    const bool upright = std::all_of(words.cbegin(), words.cend(),
                                     [](const Word &word) { return word.bottom >= word.top; });
    if (upright)
        std::sort(byTop.begin(), byTop.end(),
                  [&words](int a, int b) { return words.at(a).top < words.at(b).top; });
    for (int k = 0; k < byTop.size(); ++k) {
        const Word &word = words.at(byTop.at(k));
        for (int m = k + 1; m < byTop.size(); ++m) {
            const Word &below = words.at(byTop.at(m));
            if (upright && below.top >= word.bottom)
                break;
            if (Overlap(word, below))
                over[qMin(byTop.at(k), byTop.at(m))] << qMax(byTop.at(k), byTop.at(m));
        }
    }
    for (QVector<int> &later : over)
        std::sort(later.begin(), later.end());
    return over;
}

QString Framed(const QRectF &frame)
{
    return QString("the box %1..%2 x %3..%4")
        .arg(frame.left(), 0, 'f', 1)
        .arg(frame.right(), 0, 'f', 1)
        .arg(frame.top(), 0, 'f', 1)
        .arg(frame.bottom(), 0, 'f', 1);
}

QStringList PageFaults(const Page &page, int language, const QString &userLetters = QString())
{
    QStringList faults;
    // Every letter in a font that has it: a base-14 font's code page, a CJK font's, the glyphs
    // of an embedded TrueType font.
    QSet<QString> lacking;
    for (const PdfLetters::Letter &letter : page.letters)
        if (!letter.held)
            lacking << QString("\"%1\" (U+%2) in %3")
                           .arg(letter.letter)
                           .arg(letter.letter.at(0).unicode(), 4, 16, QChar('0'))
                           .arg(letter.font);
    for (const QString &letter : qAsConst(lacking))
        faults << "drawn in a font without it: " + letter;
    const QList<Word> &words = page.words;
    const QVector<QVector<int>> over = LaterWordsOver(words);
    for (int i = 0; i < words.size(); ++i) {
        const Word &word = words.at(i);
        for (const QRectF &frame : page.frames)
            if (AcrossFrame(word, frame))
                faults << "across the frame of " + Framed(frame) + ": " + Placed(word);
        for (const QLineF &rule : page.rules)
            if (AcrossRule(word, rule))
                faults << QString("across the rule at %1: ").arg(rule.x1(), 0, 'f', 1) +
                              Placed(word);
        if (word.left < -kSlack || word.top < -kSlack || word.right > page.width + kSlack ||
            word.bottom > page.height + kSlack)
            faults << "past the page's edge: " + Placed(word);
        if (HasLostLetter(word.text))
            faults << "a letter lost: " + Placed(word);
        if (IsMojibake(word.text, language, userLetters))
            faults << "drawn in a Latin font: " + Placed(word);
        for (const int j : over.at(i))
            faults << "drawn over each other: " + Placed(word) + " and " + Placed(words.at(j));
    }
    return faults;
}

// The faults of every page of a document, each named by its page.
QStringList DocumentFaults(const QList<Page> &pages, int language, const QString &userLetters)
{
    QStringList faults;
    for (int page = 0; page < pages.size(); ++page)
        for (const QString &fault : PageFaults(pages.at(page), language, userLetters))
            faults << QString("page %1: %2").arg(page + 1).arg(fault);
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
// other word, not across the frame of a box or a column rule and in a font that has its letters;
// long texts whole.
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

namespace {

// The user's own texts, accented, and users of many scripts logged in, with a long recording:
// in each kind of the row's language each letter whole, in a font that has it, each right-to-left
// word drawn in reverse, and each word inside its page and clear of the others.
void CheckUserTexts()
{
    QFETCH(int, language);
    QFETCH(QString, kind);
    const QList<Page> pages = LanguageDocuments::Of(language, Row::UserTexts).pages.value(kind);
    QVERIFY2(!pages.isEmpty(), "not written");
    QStringList faults = DocumentFaults(pages, language,
                                        kAccentedName + kAccentedDescription + kMixedDescription +
                                            UserOf(16) + UserOf(17) + UserOf(18));
    // The device name and the configuring user on the first page; the description on the
    // first page and on the last (a reading table's footer, a logger PDF's humidity page).
    const int model = KindNamed(kind).recording;
    QList<WholeText> whole{{1, kAccentedName}};
    if (model != 0)
        whole << WholeText{1, DescriptionOf(model)}
              << WholeText{int(pages.size()), DescriptionOf(model)};
    if (PrintsConfiguringUser(KindNamed(kind)))
        whole << WholeText{1, DrawnUserOf(model)};
    for (const WholeText &text : whole) {
        const QString shown = Unbroken(pages.at(text.page - 1).blocks.join(QString()));
        if (!shown.contains(Unbroken(text.text)))
            faults << QString("page %1 lacks \"%2\": %3").arg(text.page).arg(text.text, shown);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// The languages whose reports load fonts of their own: Chinese, Japanese and Vietnamese.
const QList<int> kOwnFontLanguages{kLanguageChinese, kLanguageJapanese, kLanguageVietnamese};

} // namespace

// The check of the users' texts in every language but those of fonts of their own: a test of its
// own, so that CTest runs it beside the other checks of the pages.
class UserTextsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void userTextsWholeInEveryKind_data()
    {
        QList<int> languages = EveryLanguage();
        for (const int language : kOwnFontLanguages)
            languages.removeAll(language);
        KindRows(languages);
    }
    void userTextsWholeInEveryKind() { CheckUserTexts(); }
};

// The check of the users' texts in the languages of fonts of their own, run with the other checks
// of the pages so that the two halves take about as long.
class OwnFontUserTextsPageTest : public QObject
{
    Q_OBJECT

private slots:
    void userTextsWholeInEveryKind_data() { KindRows(kOwnFontLanguages); }
    void userTextsWholeInEveryKind() { CheckUserTexts(); }
};

// The logger PDFs of every language that print who configured the logger, configured by users
// of two 16-letter names in the widest scripts (Georgian, Armenian, Hangul, Han): every word
// inside its page, its box and its column, the name's start printed in the "Configured by" cell
// and its cut told there by an ellipsis. The patch still finds every placeholder: a document is
// read only when it did.
class WideNamesPageTest : public QObject
{
    Q_OBJECT

private slots:
    void wideNamesCutInsideTheirCells_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("kind");
        for (const int language : EveryLanguage())
            for (const Kind &kind : Kinds())
                if (PrintsConfiguringUser(kind))
                    QTest::addRow("%s in language %d", qPrintable(kind.name), language)
                        << language << kind.name;
    }
    void wideNamesCutInsideTheirCells()
    {
        QFETCH(int, language);
        QFETCH(QString, kind);
        const QList<Page> pages = LanguageDocuments::Of(language, Row::WideNames).pages.value(kind);
        QVERIFY2(!pages.isEmpty(), "not written");
        QStringList faults = DocumentFaults(
            pages, language, kAccentedName + kAccentedDescription + kMixedDescription);
        const QString name = WideNameOf(KindNamed(kind).recording, language);
        const QString shown = pages.at(0).blocks.join(QString());
        if (!Unbroken(shown).contains(Unbroken(name.left(4))) || !shown.contains(QChar(0x2026)))
            faults
                << QString("page 1 lacks the start of \"%1\" or its ellipsis: %2").arg(name, shown);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

TALVERIN_TEST(PageCheckTest)
TALVERIN_TEST(UserTextsPageTest)
TALVERIN_TEST(OwnFontUserTextsPageTest)
TALVERIN_TEST(WideNamesPageTest)
#include "PageCheckTest.moc"
