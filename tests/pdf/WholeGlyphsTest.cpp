#include "common/TestRegistry.h"
#include "pdf/EmbeddedOutlines.h"
#include "pdf/PdfFixture.h"

#include <QTest>

namespace {

QString CodeText(uint code)
{
    return QString("U+%1").arg(code, 4, 16, QChar('0')).toUpper();
}

} // namespace

// Every glyph a document draws from a font it embeds is whole: the subset of the font holds every
// outline the glyph is built of, to any depth of components, whichever font draws the text.
class WholeGlyphsTest : public QObject
{
    Q_OBJECT

private slots:
    void everyEmbeddedGlyphWhole_data()
    {
        QTest::addColumn<QString>("text");
        // A letter of the text beside a sign only a later font has, and the font it is drawn
        // in all the same: the font it takes without the sign. 0: the row does not look.
        QTest::addColumn<uint>("letter");
        QTest::addColumn<QString>("font");
        QTest::newRow("Arabic with hamza") << QString::fromUtf8(u8"أحمد") << 0u << QString();
        QTest::newRow("Arabic beh") << QString::fromUtf8(u8"بارد") << 0u << QString();
        QTest::newRow("Arabic theh, qaf and teh marbuta")
            << QString::fromUtf8(u8"ثلاجة رقم 3") << 0u << QString();
        QTest::newRow("Persian peh and tcheh") << QString::fromUtf8(u8"پخچال") << 0u << QString();
        QTest::newRow("Vietnamese beside a check mark")
            << QString::fromUtf8(u8"Kho số 2 ✓") << 0x1ED1u << "LiberationMono";
        QTest::newRow("Cyrillic beside a check mark")
            << QString::fromUtf8(u8"Тёплый ✓") << 0x0451u << "LiberationMono";
        QTest::newRow("Hebrew with points") << QString::fromUtf8(u8"שָׁלוֹם") << 0u << QString();
        QTest::newRow("Latin beyond Latin-1")
            << QString::fromUtf8(u8"Łódź Kühl") << 0u << QString();
    }
    void everyEmbeddedGlyphWhole()
    {
        QFETCH(QString, text);
        QFETCH(uint, letter);
        QFETCH(QString, font);
        UserStore users;
        PdfFixture fixture;
        const QStringList paths = DocumentsWithText(fixture, users, text);
        QCOMPARE(paths.size(), 2);
        for (const QString &path : paths) {
            const PdfFixture::Qdf qdf = PdfFixture::ReadQdf(path);
            QVERIFY(qdf.clean);
            const QdfDocument document(qdf.bytes);
            const QList<EmbeddedOutlines::Glyph> glyphs = EmbeddedOutlines::Read(document);
            QVERIFY2(!glyphs.isEmpty(), qPrintable(path + " embeds no glyph"));
            for (const EmbeddedOutlines::Glyph &glyph : glyphs) {
                const QString where = QString("%1 (glyph %2) of %3 in %4")
                                          .arg(CodeText(glyph.code))
                                          .arg(glyph.index)
                                          .arg(glyph.font, path);
                QVERIFY2(glyph.installed >= 0, qPrintable("no installed font for " + where));
                QVERIFY2(glyph.embedded >= glyph.installed,
                         qPrintable(QString("%1: %2 path elements, %3 in the installed font")
                                        .arg(where)
                                        .arg(glyph.embedded)
                                        .arg(glyph.installed)));
            }
            if (letter == 0)
                continue;
            QStringList fonts;
            for (const QList<PdfGlyphs::Glyph> &page : PdfGlyphs::Read(document))
                for (const PdfGlyphs::Glyph &drawn : page)
                    if (drawn.code == letter)
                        fonts << drawn.font;
            QVERIFY2(
                !fonts.isEmpty() &&
                    std::all_of(fonts.cbegin(), fonts.cend(),
                                [&font](const QString &name) { return name.contains(font); }),
                qPrintable(CodeText(letter) + " drawn in " + fonts.join(", ") + " in " + path));
        }
    }
};

TALVERIN_TEST(WholeGlyphsTest)
#include "WholeGlyphsTest.moc"
