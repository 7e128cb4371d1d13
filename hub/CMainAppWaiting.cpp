#include "hub/CMainApp.h"

#include "loggers/LoggerVolume.h"
#include "report/LoggerName.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kWaitingSeconds = 30;

} // namespace

void CMainApp::TellWaitingLoggers()
{
    QList<const LoggerRecord *> connected;
    for (const LoggerRecord &record : loggers)
        if (record.dataValid)
            connected << &record;
    QStringList waiting;
    if (!connected.isEmpty()) {
        QStringList readRoots;
        for (const LoggerRecord *record : connected)
            readRoots << QDir::cleanPath(QFileInfo(record->filePath).path());
        const QList<Volume> mounted = Volumes::Mounted();
        for (const LoggerRecord *record : connected) {
            // A logger back from a restart the program awaits is read now, whatever else of its
            // family is connected.
            const QString awaited = AwaitedRestart(record->modelCode);
            const QString awaitedVolume =
                awaited.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(awaited).path());
            for (const QString &root : LoggerVolume::Roots(record->modelCode, mounted)) {
                const QString volume = QDir::cleanPath(root);
                if (readRoots.contains(volume) || waiting.contains(volume) ||
                    volume == awaitedVolume)
                    continue;
                waiting << volume;
                // The volume of the logger read is named too: a unit of the same serial may
                // be the one waiting.
                if (!waitingTold.contains(volume))
                    emit ActionStatus(
                        tr("The logger on %1 waits until %2 on %3 is disconnected: one logger "
                           "of a family is read at a time.")
                            .arg(QDir::toNativeSeparators(volume), LoggerName(*record),
                                 QDir::toNativeSeparators(QFileInfo(record->filePath).path())),
                        kWaitingSeconds);
            }
        }
    }
    waitingTold = waiting;
}

QString CMainApp::AwaitedRestart(quint16 modelCode) const
{
    if (!awaitedRestart)
        return QString();
    return awaitedRestart(modelCode);
}
