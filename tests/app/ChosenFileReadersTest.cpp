#include "common/AsAnyUser.h"
#include "common/Entries.h"
#include "common/LoggerFiles.h"
#include "common/StartedState.h"
#include "common/TestRegistry.h"
#include "common/UserFiles.h"
#include "common/Watchdog.h"

#include "app/AppState.h"
#include "app/CFile.h"
#include "app/ReadingText.h"
#include "app/SettingsRecord.h"
#include "loggers/CTakLcd.h"
#include "loggers/CTakMu.h"
#include "loggers/CTor.h"
#include "loggers/FirmwareFile.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerPdfPatch.h"
#include "loggers/LoggerRecord.h"
#include "loggers/LoggerVolume.h"
#include "platform/UnicodeFonts.h"
#include "report/PdfProducer.h"

#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>

using WholeFile::Reading;

namespace {

// A reader of a file whose path others chose: false when it refused the file; found gets what
// it found there where the reader says it (the logger PDF's patch tells it in its text, which
// must hold the sentence of what found holds).
using ChosenReader = std::function<bool(const QString &path, Reading *found)>;

struct NamedReader
{
    const char *name;
    const char *fileName; // the name a user or a logger gives the file
    ChosenReader read;
};

// The firmware file as the upgrade reads it.
bool ReadFirmware(const QString &path, Reading *found)
{
    QByteArray image;
    FirmwareVersion version;
    return FirmwareFile::Read(path, FirmwareLayout::TakLcd, &image, &version, found) ==
           FirmwareProblem::None;
}

} // namespace

// Every reader of a file whose path the user, the preferences or a logger volume chose (the
// roads that once opened such a path by themselves: a data file, a template, a merged recording,
// a Tor file, a firmware file, a calibration file, a logger's reply, its PDF, a report to patch, a
// font) over every kind of entry a disk can hold at that path: each refuses it through the one
// bounded reader, says what stands there where it tells, and never follows a link, waits on a
// FIFO or a device, or reads more than a file of its kind holds (a watchdog ends a row that
// waits).
class ChosenFileReadersTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<StartedState> app;
    QTemporaryDir folder;

    QList<NamedReader> Readers()
    {
        AppState *owner = app.get();
        const QString sound = folder.filePath("sound.vxl");
        const QString output = folder.filePath("output");
        return {
            {"data file's model", "LS9A0042_0003.vxl",
             [](const QString &path, Reading *found) {
                 return CFile::ReadVxlModel(path, found) != 0;
             }},
            {"data file opened", "LS9A0042_0003.vxl",
             [owner](const QString &path, Reading *) {
                 CTakLcd model(owner);
                 return model.ReadFile(path, true);
             }},
            {"Tor file", "TOR.vxl",
             [owner](const QString &path, Reading *) {
                 LoggerRecord record;
                 return CTor(owner).ReadFile(path, record.internal);
             }},
            {"production's copy renamed", "LS9A0042_0003.vxl",
             [output](const QString &path, Reading *) {
                 return CFile::RenameVxl(path, output, "XY000123", "TakLcd");
             }},
            {"temperature recording merged", "LS9A0042_0003.vxl",
             [sound, output](const QString &path, Reading *) {
                 return !AppState::MergeVxl(path, sound, output).isEmpty();
             }},
            {"reference table merged", "reference.dbf",
             [sound, output](const QString &path, Reading *) {
                 return AppState::MergeDbf(sound, path, output);
             }},
            {"TakMu configuration compared", "template.vxl",
             [owner](const QString &path, Reading *) {
                 CTakMu model(owner);
                 model.NewFile("TakMu");
                 return model.LoadConfigFile(path, "00000000");
             }},
            {"TakLcd configuration compared", "template.vxl",
             [owner](const QString &path, Reading *) {
                 CTakLcd model(owner);
                 model.NewFile();
                 return model.LoadConfigFile(path, "00000000");
             }},
            {"firmware file", "firmware.hex", ReadFirmware},
            {"firmware file, upper-case name", "FIRMWARE.HEX", ReadFirmware},
            {"firmware image", "firmware.vxf", ReadFirmware},
            {"firmware sent", "firmware.vxf",
             [sound](const QString &path, Reading *) {
                 return FirmwareFile::UpgradeTak(sound, path);
             }},
            {"calibration file", "AB123456.ini",
             [](const QString &path, Reading *found) {
                 SettingsRecord settings;
                 return CFile::ReadCalibration(path, &settings, found);
             }},
            {"logger's reply", "CMD.TXT",
             [](const QString &path, Reading *) {
                 return LoggerCommand::ReadSensorReply(LoggerVolume::FolderOf(path) + "LOG.VXL",
                                                       false)
                     .hasTemperature;
             }},
            {"logger PDF patched", "LOG.PDF",
             [](const QString &path, Reading *found) {
                 QByteArray image(1024, '\0');
                 const QString problem = LoggerPdfPatch::PatchPdf(path, {}, image).Shown();
                 return !problem.contains(ReadingText::Of(*found, path));
             }},
            {"report's producer patched", "report.pdf",
             [](const QString &path, Reading *) { return PdfProducer::PatchFile(path); }},
            {"font", "DejaVuSans.ttf",
             [](const QString &path, Reading *) { return UnicodeFonts::Holds(path, 'A'); }},
        };
    }

