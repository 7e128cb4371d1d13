#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

#include <QPainterPath>
#include <QTest>

namespace {

using MarkedLetters = QList<QPair<uint, uint>>;

// The first glyph of the code a page draws from a program of its own, which gives its ink.
const PdfGlyphs::Glyph *InkedGlyph(const QList<PdfGlyphs::Glyph> &glyphs, uint code)
{
    for (const PdfGlyphs::Glyph &glyph : glyphs)
        if (glyph.code == code && glyph.ink)
            return &glyph;
    return nullptr;
}

// The pages of a TakMu data report whose description (its UTF-8 field) is name, in the
// interface language, with their frames and glyphs; none when it was not written.
QList<PdfFixture::Page> ReportWithDescription(PdfFixture &fixture, const QString &name,
                                              int language)
{
    const InterfaceLanguage interface(fixture, language);
    LoggerRecord &record = fixture.AddHumidityLogger(16, Ramp(10, 4, 5), Ramp(10, 40, 5));
    ImageBytes::SetText(PdfFixture::Image(record), 278, 33, name, ImageBytes::Encoding::Utf8);
    fixture.app->settings.pdfstatus = 0x01;
    const QString path = fixture.folder.filePath("marks.pdf");
    if (!fixture.WriteReport(record, path))
        return {};
    QList<PdfFixture::Page> pages = PdfFixture::ReadPages(path);
    const QdfDocument document(PdfFixture::ReadQdf(path).bytes);
    PdfFixture::AddFrames(document, pages);
    PdfFixture::AddGlyphs(document, pages);
    return pages;
}

QString Hex(uint code)
{
    return QString("U+%1").arg(code, 4, 16, QChar('0')).toUpper();
}

bool IsMark(uint code)
{
    return QChar::category(code) == QChar::Mark_NonSpacing;
}

// The letters a document draws from the fonts it embeds, page by page as drawn, marks left out:
// their codes and their outlines in the embedded program.
struct DrawnLetters
{
    QStringList codes;
    QList<QPainterPath> outlines;
};

DrawnLetters LettersDrawn(const QString &path)
{
    const QdfDocument document(PdfFixture::ReadQdf(path).bytes);
    const QList<QHash<QByteArray, PdfGlyphs::Detail::Font>> fonts =
        document.PageFonts<PdfGlyphs::Detail::Font>(&PdfGlyphs::Detail::FontOf);
    const QList<QList<PdfGlyphs::Glyph>> pages = PdfGlyphs::Read(document);
    DrawnLetters letters;
    for (int page = 0; page < pages.size(); ++page) {
        QHash<QString, PdfGlyphs::Detail::Font> named;
        for (const PdfGlyphs::Detail::Font &font : fonts.value(page))
            named.insert(font.name, font);
        for (const PdfGlyphs::Glyph &glyph : pages.at(page)) {
            const PdfGlyphs::Detail::Font font = named.value(glyph.font);
            if (!glyph.ink || !font.program || IsMark(glyph.code))
                continue;
            letters.codes << Hex(glyph.code);
            letters.outlines << font.program->pathForGlyph(font.GlyphIndex(glyph.code));
        }
    }
    return letters;
}

// The marks of a text, in order.
QString MarksOf(const QString &text)
{
    QString marks;
    for (const QChar letter : text)
        if (IsMark(letter.unicode()))
            marks += letter;
    return marks;
}

} // namespace

