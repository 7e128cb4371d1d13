#include "common/TestRegistry.h"

#include "loggers/ImageEdits.h"

#include <QTest>

// Images as hexadecimal text: the form's image taken at the click is "before" with the tab's
// content applied ("after"); "later" is the logger's image when the act writes.
class ImageEditsTest : public QObject
{
    Q_OBJECT

private slots:
    void appliesOntoTheLaterImage_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("later");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("no edit keeps the later image")
            << QByteArray("00112233") << QByteArray("00112233") << QByteArray("00aa2233")
            << QByteArray("00aa2233");
        QTest::newRow("an edit onto an unchanged image")
            << QByteArray("00112233") << QByteArray("00ff2233") << QByteArray("00112233")
            << QByteArray("00ff2233");
        QTest::newRow("an edit beside what reached the logger")
            << QByteArray("0011223344") << QByteArray("ff11223344") << QByteArray("0011aa3344")
            << QByteArray("ff11aa3344");
        QTest::newRow("what reached the logger wins the stretch it touches")
            << QByteArray("0011223344") << QByteArray("00eeff3344") << QByteArray("0011ff3344")
            << QByteArray("0011ff3344");
        QTest::newRow("a date is the logger's whole or the tab's whole")
            << QByteArray("01061a") << QByteArray("0f051a") << QByteArray("01071a")
            << QByteArray("01071a");
        QTest::newRow("each stretch on its own")
            << QByteArray("0000000000") << QByteArray("0101000101") << QByteArray("0000000201")
            << QByteArray("0101000201");
        QTest::newRow("a stretch past the later image's end is dropped")
            << QByteArray("00112233") << QByteArray("001122ff") << QByteArray("001122")
            << QByteArray("001122");
    }
    void appliesOntoTheLaterImage()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, later);
        QFETCH(QByteArray, expected);
        const ImageEdits edits =
            ImageEdits::Between(QByteArray::fromHex(before), QByteArray::fromHex(after));
        QCOMPARE(edits.IsEmpty(), before == after);
        QCOMPARE(edits.AppliedTo(QByteArray::fromHex(later)).toHex(), expected);
    }
};

TALVERIN_TEST(ImageEditsTest)
#include "ImageEditsTest.moc"
