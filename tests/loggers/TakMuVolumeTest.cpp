/*
 * Tests the TakMu model against files on fake plugged volumes. The areas covered are finding the
 * logger by volume label and data-file suffix, reading and writing its data file, sending command
 * lines through CMD.TXT, and reading firmware from Intel HEX and raw images. Each test starts from
 * a fresh StartedState, FakeVolumes and a record holding a model made for code 16, built in init
 * and released in cleanup. Two local helpers build Intel HEX data records and write text files.
 */
#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/TestRegistry.h"
#include "loggers/TakMuFixture.h"

#include "common/StartedState.h"
#include "loggers/CTakMu.h"
#include "loggers/FirmwareFile.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>
#include <memory>

namespace {

// One Intel HEX data record at address holding bytes, with its checksum.
QString HexRecord(int address, const QByteArray &bytes, int checksumError = 0)
{
    // The checksum covers the byte count, both address bytes and every data byte, and the record
    // type 00 adds nothing. For HexRecord(0, "\x01\x02\x03") the sum is 3+0+0+1+2+3 = 9, and (-9)
    // & 0xFF = 0xF7, giving ":03000000010203F7". A nonzero checksumError shifts the checksum so
    // that the record no longer adds up to zero.
    int sum = bytes.size() + (address >> 8) + (address & 0xFF);
    QString line = QString::asprintf(":%02X%04X00", unsigned(bytes.size()), unsigned(address));
    for (char byte : bytes) {
        sum += quint8(byte);
        line += QString::asprintf("%02X", unsigned(quint8(byte)));
    }
    return line + QString::asprintf("%02X\n", unsigned((-sum + checksumError) & 0xFF));
}

bool WriteText(const QString &path, const QString &text)
{
    QFile file(path);
    // The text goes out as Latin-1, one byte per character. The result is false if either the open
    // or the write fails, and the QFile destructor closes the file.
    return file.open(QIODevice::WriteOnly) && file.write(text.toLatin1()) >= 0;
}

} // namespace

class TakMuVolumeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    // Plug(label, name, content) returns the path of the file it places, and Root(label) gives the
    // prefix that file names on that volume are appended to.
    std::unique_ptr<FakeVolumes> volumes;
    LoggerRecord record;

    // The firmware last read for the TakMu, as the upgrade reads it: emptied when refused.
    QByteArray firmware;

    // Dereferences without a check, so it relies on init having made a CTakMu in record.
    CTakMu &Model() { return *record.ModelAs<CTakMu>(); }

    // Reads the firmware file at path by the TakMu's layout into image (the test's own firmware
    // unless another is given); true when it can be used.
    bool ReadFirmware(const QString &path, FirmwareVersion *version, QByteArray *image = nullptr)
    {
        // Dereferenced unchecked, so a layout must exist for CTakMu::modelCode.
        const FirmwareLayout &layout = *FirmwareLayout::ForModel(CTakMu::modelCode);
        return FirmwareFile::Read(path, layout, image != nullptr ? image : &firmware, version) ==
               FirmwareProblem::None;
    }