// Names whose letters carry marks, printed as a TakMu data report's description (its UTF-8
// field): each mark stands over its own letter, however the name runs, and the page's text reads
// the name as it is written.
class MarksOnPaperTest : public QObject
{
    Q_OBJECT

private slots:
    void everyMarkOverItsOwnLetter_data()
    {
        QTest::addColumn<QString>("name");
        // Each mark with the letter it stands on, as the page draws that letter: an Arabic
        // letter in its joined form (the presentation forms of Unicode).
        QTest::addColumn<MarkedLetters>("marks");
        QTest::newRow("shadda on the second meem")
            << QString::fromUtf8(u8"\u0645\u062D\u0645\u0651\u062F")
            << MarkedLetters{{0x0651, 0xFEE4}};
        QTest::newRow("fatha and sukun")
            << QString::fromUtf8(u8"\u0645\u064E\u062E\u0652\u0632\u064E\u0646")
            << MarkedLetters{{0x0652, 0xFEA8}};
        QTest::newRow("kasra, fatha and dammatan")
            << QString::fromUtf8(u8"\u0643\u0650\u062A\u064E\u0627\u0628\u064C")
            << MarkedLetters{{0x0650, 0xFEDB}, {0x064E, 0xFE98}, {0x064C, 0xFE8F}};
        QTest::newRow("shin with qamats and shin dot, vav with holam")
            << QString::fromUtf8(u8"\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD")
            << MarkedLetters{{0x05B8, 0x05E9}, {0x05C1, 0x05E9}, {0x05B9, 0x05D5}};
        QTest::newRow("dagesh, sheva, tsere, shin dot and hiriq")
            << QString::fromUtf8(u8"\u05D1\u05B0\u05BC\u05E8\u05B5\u05D0\u05E9\u05C1\u05B4\u05D9"
                                 u8"\u05EA")
            << MarkedLetters{{0x05B0, 0x05D1},
                             {0x05BC, 0x05D1},
                             {0x05B5, 0x05E8},
                             {0x05C1, 0x05E9},
                             {0x05B4, 0x05E9}};
        QTest::newRow("Hebrew name after a Latin word")
            << QString::fromUtf8(u8"Kho \u05D9\u05B4\u05E6\u05B0\u05D7\u05B8\u05E7")
            << MarkedLetters{{0x05B4, 0x05D9}, {0x05B0, 0x05E6}, {0x05B8, 0x05D7}};
        QTest::newRow("Latin letter and tilde")
            << QString::fromUtf8(u8"Kho q\u0303") << MarkedLetters{{0x0303, 'q'}};
    }
    void everyMarkOverItsOwnLetter()
    {
        QFETCH(QString, name);
        QFETCH(MarkedLetters, marks);
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(16, Ramp(10, 4, 5), Ramp(10, 40, 5));
        ImageBytes::SetText(PdfFixture::Image(record), 278, 33, name, ImageBytes::Encoding::Utf8);
        fixture.app->settings.pdfstatus = 0x01;
        const QString path = fixture.folder.filePath("marks.pdf");
        QVERIFY(fixture.WriteReport(record, path));
        const PdfFixture::Qdf qdf = PdfFixture::ReadQdf(path);
        QVERIFY(qdf.clean);
        const QList<PdfGlyphs::Glyph> glyphs = PdfGlyphs::Read(QdfDocument(qdf.bytes)).value(0);
        for (const auto &[markCode, letterCode] : marks) {
            const PdfGlyphs::Glyph *mark = InkedGlyph(glyphs, markCode);
            const PdfGlyphs::Glyph *letter = InkedGlyph(glyphs, letterCode);
            QVERIFY2(mark != nullptr && letter != nullptr,
                     qPrintable(Hex(markCode) + " or " + Hex(letterCode) + " not drawn"));
            const double middle = mark->box.center().x();
            QVERIFY2(middle > letter->box.left() && middle < letter->box.right(),
                     qPrintable(QString("%1 at %2, its letter %3 at %4..%5")
                                    .arg(Hex(markCode))
                                    .arg(middle)
                                    .arg(Hex(letterCode))
                                    .arg(letter->box.left())
                                    .arg(letter->box.right())));
        }
        // The text layer, in compatible forms (an Arabic letter's joined form read as the letter)
        // and without the direction marks pdftotext puts around a right-to-left word.
        const QString text = PdfFixture::Text(path, 1)
                                 .normalized(QString::NormalizationForm_KC)
                                 .remove(QChar(0x202B))
                                 .remove(QChar(0x202C));
        QVERIFY2(text.contains(name.normalized(QString::NormalizationForm_KC)), qPrintable(text));
    }

