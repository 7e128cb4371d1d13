/*
 * Drives FirmwareFile's reading, checking and upgrade calls against files written into a temporary
 * folder that lives as long as the test object. Intel HEX rows are built from standard records
 * (colon, byte count, 16-bit address, record type, data, two's-complement checksum) on top of a
 * family's version block. Each accepted file must become a fixed-size image whose version word
 * equals what FirmwareFile::Checksum computes over it. Other rows pass raw .vxf images, wrong
 * names, empty files or another family's data and expect the matching FirmwareProblem with the
 * output image left empty. The upgrade tests plug fake volumes and check which files land on them.
 */
#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/TestRegistry.h"

#include "loggers/FirmwareFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Both types are registered so QTest columns and QFETCH can carry them; a layout travels as a
// pointer to one of FirmwareLayout's static layouts.
Q_DECLARE_METATYPE(const FirmwareLayout *)
Q_DECLARE_METATYPE(FirmwareProblem)

class FirmwareFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

    // Every test file, whatever its extension, is created through this helper inside folder, so
    // parsesIntelHex can check that the folder holds nothing else after a read.
    QString WriteHex(const QString &name, const QByteArray &content)
    {
        return WriteFileIn(folder, name, content);
    }

private slots:
    // Rows whose text starts with a family's version block 1.16b (prefix "V").
    void parsesIntelHex_data()
    {
        // Each row gives the layout, the file text, whether Read must succeed, and one offset
        // whose bytes the image must then hold; offset and bytes are not looked at for refused
        // rows.
        QTest::addColumn<const FirmwareLayout *>("layout");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("bytes");
        const FirmwareLayout *lcd = &FirmwareLayout::TakLcd;
        const FirmwareLayout *mu = &FirmwareLayout::TakLcdMu;
        const FirmwareLayout *oTub = &FirmwareLayout::OTub;
        // The same version 1.16b is placed where each family expects it, using the model numbers
        // of versionFromImage_data: 17 TakLcd, 18 TakLcdMu, 33 oTub.
        const QByteArray lcdBlock = FirmwareVersionRecords(17, {1, 16, 'b'});
        const QByteArray muBlock = FirmwareVersionRecords(18, {1, 16, 'b'});
        const QByteArray oTubBlock = FirmwareVersionRecords(33, {1, 16, 'b'});
        // Four bytes at 0xFBFA, type 00, data 56 01 10 62; the checksum is 0x100 minus the low
        // byte of 04+FB+FA+00+56+01+10+62 = 0x2C2, giving 0x3E, and the image then holds 'V', 1,
        // 16, 'b' there.
        QTest::newRow("version block")
            << lcd << QByteArray(":04FBFA00560110623E\r\n") << true << 0xFBFA
            << QByteArray("V\x01\x10"
                          "b");
        // Three data bytes at address 0; F7 is 0x100 minus 03+01+02+03 = 0x09.
        QTest::newRow("data record") << lcd << lcdBlock + ":03000000010203F7\r\n:00000001FF\r\n"
                                     << true << 0 << QByteArray("\x01\x02\x03");
        // One below the correct checksum, so the whole file is refused.
        QTest::newRow("bad record checksum") << lcd << lcdBlock + ":03000000010203F6\r\n"
                                             << false << 0 << QByteArray();
        // A file with no version block is refused for both layouts even when each record is valid.
        QTest::newRow("only end record")
            << lcd << QByteArray(":00000001FF\n") << false << 0 << QByteArray();
        QTest::newRow("TakLcdMu only end record")
            << mu << QByteArray(":00000001FF\n") << false << 0 << QByteArray();
        QTest::newRow("data only beyond image")
            << lcd << QByteArray(":01FC000055AE\n:00000001FF\n") << false << 0 << QByteArray();
        // A byte at 0xFC00 lies past TakLcd's image and is skipped rather than refused, though its
        // checksum is still checked (next row); bytes never written are expected to read 0xFF, as
        // 0xFBF0 shows.
        QTest::newRow("beyond image skipped") << lcd << lcdBlock + ":01FC000055AE\n"
                                              << true << 0xFBF0 << QByteArray("\xFF");
        QTest::newRow("bad checksum beyond image") << lcd << lcdBlock + ":01FC000055AA\n"
                                                   << false << 0 << QByteArray();
        // Only three version bytes are written, so the letter is missing; A1 is still a correct
        // checksum (03+FB+FA+56+01+10 has low byte 0x5F).
        QTest::newRow("letter unwritten")
            << lcd << QByteArray(":03FBFA00560110A1\n") << false << 0 << QByteArray();
        // The type 04 record sets base 0x20000 and only 56 01 land at 0x2A7F4, so the row expects
        // oTub's version to lack its minor number.
        QTest::newRow("oTub minor unwritten")
            << oTub << QByteArray(":020000040002F8\n:02A7F40056010C\n:00000001FF\n") << false << 0
            << QByteArray();
        // TakLcd's version address is not read for TakLcdMu, which looks only in its own block.
        QTest::newRow("TakLcdMu version in its own block only")
            << mu << QByteArray(":04FBFA00560110623E\n") << false << 0 << QByteArray();
        // Type 04 sets the upper 16 address bits to 0x0001, so the byte at 0x0010 lands at
        // 0x10010.
        QTest::newRow("extended address") << mu << muBlock + ":020000040001F9\n:0100100042AD\n"
                                          << true << 0x10010 << QByteArray("\x42");
        QTest::newRow("bad extended address checksum") << mu << muBlock + ":020000040001F8\n"
                                                       << false << 0 << QByteArray();
        QTest::newRow("bad checksum of another record type")
            << lcd << lcdBlock + ":0400000500000000F6\n"
            << false << 0 << QByteArray();
        // A type 05 record with a correct checksum (0x100 - 0x09 = 0xF7) is passed over without
        // touching the image; one lower it is refused, as in the row above.
        QTest::newRow("other record type skipped") << lcd << lcdBlock + ":0400000500000000F7\n"
                                                   << true << 0 << QByteArray("\xFF");
        // TakLcd ignores the type 04 base, so the same byte lands at 0x10.
        QTest::newRow("extended address ignored by TakLcd")
            << lcd << lcdBlock + ":020000040001F9\n:0100100042AD\n"
            << true << 0x10 << QByteArray("\x42");
        QTest::newRow("oTub with end record")
            << oTub << oTubBlock + ":020000040001F9\r\n:0100100042AD\r\n:00000001FF\r\n"
            << true << 0x10010 << QByteArray("\x42");
        QTest::newRow("oTub bad extended checksum")
            << oTub << oTubBlock + ":020000040001F8\n:00000001FF\n"
            << false << 0 << QByteArray();
        // For oTub the end record is required and only its upper-case form counts, although
        // lower-case digits are accepted in data records (last row).
        QTest::newRow("oTub lower-case end") << oTub << oTubBlock + ":00000001ff\n"
                                             << false << 0 << QByteArray();
        QTest::newRow("oTub without end") << oTub << oTubBlock + ":03000000010203F7\n"
                                          << false << 0 << QByteArray();
        // Malformed fields are refused, not skipped: non-hex text, a sign inside the address or
        // count, a count larger than the data present, or no checksum byte.
        QTest::newRow("garbage fields refused") << lcd << lcdBlock + ":zz\n:0\n"
                                                << false << 0 << QByteArray();
        QTest::newRow("sign in address refused") << lcd << lcdBlock + ":01-FFF00AA5C\n"
                                                 << false << 0 << QByteArray();
        QTest::newRow("sign in count refused") << lcd << lcdBlock + ":-1000000AA\n"
                                               << false << 0 << QByteArray();
        QTest::newRow("short data refused") << lcd << lcdBlock + ":0400000001\n"
                                            << false << 0 << QByteArray();
        QTest::newRow("missing checksum refused") << lcd << lcdBlock + ":0100000001\n"
                                                  << false << 0 << QByteArray();
        QTest::newRow("short extended address refused") << mu << muBlock + ":02000004FF\n"
                                                        << false << 0 << QByteArray();
        // Bases 0xFFFF0000 and 0x80000000 put the data far past any image; it is dropped without
        // error and offset 0 keeps its unwritten 0xFF.
        QTest::newRow("top extended address dropped")
            << mu << muBlock + ":02000004FFFFFC\n:10FFF000AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA61\n"
            << true << 0 << QByteArray("\xFF");
        QTest::newRow("high extended address dropped")
            << mu << muBlock + ":0200000480007A\n:0100000042BD\n"
            << true << 0 << QByteArray("\xFF");
        // Four bytes from 64509 (0xFBFD) reach 0xFC00, past the image; only the first byte is
        // compared.
        QTest::newRow("bytes past the end dropped") << lcd << lcdBlock + ":04FBFD00112233445A\n"
                                                    << true << 64509 << QByteArray("\x11");
        QTest::newRow("lower-case digits") << lcd << lcdBlock + ":03000000abcdef96\n"
                                           << true << 0 << QByteArray("\xAB\xCD\xEF");
    }
    // The image stays in memory: nothing is written beside the file, and its input is unchanged.
    void parsesIntelHex()
    {
        QFETCH(const FirmwareLayout *, layout);
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(int, offset);
        QFETCH(QByteArray, bytes);
        const QString hex = WriteHex("FW_1_26.hex", text);
        QByteArray image;
        FirmwareVersion version;
        // Any result other than FirmwareProblem::None counts as a refusal here.
        QCOMPARE(FirmwareFile::Read(hex, *layout, &image, &version) == FirmwareProblem::None, ok);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"FW_1_26.hex"});
        QCOMPARE(ReadWholeFile(hex), text);
        // A refused read must leave the output image empty, not partly filled.
        if (!ok) {
            QVERIFY(image.isEmpty());
            return;
        }
        QCOMPARE(image.size(), layout->imageSize);
        QCOMPARE(image.mid(offset, bytes.size()), bytes);
        // The checksum recomputed over the image must equal the word Version reads from it and the
        // word Read returned, so Read leaves the checksum stored in the image.
        const quint16 word = FirmwareFile::Checksum(image, *layout);
        QCOMPARE(FirmwareFile::Version(image, *layout).word, quint32(word));
        QCOMPARE(version.word, quint32(word));
    }

    // The file has no end record; the 16-bit sum of every byte before checksumOffset plus the
    // big-endian word at 64510..64511 must wrap to zero, and those literal offsets assume TakLcd's
    // checksumOffset is 64510.
    void checksumMakesImageSumZero()
    {
        QByteArray image;
        FirmwareVersion version;
        QCOMPARE(FirmwareFile::Read(WriteHex("A.hex", ":03000000010203F7\n:04FBFA00560110623E\n"),
                                    FirmwareLayout::TakLcd, &image, &version),
                 FirmwareProblem::None);
        quint32 sum = 0;
        for (int i = 0; i < FirmwareLayout::TakLcd.checksumOffset; ++i)
            sum += quint8(image.at(i));
        sum += quint8(image.at(64510)) * 256 + quint8(image.at(64511));
        QCOMPARE(sum & 0xFFFF, 0u);
    }

    // Acceptance depends on the extension, in any case: FW.HEX is read, while FW.txt with the same
    // content gives FirmwareProblem::Name.
    void hexNamesInAnyCase()
    {
        const QString upper = WriteHex("FW.HEX", FirmwareHex(17, {1, 16, 'b'}));
        QByteArray image;
        FirmwareVersion version;
        QCOMPARE(FirmwareFile::Read(upper, FirmwareLayout::TakLcd, &image, &version),
                 FirmwareProblem::None);
        QCOMPARE(FirmwareFile::Version(image, FirmwareLayout::TakLcd).minor, 16u);
        QCOMPARE(FirmwareFile::Read(WriteHex("FW.txt", FirmwareHex(17, {1, 16, 'b'})),
                                    FirmwareLayout::TakLcd, &image, &version),
                 FirmwareProblem::Name);
    }

    // Every file is read whole before it is taken, whatever its name's case; a refused one
    // leaves no image behind, not even the one read before it.
    void readsEveryFirmwareFile_data()
    {
        // model picks the layout through FirmwareLayout::ForModel; problem is the exact result
        // Read must return.
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<FirmwareProblem>("problem");
        // A fixed seed keeps the random refusals repeatable; its 4000-byte prefix gives Size
        // instead of Checksum.
        const QByteArray random = RandomBytes(0xFC00, 12345);
        QByteArray badImage = FirmwareImageBytes(18, {1, 16, 'b'});
        // One altered byte breaks the TakLcdMu image's sum, giving Checksum rather than Model or
        // Size.
        badImage[100] = 0x12;
        const QByteArray lcdHex = FirmwareHex(17, {1, 16, 'b'});
        QTest::newRow("upper-case .HEX") << 17 << "GOOD.HEX" << lcdHex << FirmwareProblem::None;
        QTest::newRow("mixed-case .Hex")
            << 33 << "good.Hex" << FirmwareHex(33, {1, 16, 'b'}) << FirmwareProblem::None;
        QTest::newRow("upper-case .VXF")
            << 18 << "GOOD.VXF" << FirmwareImageBytes(18, {1, 16, 'b'}) << FirmwareProblem::None;
        QTest::newRow("TakLcd image")
            << 17 << "FW.vxf" << FirmwareImageBytes(17, {1, 16, 'b'}) << FirmwareProblem::None;
        QTest::newRow("oTub image")
            << 33 << "FW.vxf" << FirmwareImageBytes(33, {1, 16, 'b'}) << FirmwareProblem::None;
        QTest::newRow("empty .hex") << 17 << "FW.hex" << QByteArray() << FirmwareProblem::Empty;
        QTest::newRow("empty .VXF") << 18 << "FW.VXF" << QByteArray() << FirmwareProblem::Empty;
        // Text that is not Intel HEX gives Format, apart from a bad record checksum, which gives
        // Checksum.
        QTest::newRow("text") << 17 << "FW.HEX" << QByteArray("Release notes\r\n")
                              << FirmwareProblem::Format;
        QTest::newRow("other name") << 17 << "FW.txt" << lcdHex << FirmwareProblem::Name;
        QTest::newRow("bad record checksum")
            << 17 << "FW.HEX" << QByteArray(lcdHex).replace(":00000001FF", ":00000001FE")
            << FirmwareProblem::Checksum;
        QTest::newRow("bad image checksum")
            << 18 << "FW.vxf" << badImage << FirmwareProblem::Checksum;
        // Another family's raw image is recognised as such (Model), while its Intel HEX has no
        // version where TakLcd looks, giving NoVersion.
        QTest::newRow("image of another family")
            << 17 << "FW.vxf" << FirmwareImageBytes(18, {1, 16, 'b'}) << FirmwareProblem::Model;
        QTest::newRow("Intel HEX of another family")
            << 17 << "FW.hex" << FirmwareHex(18, {1, 16, 'b'}) << FirmwareProblem::NoVersion;
        QTest::newRow(".vxf random bytes") << 17 << "FW.vxf" << random << FirmwareProblem::Checksum;
        QTest::newRow(".vxf random bytes, short")
            << 16 << "FW.vxf" << random.left(4000) << FirmwareProblem::Size;
    }
    void readsEveryFirmwareFile()
    {
        QFETCH(int, model);
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(FirmwareProblem, problem);
        const FirmwareLayout &layout = *FirmwareLayout::ForModel(quint16(model));
        const QString path = WriteHex(name, content);
        QByteArray image;
        FirmwareVersion version;
        // A valid 2.30c image is read first, so a failing second read must also clear what that
        // earlier call left in image.
        QCOMPARE(FirmwareFile::Read(
                     WriteHex("previous.vxf", FirmwareImageBytes(quint16(model), {2, 30, 'c'})),
                     layout, &image, &version),
                 FirmwareProblem::None);
        QCOMPARE(FirmwareFile::Read(path, layout, &image, &version), problem);
        QCOMPARE(ReadWholeFile(path), content);
        if (problem != FirmwareProblem::None) {
            QVERIFY(image.isEmpty());
            return;
        }
        // Success replaces the earlier 2.30c result with the new file's 1.16b.
        QCOMPARE(image.size(), layout.imageSize);
        QCOMPARE(version.major, 1u);
        QCOMPARE(version.minor, 16u);
        QCOMPARE(version.letter, QChar('b'));
    }

    void missingFileIsUnreadable()
    {
        QByteArray image;
        FirmwareVersion version;
        // A path that does not exist gives Unreadable, distinct from Empty for a zero-length file.
        QCOMPARE(FirmwareFile::Read(folder.filePath("missing.HEX"), FirmwareLayout::TakLcd, &image,
                                    &version),
                 FirmwareProblem::Unreadable);
    }

    // The version block: prefix, major, minor (oTub: after two bytes of its own), letter.
    void versionFromImage_data()
    {
        QTest::addColumn<const FirmwareLayout *>("layout");
        QTest::addColumn<int>("model");
        // The same model numbers feed FirmwareImageBytes and FirmwareImageLayoutOf in the test
        // below.
        QTest::newRow("TakLcd") << &FirmwareLayout::TakLcd << 17;
        QTest::newRow("TakMu") << &FirmwareLayout::TakMu << 16;
        QTest::newRow("TakLcdMu") << &FirmwareLayout::TakLcdMu << 18;
        QTest::newRow("oTub") << &FirmwareLayout::OTub << 33;
    }
    void versionFromImage()
    {
        QFETCH(const FirmwareLayout *, layout);
        QFETCH(int, model);
        const QByteArray image = FirmwareImageBytes(quint16(model), {1, 16, 'b'});
        const FirmwareVersion version = FirmwareFile::Version(image, *layout);
        QCOMPARE(version.prefix, quint32('V'));
        QCOMPARE(version.major, 1u);
        QCOMPARE(version.minor, 16u);
        QCOMPARE(version.letter, QChar('b'));
        // FirmwareImageLayoutOf tells where the helper stored the checksum; version.word is the
        // big-endian word there, and Checksum recomputed over the image must match it.
        const int checksum = FirmwareImageLayoutOf(quint16(model)).checksum;
        QCOMPARE(version.word,
                 quint32(quint8(image.at(checksum)) * 256 + quint8(image.at(checksum + 1))));
        QCOMPARE(FirmwareFile::Checksum(image, *layout), quint16(version.word));
    }

    void upgradesTakLogger()
    {
        FakeVolumes volumes;
        // The data file's path chooses the volume: UpgradeTak writes ".FD" and CRLF to CMD.TXT and
        // copies the firmware to LOG.TXT on that root, leaving LOG.VXL untouched; a missing
        // firmware file makes it return false.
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
        // Without a SYSTEM folder the upgrade fails and leaves no FIRMWARE.VXL; once the folder
        // exists the firmware is copied to FIRMWARE.VXL at the root and the command goes into
        // SYSTEM/CMD.TXT.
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
