/*
 * Exercises the logger model classes against fake removable volumes. The tests cover finding a
 * logger's data file, reading it raw, writing configuration back, command files, sensor answers,
 * firmware files, PDF reports and calibration paths. FakeVolumes creates labelled volume roots in
 * which files are plugged and unplugged. Plugged ties a model, made from a model code, to such a
 * data file. A single StartedState is built in initTestCase and shared by every test, so settings
 * that one test changes stay changed for the tests after it.
 */
#include "common/FakeVolumes.h"
#include "common/IntelHex.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"

#include "common/StartedState.h"
#include "loggers/FirmwareFile.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerRecord.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class ModelVolumeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;

    // A record of the family of modelCode whose data file is on the volume "label".
    LoggerRecord Plugged(FakeVolumes &volumes, quint16 modelCode, const QString &label,
                         const QByteArray &content = QByteArray(2048, '\x11'))
    {
        LoggerRecord record;
        CreateModel(record, modelCode, app.get());
        // Plug returns the data file's path. The path is kept in the record and then copied into
        // whichever concrete model CreateModel made; VisitVxlModel runs the generic lambda on that
        // model's own type.
        record.filePath = volumes.Plug(label, "LOG.VXL", content);
        VisitVxlModel(record, [&](auto &model) { model.dataFilePath = record.filePath; });
        return record;
    }