private slots:
    void init()
    {
        app = std::make_unique<StartedState>();
        volumes = std::make_unique<FakeVolumes>();
        record = LoggerRecord();
        // Code 16 makes the TakMu model, and app.get() is handed to it.
        CreateModel(record, 16, app.get());
        firmware.clear();
    }
    // Releases in reverse order of creation, record first, so nothing made with app.get() outlives
    // app.
    void cleanup()
    {
        record = LoggerRecord();
        volumes.reset();
        app.reset();
    }

    // The suffix check is case-sensitive ("data.vxl" is not found), a RulMu label pairs with .WYL
    // rather than .VXL, and a TakLcd label is not taken at all.
    void findsVolumeByLabelAndSuffix_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("found");
        QTest::newRow("TakMu") << "TakMu"
                               << "LOGGER.VXL" << true;
        QTest::newRow("lower-case suffix") << "TakMu"
                                           << "data.vxl" << false;
        QTest::newRow("RulMu wyl") << "RulMu"
                                   << "LOGGER.WYL" << true;
        QTest::newRow("RulMu vxl") << "RulMu"
                                   << "LOGGER.VXL" << false;
        QTest::newRow("other family") << "TakLcd"
                                      << "LOGGER.VXL" << false;
    }
    void findsVolumeByLabelAndSuffix()
    {
        QFETCH(QString, label);
        QFETCH(QString, fileName);
        QFETCH(bool, found);
        const QString path = volumes->Plug(label, fileName, TakMuFixture().File());
        QCOMPARE(Model().FindLogger(), found);
        // A failed search leaves dataFilePath empty rather than pointing at the plugged file.
        QCOMPARE(Model().dataFilePath, found ? path : QString());
    }

    void readsDataFileFromVolume()
    {
        TakMuFixture fixture;
        fixture.Text(261, "LS000042");
        fixture.U8(332, 2);
        fixture.U32(756, 1);
        fixture.U16(760, 1);
        fixture.U16(762, 2);
        fixture.Temperatures({2000, 2100, 2200});
        // With the fixture's 1030-byte file this pads to 65520 bytes, the total size that
        // WriteConfig produces.
        const QByteArray content = fixture.File() + QByteArray(65520 - 1030, '\xFF');
        volumes->Plug("TakMu", "LOGGER.VXL", content);
        QVERIFY(Model().FindLogger());
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(Model().ReadRaw(Model().dataFilePath));
        // rawFile keeps the whole file, but image is not a verbatim copy. The text at 261 comes
        // back as "1M000042", bytes 756..763 are zeroed although the fixture set them, and byte
        // 332 (value 2) reappears as pdfKindCopy.
        QCOMPARE(Model().rawFile, content);
        QCOMPARE(Model().pdfKindCopy, 2u);
        QCOMPARE(Model().image.mid(261, 8), QByteArray("1M000042"));
        QCOMPARE(Model().image.mid(756, 8), QByteArray(8, '\0'));
        // The BCD time at 56 is expected to be the fixture's start plus 120 seconds.
        QCOMPARE(VxlFile::BcdTime(Model().image, 56), TakMuFixture::Start().addSecs(120));
        // ReadRaw stamps downloadTime while it reads, and one second of slack absorbs clock
        // granularity.
        QVERIFY(Model().downloadTime >= before.addSecs(-1));
        Model().ToRecording(&record);
        Model().Statistics(&record, false);
        // The raw temperatures 2000, 2100 and 2200 come out in hundredths, as 20, 21 and 22.
        QCOMPARE(record.channelValues.at(0), (QList<double>{20, 21, 22}));

        // A 600-byte file is refused, and the earlier image must stay untouched by the failed
        // read.
        const QString shortFile = volumes->Plug("TakMu", "SHORT.VXL", content.left(600));
        const QByteArray image = Model().image;
        QVERIFY(!Model().ReadRaw(shortFile));
        QCOMPARE(Model().image, image);
    }

    void writesConfigurationToVolume()
    {
        // The 100-byte placeholder shows that WriteConfig replaces the file rather than patching
        // it.
        const QString path = volumes->Plug("TakMu", "LOGGER.VXL", QByteArray(100, 'x'));
        Model().NewFile("TakMuH");
        QVERIFY(Model().WriteConfig(path));
        const QByteArray written = ReadWholeFile(path);
        // The file is the 764-byte image followed by 0xFF filler up to 65520 bytes.
        QCOMPARE(written.size(), 65520);
        QCOMPARE(written.left(764), Model().image);
        QCOMPARE(written.mid(764), QByteArray(65520 - 764, '\xFF'));
    }

    // A path outside every plugged volume is refused before any file is created.
    void refusesWritesOutsideVolumes()
    {
        QTemporaryDir elsewhere;
        const QString path = elsewhere.filePath("LOGGER.VXL");
        Model().NewFile("TakMu");
        QVERIFY(!Model().WriteConfig(path));
        QVERIFY(!QFile::exists(path));
    }

    void firmwareAndReportThroughVolume()
    {
        const QString data = volumes->Plug("TakMu", "LOGGER.VXL", TakMuFixture().File());
        QVERIFY(Model().FindLogger());
        QTemporaryDir folder;
        // This local name shadows the firmware member, which this test never touches.
        const QString firmware = folder.filePath("FW_1_26.vxf");
        const QString pdf = folder.filePath("report.pdf");
        QVERIFY(WriteText(firmware, "FIRMWARE") && WriteText(pdf, "%PDF-1.4 report"));
        // The upgrade copies the firmware file's bytes to LOGGER.TXT and leaves the ".FD" command
        // in CMD.TXT on the same volume.
        QVERIFY(Model().UpgradeFirmware(firmware));
        QCOMPARE(ReadWholeFile(volumes->Root("TakMu") + "CMD.TXT"), QByteArray(".FD\r\n"));
        QCOMPARE(ReadWholeFile(volumes->Root("TakMu") + "LOGGER.TXT"), QByteArray("FIRMWARE"));

        // 15 is the length of "%PDF-1.4 report", both as the return value and as pdfFileSize.
        QCOMPARE(Model().SetPdfFile(pdf), 15);
        QCOMPARE(Model().pdfFileSize, 15u);
        QVERIFY(CTakMu::CopyPdfToLogger(pdf, data));
        QCOMPARE(ReadWholeFile(volumes->Root("TakMu") + "LOGGER.PDF"),
                 QByteArray("%PDF-1.4 report"));
        // Copying the PDF leaves the data file beside it byte-for-byte unchanged.
        QCOMPARE(ReadWholeFile(data), TakMuFixture().File());
    }

    void commandLines_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("reset") << 0 << QByteArray(".FF\r\n");
        QTest::newRow("stop") << 1 << QByteArray(".2000\r\n");
        QTest::newRow("turn off") << 2 << QByteArray(".04\r\n");
    }
    void commandLines()
    {
        QFETCH(int, command);
        QFETCH(QByteArray, line);
        // The command file is located from record.filePath, so it must point into a plugged
        // volume.
        record.filePath = volumes->Plug("TakMu", "LOGGER.VXL", TakMuFixture().File());
        bool sent = false;
        switch (command) {
        case 0:
            sent = Model().ResetLogger(&record);
            break;
        case 1:
            sent = Model().StopLogger(&record);
            break;
        // The default branch covers row 2, turning the logger off.
        default:
            sent = Model().TurnOffLogger(&record);
        }
        QVERIFY(sent);
        QCOMPARE(ReadWholeFile(volumes->Root("TakMu") + "CMD.TXT"), line);
    }

    void commandFileBesideGivenFile()
    {
        const QString data = volumes->Plug("TakMu", "LOGGER.VXL", QByteArray());
        const QString command = volumes->Root("TakMu") + "CMD.TXT";
        // SendCommand accepts either a file on the volume or CMD.TXT itself, writes CMD.TXT beside
        // it, and each call replaces the previous line.
        QVERIFY(CTakMu::SendCommand(data, ".FD\r\n"));
        QCOMPARE(ReadWholeFile(command), QByteArray(".FD\r\n"));
        QVERIFY(CTakMu::SendCommand(command, ".04\r\n"));
        QCOMPARE(ReadWholeFile(command), QByteArray(".04\r\n"));
        // A path in the temp folder is not on any plugged volume, so nothing is sent.
        QVERIFY(!CTakMu::SendCommand(QDir::tempPath() + "/LOGGER.VXL", ".04\r\n"));
    }

    void clockCommandCarriesZoneTime()
    {
        app->settings.timeZone = "Asia/Tokyo";
        record.filePath = volumes->Plug("TakMu", "LOGGER.VXL", QByteArray());
        const QDateTime before =
            QDateTime::currentDateTimeUtc().toTimeZone(QTimeZone("Asia/Tokyo"));
        QVERIFY(Model().SetClock(&record));
        const QByteArray line = ReadWholeFile(volumes->Root("TakMu") + "CMD.TXT");
        // The line is ".31", seven two-digit hex fields and "\r\n": 3 + 14 + 2 = 19 bytes.
        QCOMPARE(line.size(), 19);
        QVERIFY(line.startsWith(".31") && line.endsWith("\r\n"));
        // Field i sits at offset 3 + 2i and is read as hex. Fields 0..2 are the hour, minute and
        // second, 3 is the weekday, 4..6 are the day, month and year minus 2000; for instance "1A"
        // reads as 26.
        const auto field = [&line](int index) {
            return line.mid(3 + 2 * index, 2).toInt(nullptr, 16);
        };
        const QDateTime sent(QDate(2000 + field(6), field(5), field(4)),
                             QTime(field(0), field(1), field(2)));
        // Both values are built as zone-less wall-clock times, so the comparison is between Tokyo
        // readings. Five seconds of slack covers the time between the two clock reads.
        const QDateTime tokyo(before.date(), before.time());
        QVERIFY2(qAbs(tokyo.secsTo(sent)) <= 5, line.constData());
        // The weekday uses Qt's numbering, where 1 is Monday and 7 is Sunday.
        QCOMPARE(field(3), sent.date().dayOfWeek());
    }

    void sensorReply_data()
    {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<double>("temperature");
        QTest::addColumn<double>("humidity");
        // "\\260" is the literal text backslash-260, standing before the C as the degree marker.
        QTest::newRow("degree marker") << QByteArray("23.45\\260C 56.7%") << true << 23.45 << 56.7;
        QTest::newRow("C and blank") << QByteArray("-5.5C 40%") << true << -5.5 << 40.0;
        QTest::newRow("no marker") << QByteArray("BUSY") << false << 1.5 << 2.5;
    }
    void sensorReply()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, taken);
        QFETCH(double, temperature);
        QFETCH(double, humidity);
        const QString data = volumes->Plug("TakMu", "LOGGER.VXL", QByteArray());
        volumes->Plug("TakMu", "CMD.TXT", reply);
        // Preset values show whether a reply that is not taken leaves the fields as they were.
        Model().sensorTemperature = 1.5;
        Model().sensorHumidity = 2.5;
        QCOMPARE(Model().ReadSensor(data), taken);
        QCOMPARE(Model().sensorTemperature, temperature);
        QCOMPARE(Model().sensorHumidity, humidity);
    }

    void firmwareFromIntelHex()
    {
        QTemporaryDir folder;
        // The reader is run inside a folder whose name also ends in ".hex", and afterwards that
        // folder must still hold only the HEX file.
        QVERIFY(QDir(folder.path()).mkdir("fw.hex.d"));
        const QString hex = folder.filePath("fw.hex.d/FW_1_26.HEX");
        // From 0xFBF8: two bytes, the version block "V" 1 26 "B", the checksum word's place, and
        // eight bytes past the image.
        const QByteArray versionRecord("\x00\x00V\x01\x1A"
                                       "B\x00\x00"
                                       "\x55\x55\x55\x55\x55\x55\x55\x55",
                                       16);
        // The record at 0xFBF8 runs 16 bytes to 0xFC07. The image ends at 0xFC00, so its last
        // eight bytes fall outside, and ":00000001FF" is the end-of-file record.
        QVERIFY(WriteText(hex, HexRecord(0, "\x01\x02\x03") + HexRecord(0xFBF8, versionRecord) +
                                   ":00000001FF\n"));
        FirmwareVersion version;
        QVERIFY(ReadFirmware(hex, &version));
        // The image is always 0xFC00 bytes, and gaps between records read as 0xFF, which is why
        // byte 3 is 0xFF.
        QCOMPARE(firmware.size(), 0xFC00);
        QCOMPARE(firmware.left(4), QByteArray("\x01\x02\x03\xFF"));
        QCOMPARE(version.prefix, quint32('V'));
        QCOMPARE(version.major, 1u);
        QCOMPARE(version.minor, 26u);
        QCOMPARE(version.letter, QChar('B'));
        QCOMPARE(QDir(folder.filePath("fw.hex.d")).entryList(QDir::Files),
                 QStringList{"FW_1_26.HEX"});
        // The checksum computed over the image must equal the version's word.
        QCOMPARE(FirmwareFile::Checksum(firmware, FirmwareLayout::TakMu), quint16(version.word));

        const QString vxf = folder.filePath("fw.hex.d/FW_1_26.vxf");
        QFile image(vxf);
        // Writing the image raw as a .vxf and reading it back must give the same bytes and word.
        QVERIFY(image.open(QIODevice::WriteOnly) && image.write(firmware) == 0xFC00);
        image.close();

        QByteArray otherFirmware;
        FirmwareVersion fromVxf;
        QVERIFY(ReadFirmware(vxf, &fromVxf, &otherFirmware));
        QCOMPARE(otherFirmware, firmware);
        QCOMPARE(fromVxf.word, version.word);
    }

    void firmwareRefusedWithoutValidImage()
    {
        QTemporaryDir folder;
        FirmwareVersion version;
        const QString badHex = folder.filePath("bad.hex");
        // The checksum is off by one, so the HEX file is refused.
        QVERIFY(WriteText(badHex, HexRecord(0, "\x01\x02", 1)));
        QVERIFY(!ReadFirmware(badHex, &version));
        // image.bin is never written, and reading it is repeated after each attempt to show that
        // no read leaves a readable file under that name.
        QVERIFY(!ReadFirmware(folder.filePath("image.bin"), &version));

        QByteArray corrupted(0xFC00, '\xFF');
        // An all-0xFF image with a changed byte at 0xFBFE, the checksum word's place, fails its
        // check.
        corrupted[0xFBFE] = char(0x12);
        const QString vxf = folder.filePath("corrupted.vxf");
        QFile file(vxf);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(corrupted);
        file.close();
        QVERIFY(!ReadFirmware(vxf, &version));
        QVERIFY(!ReadFirmware(folder.filePath("missing.vxf"), &version));

        const QString emptyHex = folder.filePath("empty.hex");
        // A HEX file holding only the end record has no data and is refused.
        QVERIFY(WriteText(emptyHex, ":00000001FF\n"));
        QVERIFY(!ReadFirmware(emptyHex, &version));
        QVERIFY(!ReadFirmware(folder.filePath("image.bin"), &version));
        const QString goodHex = folder.filePath("good.hex");
        QVERIFY(WriteText(goodHex, QString::fromLatin1(FirmwareHex(16, {1, 26, 'B'}))));
        QVERIFY(ReadFirmware(goodHex, &version));
        QCOMPARE(version.minor, 26u);
        QVERIFY(!ReadFirmware(folder.filePath("image.bin"), &version));
        // The last failed read of image.bin empties the member, even though good.hex was read
        // before it.
        QVERIFY(firmware.isEmpty());
    }
};

TALVERIN_TEST(TakMuVolumeTest)
#include "TakMuVolumeTest.moc"
