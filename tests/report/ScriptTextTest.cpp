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
        QTest::newRow("letter outside the code page")
            << QByteArray("CP1250") << QString::fromUtf8(u8"Crème") << QByteArray("Creme");
        QTest::newRow("Latin-1 base letter")
            << QByteArray("WinAnsiEncoding") << QString::fromUtf8(u8"Łódź")
            << QByteArray("L\xF3\x64z");
        QTest::newRow("UTF-8 composed")
            << QByteArray("UTF-8") << QString::fromUtf8(u8"e\u0302\u0323\tx")
            << QByteArray("\xE1\xBB\x87 x");
        QTest::newRow("GBK tab") << QByteArray("GBK-EUC-H") << QString::fromUtf8(u8"高\t1")
                                 << QByteArray("\xB8\xDF 1");
    }

    void encodings()
    {
        QFETCH(QByteArray, encoding);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QCOMPARE(ScriptText::Encode(encoding, text), bytes);
    }
};

TALVERIN_TEST(ScriptTextTest)
#include "ScriptTextTest.moc"
