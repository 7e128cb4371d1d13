#include "common/FakeVolumes.h"
#include "common/TestRegistry.h"

#include "loggers/FirmwareFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(const FirmwareLayout *)

class FirmwareFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    QString WriteHex(const QString &name, const QByteArray &content)
    {
        return WriteFileIn(folder, name, content);
    }

private slots:
    void parsesIntelHex_data()
    {
        QTest::addColumn<const FirmwareLayout *>("layout");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("checksum");
        const FirmwareLayout *lcd = &FirmwareLayout::TakLcd;
        const FirmwareLayout *mu = &FirmwareLayout::TakLcdMu;
        const FirmwareLayout *oTub = &FirmwareLayout::OTub;
        QTest::newRow("data record") << lcd << QByteArray(":03000000010203F7\r\n:00000001FF\r\n")
                                     << true << 0 << QByteArray("\x01\x02\x03") << 0x00F5;
        QTest::newRow("bad record checksum")
            << lcd << QByteArray(":03000000010203F6\r\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("only end record")
            << lcd << QByteArray(":00000001FF\n") << true << 0 << QByteArray("\xFF") << 0xFDFE;
        QTest::newRow("TakLcdMu empty")
            << mu << QByteArray(":00000001FF\n") << true << 0 << QByteArray("\xFF") << 0xF9FE;
        QTest::newRow("beyond image skipped unchecked")
            << lcd << QByteArray(":01FC000055AA\n") << true << 0xFBF0 << QByteArray("\xFF")
            << 0xFDFE;
        QTest::newRow("extended address") << mu << QByteArray(":020000040001F9\n:0100100042AD\n")
                                          << true << 0x10010 << QByteArray("\x42") << -1;
        QTest::newRow("extended address ignored by TakLcd")
            << lcd << QByteArray(":020000040001F9\n:0100100042AD\n") << true << 0x10
            << QByteArray("\x42") << -1;
        QTest::newRow("oTub with end record")
            << oTub << QByteArray(":020000040001F9\r\n:0100100042AD\r\n:00000001FF\r\n") << true
            << 0x10010 << QByteArray("\x42") << -1;
        QTest::newRow("oTub bad extended checksum")
            << oTub << QByteArray(":020000040001F8\n:00000001FF\n") << false << 0 << QByteArray()
            << 0;
        QTest::newRow("oTub lower-case end")
            << oTub << QByteArray(":00000001ff\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("oTub without end")
            << oTub << QByteArray(":03000000010203F7\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("garbage fields refused")
            << lcd << QByteArray(":zz\n:0\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("sign in address refused")
            << lcd << QByteArray(":01-FFF00AA5C\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("sign in count refused")
            << lcd << QByteArray(":-1000000AA\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("short data refused")
            << lcd << QByteArray(":0400000001\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("missing checksum refused")
            << lcd << QByteArray(":0100000001\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("short extended address refused")
            << mu << QByteArray(":02000004FF\n") << false << 0 << QByteArray() << 0;
        QTest::newRow("top extended address dropped")
            << mu << QByteArray(":02000004FFFF00\n:10FFF000AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA61\n")
            << true << 0 << QByteArray("\xFF") << 0xF9FE;
        QTest::newRow("high extended address dropped")
            << mu << QByteArray(":0200000480007A\n:0100000042BD\n") << true << 0
            << QByteArray("\xFF") << 0xF9FE;
        QTest::newRow("bytes past the end dropped") << lcd << QByteArray(":04FBFD00112233445A\n")
                                                    << true << 64509 << QByteArray("\x11") << -1;
        QTest::newRow("lower-case digits") << lcd << QByteArray(":03000000abcdef96\n") << true << 0
                                           << QByteArray("\xAB\xCD\xEF") << -1;
    }
    void parsesIntelHex()
    {
        QFETCH(const FirmwareLayout *, layout);
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        QFETCH(int, checksum);
        const QString hex = WriteHex("FW_1_26.hex", text);
        const QString vxf = folder.filePath("FW_1_26.vxf");
        QFile::remove(vxf);
        QByteArray image;
        QCOMPARE(FirmwareFile::ParseHex(hex, *layout, &image), ok);
        QCOMPARE(QFileInfo::exists(vxf), ok);
        if (!ok)
            return;
        QCOMPARE(image.size(), layout->imageSize);
        QCOMPARE(image.mid(offset, bytes.size()), bytes);
        const quint16 word = FirmwareFile::Checksum(image, *layout);
        QCOMPARE(FirmwareFile::Version(image, *layout).checksum, int(word));
        if (checksum >= 0)
            QCOMPARE(int(word), checksum);
        QCOMPARE(ReadWholeFile(vxf), image);
        QCOMPARE(ReadWholeFile(hex), text);
    }

    void checksumMakesImageSumZero()
    {
        QByteArray image;
        QVERIFY(FirmwareFile::ParseHex(WriteHex("A.hex", ":03000000010203F7\n"),
                                       FirmwareLayout::TakLcd, &image));
        quint32 sum = 0;
        for (int i = 0; i < FirmwareLayout::TakLcd.checksumOffset; ++i)
            sum += quint8(image.at(i));
        sum += quint8(image.at(64510)) * 256 + quint8(image.at(64511));
        QCOMPARE(sum & 0xFFFF, 0u);
    }

    void refusesOtherNames()
    {
        const QString upper = WriteHex("FW.HEX", ":00000001FF\n");
        QByteArray image;
        QVERIFY(!FirmwareFile::ParseHex(upper, FirmwareLayout::TakLcd, &image));
        QCOMPARE(ReadWholeFile(upper), QByteArray(":00000001FF\n"));
    }

    void versionFromImage()
    {
        QByteArray image(FirmwareLayout::OTub.imageSize, char(0xFF));
        image[174068] = 1;
        image[174069] = 20;
        image[174072] = 7;
        image[174073] = 'B';
        image[174076] = char(0x12);
        image[174077] = char(0x34);
        const FirmwareVersion version = FirmwareFile::Version(image, FirmwareLayout::OTub);
        QCOMPARE(version.numbers[0], 1);
        QCOMPARE(version.numbers[1], 20);
        QCOMPARE(version.numbers[2], 7);
        QCOMPARE(version.letter, QChar('B'));
        QCOMPARE(version.checksum, 0x1234);
    }

    void upgradesTakLogger()
    {
        FakeVolumes volumes;
        const QString data = volumes.Plug("TakLcd", "LOG.VXL", "data");
        const QString firmware = WriteHex("FW.vxf", "firmware");
        QVERIFY(FirmwareFile::UpgradeTak(data, firmware));
        QCOMPARE(ReadWholeFile(volumes.Root("TakLcd") + "CMD.TXT"), QByteArray(".FD\r\n"));
        QCOMPARE(ReadWholeFile(volumes.Root("TakLcd") + "LOG.TXT"), QByteArray("firmware"));
        QCOMPARE(ReadWholeFile(data), QByteArray("data"));
        QVERIFY(!FirmwareFile::UpgradeTak(data, folder.filePath("missing.vxf")));
    }

    void upgradesOTubLogger()
    {
        FakeVolumes volumes;
        const QString data = volumes.Plug("oTub", "LOG.VXL", "data");
        const QString firmware = WriteHex("FW.vxf", "firmware");
        QVERIFY(!FirmwareFile::UpgradeOTub(data, firmware));
        QVERIFY(!QFileInfo::exists(volumes.Root("oTub") + "FIRMWARE.VXL"));
        QDir().mkpath(volumes.Root("oTub") + "SYSTEM");
        QVERIFY(FirmwareFile::UpgradeOTub(data, firmware));
        QCOMPARE(ReadWholeFile(volumes.Root("oTub") + "FIRMWARE.VXL"), QByteArray("firmware"));
        QCOMPARE(ReadWholeFile(volumes.Root("oTub") + "SYSTEM/CMD.TXT"),
                 QByteArray("CMD.TXT.26\r\n"));
    }
};

TALVERIN_TEST(FirmwareFileTest)
#include "FirmwareFileTest.moc"
