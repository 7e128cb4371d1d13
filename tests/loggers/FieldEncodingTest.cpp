#include "common/LoggerFiles.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "report/RecordImage.h"

#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// "Maß°C" as a Latin-1 field holds it; the same bytes are also valid UTF-8 ("ß°" reads as the one
// letter U+07F0 there).
const QByteArray kLatin1Bytes("\x4D\x61\xDF\xB0\x43");
const QString kLatin1Text = QString::fromUtf8(u8"Maß°C");
// "Kho số 2" as a UTF-8 field holds it.
const QByteArray kUtf8Bytes("Kho s\xE1\xBB\x91 2");
const QString kUtf8Text = QString::fromUtf8(u8"Kho số 2");

} // namespace

// A text field is read by its own encoding, as the family's image map names it: Latin-1 bytes
// that happen to be valid UTF-8 are Latin-1 letters in a Latin-1 field, and TakMu's description
// is UTF-8; the record, the reports' reading of the image and the field agree.
class FieldEncodingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    QTemporaryDir folder;

private slots:
    void initTestCase() { app = std::make_unique<StartedState>(); }

    void textReadInTheFieldsEncoding_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("encoding");
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin-1 field of UTF-8-valid bytes")
            << kLatin1Bytes << int(ImageBytes::Encoding::Latin1) << kLatin1Text;
        QTest::newRow("UTF-8 field") << kUtf8Bytes << int(ImageBytes::Encoding::Utf8) << kUtf8Text;
        QTest::newRow("UTF-8 field of a stray byte")
            << QByteArray("Ma\xDF") << int(ImageBytes::Encoding::Utf8)
            << QString("Ma") + QChar(QChar::ReplacementCharacter);
    }
    void textReadInTheFieldsEncoding()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, encoding);
        QFETCH(QString, text);
        QByteArray image(40, '\0');
        image.replace(4, bytes.size(), bytes);
        QCOMPARE(ImageBytes::Text(image, 4, 33, ImageBytes::Encoding(encoding)), text);
    }

    // A text longer than its field is cut after a whole letter: a base keeps its marks or goes
    // with them, so the field never holds a letter other than the one typed.
    void textCutAfterAWholeLetter_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        // q (71) and the combining tilde (CC 83); beh (D8 A8) and fatha (D9 8E); shin (D7 A9) and
        // dagesh (D6 BC); an emoji of four bytes.
        QTest::newRow("Latin letter and its mark, one byte short")
            << 5 << QString::fromUtf8(u8"abcq\u0303") << QByteArray("abc");
        QTest::newRow("Latin letter and its mark, room for both")
            << 7 << QString::fromUtf8(u8"abcq\u0303") << QByteArray("abcq\xCC\x83");
        QTest::newRow("Arabic letter and its vowel, room for the letter")
            << 6 << QString::fromUtf8(u8"abc\u0628\u064E") << QByteArray("abc");
        QTest::newRow("Arabic letter and its vowel, room for both")
            << 8 << QString::fromUtf8(u8"abc\u0628\u064E") << QByteArray("abc\xD8\xA8\xD9\x8E");
        QTest::newRow("Hebrew letter and its point, room for the letter")
            << 4 << QString::fromUtf8(u8"a\u05E9\u05BCb") << QByteArray("a");
        QTest::newRow("Hebrew letter and its point, room for both")
            << 6 << QString::fromUtf8(u8"a\u05E9\u05BCb") << QByteArray("a\xD7\xA9\xD6\xBC");
        QTest::newRow("letter beyond the plane, one byte short")
            << 5 << QString::fromUtf8(u8"a\U0001F600") << QByteArray("a");
    }
    void textCutAfterAWholeLetter()
    {
        QFETCH(int, width);
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QByteArray image(40, 'x');
        ImageBytes::SetText(image, 4, width, text, ImageBytes::Encoding::Utf8);
        QCOMPARE(image.mid(4, bytes.size() + 1), bytes + '\0');
        QCOMPARE(image.left(4), QByteArray("xxxx"));
    }

    // The families' files: Latin-1 names and descriptions, TakMu's UTF-8 description.
    void recordOfAFileHoldsItsTexts_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("name");
        QTest::addColumn<int>("description");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("TakLcd") << 17 << 164 << 198 << kLatin1Bytes << kLatin1Text;
        QTest::newRow("oTub") << 33 << 444 << 478 << kLatin1Bytes << kLatin1Text;
        QTest::newRow("TakMu") << 16 << 244 << 278 << kUtf8Bytes << kUtf8Text;
    }
    void recordOfAFileHoldsItsTexts()
    {
        QFETCH(int, model);
        QFETCH(int, name);
        QFETCH(int, description);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        const QString path = folder.filePath("in.vxl");
        QVERIFY(LoggerFileBuilder(quint16(model), "AB123456")
                    .Text(name, kLatin1Bytes)
                    .Text(description, bytes)
                    .WriteTo(path));
        LoggerRecord record;
        QVERIFY(CreateModel(record, quint16(model), app.get()));
        bool read = false;
        VisitVxlModel(record, [&](auto &logger) {
            read = logger.ReadFile(path, false);
            if (read)
                logger.ToRecording(&record);
        });
        QVERIFY(read);
        QCOMPARE(record.deviceName, kLatin1Text);
        QCOMPARE(record.description, text);
        const RecordImage image(record);
        QCOMPARE(image.Text(name), kLatin1Text);
        QCOMPARE(image.Description(description), text);
    }
};

TALVERIN_TEST(FieldEncodingTest)
#include "FieldEncodingTest.moc"
