#include "common/TestRegistry.h"

#include "report/WholeLetters.h"

#include <QTest>

// The letters of texts as a reader sees them: a base with its marks, a pair of surrogates, a
// Devanagari conjunct, whatever script stands beside them.
class WholeLettersTest : public QObject
{
    Q_OBJECT

private slots:
    void lettersOfTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("letters");
        QTest::newRow("Latin letter and its mark")
            << QString::fromUtf8(u8"aq\u0303b")
            << QStringList{"a", QString::fromUtf8(u8"q\u0303"), "b"};
        QTest::newRow("Hebrew letter and two points")
            << QString::fromUtf8(u8"\u05E9\u05C1\u05B8\u05DC")
            << QStringList{QString::fromUtf8(u8"\u05E9\u05C1\u05B8"),
                           QString::fromUtf8(u8"\u05DC")};
        QTest::newRow("Arabic letter, shadda and fatha")
            << QString::fromUtf8(u8"\u0645\u0651\u064E\u062F")
            << QStringList{QString::fromUtf8(u8"\u0645\u0651\u064E"),
                           QString::fromUtf8(u8"\u062F")};
        // Qt's finder alone splits the emoji's surrogates once Thai stands in the text.
        QTest::newRow("emoji after Thai")
            << QString::fromUtf8(u8"\u0E22 \U0001F600")
            << QStringList{QString::fromUtf8(u8"\u0E22"), " ", QString::fromUtf8(u8"\U0001F600")};
        QTest::newRow("line end") << QString("a\r\nb") << QStringList{"a", "\r\n", "b"};
    }
    void lettersOfTexts()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, letters);
        QCOMPARE(WholeLetters::Of(text), letters);
    }

    // The longest start of whole letters that fits; where a unit's letter begins and ends.
    void headAndLetterBounds()
    {
        const QString text = QString::fromUtf8(u8"ab\u05E9\u05C1\u05B8c");
        QCOMPARE(WholeLetters::Head(text, [](const QString &head) { return head.size() <= 4; }),
                 QString("ab"));
        QCOMPARE(WholeLetters::Head(text, [](const QString &head) { return head.size() <= 5; }),
                 text.left(5));
        QCOMPARE(WholeLetters::Head(text, [](const QString &) { return false; }), QString());
        QCOMPARE(WholeLetters::LetterStart(text, 3), 2);
        QCOMPARE(WholeLetters::LetterStart(text, 2), 2);
        QCOMPARE(WholeLetters::LetterEnd(text, 3), 5);
        QCOMPARE(WholeLetters::LetterEnd(text, 5), 5);
        QCOMPARE(WholeLetters::LetterStart(text, 6), 6);
    }

    // A text's code points as a reader names them: a pair of surrogates one code point, a joiner
    // named like any other, half a pair alone named as it is.
    void codePointsOfTexts()
    {
        QCOMPARE(WholeLetters::CodePoints(QString::fromUtf8(u8"\u0E44")), QString("U+0E44"));
        QCOMPARE(WholeLetters::CodePoints(QString::fromUtf8(u8"\U0001F600\u200D")),
                 QString("U+1F600 U+200D"));
        QCOMPARE(WholeLetters::CodePoints(QString::fromUtf8(u8"q\u0303")),
                 QString("U+0071 U+0303"));
        QCOMPARE(WholeLetters::CodePoints(QString(QChar(0xD83D)) + 'a'), QString("U+D83D U+0061"));
    }
};

TALVERIN_TEST(WholeLettersTest)
#include "WholeLettersTest.moc"