    // Marks written between lam and alef keep their ligature on the data report and on the logger
    // PDF, the text a description and a user's name: the letters are drawn in the very glyphs of
    // the word written without its marks, and the page's text reads those letters, with every
    // mark besides.
    void marksKeepTheLamAlefLigature_data()
    {
        QTest::addColumn<QString>("vocalised");
        QTest::addColumn<QString>("bare");
        QTest::newRow("fatha between, alone and after a letter")
            << QString::fromUtf8(u8"لَا سَلَام") << QString::fromUtf8(u8"لا سلام");
        QTest::newRow("shadda and fatha between, sukun before alef with madda")
            << QString::fromUtf8(u8"عَلَّامَة الْآنَ") << QString::fromUtf8(u8"علامة الآن");
        QTest::newRow("kasra before alef with hamza above and below")
            << QString::fromUtf8(u8"لِأَنَّ لِإِبِل") << QString::fromUtf8(u8"لأن لإبل");
    }
    void marksKeepTheLamAlefLigature()
    {
        QFETCH(QString, vocalised);
        QFETCH(QString, bare);
        UserStore users;
        PdfFixture vocalisedFixture;
        PdfFixture bareFixture;
        const QStringList marked = DocumentsWithText(vocalisedFixture, users, vocalised);
        const QStringList plain = DocumentsWithText(bareFixture, users, bare);
        QCOMPARE(marked.size(), 2);
        QCOMPARE(plain.size(), 2);
        for (int i = 0; i < marked.size(); ++i) {
            const DrawnLetters letters = LettersDrawn(marked.at(i));
            const DrawnLetters bareLetters = LettersDrawn(plain.at(i));
            QVERIFY2(!bareLetters.codes.isEmpty(), qPrintable(plain.at(i)));
            QCOMPARE(letters.codes, bareLetters.codes);
            QVERIFY2(letters.outlines == bareLetters.outlines, qPrintable(marked.at(i)));
            // The words of the page's text, without the direction marks pdftotext puts around
            // right-to-left letters.
            const auto words = [](const QString &path) {
                return PdfFixture::Text(path)
                    .remove(QRegularExpression("[\\x{200E}\\x{200F}\\x{202A}-\\x{202E}]"))
                    .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
            };
            const QStringList text = words(marked.at(i));
            const QString marks = MarksOf(text.join(' '));
            QVERIFY2(marks.contains(MarksOf(vocalised)), qPrintable(marked.at(i) + ": " + marks));
            QCOMPARE(text.join(' ').remove(QRegularExpression("\\p{Mn}")),
                     words(plain.at(i)).join(' '));
        }
    }

