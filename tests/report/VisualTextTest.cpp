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
