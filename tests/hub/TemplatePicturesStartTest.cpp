#include "common/Entries.h"
#include "common/ProgramStart.h"
#include "common/TestRegistry.h"
#include "common/TestSupport.h"

#include "platform/InstanceLock.h"
#include "platform/SettingsStore.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The program started with template buttons whose pictures are every kind of entry a disk can
// hold at a picture's path (a link leading nowhere, a loop of links, a FIFO, a folder, a device,
// a file it may not read, a path through a file, a sparse file of 20 GB), and with FIFOs and
// devices at the names QSettings reads for the settings' organisation besides the store (its file
// beside the store's folder, both names under each system configuration folder), and with TZ
// naming a FIFO: the window runs, its thread never waiting on a picture, whatever the buttons name,
// nor on a name other than the store's own, nor on the zone file TZ names.
class TemplatePicturesStartTest : public QObject
{
    Q_OBJECT

    QTemporaryDir pictures;
    QTemporaryDir systemFolder;

    QString OrganisationFile() const
    {
        return QFileInfo(SettingsStore::FileName()).path() + ".conf";
    }

private slots:
    void cleanupTestCase()
    {
        QVERIFY(Entries::RemoveAt(OrganisationFile()));
        QFile::remove(InstanceLock::Path());
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
    }

    void windowRunsWhateverThePicturesAndTheOtherSettingsNamesAre()
    {
        TestSupport::ClearSettingsStore();
        TestSupport::StoreOfflineSettings();
        TestSupport::StoreSetting("appVersion", "1.20.10");
        TestSupport::StoreSetting("modeTemplateEnable", 1);
        int button = 0;
        for (const Entries::HostileEntry kind :
             {Entries::HostileEntry::DanglingLink, Entries::HostileEntry::LinkLoop,
              Entries::HostileEntry::Fifo, Entries::HostileEntry::Folder,
              Entries::HostileEntry::Device, Entries::HostileEntry::Unreadable,
              Entries::HostileEntry::File, Entries::HostileEntry::Oversized}) {
            const QString entry = pictures.filePath(QString("picture%1.png").arg(button));
            QVERIFY(Entries::PlaceHostile(kind, entry, "\x89PNG\r\n"));
            const QString path =
                kind == Entries::HostileEntry::File ? entry + "/inside.png" : entry;
            TestSupport::StoreSetting(QString("templateButtonEnable%1").arg(button), 1);
            TestSupport::StoreSetting(QString("templateButtonText%1").arg(button),
                                      Entries::HostileName(kind));
            TestSupport::StoreSetting(QString("templateButtonPict%1").arg(button), path);
            ++button;
        }
        QVERIFY(Entries::PlaceFifo(OrganisationFile()));
        QVERIFY(QDir().mkpath(systemFolder.filePath("Talverin")));
        QVERIFY(Entries::PlaceFifo(systemFolder.filePath("Talverin/Talverin Manager.conf")));
        QVERIFY(Entries::PlaceHostile(Entries::HostileEntry::Device,
                                      systemFolder.filePath("Talverin.conf"), QByteArray()));
        QProcessEnvironment environment;
        environment.insert("XDG_CONFIG_DIRS", systemFolder.path());
        QVERIFY(Entries::PlaceFifo(systemFolder.filePath("zone")));
        environment.insert("TZ", systemFolder.filePath("zone"));
        const QString errors = StartUntilTheWindowRuns(environment);
        QVERIFY2(!errors.contains("Sanitizer"), qPrintable(errors));
    }
};

TALVERIN_TEST(TemplatePicturesStartTest)
#include "TemplatePicturesStartTest.moc"
