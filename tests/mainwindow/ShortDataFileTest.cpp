#include "AloneParts.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"
#include "common/UserFiles.h"

#include "app/UserStore.h"
#include "hub/CMainApp.h"
#include "loggers/ModelDispatch.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The head every data file of each family holds ahead of its samples, as the documented layouts
// give it: the TakLcd's 512-byte image; the 876-byte TakLcdMu image (firmware 1.20 on), the
// 764-byte TakMu image and the 796-byte oTub image, each with its filler up to 1,024 bytes. A
// TakLcdMu of an earlier firmware writes the first 512 bytes of its image alone: a file too short
// to hold its firmware's version is held to that smallest head of its family.
struct FamilyHead
{
    const char *name;
    quint16 modelCode;
    int head;
    int smallestHead;
};
const FamilyHead kFamilyHeads[] = {
    {"TakLcd", 17, 512, 512},
    {"TakLcdMu", 18, 1024, 512},
    {"TakMu", 16, 1024, 1024},
    {"oTub", 33, 1024, 1024},
};

// A TakLcdMu of firmware 1.19 saved by the program: its first 512 image bytes, then its samples
// and the trailer; shorter than its 876-byte image, and whole.
QByteArray EarlierTakLcdMuFile(const QByteArray &serial)
{
    VxlBuilder file(512, 512);
    file.U8(1, 18).U8(2, 0x01).U8(3, 0x13).U8(11, 0x01).U32(12, 60).Time(48, kLoggerFileStart);
    file.U16(64, 3).Text(164, "TakLcdMu").Text(181, serial).Words({2150, 2160, 2170});
    return file.Trailer(kLoggerFileStart.addDays(1), QString()).Bytes();
}

// A Tor file: its 760-byte image, its model code in byte 1 and its model word.
QByteArray TorFile()
{
    QByteArray file(760, '\0');
    file[1] = 32;
    file[2] = 32;
    return file;
}

QString ShortWord(const QString &path, const QString &family, int bytes, int head)
{
    return QString("%1 is shorter than any %2 data file (%3 bytes, where every one holds at least "
                   "%4): it may be damaged.")
        .arg(QDir::toNativeSeparators(path), family)
        .arg(bytes)
        .arg(head);
}

} // namespace

// A data file shorter than the head every data file of its family holds opens all the same, as a
// record of its own, and File > Open (the road of a drop and of the command line too) says that
// it may be damaged, naming the file, its family and both sizes; a whole file, a TakLcdMu of an
// earlier firmware saved with its shorter head among them, says nothing. Opened beside it, a
// second logger's file, and a same-serial twin of the short one, open as they are, unnamed by the
// word. Load Template of a template cut short loads what it holds and says the same.
class ShortDataFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;
    // One hub and its parts for every row: each row starts with no record and no status line.
    std::unique_ptr<UserStore> users;
    std::unique_ptr<CMainApp> hub;
    std::unique_ptr<AloneParts> parts;