private slots:
    void initTestCase()
    {
        app = std::make_unique<StartedState>();
        QVERIFY(WriteAll(folder.filePath("sound.vxl"), LoggerFile(17, "LS9A0042")));
        QVERIFY(QDir().mkpath(folder.filePath("output")));
    }

    void eachEntryIsRefused_data()
    {
        QTest::addColumn<int>("reader");
        QTest::addColumn<int>("kind");
        const QList<NamedReader> readers = Readers();
        for (int reader = 0; reader < readers.size(); ++reader) {
            for (const Entries::HostileEntry kind :
                 {Entries::HostileEntry::DanglingLink, Entries::HostileEntry::LinkLoop,
                  Entries::HostileEntry::Fifo, Entries::HostileEntry::Folder,
                  Entries::HostileEntry::Device, Entries::HostileEntry::Unreadable,
                  Entries::HostileEntry::File, Entries::HostileEntry::Oversized})
                QTest::addRow("%s, %s", readers.at(reader).name, Entries::HostileName(kind))
                    << reader << int(kind);
        }
    }
    void eachEntryIsRefused()
    {
        QFETCH(int, reader);
        QFETCH(int, kind);
        const NamedReader named = Readers().at(reader);
        const Entries::HostileEntry hostile = Entries::HostileEntry(kind);
        const QTemporaryDir scratch(folder.filePath("XXXXXX"));
        const QString entry = scratch.filePath(named.fileName);
        const QString path =
            hostile == Entries::HostileEntry::File ? entry + "/" + named.fileName : entry;
        // Of a sound file only its mode keeps it from being read.
        QVERIFY(Entries::PlaceHostile(hostile, entry, LoggerFile(17, "LS9A0042")));
        const QStringList outputBefore = QDir(folder.filePath("output")).entryList(QDir::Files);

        // A reader that says what it found says it here; the others leave what is there.
        Reading found = Entries::ReadingOf(hostile);
        bool read = true;
        {
            const Watchdog watchdog(QTest::currentDataTag());
            std::optional<AsAnyUser> user;
            if (hostile == Entries::HostileEntry::Unreadable)
                user.emplace();
            read = named.read(path, &found);
        }

        QVERIFY(!read);
        QCOMPARE(int(found), int(Entries::ReadingOf(hostile)));
        QCOMPARE(QDir(folder.filePath("output")).entryList(QDir::Files), outputBefore);
        Entries::RemoveAt(entry);
    }
};

TALVERIN_TEST(ChosenFileReadersTest)
#include "ChosenFileReadersTest.moc"
