/*
 * Checks how ImageEdits carries a tab's edits onto the image a logger holds when the write
 * happens. Between records what changed from before to after, using the field list to group bytes;
 * AppliedTo writes those changes into a later image and lists each edit it had to drop, by field
 * name or as "byte N", where the logger changed the same place to something else.
 */
#include "common/TestRegistry.h"

#include "loggers/ImageEdits.h"

#include <QTest>

// Registered so a field list can be a QTest column.
Q_DECLARE_METATYPE(QVector<ImageField>)

// Images as hexadecimal text: the form's image taken at the click is "before" with the tab's
// content applied ("after"); "later" is the logger's image when the act writes. Fields are given
// as offset and size, named "date" (three bytes from offset 0) and "limit" (two bytes).
class ImageEditsTest : public QObject
{
    Q_OBJECT

    using Fields = QVector<ImageField>;

private slots:
    // A field is written or dropped whole: if the logger changed any of its bytes to values other
    // than the tab's, the logger's whole field stays and the field's name is reported.
    void appliesOntoTheLaterImage_data()
    {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("later");
        QTest::addColumn<QByteArray>("expected");
        QTest::addColumn<QStringList>("kept");
        const Fields none;
        const Fields date{{0, 3, "date"}};
        const Fields limit{{1, 2, "limit"}};
        QTest::newRow("no edit keeps the later image")
            << none << QByteArray("00112233") << QByteArray("00112233") << QByteArray("00aa2233")
            << QByteArray("00aa2233") << QStringList();
        QTest::newRow("an edit onto an unchanged image")
            << none << QByteArray("00112233") << QByteArray("00ff2233") << QByteArray("00112233")
            << QByteArray("00ff2233") << QStringList();
        QTest::newRow("an edit beside what reached the logger")
            << none << QByteArray("0011223344") << QByteArray("ff11223344")
            << QByteArray("0011aa3344") << QByteArray("ff11aa3344") << QStringList();
        QTest::newRow("a byte outside the fields changed by both keeps the later one")
            << none << QByteArray("0011223344") << QByteArray("00eeff3344")
            << QByteArray("0011aa3344") << QByteArray("00eeaa3344") << QStringList{"byte 2"};
        QTest::newRow("a field the logger changed as the tab did is no loss")
            << date << QByteArray("0f0218") << QByteArray("010218") << QByteArray("010218")
            << QByteArray("010218") << QStringList();
        QTest::newRow("the tab's month and the logger's day: the logger's date whole")
            << date << QByteArray("0f0218") << QByteArray("0f0318") << QByteArray("010218")
            << QByteArray("010218") << QStringList{"date"};
        QTest::newRow("the tab's date whole onto an unchanged one")
            << date << QByteArray("0f0218aa") << QByteArray("0f0318aa") << QByteArray("0f0218bb")
            << QByteArray("0f0318bb") << QStringList();
        QTest::newRow("the low byte of a limit and the high byte from the logger")
            << limit << QByteArray("00e803") << QByteArray("00e903") << QByteArray("00e804")
            << QByteArray("00e804") << QStringList{"limit"};
        // The tab sets byte 0, the limit field (bytes 1-2) and bytes 3-4; the logger left byte 0
        // and the field as before, so the tab's values go in, set byte 3 to 02 where the tab wrote
        // 01, so 02 stays and "byte 3" is reported, and wrote 01 at byte 4 as the tab did, which
        // is no loss.
        QTest::newRow("each field and byte on its own")
            << limit << QByteArray("0000000000") << QByteArray("0101000101")
            << QByteArray("0000000201") << QByteArray("0101000201") << QStringList{"byte 3"};
        // A field reaching past the end of the later image cannot be written, so that image stays
        // as is and the field is reported.
        QTest::newRow("a field past the later image's end is kept")
            << Fields{{2, 2, "limit"}} << QByteArray("00112233") << QByteArray("001122ff")
            << QByteArray("001122") << QByteArray("001122") << QStringList{"limit"};
    }
    void appliesOntoTheLaterImage()
    {
        QFETCH(Fields, fields);
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, later);
        QFETCH(QByteArray, expected);
        QFETCH(QStringList, kept);
        const ImageEdits edits =
            ImageEdits::Between(QByteArray::fromHex(before), QByteArray::fromHex(after), fields);
        QCOMPARE(edits.IsEmpty(), before == after);
        QStringList notWritten;
        // Compared as hex text, so a wrong length shows up as well as a wrong byte.
        QCOMPARE(edits.AppliedTo(QByteArray::fromHex(later), &notWritten).toHex(), expected);
        QCOMPARE(notWritten, kept);
    }

    // An alarm level's field is named with its level.
    void levelFollowsTheName()
    {
        // Before 1000, after 2000, later 1001: the logger changed the field's second byte, so the
        // edit is dropped and reported with the level appended to the name.
        const Fields fields{{0, 2, "alarm level", "HH"}};
        const ImageEdits edits =
            ImageEdits::Between(QByteArray::fromHex("1000"), QByteArray::fromHex("2000"), fields);
        QStringList kept;
        edits.AppliedTo(QByteArray::fromHex("1001"), &kept);
        QCOMPARE(kept, QStringList{"alarm level HH"});
    }
};

TALVERIN_TEST(ImageEditsTest)
#include "ImageEditsTest.moc"
