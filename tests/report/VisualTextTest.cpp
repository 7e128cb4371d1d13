#include "common/TestRegistry.h"

#include "report/VisualText.h"

#include <QTest>

namespace {

QString Letters(std::initializer_list<uint> codes)
{
    QString text;
    for (const uint code : codes)
        text += QString::fromUcs4(&code, 1);
    return text;
}

bool Everything(uint)
{
    return true;
}

} // namespace

// Lines as a page draws them from left to right.
class VisualTextTest : public QObject
{
    Q_OBJECT

private slots:
    void drawnOrder_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("drawn");
        QTest::newRow("Latin stays")
            << QString::fromUtf8(u8"Kho lạnh (2)") << QString::fromUtf8(u8"Kho lạnh (2)");
        QTest::newRow("Hebrew word") << QString::fromUtf8(u8"שלום") << QString::fromUtf8(u8"םולש");
        QTest::newRow("Hebrew after a label") << QString::fromUtf8(u8"Description: שלום עולם")
                                              << QString::fromUtf8(u8"Description: םלוע םולש");
        QTest::newRow("number between Hebrew words")
            << QString::fromUtf8(u8"שלום 12.5 עולם") << QString::fromUtf8(u8"םלוע 12.5 םולש");
        QTest::newRow("number after Hebrew, then Latin")
            << QString::fromUtf8(u8"שלום 12 Kho") << QString::fromUtf8(u8"12 םולש Kho");
        QTest::newRow("brackets around Hebrew in Latin")
            << QString::fromUtf8(u8"Kho (שלום)") << QString::fromUtf8(u8"Kho (םולש)");
        QTest::newRow("brackets inside Hebrew")
            << QString::fromUtf8(u8"שלום (עולם)") << QString::fromUtf8(u8"(םלוע) םולש");
        // Shin with qamats and shin dot, holam on vav: each letter reversed whole, its marks
        // before it, as a shaper draws a right-to-left run.
        QTest::newRow("points drawn before their letters")
            << Letters({0x05E9, 0x05B8, 0x05C1, 0x05DC, 0x05D5, 0x05B9, 0x05DD})
            << Letters({0x05DD, 0x05B9, 0x05D5, 0x05DC, 0x05C1, 0x05B8, 0x05E9});
        // Meem initial, hah medial, meem medial with its shadda, dal final; in reverse.
        QTest::newRow("shadda drawn before its letter")
            << QString::fromUtf8(u8"\u0645\u062D\u0645\u0651\u062F")
            << Letters({0xFEAA, 0x0651, 0xFEE4, 0xFEA4, 0xFEE3});
        QTest::newRow("marks of a left-to-right letter among Hebrew stay after it")
            << QString::fromUtf8(u8"\u05E9\u05BC q\u0303")
            << Letters({0x05BC, 0x05E9, 0x20, 0x71, 0x0303});
        // Meem initial, reh final, hah initial, beh medial, alef final; in reverse.
        QTest::newRow("Arabic letters joined")
            << QString::fromUtf8(u8"مرحبا") << Letters({0xFE8E, 0xFE92, 0xFEA3, 0xFEAE, 0xFEE3});
        // Seen initial, lam-alef final ligature, meem isolated.
        QTest::newRow("lam-alef ligature")
            << QString::fromUtf8(u8"سلام") << Letters({0xFEE1, 0xFEFC, 0xFEB3});
        QTest::newRow("lam-alef alone") << QString::fromUtf8(u8"لا") << Letters({0xFEFB});
        // Marks written between lam and alef keep the ligature; they and the alef's own marks
        // stand on it, before it as a right-to-left letter's marks are drawn.
        QTest::newRow("lam, fatha, alef")
            << Letters({0x0644, 0x064E, 0x0627}) << Letters({0x064E, 0xFEFB});
        QTest::newRow("lam, sukun, alef with madda")
            << Letters({0x0627, 0x0644, 0x0652, 0x0622, 0x0646})
            << Letters({0xFEE5, 0x0652, 0xFEF5, 0xFE8D});
        // Seen initial with its fatha, lam-alef final with the lam's fatha, meem isolated.
        QTest::newRow("lam, fatha, alef after a letter")
            << Letters({0x0633, 0x064E, 0x0644, 0x064E, 0x0627, 0x0645})
            << Letters({0xFEE1, 0x064E, 0xFEFC, 0x064E, 0xFEB3});
        QTest::newRow("lam, shadda, fatha, alef with hamza above and its fatha")
            << Letters({0x0639, 0x0644, 0x0651, 0x064E, 0x0623, 0x064E})
            << Letters({0x064E, 0x064E, 0x0651, 0xFEF8, 0xFECB});
        QTest::newRow("lam, kasra, alef with hamza below")
            << Letters({0x0644, 0x0650, 0x0625}) << Letters({0x0650, 0xFEF9});
        // A joiner or a tatweel between them is no mark: lam and alef stay apart.
        QTest::newRow("lam, zero width non-joiner, alef")
            << Letters({0x0644, 0x200C, 0x0627}) << Letters({0xFE8D, 0x200C, 0xFEDD});
        QTest::newRow("lam, tatweel, alef")
            << Letters({0x0644, 0x0640, 0x0627}) << Letters({0xFE8E, 0x0640, 0xFEDF});
        QTest::newRow("Arabic digits keep their order")
            << QString::fromUtf8(u8"باب ١٢")
            << Letters({0x0661, 0x0662, 0x20, 0xFE8F, 0xFE8E, 0xFE91});
        QTest::newRow("letter beyond the plane among Hebrew")
            << QString::fromUtf8(u8"אב 😀 גד") << QString::fromUtf8(u8"דג 😀 בא");
    }
    void drawnOrder()
    {
        QFETCH(QString, text);
        QFETCH(QString, drawn);
        const VisualText::Drawn line = VisualText::Of(text, &Everything);
        QCOMPARE(line.text, drawn);
        QCOMPARE(line.source.size(), line.text.size());
    }

    // Each drawn unit names the unit of the text it stands for.
    void drawnUnitsNameTheirSource()
    {
        const QString text = QString::fromUtf8(u8"ab שלום");
        const VisualText::Drawn line = VisualText::Of(text, &Everything);
        QCOMPARE(line.source, (QVector<int>{0, 1, 2, 6, 5, 4, 3}));
        const VisualText::Drawn ligature = VisualText::Of(QString::fromUtf8(u8"لا"), &Everything);
        QCOMPARE(ligature.source, QVector<int>{0});
        // The marks between lam and alef stand on the ligature, which stands for the lam.
        const VisualText::Drawn marked =
            VisualText::Of(Letters({0x0644, 0x0651, 0x064E, 0x0627, 0x064B}), &Everything);
        QCOMPARE(marked.text, Letters({0x064B, 0x064E, 0x0651, 0xFEFB}));
        QCOMPARE(marked.source, (QVector<int>{4, 2, 1, 0}));
        QCOMPARE(marked.base, (QVector<int>{3, 3, 3, -1}));
        QCOMPARE(marked.onAlef, (QVector<bool>{true, false, false, false}));
    }

    // A lam-alef ligature's bare form: the same form of lam and the alef without hamza or madda.
    void bareLamAlef()
    {
        QCOMPARE(VisualText::BareLamAlef(0xFEF5), 0xFEFBu);
        QCOMPARE(VisualText::BareLamAlef(0xFEF8), 0xFEFCu);
        QCOMPARE(VisualText::BareLamAlef(0xFEFB), 0xFEFBu);
        QCOMPARE(VisualText::BareLamAlef(0x0644), 0u);
    }

    // Each mark drawn over a letter names the unit of its base, before it in a left-to-right
    // run, after it in a right-to-left one; a spacing mark takes room of its own and names none.
    void marksNameTheirBase()
    {
        const VisualText::Drawn line = VisualText::Of(
            QString::fromUtf8(u8"q\u0303 \u05E9\u05BC\u05B8 \u0915\u093E"), &Everything);
        QCOMPARE(line.text, QString::fromUtf8(u8"q\u0303 \u05B8\u05BC\u05E9 \u0915\u093E"));
        QCOMPARE(line.base, (QVector<int>{-1, 0, -1, 5, 5, -1, -1, -1, -1}));
    }

    // A form no font draws leaves the letter as it is.
    void formsNoFontDrawsStayLetters()
    {
        const VisualText::Drawn line =
            VisualText::Of(QString::fromUtf8(u8"مرحبا"), [](uint code) { return code < 0xFB50; });
        QCOMPARE(line.text, QString::fromUtf8(u8"ابحرم"));
    }
};

TALVERIN_TEST(VisualTextTest)
#include "VisualTextTest.moc"
