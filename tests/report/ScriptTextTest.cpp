/*
 * Table-driven Qt tests check two things for a named font encoding: how report text becomes bytes,
 * and how mixed text is cut into runs for a script's font and its Latin-1 partner. encodings
 * passes each row through ScriptText::Encode and compares the exact bytes. runs calls
 * ScriptText::SplitRuns and flattens each Run to a prefixed string, so the whole split compares as
 * one ordered list.
 */
#include "common/TestRegistry.h"

#include "report/ScriptText.h"

#include <QTest>

// Report texts as the bytes of a font encoding.
class ScriptTextTest : public QObject
{
    Q_OBJECT

private slots:
    void encodings_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Polish code page") << QByteArray("CP1250") << QString::fromUtf8(u8"Łódź ąę")
                                          << QByteArray("\xA3\xF3\x64\x9F \xB9\xEA");
        // Letters the code page lacks fall back to their base letter, so è gives e.
        QTest::newRow("letter outside the code page")
            << QByteArray("CP1250") << QString::fromUtf8(u8"Crème") << QByteArray("Creme");
        // Under WinAnsiEncoding the Polish Ł and ź likewise drop to L and z.
        QTest::newRow("Latin-1 base letter")
            << QByteArray("WinAnsiEncoding") << QString::fromUtf8(u8"Łódź")
            << QByteArray("L\xF3\x64z");
        // Here, as in the GBK row, the tab is written as a single space. The row name says the
        // base letter and its two combining marks come out composed.
        QTest::newRow("UTF-8 composed")
            << QByteArray("UTF-8") << QString::fromUtf8(u8"e\u0302\u0323\tx")
            << QByteArray("\xE1\xBB\x87 x");
        // Digits and spaces pass through the multi-byte encodings unchanged.
        QTest::newRow("Korean code page")
            << QByteArray("KSCms-UHC-H") << QString::fromUtf8(u8"한국 1")
            << QByteArray("\xC7\xD1\xB1\xB9 1");
        QTest::newRow("GBK tab") << QByteArray("GBK-EUC-H") << QString::fromUtf8(u8"高\t1")
                                 << QByteArray("\xB8\xDF 1");
    }

    void encodings()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        // The comparison is byte for byte, so any extra, missing or different byte fails the row.
        QCOMPARE(ScriptText::Encode(encoding, text), bytes);
    }

    // Runs of a script's font and its Latin-1 partner: beside a CJK font the Latin-1 letters go
    // to the partner, beside the Polish code page the Latin-1 letters that page lacks.
    void runs_data()
    {
        QTest::addColumn<QByteArray>("encoding");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("runs"); // "L:" for the partner, "S:" for the script's font
        // É stays in the script run because this page has it, while Æ, Å and Ø go to the partner.
        QTest::newRow("Danish name on a Polish page")
            << QByteArray("CP1250") << QString::fromUtf8(u8"ÆÅØÉ Łódź")
            << QStringList{QString::fromUtf8(u8"L:ÆÅØ"), QString::fromUtf8(u8"S:É Łódź")};
        QTest::newRow("Polish text whole") << QByteArray("CP1250") << QString::fromUtf8(u8"Ąę ó")
                                           << QStringList{QString::fromUtf8(u8"S:Ąę ó")};
        // The space after 高 is expected at the start of the Latin run, not at the end of the run
        // it follows.
        QTest::newRow("German beside Chinese")
            << QByteArray("GBK-EUC-H") << QString::fromUtf8(u8"高 Öl")
            << QStringList{QString::fromUtf8(u8"S:高"), QString::fromUtf8(u8"L: Öl")};
    }

    void runs()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QString, text);
        QFETCH(QStringList, runs);
        QStringList found;
        for (const ScriptText::Run &run : ScriptText::SplitRuns(text, encoding))
            found << (run.latin ? "L:" : "S:") + run.text;
        QCOMPARE(found, runs);
    }
};

TALVERIN_TEST(ScriptTextTest)
#include "ScriptTextTest.moc"
