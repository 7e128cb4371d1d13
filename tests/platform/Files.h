#pragma once

#include "common/DiskFaults.h"
#include "common/Journals.h"
#include "platform/WholeFileSets.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTest>

// The files of a folder by name, each with its content.
using Files = QMap<QString, QByteArray>;

// The rows of a table of sets cut short and read again without this installation's key: a logger
// volume's and a backup's, each on a folder with hard links and on one without, the key deleted
// on one and another installation's on the other (the two fare alike). Columns: links, fate (a
// JournalKey::Fate), earlier and later (the set's files).
inline void AddSetsReadWithoutTheKey()
{
    QTest::addColumn<bool>("links");
    QTest::addColumn<int>("fate");
    QTest::addColumn<Files>("earlier");
    QTest::addColumn<Files>("later");
    const auto [volume, newVolume] = VolumeSet();
    const auto [backup, newBackup] = BackupSet();
    for (const bool links : {false, true}) {
        const char *folder = links ? "hard links" : "no hard links";
        const JournalKey::Fate fate =
            links ? JournalKey::Fate::Replaced : JournalKey::Fate::Deleted;
        const JournalKey::Fate other =
            links ? JournalKey::Fate::Deleted : JournalKey::Fate::Replaced;
        QTest::addRow("logger volume, %s, %s", folder, JournalKey::Name(fate))
            << links << int(fate) << volume << newVolume;
        QTest::addRow("backup, %s, %s", folder, JournalKey::Name(other))
            << links << int(other) << backup << newBackup;
    }
}

// The later files of a set written over the earlier ones in folder, the program stopped dead
// after stop changes to the disk, on a folder that has hard links or none; whether the stop came
// before the write's end.
inline bool WriteSetKilled(const QString &folder, const Files &later, bool links, int stop)
{
    QList<WholeFile::Content> set;
    for (auto file = later.cbegin(); file != later.cend(); ++file)
        set.append({folder + "/" + file.key(), file.value()});
    const DiskFaults killed(links, stop);
    WholeFile::WriteAll(set);
    return killed.Stopped();
}