    // A mark on a lam-alef ligature stands on the letter it was written on: the lam's on the
    // right half, beside the alef's hamza or madda, the alef's on the left half, past them.
    void marksStandOnTheirLetterOfTheLamAlef_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("ligature");
        QTest::addColumn<uint>("mark");
        QTest::addColumn<bool>("onAlef");
        QTest::newRow("sukun of the lam beside the madda")
            << QString::fromUtf8(u8"\u0644\u0652\u0622") << 0xFEF5u << 0x0652u << false;
        QTest::newRow("fatha of the lam beside the hamza")
            << QString::fromUtf8(u8"\u0644\u064E\u0623") << 0xFEF7u << 0x064Eu << false;
        QTest::newRow("kasra of the lam beside the hamza below")
            << QString::fromUtf8(u8"\u0644\u0650\u0625") << 0xFEF9u << 0x0650u << false;
        QTest::newRow("fatha of the alef over its hamza")
            << QString::fromUtf8(u8"\u0644\u0623\u064E") << 0xFEF7u << 0x064Eu << true;
        QTest::newRow("kasra of the alef under its hamza")
            << QString::fromUtf8(u8"\u0644\u0625\u0650") << 0xFEF9u << 0x0650u << true;
    }
    void marksStandOnTheirLetterOfTheLamAlef()
    {
        QFETCH(QString, name);
        QFETCH(uint, ligature);
        QFETCH(uint, mark);
        QFETCH(bool, onAlef);
        PdfFixture fixture;
        const QList<PdfFixture::Page> pages =
            ReportWithDescription(fixture, name, kLanguageEnglish);
        QVERIFY(!pages.isEmpty());
        const PdfGlyphs::Glyph *letter = InkedGlyph(pages.first().glyphs, ligature);
        const PdfGlyphs::Glyph *placed = InkedGlyph(pages.first().glyphs, mark);
        QVERIFY2(letter != nullptr && placed != nullptr, qPrintable(Hex(ligature) + Hex(mark)));
        // Boxes y up: a box's top() is its foot, its bottom() its head.
        const QRectF &on = letter->box;
        const QRectF &box = placed->box;
        const QString where = QString("%1 at %2..%3 x, %4..%5 y; %6 at %7..%8 x, %9..%10 y")
                                  .arg(Hex(mark))
                                  .arg(box.left())
                                  .arg(box.right())
                                  .arg(box.top())
                                  .arg(box.bottom())
                                  .arg(Hex(ligature))
                                  .arg(on.left())
                                  .arg(on.right())
                                  .arg(on.top())
                                  .arg(on.bottom());
        QVERIFY2(onAlef == (box.center().x() < on.center().x()), qPrintable(where));
        const bool above = box.center().y() > on.center().y();
        if (above)
            QVERIFY2(onAlef == (box.top() > on.bottom()), qPrintable(where));
        else
            QVERIFY2(onAlef == (box.bottom() < on.top()), qPrintable(where));
    }

    // Two marks on one letter stack in the order they are written, a shadda on its letter as a
    // shaper puts it, whichever way the letter's run goes: the first mark below the second.
    void marksStackInTheOrderWritten_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<uint>("lower");
        QTest::addColumn<uint>("upper");
        QTest::newRow("shadda under superscript alef")
            << QString::fromUtf8(u8"\u0644\u0650\u0644\u0651\u0670\u0647\u0650") << 0x0651u
            << 0x0670u;
        QTest::newRow("shadda under fatha")
            << QString::fromUtf8(u8"\u0645\u062D\u0645\u0651\u064E\u062F") << 0x0651u << 0x064Eu;
        QTest::newRow("macron under tilde")
            << QString::fromUtf8(u8"Kho x\u0304\u0303") << 0x0304u << 0x0303u;
    }
    void marksStackInTheOrderWritten()
    {
        QFETCH(QString, name);
        QFETCH(uint, lower);
        QFETCH(uint, upper);
        PdfFixture fixture;
        const QList<PdfFixture::Page> pages =
            ReportWithDescription(fixture, name, kLanguageEnglish);
        QVERIFY(!pages.isEmpty());
        const PdfGlyphs::Glyph *first = InkedGlyph(pages.first().glyphs, lower);
        const PdfGlyphs::Glyph *second = InkedGlyph(pages.first().glyphs, upper);
        QVERIFY(first != nullptr && second != nullptr);
        QVERIFY2(first->box.center().y() < second->box.center().y(),
                 qPrintable(QString("%1 at %2, %3 at %4")
                                .arg(Hex(lower))
                                .arg(first->box.center().y())
                                .arg(Hex(upper))
                                .arg(second->box.center().y())));
    }

    // Bytes of a description that are no letter (a UTF-8 letter cut short) print as the
    // replacement mark, and the save tells them as it tells a letter no font prints.
    void bytesThatAreNoLetterAreTold()
    {
        PdfFixture fixture;
        LoggerRecord &record = fixture.AddHumidityLogger(16, Ramp(10, 4, 5), Ramp(10, 40, 5));
        const QByteArray bytes("Lager \xC3\xA4\xC3");
        QByteArray &image = PdfFixture::Image(record);
        ImageBytes::Fill(image, 278, 33, 0);
        image.replace(278, bytes.size(), bytes);
        record.description = QString::fromUtf8(bytes);
        fixture.app->settings.pdfstatus = 0x01;
        const QString path = fixture.folder.filePath("broken.pdf");
        CPdf pdf(fixture.app.get());
        QVERIFY(pdf.CreatePdfTakMu(&record, &fixture.Rows(), path));
        const QString note = pdf.UnprintedNote();
        QVERIFY2(note.contains(QString::fromUtf8(u8"Description: \"\uFFFD\" (U+FFFD)")),
                 qPrintable(note));
        QVERIFY(PdfFixture::Text(path, 1).contains(QString::fromUtf8(u8"Lager \u00E4")));
    }

    // The marks of a name stand inside the title band that prints it, under the frame's top
    // rule, however high they stack, in Latin and CJK interfaces: each glyph of the name, its
    // letters and their marks, lies below the top of the frame its letter stands in.
    void marksStayUnderTheTitlesRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        // A letter of the name as the page draws it.
        QTest::addColumn<uint>("letter");
        struct Name
        {
            const char *row;
            QString text;
            uint letter;
        };
        const QList<Name> names{
            {"fatha over shadda",
             QString::fromUtf8(u8"\u0645\u064F\u062D\u064E\u0645\u064E\u0651\u062F"), 0xFEE3},
            {"shadda under superscript alef",
             QString::fromUtf8(u8"\u0644\u0650\u0644\u0651\u0670\u0647\u0650"), 0xFEDF},
            {"lam-alef with fatha", QString::fromUtf8(u8"\u0644\u064E\u0627 \u0663\u0664"), 0x0663},
            {"mark on a blank", QString::fromUtf8(u8"\u0645\u062D \u064E\u0651\u0645"), 0xFEE3}};
        for (const Name &name : names)
            for (const int language : {kLanguageEnglish, kLanguageGerman, kChinese, kJapanese})
                QTest::addRow("%s in language %d", name.row, language)
                    << name.text << language << name.letter;
        QTest::addRow("tilde over q") << QString::fromUtf8(u8"Kho q\u0303 x\u0304\u0303")
                                      << int(kLanguageEnglish) << uint('q');
    }
    void marksStayUnderTheTitlesRule()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        QFETCH(uint, letter);
        PdfFixture fixture;
        const QList<PdfFixture::Page> pages = ReportWithDescription(fixture, name, language);
        QVERIFY(!pages.isEmpty());
        const PdfFixture::Page &page = pages.first();
        const QList<PdfGlyphs::Glyph> &glyphs = page.glyphs;
        const auto anchor =
            std::find_if(glyphs.cbegin(), glyphs.cend(),
                         [letter](const auto &glyph) { return glyph.code == letter; });
        QVERIFY2(anchor != glyphs.cend(), qPrintable(Hex(letter) + " not drawn"));
        // The frame the letter stands in: the lowest top above its foot (QRectF's top, y up).
        const double baseline = anchor->box.top();
        double top = 1e9;
        for (const QRectF &frame : page.frames) {
            const double frameTop = page.height - frame.top();
            if (frameTop > baseline + 1 && frame.left() <= anchor->box.left() &&
                anchor->box.right() <= frame.right())
                top = std::min(top, frameTop);
        }
        QVERIFY(top < 1e9);
        // Every inked glyph whose foot stands on the letter's line or over it in the band.
        for (const PdfGlyphs::Glyph &glyph : glyphs) {
            if (!glyph.ink || glyph.box.top() < baseline - 4 || glyph.box.top() > top + 4)
                continue;
            QVERIFY2(glyph.box.bottom() < top, qPrintable(QString("%1 reaches %2, the rule at %3")
                                                              .arg(Hex(glyph.code))
                                                              .arg(glyph.box.bottom())
                                                              .arg(top)));
        }
    }

    // The footer of the reading-table pages stands below the boxes' bottom rule, its marks and
    // its letters too, however high they stack, in Latin and CJK interfaces: every inked glyph
    // of a table page (the description's, the rows being numbers of the base-14 font) lies below
    // the lowest foot of the page's boxes.
    void footerStaysUnderTheBoxesRule_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("language");
        const QList<QPair<const char *, QString>> names{
            {"shadda under superscript alef",
             QString::fromUtf8(u8"\u0644\u0650\u0644\u0651\u0670\u0647\u0650")},
            {"stacked macrons", QString::fromUtf8(u8"Kho x\u0304\u0304\u0304")},
            {"Vietnamese capitals", QString::fromUtf8(u8"\u1EA4\u1EC6\u1ED2 s\u1ED1")},
            {"Hebrew with points",
             QString::fromUtf8(u8"\u05E9\u05B8\u05C1\u05DC\u05D5\u05B9\u05DD")}};
        for (const auto &[row, name] : names)
            for (const int language : {kLanguageEnglish, kChinese})
                QTest::addRow("%s in language %d", row, language) << name << language;
    }
    void footerStaysUnderTheBoxesRule()
    {
        QFETCH(QString, name);
        QFETCH(int, language);
        PdfFixture fixture;
        const QList<PdfFixture::Page> pages = ReportWithDescription(fixture, name, language);
        QVERIFY(pages.size() >= 3);
        const PdfFixture::Page &table = pages.last();
        double rule = 1e9;
        for (const QRectF &frame : table.frames)
            rule = std::min(rule, table.height - frame.bottom());
        QVERIFY(rule < 1e9);
        int inked = 0;
        for (const PdfGlyphs::Glyph &glyph : table.glyphs) {
            if (!glyph.ink)
                continue;
            ++inked;
            QVERIFY2(glyph.box.bottom() < rule, qPrintable(QString("%1 reaches %2, the rule at %3")
                                                               .arg(Hex(glyph.code))
                                                               .arg(glyph.box.bottom())
                                                               .arg(rule)));
        }
        QVERIFY(inked > 0);
    }
};

TALVERIN_TEST(MarksOnPaperTest)
#include "MarksOnPaperTest.moc"
