#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include "app/UserStore.h"

#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <memory>

namespace {

constexpr int kPolish = 7;
constexpr int kVietnamese = 11;

// Readings of a short recording: a ramp of five steps.
QList<double> ShortRamp(int count, double base)
{
    return Ramp(count, base, 5);
}

QString Composed(const QString &text)
{
    return text.normalized(QString::NormalizationForm_C);
}

QString Compatible(const QString &text)
{
    return text.normalized(QString::NormalizationForm_KC);
}

// Written data reports of one interface language, read back by the PDF tools.
struct LanguageReport
{
    LanguageReport(int language) : language(fixture, language) {}

    // The report of the record, reading pages included; its text, empty when it failed.
    QString Write(LoggerRecord &record)
    {
        fixture.app->settings.pdfstatus = 0x01;
        path = fixture.folder.filePath("report.pdf");
        if (!fixture.WriteReport(record, path) || !PdfFixture::QpdfClean(path))
            return QString();
        return PdfFixture::Text(path);
    }

    PdfFixture fixture;
    InterfaceLanguage language;
    QString path;
};

// The texts of a report with the font family each is drawn in, as pdftohtml gives them.
QList<QPair<QString, QString>> FontedTexts(const QString &path)
{
    QXmlStreamReader xml(PdfFixture::Run("pdftohtml", {"-xml", "-i", "-stdout", path}));
    QHash<QString, QString> families;
    QList<QPair<QString, QString>> texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("fontspec"))
            families.insert(attributes.value("id").toString(),
                            attributes.value("family").toString());
        else if (xml.name() == QLatin1String("text"))
            texts.append({Compatible(xml.readElementText(QXmlStreamReader::IncludeChildElements)),
                          families.value(attributes.value("font").toString())});
    }
    return texts;
}

// The characters a ToUnicode map gives its two-byte codes: its bfchar and bfrange entries.
QHash<uint, uint> ToUnicodeMap(const QString &map)
{
    QHash<uint, uint> unicode;
    const QRegularExpression block("begin(bfchar|bfrange)(.*?)end\\1",
                                   QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpression code("<([0-9a-fA-F]{4})>");
    for (auto entries = block.globalMatch(map); entries.hasNext();) {
        const QRegularExpressionMatch entry = entries.next();
        QList<uint> values;
        for (auto match = code.globalMatch(entry.captured(2)); match.hasNext();)
            values << match.next().captured(1).toUInt(nullptr, 16);
        const int width = entry.captured(1) == "bfchar" ? 2 : 3;
        for (int at = 0; at + width <= values.size(); at += width)
            for (uint c = values[at]; c <= values[at + width - 2]; ++c)
                unicode.insert(c, values[at + width - 1] + (c - values[at]));
    }
    return unicode;
}

// The user's texts of TakMu logger PDFs written in English: configuring users whose names hold
// between them a word of each script the fonts draw, each name short enough for its cell, a
// description the logger's image holds with letters no font draws (Thai, an emoji) beside Latin
// ones; the documents' paths, and the letters their pages draw with their fonts.
struct ScriptsDocument
{
    ScriptsDocument()
    {
        fixture.app->settings.modeUAEnable = 1;
        LoggerRecord &record = fixture.AddHumidityLogger(16, ShortRamp(10, 4), ShortRamp(10, 40));
        // "ไทย 😀 Kho" as the 18 UTF-8 bytes of the description field.
        const QByteArray description("\xE0\xB9\x84\xE0\xB8\x97\xE0\xB8\xA2 \xF0\x9F\x98\x80 Kho");
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::Fill(image, 278, 33, 0);
        image.replace(278, description.size(), description);
        fixture.app->userStore = &users;
        for (const QString &name : kScriptsUsers) {
            UserRecord user;
            user.userName = name;
            users.users = {user};
            users.SetCurrentUser(0);
            const QString path =
                fixture.folder.filePath(QString("scripts%1.pdf").arg(paths.size()));
            CPdf pdf(fixture.app.get());
            written = pdf.CreateLoggerPdf(&record, path).isEmpty();
            if (!written)
                return;
            paths << path;
            notes << pdf.UnprintedNote();
            const QdfDocument document(PdfFixture::Decompressed(path));
            for (const QList<PdfLetters::Letter> &page : PdfLetters::Read(document))
                letters << page;
            for (const QList<PdfLetters::Span> &page : PdfLetters::Spans(document))
                spans << page;
        }
    }

    static const QStringList kScriptsUsers;
    // The users outlive the application that is given them.
    UserStore users;
    PdfFixture fixture;
    QStringList paths;
    bool written = false;
    QList<PdfLetters::Letter> letters;
    // What the writer of each document told it could not print.
    QStringList notes;
    QList<PdfLetters::Span> spans;
};

const QStringList ScriptsDocument::kScriptsUsers{QString::fromUtf8(u8"김민준 Դավիթ ნინო שרה"),
                                                 QString::fromUtf8(u8"أحمد Ελένη 山田 ＡＢ")};

} // namespace