private slots:
    // One StartedState serves all tests of this class and models receive its raw pointer, so it
    // must outlive every model made here.
    void initTestCase() { app = std::make_unique<StartedState>(); }

    void writeConfigSizesAndFiller_data()
    {
        QTest::addColumn<quint16>("modelCode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<int>("fileSize");
        // The image goes to the file's start and the rest up to fileSize is filled with 0xFF. For
        // TakLcd that is 512 image bytes and 65008 filler bytes; for oTub it is 796 and 228.
        QTest::newRow("TakLcd") << quint16(17) << "TakLcd" << 512 << 65520;
        QTest::newRow("TakLcdMu") << quint16(18) << "TakLcdMu" << 876 << 65520;
        QTest::newRow("oTub") << quint16(33) << "oTub" << 796 << 1024;
    }
    void writeConfigSizesAndFiller()
    {
        QFETCH(quint16, modelCode);
        QFETCH(QString, label);
        QFETCH(int, imageSize);
        QFETCH(int, fileSize);
        FakeVolumes volumes;
        // The 70000-byte starting content is longer than every expected fileSize, so the size
        // check catches any old bytes left past fileSize.
        LoggerRecord record = Plugged(volumes, modelCode, label, QByteArray(70000, '\x11'));
        QByteArray image(imageSize, '\0');
        // Byte values cycle through 0..250, so a copy shifted by any amount that is not a multiple
        // of 251 would not compare equal.
        for (int i = 0; i < imageSize; ++i)
            image[i] = char(i % 251);
        bool written = false;
        VisitVxlModel(record, [&](auto &model) {
            model.image = image;
            written = model.WriteConfig(record.filePath);
        });
        QVERIFY(written);
        const QByteArray file = ReadWholeFile(record.filePath);
        QCOMPARE(file.size(), fileSize);
        QCOMPARE(file.left(imageSize), image);
        QCOMPARE(file.mid(imageSize), QByteArray(fileSize - imageSize, '\xFF'));
        // A path other than the plugged data file makes WriteConfig return false.
        VisitVxlModel(record, [&](auto &model) {
            QVERIFY(!model.WriteConfig(volumes.Path() + "/elsewhere.VXL"));
        });
    }

    void findsAndReadsRaw()
    {
        FakeVolumes volumes;
        // The content is mostly 0x22, with the fields at 248, 282 and 284 and byte 290 set, so
        // that ReadRaw's treatment of each can be seen.
        QByteArray content(65520, '\x22');
        ImageBytes::SetU32(content, 248, 0xFFFFFFFF);
        ImageBytes::SetU16(content, 282, 7);
        ImageBytes::SetU16(content, 284, 9);
        content[290] = char(0x42);
        const QString path = volumes.Plug("Qv7-ML", "LOG.VXL", content);
        CTakLcdMu model(app.get());
        // Only the TakLcdMu model recognises the volume labelled Qv7-ML; CTakLcd's FindLogger
        // finds nothing there.
        QVERIFY(!CTakLcd(app.get()).FindLogger());
        QVERIFY(model.FindLogger());
        QCOMPARE(model.dataFilePath, path);
        QVERIFY(model.ReadRaw(model.dataFilePath));
        QCOMPARE(model.rawFile, content);
        QCOMPARE(model.image.size(), CTakLcdMu::imageSize);
        // Bytes from 600 to the image's end come straight from the file. The fields at 248, 282
        // and 284 read as zero in the image although rawFile keeps their written values, and byte
        // 290 is kept aside in byte290AtDownload.
        QCOMPARE(model.image.mid(600), content.mid(600, CTakLcdMu::imageSize - 600));
        QCOMPARE(ImageBytes::U32(model.image, 248), 0u);
        QCOMPARE(ImageBytes::U16(model.image, 282), quint16(0));
        QCOMPARE(ImageBytes::U16(model.image, 284), quint16(0));
        QCOMPARE(model.byte290AtDownload, quint8(0x42));
        QVERIFY(model.downloadTime.isValid());
        // Once the volume is gone, ReadRaw fails and rawFile still holds the earlier read, so a
        // failed read leaves the last good data in place.
        volumes.Unplug("Qv7-ML");
        QVERIFY(!model.ReadRaw(path));
        QCOMPARE(model.rawFile, content);
    }

    void damagedDataFileIsRefused_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("read");
        // The count word at offset 64 decides acceptance: 32504 samples are accepted as filling a
        // TakLcd file, while 32600 run past its end.
        const QByteArray takLcd = OnVolume(LoggerFile(17, "AB123456"));
        QTest::newRow("empty TakLcd file") << "TakLcd" << QByteArray() << false;
        QTest::newRow("TakLcd file shorter than a volume file")
            << "TakLcd" << takLcd.left(1400) << false;
        QTest::newRow("TakLcd count beyond the file")
            << "TakLcd" << OnVolume(LoggerFileBuilder(17, "AB123456").U16(64, 32600).Bytes())
            << false;
        QTest::newRow("TakLcd samples filling the file")
            << "TakLcd" << OnVolume(LoggerFileBuilder(17, "AB123456").U16(64, 32504).Bytes())
            << true;
        // Firmware 1.19 keeps the samples from 512 on, 1.20 from 1024.
        VxlBuilder olderTakLcdMu = LoggerFileBuilder(18, "AB123456").U8(3, 0x13).U16(64, 32253);
        QTest::newRow("TakLcdMu 1.19 samples from 512")
            << "TakLcdMu" << OnVolume(olderTakLcdMu.Bytes()) << true;
        // The 1.19 row has already taken its bytes, so changing byte 3 here does not alter that
        // row.
        QTest::newRow("TakLcdMu 1.20 count beyond the file")
            << "TakLcdMu" << OnVolume(olderTakLcdMu.U8(3, 0x14).Bytes()) << false;
        QTest::newRow("TakMu file shorter than a volume file")
            << "TakMu" << OnVolume(LoggerFile(16, "AB123456")).left(1400) << false;
        QTest::newRow("oTub file shorter than a volume file")
            << "oTub" << LoggerFile(33, "OT000001").left(1000) << false;
        // The oTub file is built with 1000 records valued from 2000 upwards. A count of 2000
        // claims more records than exist; a count of 1000 matches.
        QList<quint16> thousandRecords;
        for (int i = 0; i < 1000; ++i)
            thousandRecords << quint16(2000 + i);
        VxlBuilder oTub = LoggerFileBuilder(33, "OT000001", thousandRecords);
        QTest::newRow("oTub count beyond its records")
            << "oTub" << oTub.U16(64, 2000).Bytes() << false;
        QTest::newRow("oTub count of its records") << "oTub" << oTub.U16(64, 1000).Bytes() << true;
    }
    void damagedDataFileIsRefused()
    {
        QFETCH(QString, label);
        QFETCH(QByteArray, content);
        QFETCH(bool, read);
        FakeVolumes volumes;
        const QString path = volumes.Plug(label, "LOG.VXL", content);
        LoggerRecord record;
        // An unknown label would map to code 0, since QMap::value returns a default-constructed
        // value.
        const QMap<QString, quint16> codes{
            {"TakLcd", 17}, {"TakLcdMu", 18}, {"TakMu", 16}, {"oTub", 33}};
        CreateModel(record, codes.value(label), app.get());
        VisitVxlModel(record, [&](auto &model) {
            // The image is saved before the read so that a refused file can be shown to leave it
            // unchanged. A fresh model's rawFile must also stay empty on refusal.
            const QByteArray image = model.image;
            QCOMPARE(model.ReadRaw(path), read);
            QCOMPARE(model.rawFile, read ? content : QByteArray());
            if (!read)
                QCOMPARE(model.image, image);
        });
    }

    // A file whose size says more than a read gives (as a failing medium does).
    void shortReadIsRefused()
    {
        // A sysfs attribute file reports a size larger than the text a read returns. The probe
        // confirms that this holds here and skips the test otherwise.
        const QString source = "/sys/kernel/mm/transparent_hugepage/enabled";
        QFile probe(source);
        if (!probe.open(QIODevice::ReadOnly) || probe.size() < 1024 ||
            probe.readAll().size() >= probe.size())
            QSKIP("no file here reads shorter than its size");
        QTemporaryDir folder;
        const QString path = folder.filePath("LOG.VXL");
        // A symbolic link named LOG.VXL makes the model read the sysfs file through an ordinary
        // data-file path.
        QVERIFY(QFile::link(source, path));
        CoTub model(app.get());
        // Getting fewer bytes than the reported size counts as a failed read, and rawFile is left
        // empty.
        QVERIFY(!model.ReadRaw(path));
        QVERIFY(model.rawFile.isEmpty());
    }

    void dataFileBeyondAnyLoggersIsRefused_data()
    {
        QTest::addColumn<quint16>("modelCode");
        QTest::addColumn<QString>("label");
        QTest::newRow("TakLcd") << quint16(17) << "TakLcd";
        QTest::newRow("TakLcdMu") << quint16(18) << "TakLcdMu";
        QTest::newRow("TakMu") << quint16(16) << "TakMu";
        QTest::newRow("oTub") << quint16(33) << "oTub";
    }
    void dataFileBeyondAnyLoggersIsRefused()
    {
        QFETCH(quint16, modelCode);
        QFETCH(QString, label);
        FakeVolumes volumes;
        // A 65520-byte file is read successfully first, so the later steps change only the file's
        // length.
        LoggerRecord record = Plugged(volumes, modelCode, label, QByteArray(65520, '\x11'));
        QFile file(record.filePath);
        VisitVxlModel(record, [&](auto &model) {
            QVERIFY(model.ReadRaw(record.filePath));
            const QByteArray read = model.rawFile;
            // Growing the file to exactly Vxl::maxFileBytes is still accepted; one byte more is
            // refused.
            QVERIFY(file.resize(Vxl::maxFileBytes));
            QVERIFY(model.ReadRaw(record.filePath));
            QCOMPARE(model.rawFile.size(), Vxl::maxFileBytes);
            QVERIFY(file.resize(Vxl::maxFileBytes + 1));
            // rawFile is set back to the first read so the refusal can be seen to leave it
            // untouched. The size check afterwards shows the refused read does not truncate the
            // file.
            model.rawFile = read;
            QVERIFY(!model.ReadRaw(record.filePath));
            QCOMPARE(model.rawFile, read);
            QCOMPARE(QFileInfo(record.filePath).size(), Vxl::maxFileBytes + 1);
        });
    }

    void recordingOTubGetsStopTimeNow()
    {
        FakeVolumes volumes;
        QByteArray content(1024, '\0');
        // Only byte 8 is set in an otherwise zero 1024-byte file, on a volume labelled uJar that
        // CoTub's FindLogger recognises.
        content[8] = 0x01;
        const QString path = volumes.Plug("uJar", "LOG.VXL", content);
        CoTub model(app.get());
        QVERIFY(model.FindLogger());
        QVERIFY(model.ReadRaw(path));
        const QDateTime stop = VxlFile::BcdTime(model.image, Vxl::stopTimeOffset);
        // The stop time read back as BCD must be the current time. Two seconds of slack cover the
        // clock moving on during the read.
        QVERIFY(qAbs(stop.secsTo(QDateTime::currentDateTime())) <= 2);
    }

    void takCommands()
    {
        FakeVolumes volumes;
        LoggerRecord record = Plugged(volumes, 17, "TakLcd");
        // Commands land in CMD.TXT at the volume's root. Each call replaces the file's content, so
        // it holds only the latest command.
        const QString command = volumes.Root("TakLcd") + "CMD.TXT";
        CTakLcd &model = *record.ModelAs<CTakLcd>();
        QVERIFY(model.ResetLogger(&record));
        QCOMPARE(ReadWholeFile(command), QByteArray(".FF\r\n"));
        QVERIFY(model.StopLogger(&record));
        QCOMPARE(ReadWholeFile(command), QByteArray(".2000\r\n"));
        QVERIFY(model.TurnOffLogger(&record));
        QCOMPARE(ReadWholeFile(command), QByteArray(".04\r\n"));
        // The static SendCommand takes the data file's path and writes the given text unchanged
        // into the CMD.TXT beside it.
        QVERIFY(CTakLcd::SendCommand(record.filePath, ".1234\r\n"));
        QCOMPARE(ReadWholeFile(command), QByteArray(".1234\r\n"));
    }

    void clockInSettingsZone()
    {
        FakeVolumes volumes;
        LoggerRecord record = Plugged(volumes, 18, "TakLcdMu");
        // This zone stays in the shared settings for the tests that follow.
        app->settings.timeZone = "Asia/Tokyo";
        const QDateTime before = QDateTime::currentDateTime();
        QVERIFY(record.ModelAs<CTakLcdMu>()->SetClock(&record));
        const QDateTime after = QDateTime::currentDateTime();
        const QString line = ReadWholeFile(volumes.Root("TakLcdMu") + "CMD.TXT");
        QStringList expected;
        // The clock line is built for the instant both before and after SetClock, because the
        // second may change during the call. The file must match one of the two lines.
        for (const QDateTime &instant : {before, after})
            expected << LoggerCommand::ClockLine(LoggerCommand::ZoneTime("Asia/Tokyo", instant));
        QVERIFY2(expected.contains(line), qPrintable(line));
    }

    void oTubSystemCommands()
    {
        FakeVolumes volumes;
        LoggerRecord record = Plugged(volumes, 33, "oTub");
        // oTub system commands go to SYSTEM/CMD.TXT, so the folder is created first.
        QDir().mkpath(volumes.Root("oTub") + "SYSTEM");
        const QString command = volumes.Root("oTub") + "SYSTEM/CMD.TXT";
        QVERIFY(record.ModelAs<CoTub>()->SendSystemCommand(&record, ".0C\r\n"));
        // The written text is the command prefixed with CMD.TXT.
        QCOMPARE(ReadWholeFile(command), QByteArray("CMD.TXT.0C\r\n"));
        QVERIFY(record.ModelAs<CoTub>()->SetClock(&record));
        QVERIFY(ReadWholeFile(command).startsWith("CMD.TXT.31"));
        QCOMPARE(CoTub::SiblingPath(record.filePath, "FIRMWARE.VXL"),
                 volumes.Root("oTub") + "FIRMWARE.VXL");
        // A bare file name has no folder to take a sibling from, so an empty string comes back.
        QCOMPARE(CoTub::SiblingPath("LOG.VXL", "FIRMWARE.VXL"), QString());
    }

    void sensorReadingThroughCommandFile()
    {
        FakeVolumes volumes;
        LoggerRecord record = Plugged(volumes, 18, "TakLcdMu");
        const QString command = volumes.Root("TakLcdMu") + "CMD.TXT";
        // LoggerStandIn is given the command file, the command it answers and its answer.
        // QTRY_COMPARE then waits until it has answered once before the sensor is read.
        LoggerStandIn logger(command, ".20\r\n", "23.75\\260C 51.5%\r\n");
        CTakLcdMu &model = *record.ModelAs<CTakLcdMu>();
        QVERIFY(CTakLcdMu::SendCommand(record.filePath, ".20\r\n"));
        QTRY_COMPARE(logger.answers, 1);
        QVERIFY(model.ReadSensor(record.filePath));
        // The answer's 23.75 and 51.5% become the temperature and the humidity.
        QCOMPARE(model.sensorTemperature, 23.75);
        QCOMPARE(model.sensorHumidity, 51.5);

        QVERIFY(CTakLcdMu::SendCommand(record.filePath, ".21\r\n"));
        // Nothing answers .21, so ReadSensor fails and the last temperature is kept. With the
        // volume unplugged it fails too.
        QVERIFY(!model.ReadSensor(record.filePath));
        QCOMPARE(model.sensorTemperature, 23.75);
        volumes.Unplug("TakLcdMu");
        QVERIFY(!model.ReadSensor(record.filePath));
    }

    void firmwareThroughModels()
    {
        FakeVolumes volumes;
        QTemporaryDir folder;
        // The .vxf image is built for model code 18 with version fields 1, 16 and 'b'. Read
        // through the TakLcdMu layout, it yields major version 1.
        const QString vxf = WriteFileIn(folder, "FW.vxf", FirmwareImageBytes(18, {1, 16, 'b'}));
        // Each model's firmware as the upgrade reads it, by the layout of its model code.
        const FirmwareLayout &muLayout = *FirmwareLayout::ForModel(CTakLcdMu::modelCode);
        const FirmwareLayout &lcdLayout = *FirmwareLayout::ForModel(CTakLcd::modelCode);
        QByteArray firmware;
        FirmwareVersion version;
        QCOMPARE(FirmwareFile::Read(vxf, muLayout, &firmware, &version), FirmwareProblem::None);
        QCOMPARE(version.major, 1u);
        // A file with the .bin name is refused with FirmwareProblem::Name.
        QCOMPARE(FirmwareFile::Read(WriteFileIn(folder, "FW.bin", QByteArray(0x1F800, '\x01')),
                                    muLayout, &firmware, &version),
                 FirmwareProblem::Name);
        // The TakLcd layout refuses the code-18 image as the wrong model and leaves firmware
        // empty.
        QCOMPARE(FirmwareFile::Read(vxf, lcdLayout, &firmware, &version), FirmwareProblem::Model);
        QVERIFY(firmware.isEmpty());
        // The hex record's final byte FF does not bring its byte sum to zero, which gives
        // FirmwareProblem::Checksum.
        QCOMPARE(FirmwareFile::Read(WriteFileIn(folder, "bad.hex", ":0100000001FF\n"), lcdLayout,
                                    &firmware, &version),
                 FirmwareProblem::Checksum);

        CTakLcd lcd(app.get());

        // dataFilePath is set by hand. UpgradeFirmware writes 0x1F800 bytes to LOG.TXT beside it,
        // then .FD to CMD.TXT.
        lcd.dataFilePath = volumes.Plug("Pendra", "LOG.VXL", "data");
        QVERIFY(lcd.UpgradeFirmware(vxf));
        QCOMPARE(ReadWholeFile(volumes.Root("Pendra") + "LOG.TXT").size(), 0x1F800);
        QCOMPARE(ReadWholeFile(volumes.Root("Pendra") + "CMD.TXT"), QByteArray(".FD\r\n"));
    }

    void loggerPdf()
    {
        FakeVolumes volumes;
        QTemporaryDir folder;
        // The data file is named LOG.WYL, yet the report is still copied into the same folder as
        // LOG.PDF.
        const QString data = volumes.Plug("TakLcdMu", "LOG.WYL", "data");
        const QString prepared =
            WriteFileIn(folder, "temp.pdf", "(File Created at: 01/02/23 04:05:06)");
        CTakLcdMu model(app.get());
        // SetPdfFile returns the file's size: the prepared text is 36 bytes long. A missing file
        // gives 0.
        QCOMPARE(model.SetPdfFile(prepared), 36);
        QCOMPARE(model.pdfFilePath, prepared);
        QCOMPARE(model.SetPdfFile(folder.filePath("missing.pdf")), 0);
        QVERIFY(CTakLcdMu::CopyPdfToLogger(prepared, data));
        QCOMPARE(ReadWholeFile(volumes.Root("TakLcdMu") + "LOG.PDF"), ReadWholeFile(prepared));
        // One rule for every family: the oTub's copy finds the report where the Tak's does.
        QFile::remove(volumes.Root("TakLcdMu") + "LOG.PDF");
        // Removing the first copy means the second copy's presence proves that CoTub wrote it.
        QVERIFY(CoTub::CopyPdfToLogger(prepared, data));
        QCOMPARE(ReadWholeFile(volumes.Root("TakLcdMu") + "LOG.PDF"), ReadWholeFile(prepared));
        // Copying the report leaves the data file itself unchanged.
        QCOMPARE(ReadWholeFile(data), QByteArray("data"));

        const QString vxl = volumes.Plug("TakLcd", "LOG.VXL", "data");
        volumes.Plug("TakLcd", "LOG.PDF", ReadWholeFile(prepared));
        // The header date 01/02/23 is read day first, giving 1 February 2023 at 04:05:06.
        QCOMPARE(CTakLcdMu::PdfCreatedAt(vxl), QDateTime(QDate(2023, 2, 1), QTime(4, 5, 6)));
        QCOMPARE(CTakLcd::PdfCreatedAt(vxl), QDateTime(QDate(2023, 2, 1), QTime(4, 5, 6)));
        // CheckPdf accepts the prepared file against the LOG.PDF plugged beside vxl, which holds
        // the same bytes.
        QVERIFY(CTakLcd::CheckPdf(vxl, prepared));
    }

    void oTubCalibrationCoefficientPath()
    {
        CoTub model(app.get());
        model.image = QByteArray(CoTub::imageSize, '\0');
        // The words at 128 and 132 are each printed as eight upper-case hex digits and joined to
        // form the file name.
        ImageBytes::SetU32(model.image, 128, 0x0012ABCD);
        ImageBytes::SetU32(model.image, 132, 0xFFFFFFFE);
        QCOMPARE(model.CalCoefPath(), QString("Talverin/calCoef/0012ABCDFFFFFFFE.ini"));
        const QDate later = QDate::currentDate().addDays(1);
        // Byte 120 set to 1, with a date at 124..126 (day, month, years after 2000) of tomorrow,
        // yields no path. The same date a year earlier yields one.
        model.image[120] = 1;
        model.image[124] = char(later.day());
        model.image[125] = char(later.month());
        model.image[126] = char(later.year() - 2000);
        QCOMPARE(model.CalCoefPath(), QString());
        model.image[126] = char(later.year() - 2001);
        QVERIFY(!model.CalCoefPath().isEmpty());
    }
};

TALVERIN_TEST(ModelVolumeTest)
#include "ModelVolumeTest.moc"