private slots:
    void initTestCase()
    {
        TestSupport::StoreOfflineSettings();
        users = std::make_unique<UserStore>();
        hub = std::make_unique<CMainApp>(nullptr, users.get());
        hub->timer1Sec->stop();
        parts = std::make_unique<AloneParts>(*hub);
    }
    void cleanupTestCase()
    {
        parts.reset();
        hub.reset();
        users.reset();
        TestSupport::ClearSettingsStore();
    }
    void init()
    {
        parts->openActs.CloseAllFiles();
        parts->window.statusLines.clear();
    }

    void shortFileOpensAndIsTold_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QByteArray>("whole");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("head"); // 0: the file is whole
        for (const FamilyHead &family : kFamilyHeads) {
            const QByteArray whole = LoggerFile(family.modelCode, "SH000001");
            const auto row = [&family, &whole](const char *cut, const QByteArray &file, int head) {
                QTest::newRow(qPrintable(QString("%1, %2").arg(family.name, cut)))
                    << family.name << whole << file << head;
            };
            row("whole", whole, 0);
            row("a byte short of its head", whole.left(family.head - 1), family.head);
            row("cut to 300 bytes", whole.left(300), family.head);
            row("its model code alone", whole.left(2), family.smallestHead);
        }
        const QByteArray earlier = EarlierTakLcdMuFile("SH000001");
        QTest::newRow("TakLcdMu of firmware 1.19, whole") << "TakLcdMu" << earlier << earlier << 0;
        QTest::newRow("TakLcdMu of firmware 1.19, a byte short of its head")
            << "TakLcdMu" << earlier << earlier.left(511) << 512;
        QTest::newRow("Tor, whole") << "Tor" << TorFile() << TorFile() << 0;
        QTest::newRow("Tor, cut to 700 bytes") << "Tor" << TorFile() << TorFile().left(700) << 760;
    }
    void shortFileOpensAndIsTold()
    {
        QFETCH(QString, family);
        QFETCH(QByteArray, whole);
        QFETCH(QByteArray, file);
        QFETCH(int, head);
        const QString cut = folder.filePath(family + "_cut.vxl");
        const QString twin = folder.filePath(family + "_twin.vxl");
        const QString second = folder.filePath("second.vxl");
        QVERIFY(WriteAll(cut, file));
        QVERIFY(WriteAll(twin, whole));
        QVERIFY(WriteAll(second, LoggerFile(16, "SE000002")));

        parts->openActs.OpenLoggerFiles({cut, second, twin});

        QCOMPARE(hub->loggers.size(), 3);
        QCOMPARE(hub->loggers.at(0).filePath, cut);
        QCOMPARE(hub->loggers.at(1).serial, QString("SE000002"));
        QCOMPARE(hub->loggers.at(2).filePath, twin);
        QCOMPARE(hub->choice.Current(), RecordKey::Of(hub->loggers.at(2)));
        const QStringList told =
            head == 0 ? QStringList() : QStringList{ShortWord(cut, family, file.size(), head)};
        QCOMPARE(parts->window.statusLines, told);
    }

    // Load Template into a logger's file: a template cut short is loaded as far as it goes, and
    // told; a whole one is not.
    void shortTemplateIsTold_data()
    {
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("cutTo"); // 0: whole
        for (int index = 0; index < int(std::size(kFamilyHeads)); ++index) {
            QTest::newRow(qPrintable(QString("%1, whole").arg(kFamilyHeads[index].name)))
                << index << 0;
            QTest::newRow(qPrintable(QString("%1, cut to 300 bytes").arg(kFamilyHeads[index].name)))
                << index << 300;
            // Past its image, short of the filler before its samples: a TakLcd's head is whole.
            QTest::newRow(qPrintable(QString("%1, cut to 900 bytes").arg(kFamilyHeads[index].name)))
                << index << 900;
        }
    }
    void shortTemplateIsTold()
    {
        QFETCH(int, family);
        QFETCH(int, cutTo);
        const FamilyHead &kind = kFamilyHeads[family];
        const QString logger = folder.filePath("logger.vxl");
        const QString plate = folder.filePath("template.vxl");
        QVERIFY(WriteAll(logger, LoggerFile(kind.modelCode, "LG000003")));
        const QByteArray whole = LoggerFile(kind.modelCode, "TP000004");
        QVERIFY(WriteAll(plate, cutTo == 0 ? whole : whole.left(cutTo)));
        parts->openActs.OpenLoggerFiles({logger});
        QCOMPARE(hub->loggers.size(), 1);
        DialogAnswerer answers;
        answers.ChooseFile(plate);

        parts->loadTemplate.trigger();

        QCOMPARE(answers.Pending(), 0);
        QCOMPARE(hub->loggers.size(), 1);
        const QStringList told = cutTo == 0 || cutTo >= kind.head
                                     ? QStringList()
                                     : QStringList{ShortWord(plate, kind.name, cutTo, kind.head)};
        QCOMPARE(parts->window.statusLines, told);
    }
};

TALVERIN_TEST(ShortDataFileTest)
#include "ShortDataFileTest.moc"