// Data reports in the scripts their languages are written in.
class LanguageScriptsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<ScriptsDocument> scripts;

    // The scripts' document, written at its first use.
    const ScriptsDocument &Scripts()
    {
        if (!scripts)
            scripts = std::make_unique<ScriptsDocument>();
        return *scripts;
    }

private slots:
    void polishLetters()
    {
        LanguageReport report(kPolish);
        QVERIFY(report.language.loaded);
        LoggerRecord &record =
            report.fixture.AddHumidityLogger(18, ShortRamp(10, 4), ShortRamp(10, 40));
        const QString text = Composed(report.Write(record));
        for (const char *expected :
             {u8"Nazwa urządzenia:", u8"Pozostałe przejazdy:", u8"Opóźnienie startu:",
              u8"Średnia temperatura:", u8"Użycie pamięci:", u8"Średnia wilgotność:",
              u8"został skalibrowany", u8"Łącznie"})
            QVERIFY2(text.contains(Composed(QString::fromUtf8(expected))),
                     qPrintable(QString::fromUtf8(expected) + " not in:\n" + text));
    }

    // Every Vietnamese letter is one glyph of an embedded Unicode font: the text reads back
    // composed, tone marks included, on the summary, humidity and reading pages.
    void vietnameseLetters()
    {
        LanguageReport report(kVietnamese);
        QVERIFY(report.language.loaded);
        LoggerRecord &record =
            report.fixture.AddHumidityLogger(18, ShortRamp(10, 4), ShortRamp(10, 40));
        const QString text = report.Write(record);
        for (const char *expected : {u8"Thông số & Cấu hình", u8"Tên thiết bị:", u8"Độ ẩm tối đa:",
                                     u8"đã được hiệu chuẩn", u8"Đã trôi qua"})
            QVERIFY2(text.contains(Composed(QString::fromUtf8(expected))),
                     qPrintable(QString::fromUtf8(expected) + " not in:\n" + text));
        const QString fonts = PdfFixture::Run("pdffonts", {report.path});
        QVERIFY2(fonts.contains(QRegularExpression("CID TrueType\\s+Identity-H\\s+yes")),
                 qPrintable(fonts));
    }

    // A reader that takes the text from the fonts' ToUnicode maps alone reads the Vietnamese
    // labels: every map of the report's three Unicode fonts gives characters (bfchar, bfrange),
    // not the encoding CMap's CID ranges, and turns the codes of the page back into its words.
    void vietnameseTextThroughToUnicodeMaps()
    {
        LanguageReport report(kVietnamese);
        LoggerRecord &record =
            report.fixture.AddHumidityLogger(18, ShortRamp(10, 4), ShortRamp(10, 40));
        QVERIFY(!report.Write(record).isEmpty());
        const QByteArray bytes = PdfFixture::Decompressed(report.path);
        const QString plain = QString::fromLatin1(bytes.constData(), bytes.size());
        QStringList maps;
        const QRegularExpression reference("/ToUnicode (\\d+) 0 R");
        for (auto match = reference.globalMatch(plain); match.hasNext();) {
            const QString object = "\n" + match.next().captured(1) + " 0 obj";
            const int start = plain.indexOf(object);
            QVERIFY2(start >= 0, qPrintable(object));
            maps << plain.mid(start, plain.indexOf("endobj", start) - start);
        }
        QCOMPARE(maps.size(), 3);
        for (const QString &map : maps)
            QCOMPARE(ToUnicodeMap(map), ToUnicodeMap(maps.first()));
        const QHash<uint, uint> unicode = ToUnicodeMap(maps.first());
        QStringList texts;
        const QRegularExpression shown("<([0-9a-fA-F]+)> Tj");
        for (auto match = shown.globalMatch(plain); match.hasNext();) {
            const QString codes = match.next().captured(1);
            QString text;
            for (int at = 0; at + 4 <= codes.size(); at += 4)
                text += QChar(unicode.value(codes.mid(at, 4).toUInt(nullptr, 16), '?'));
            texts << text;
        }
        for (const char *expected : {u8"Tên thiết bị:", u8"Độ ẩm tối đa:", u8"Thông số & Cấu hình"})
            QVERIFY2(texts.contains(Composed(QString::fromUtf8(expected))),
                     qPrintable(QString::fromUtf8(expected) + " not in: " + texts.join(" | ")));
    }

    // Every letter of the user's texts is drawn in the first font of the one rule that has it:
    // Hangul in libHaru's Korean font, Armenian, Georgian and Arabic (in its joined forms) in
    // DejaVu Sans, Hebrew and Greek in Liberation Mono, Han and full-width letters in the
    // Chinese font; each font has the letters drawn in it.
    void userLettersInFontsThatHaveThem_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("font");
        QTest::newRow("Hangul") << QString::fromUtf8(u8"김민준") << "DotumChe";
        QTest::newRow("Armenian") << QString::fromUtf8(u8"Դավիթ") << "DejaVuSans";
        QTest::newRow("Georgian") << QString::fromUtf8(u8"ნინო") << "DejaVuSans";
        QTest::newRow("Arabic") << QString::fromUtf8(u8"أحمد") << "DejaVuSans";
        QTest::newRow("Hebrew") << QString::fromUtf8(u8"שרה") << "LiberationMono";
        QTest::newRow("Greek") << QString::fromUtf8(u8"Ελένη") << "LiberationMono";
        QTest::newRow("Han") << QString::fromUtf8(u8"山田") << "SimSun";
        QTest::newRow("full-width Latin") << QString::fromUtf8(u8"ＡＢ") << "SimSun";
    }
    void userLettersInFontsThatHaveThem()
    {
        QFETCH(QString, word);
        QFETCH(QString, font);
        const ScriptsDocument &document = Scripts();
        QVERIFY(document.written);
        for (const PdfLetters::Letter &letter : document.letters)
            QVERIFY2(letter.held, qPrintable(letter.letter + " drawn in " + letter.font));
        // An Arabic letter is drawn in one of its joined forms.
        for (const uint code : word.toUcs4()) {
            const QString letter = QString::fromUcs4(&code, 1);
            QStringList fonts;
            for (const PdfLetters::Letter &drawn : document.letters)
                if (drawn.letter == letter || Compatible(drawn.letter) == letter)
                    fonts << drawn.font;
            QVERIFY2(!fonts.isEmpty() &&
                         std::all_of(fonts.cbegin(), fonts.cend(),
                                     [&font](const QString &name) { return name.contains(font); }),
                     qPrintable(letter + " drawn in " + fonts.join(", ")));
        }
    }

    // Letters no font has, held by the logger's image, are drawn in no font: each is printed as
    // a replacement mark in a font that has the mark, and stays in the text layer; right-to-left
    // words read as written. The writer tells once which letters of which field it could not
    // print.
    void lettersNoFontHasMarkedAndTold()
    {
        const ScriptsDocument &document = Scripts();
        QVERIFY(document.written);
        for (const PdfLetters::Letter &letter : document.letters) {
            const uint code = letter.letter.toUcs4().value(0);
            QVERIFY2((code < 0x0E00 || code > 0x0E7F) && !QChar::isSurrogate(code),
                     qPrintable(letter.letter + " drawn in " + letter.font));
        }
        // One mark a letter: three for the Thai word, one for the emoji.
        const QHash<QString, int> marked{{QString::fromUtf8(u8"ไทย"), 3},
                                         {QString::fromUtf8(u8"😀"), 1}};
        for (auto word = marked.cbegin(); word != marked.cend(); ++word) {
            const auto span = std::find_if(
                document.spans.cbegin(), document.spans.cend(),
                [&word](const PdfLetters::Span &drawn) { return drawn.text == word.key(); });
            QVERIFY2(span != document.spans.cend(), qPrintable(word.key() + " not in a span"));
            QCOMPARE(span->letters.size(), word.value());
            for (const PdfLetters::Letter &mark : span->letters)
                QVERIFY2(mark.letter == QString(QChar(0xFFFD)) && mark.held,
                         qPrintable(mark.letter + " drawn in " + mark.font));
        }
        QString text = Compatible(PdfFixture::Text(document.paths.value(0)) +
                                  PdfFixture::Text(document.paths.value(1)));
        text.remove(QChar(0x202B)).remove(QChar(0x202C));
        for (const char *word : {u8"ไทย", u8"😀", u8"Kho", u8"שרה", u8"أحمد"})
            QVERIFY2(text.contains(QString::fromUtf8(word)),
                     qPrintable(QString::fromUtf8(word) + " not in:\n" + text));
        for (const QString &note : document.notes)
            QVERIFY2(
                note.contains(QString::fromUtf8(u8"Description: \"ไ\" (U+0E44), \"ท\" (U+0E17), "
                                                u8"\"ย\" (U+0E22), \"😀\" (U+1F600)")) &&
                    note.contains(QString::fromUtf8(u8"\"\uFFFD\"")) && !note.contains("Kho"),
                qPrintable(note));
    }

    void japaneseDescriptionOutsideShiftJis()
    {
        LanguageReport report(kJapanese);
        LoggerRecord &record =
            report.fixture.AddHumidityLogger(18, ShortRamp(10, 4), ShortRamp(10, 40));
        ImageBytes::SetText(PdfFixture::Image(record), 198, 17,
                            QString::fromUtf8(u8"Kühlhaus Süd"));
        const QString text = Compatible(report.Write(record));
        // The graph titles of both summary pages and the reading page's footer.
        QVERIFY2(text.count(QString::fromUtf8(u8"概要:Kühlhaus Süd")) == 3, qPrintable(text));
        QVERIFY(!text.contains("K?hlhaus"));
    }

    void cjkNumbersInLatinFont_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("Chinese") << kChinese;
        QTest::newRow("Japanese") << kJapanese;
    }

    // Numbers, times, dates and units are drawn in the Latin fonts (Courier in the boxes and
    // graph, Times-Italic in the accuracy sentence), whose glyphs fill their advance: in the
    // CJK fonts they stand apart ("08: 00: 00", "+32. 40° C").
    void cjkNumbersInLatinFont()
    {
        QFETCH(int, language);
        LanguageReport report(language);
        LoggerRecord &record =
            report.fixture.AddHumidityLogger(18, ShortRamp(10, 32), ShortRamp(10, 40));
        QVERIFY(!report.Write(record).isEmpty());
        const QList<QPair<QString, QString>> texts = FontedTexts(report.path);
        const QRegularExpression number(QString::fromUtf8(u8"^[ -~°]*\\d[ -~°]*$"));
        QStringList numbers;
        for (const auto &[text, family] : texts) {
            if (!number.match(text).hasMatch())
                continue;
            numbers << text;
            QVERIFY2(family.startsWith("Courier") || family.startsWith("Times"),
                     qPrintable(text + " in " + family));
        }
        for (const char *expected : {"+32.40°C", "+40.40%", "08:00:00"})
            QVERIFY2(numbers.contains(QString::fromUtf8(expected)),
                     qPrintable(numbers.join(" | ")));
    }

    void cjkReadingHeading_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("model");
        QTest::newRow("Chinese 18") << kChinese << 18;
        QTest::newRow("Chinese 16") << kChinese << 16;
        QTest::newRow("Japanese 18") << kJapanese << 18;
        QTest::newRow("Japanese 16") << kJapanese << 16;
    }

    void cjkReadingHeading()
    {
        QFETCH(int, language);
        QFETCH(int, model);
        LanguageReport report(language);
        LoggerRecord &record =
            report.fixture.AddHumidityLogger(quint16(model), ShortRamp(10, 4), ShortRamp(10, 40));
        QVERIFY(!report.Write(record).isEmpty());
        const QString page = Compatible(PdfFixture::Text(report.path, 3));
        QVERIFY2(page.contains(QRegularExpression(QString::fromUtf8(u8"T°C\\s+%RH"))),
                 qPrintable(page.left(400)));
        QVERIFY(!page.contains(QString::fromUtf8(u8"%RH°C")));
    }

    void japaneseDatesYearFirst_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("rowsYearFirst");
        QTest::newRow("17") << 17 << false;
        QTest::newRow("18") << 18 << true;
        QTest::newRow("16") << 16 << false;
        QTest::newRow("33") << 33 << false;
    }

    // Summary, graph, footer and due or calibration dates all year first; the reading rows year
    // first in the TakLcdMu's report alone, day first in the others'.
    void japaneseDatesYearFirst()
    {
        QFETCH(int, model);
        QFETCH(bool, rowsYearFirst);
        LanguageReport report(kJapanese);
        LoggerRecord &record =
            model == 17   ? report.fixture.AddLogger(17, ShortRamp(10, 4))
            : model == 33 ? report.fixture.AddLogger(33, ShortRamp(10, 4), 60, ShortRamp(10, 5))
                          : report.fixture.AddHumidityLogger(quint16(model), ShortRamp(10, 4));
        QByteArray &image = PdfFixture::Image(record);
        if (model == 33) {
            ImageBytes::SetU8(image, 120, 1);
            ImageBytes::SetU8(image, 121, 15);
            ImageBytes::SetU8(image, 122, 4);
            ImageBytes::SetU8(image, 123, 20);
        }
        const QString text = Compatible(report.Write(record));
        const QString yearFirstRow = "2021/05/03 08:00:00";
        const QString dayFirstRow = "03/05/2021 08:00:00";
        QStringList expected{"21/05/03 08:00:00", "21/06/01 12:00:00",
                             rowsYearFirst ? yearFirstRow : dayFirstRow};
        QStringList notWritten{"03/05/21", "01/06/21", rowsYearFirst ? "03/05/2021" : "2021/05/03"};
        if (model == 33) {
            expected << "20/04/15";
            notWritten << "15/04/20";
        } else {
            expected << "2040/01/01";
            notWritten << "01/01/2040";
        }
        for (const QString &date : expected)
            QVERIFY2(text.contains(date), qPrintable(date + " not in:\n" + text));
        for (const QString &date : notWritten)
            QVERIFY2(!text.contains(date), qPrintable(date + " in:\n" + text));
    }

    void reportWordsTranslated_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < 12; ++language)
            if (language != 3)
                QTest::newRow(qPrintable(TranslationResource(language))) << language;
    }

    // The daylight-saving mark of the time zone and the summary labels in every translation.
    void reportWordsTranslated()
    {
        QFETCH(int, language);
        LanguageReport report(language);
        QVERIFY(report.language.loaded);
        LoggerRecord &record =
            report.fixture.AddHumidityLogger(18, ShortRamp(10, 4), ShortRamp(10, 40));
        ImageBytes::SetU8(PdfFixture::Image(record), 287, 0x18);
        const QString text = Compatible(report.Write(record));
        QVERIFY(text.contains("GMT:+1"));
        for (const QString &english :
             {QString("\\bDST\\b"), QString("Time within Spec"), QString("File Created by")})
            QVERIFY2(!text.contains(QRegularExpression(english)),
                     qPrintable(english + " in:\n" + text));
    }

    void cjkReportWords_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("Chinese") << kChinese
                                 << QStringList{QString::fromUtf8(u8"可重複使用 溫度/濕度"),
                                                QString::fromUtf8(u8"經過時間"),
                                                QString::fromUtf8(u8"美國國家標準與技術研究院")};
        QTest::newRow("Japanese") << kJapanese
                                  << QStringList{QString::fromUtf8(u8"マルチユース 温度/湿度"),
                                                 QString::fromUtf8(u8"経過時間"),
                                                 QString::fromUtf8(u8"米国国立標準技術研究所")};
    }

    // The device type, the reading pages' heads and the traceability sentence of a Chinese or
    // Japanese data report in its language, drawn in the report's CJK fonts, and the device type
    // of a production document as well; the logger's PDF keeps these texts English instead of
    // marks.
    void cjkReportWords()
    {
        QFETCH(int, language);
        QFETCH(QStringList, words);
        LanguageReport report(language);
        LoggerRecord &record =
            report.fixture.AddHumidityLogger(18, ShortRamp(10, 4), ShortRamp(10, 40));
        const QString text = Compatible(report.Write(record));
        for (const QString &word : words)
            QVERIFY2(text.contains(Compatible(word)), qPrintable(word + " not in:\n" + text));
        QVERIFY2(!text.contains("Multi-use") && !text.contains("ELAPSED"), qPrintable(text));

        const QString quality = report.fixture.folder.filePath("quality.pdf");
        CPdf pdf(report.fixture.app.get());
        QVERIFY(pdf.CreateQualityReport(&record, {}, quality));
        const QString production = Compatible(PdfFixture::Text(quality));
        QVERIFY2(production.contains(Compatible(words.first())), qPrintable(production));
        for (const QString &english : {QString("Quality Report"), QString("Multi-use Temp/Hum"),
                                       QString("environmental chamber of Talverin")})
            QVERIFY2(!production.contains(english), qPrintable(english + " in:\n" + production));

        // The logger's own PDF: the label table's words, else English.
        const QString loggerPdf = report.fixture.folder.filePath("logger.pdf");
        QCOMPARE(pdf.CreateLoggerPdf(&record, loggerPdf), QString());
        const QString loggerText = Compatible(PdfFixture::Text(loggerPdf));
        QVERIFY2(loggerText.contains("Multi-use Temp/Hum"), qPrintable(loggerText));
    }
};

TALVERIN_TEST(LanguageScriptsTest)
#include "LanguageScriptsTest.moc"
