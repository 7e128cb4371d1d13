/*
 * Tests ServerText's conversions between the program's values and a server's text, each in its own
 * data-driven slot: checking and percent-encoding a serial, encoding a description, packing a
 * three-part version into an int, checking that a reply body is plain UTF-8, finding the serial in
 * a record request URL, and recognising a certificate record. The rows fix the exact strings
 * expected, including the cases that must be refused.
 */
#include "common/TestRegistry.h"

#include "app/ServerText.h"

#include <QTest>
#include <QUrl>

class ServerTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Letters, digits, '-', '.' and '_' are accepted in a serial; QuerySerial still
    // percent-encodes refused serials, so 'é' becomes its UTF-8 bytes %C3%A9.
    void serials_data()
    {
        QTest::addColumn<QString>("serial");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("query");
        QTest::newRow("ordinary") << "TK2A0042" << true << "TK2A0042";
        QTest::newRow("dash dot underscore") << "A-1.b_2" << true << "A-1.b_2";
        QTest::newRow("query characters") << "A&b=1#x" << true << "A%26b%3D1%23x";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("blank") << "A 1" << false << "A%201";
        QTest::newRow("non-ASCII") << QString::fromUtf8("Aé") << false << "A%C3%A9";
        // A 33-character serial is refused, yet it has nothing to encode and comes back unchanged.
        QTest::newRow("too long") << QString(33, 'A') << false << QString(33, 'A');
    }
    void serials()
    {
        QFETCH(QString, serial);
        QFETCH(bool, valid);
        QFETCH(QString, query);
        QCOMPARE(ServerText::IsQuerySerial(serial), valid);
        QCOMPARE(ServerText::QuerySerial(serial), query);
    }

    // Blanks become '~'; '=', '%', tab and line feed are percent-encoded; other punctuation and
    // CJK characters are kept as they are.
    void descriptions_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("query");
        QTest::newRow("blanks") << "Deep freeze room"
                                << "Deep~freeze~room";
        QTest::newRow("punctuation kept") << "Truck #3, bay (2)/B"
                                          << "Truck~#3,~bay~(2)/B";
        QTest::newRow("field characters") << "a=b%c"
                                          << "a%3Db%25c";
        QTest::newRow("tab and line end") << "a\tb\nc"
                                          << "a%09b%0Ac";
        QTest::newRow("CJK kept") << QString::fromUtf8("冷库 1") << QString::fromUtf8("冷库~1");
        QTest::newRow("empty") << ""
                               << "";
    }
    void descriptions()
    {
        QFETCH(QString, description);
        QFETCH(QString, query);
        QCOMPARE(ServerText::QueryDescription(description), query);
    }

    // Packing is major×65536 + minor×256 + patch, so 1.20.10 gives 65536 + 5120 + 10 = 70666; a
    // trailing CR is accepted, while a part that needs more than a byte, such as minor 256, gives
    // -1.
    void versions_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("packed");
        QTest::newRow("current") << "1.20.10" << 70666;
        QTest::newRow("line end") << "1.21.0\r" << 70912;
        QTest::newRow("zero") << "0.0.0" << 0;
        QTest::newRow("two numbers") << "1.20" << -1;
        QTest::newRow("four numbers") << "1.20.10.1" << -1;
        QTest::newRow("letters") << "1.2a.0" << -1;
        QTest::newRow("minor too big") << "1.256.0" << -1;
        QTest::newRow("empty") << "" << -1;
    }
    void versions()
    {
        QFETCH(QString, version);
        QFETCH(int, packed);
        QCOMPARE(ServerText::PackedVersion(version), packed);
    }

    // Plain means valid UTF-8 with no NUL and no control characters other than tab, CR and LF, and
    // the empty body counts as plain.
    void plainText_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("plain");
        QTest::newRow("text") << QByteArray("[Settings]\r\nsensorId=A1\n\tx") << true;
        QTest::newRow("UTF-8") << QByteArray("Desc=K\xc3\xbchlraum") << true;
        QTest::newRow("empty") << QByteArray() << true;
        QTest::newRow("NUL") << QByteArray("a\0b", 3) << false;
        QTest::newRow("bad UTF-8") << QByteArray("a\xff\xfe") << false;
        QTest::newRow("control") << QByteArray("a\x01") << false;
    }
    void plainText()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, plain);
        QString text;
        QCOMPARE(ServerText::ToPlainText(body, text), plain);
        // The decoded text is checked only when the body was accepted.
        if (plain)
            QCOMPARE(text, QString::fromUtf8(body));
    }

    // The serial sits between SERIAL= and %20GET and is decoded once: A%2526B yields A%26B, and
    // A%26B yields A&B; targets without that field yield an empty string.
    void serialOfRecordRequest_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("serial");
        const QString path = "/update.php?set=PATH=/var/www/html/Talverin/calCert/";
        QTest::newRow("record") << path + "%20SERIAL=TK2A0042%20GET"
                                << "TK2A0042";
        QTest::newRow("encoded serial") << path + "%20SERIAL=A%2526B%20GET"
                                        << "A%26B";
        QTest::newRow("query character") << path + "%20SERIAL=A%26B%20GET"
                                         << "A&B";
        QTest::newRow("update") << "/update.php?set=AwKx%25PLUS%25y/=="
                                << "";
        QTest::newRow("other") << "/bramo/calCert/TK2A0042.ini"
                               << "";
    }
    void serialOfRecordRequest()
    {
        QFETCH(QString, target);
        QFETCH(QString, serial);
        QCOMPARE(ServerText::SerialOfRecordRequest(QUrl("http://h" + target)), serial);
    }

    // A record is one or more key=value fields joined by ' %&% ', and a value may be empty; an
    // empty text, a field without '=', or an empty trailing field is refused.
    void certificateRecords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("record");
        QTest::newRow("with description") << "A=1 %&% Desc=Cold room %&% B=2" << true;
        QTest::newRow("without description") << "A=1 %&% B=2" << true;
        QTest::newRow("empty value") << "Desc=" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("HTML page") << "<html><body>Error</body></html>" << false;
        QTest::newRow("one bad field") << "A=1 %&% garbage" << false;
        QTest::newRow("empty field") << "A=1 %&% " << false;
    }
    void certificateRecords()
    {
        QFETCH(QString, text);
        QFETCH(bool, record);
        QCOMPARE(ServerText::IsCertificateRecord(text), record);
    }
};

TALVERIN_TEST(ServerTextTest)
#include "ServerTextTest.moc"
