/*
 * Tests IniText::HoldsVariant and IniText::WithoutVariants. HoldsVariant tells whether INI text
 * holds an @Variant value, even when it is spelled through hex or octal escapes, escaped letters,
 * a continued line or a later list item. WithoutVariants drops only the lines that hold one and
 * counts how many it dropped.
 */
#include "common/TestRegistry.h"

#include "platform/IniText.h"

#include <QTest>

class IniTextTest : public QObject
{
    Q_OBJECT

private slots:
    void holdsVariant_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("holds");
        QTest::newRow("plain values")
            << QByteArray("[Settings]\na=1\nb=@RectF(0 0 1 1)\n") << false;
        QTest::newRow("variant") << QByteArray("a=@Variant(\\0\\0\\0\\v)\n") << true;
        QTest::newRow("in a list") << QByteArray("a=x, @Variant(\\0)\n") << true;
        QTest::newRow("hex escape") << QByteArray("a=\\x40Variant(\\0)\n") << true;
        QTest::newRow("long hex escape") << QByteArray("a=\\x0040Variant(\\0)\n") << true;
        QTest::newRow("octal escape") << QByteArray("a=\\100Variant(\\0)\n") << true;
        QTest::newRow("escaped letter") << QByteArray("a=@\\x56\\x61riant(\\0)\n") << true;
        QTest::newRow("continued line") << QByteArray("a=@Var\\\r\niant(\\0)\n") << true;
        // The rectangle type exactly as saved counts as no variant. The same type followed by more
        // hex digits, written with an escaped marker, or followed by a further variant in a list
        // counts as one.
        QTest::newRow("rectangle as saved")
            << QByteArray("[Settings]\nplotLegendPosition=@Variant(\\0\\0\\0\\x14\\0?\\xe9\\x99)\n")
            << false;
        QTest::newRow("rectangle type, more hex digits")
            << QByteArray("a=@Variant(\\0\\0\\0\\x14a\\0)\n") << true;
        QTest::newRow("rectangle type, escaped marker")
            << QByteArray("a=\\x40Variant(\\0\\0\\0\\x14\\0)\n") << true;
        QTest::newRow("rectangle, then a list")
            << QByteArray("a=@Variant(\\0\\0\\0\\x14\\0), @Variant(\\0\\0\\0\\t)\n") << true;
        // A value starting with "@@" is plain text, not a variant marker.
        QTest::newRow("text starting with @") << QByteArray("a=@@Variant(x)\n") << false;
        // The doubled backslash is one escaped backslash, so the newline ends the line and
        // "Variant(" below has no marker.
        QTest::newRow("escaped backslash, then a line")
            << QByteArray("a=x\\\\\nVariant(\n") << false;
    }
    void holdsVariant()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, holds);
        QCOMPARE(IniText::HoldsVariant(text), holds);
    }

    void withoutVariantsDropsOnlyTheirLines()
    {
        int dropped = 0;
        // The continued b line spans two physical lines and goes whole. The d line, with an
        // escaped marker and no line end, goes too, so 2 are dropped while a and c keep their own
        // line endings.
        const QByteArray text = "[Settings]\r\na=1\r\nb=@Var\\\niant(\\0)\nc=2\nd=\\x40Variant(";
        QCOMPARE(IniText::WithoutVariants(text, &dropped),
                 QByteArray("[Settings]\r\na=1\r\nc=2\n"));
        QCOMPARE(dropped, 2);
    }
};

TALVERIN_TEST(IniTextTest)

#include "IniTextTest.moc"
