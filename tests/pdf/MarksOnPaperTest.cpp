#include "common/TestRegistry.h"
#include "pdf/PdfFixture.h"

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

QString Hex(uint code)
{
    return QString("U+%1").arg(code, 4, 16, QChar('0')).toUpper();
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
};

TALVERIN_TEST(MarksOnPaperTest)
#include "MarksOnPaperTest.moc"
