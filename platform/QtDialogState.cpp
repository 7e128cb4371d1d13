#include "platform/QtDialogState.h"

#include "platform/DamagedEntry.h"
#include "platform/SettingsStore.h"
#include "platform/WholeFile.h"

#include <QFileInfo>
#include <QSettings>

namespace {

const QString kStateFile = QStringLiteral("QtProject.conf");

QString &Folder()
{
    static QString folder;
    return folder;
}

} // namespace

void QtDialogState::KeepInProgramFolder()
{
    Folder() = QFileInfo(SettingsStore::FileName()).path() + "/Qt";
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
            QSettings::setPath(format, scope, Folder());
    }
}

QString QtDialogState::FileName()
{
    return Folder() + '/' + kStateFile;
}

// A folder that is none on the way (a FIFO where the folder would be) makes Qt's open fail at
// once: nothing waits there.
void QtDialogState::ClearWay()
{
    switch (WholeFile::Probe(FileName(), kMaxBytes)) {
    case WholeFile::Reading::Read:
    case WholeFile::Reading::Missing:
    case WholeFile::Reading::NoFolder:
        return;
    default:
        DamagedEntry::SetAside(FileName());
    }
}
