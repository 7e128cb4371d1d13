#include "hub/CMainApp.h"

#include "app/JournalNotice.h"
#include "app/UserStore.h"
#include "loggers/CTakMu.h"
#include "loggers/Families.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"

#include <QDir>
#include <QFileInfo>
#include <memory>
#include <optional>

namespace {

constexpr int kStatusSeconds = 5;

// The logger whose data file at path cannot be read, named by the volume it is on.
QString UnreadableText(const QString &path)
{
    const QFileInfo file(path);
    return CMainApp::tr("The logger on %1 was not read: its data file %2 cannot be read.")
        .arg(QDir::toNativeSeparators(file.path()), file.fileName());
}

// What one poll tick looked at on the logger volumes: the volumes mounted and their turns, and
// the journals found there that are not followed, told together once the tick has ended.
struct PollTick
{
    std::optional<VolumeTurns> turns;
    QList<WholeFile::LeftAlone> leftAlone;

    VolumeTurns &Turns()
    {
        if (!turns)
            turns.emplace(Volumes::Mounted());
        return *turns;
    }
};

// The family's volumes looked at once: a volume whose files a crash left cut short is made whole
// before its logger is looked for; a journal there that is not followed is kept for the tick's
// notice, with what was done for its set. The look goes on past a volume whose data file read
// refuses, and names that logger. The data file read; empty when none.
QString ScanVolumes(CMainApp &app, quint16 modelCode, PollTick &tick,
                    const LoggerVolume::DataFileReader &read)
{
    const LoggerVolume::Scan scan = LoggerVolume::ScanVolumes(modelCode, read, &tick.Turns());
    for (const QString &root : scan.repaired)
        emit app.VolumeRepaired(root, CMainApp::tr("An interrupted write had left the files of the "
                                                   "logger volume %1 incomplete: they were made "
                                                   "whole again.")
                                          .arg(QDir::toNativeSeparators(root)));
    tick.leftAlone.append(scan.leftAlone);
    for (const QString &path : scan.unreadable)
        emit app.ActionStatus(UnreadableText(path), kStatusSeconds);
    return scan.dataFile;
}

// Reads a newly plugged logger of the family of Model into record; false when the family is
// connected already, its volume is absent or its data file cannot be read. A logger whose
// restart the production chain awaits is read at its own data file whatever else of its family
// is connected. The mounted volumes are taken at the tick's first look for a volume. The family
// then does what it does once its logger is read (LoggerModel::Plugged).
template <typename Model> bool ReadNewLogger(CMainApp &app, LoggerRecord &record, PollTick &tick)
{
    auto model = std::make_shared<Model>(&app);
    // Bound before it is read: a volume replaced meanwhile ends the record at once.
    SeenFolder root;
    const auto readBound = [&model, &root](const QString &path) {
        root = LoggerVolume::SeeRoot(path);
        return model->ReadRaw(path);
    };
    model->dataFilePath = app.AwaitedRestart(Model::modelCode);
    if (model->dataFilePath.isEmpty()) {
        if (app.IsLoggerConnected(Model::modelCode))
            return false;
        model->dataFilePath = ScanVolumes(app, Model::modelCode, tick, readBound);
        if (model->dataFilePath.isEmpty())
            return false;
    } else if (!readBound(model->dataFilePath)) {
        emit app.ActionStatus(UnreadableText(model->dataFilePath), kStatusSeconds);
        return false;
    }
    app.PlaySound("://Sound/Connected.wav");
    record.model = model;
    record.modelCode = Model::modelCode;
    record.dataValid = 1;
    record.filePath = model->dataFilePath;
    record.volumeRoot = root;
    record.volumeSerial = Model::Description().FileSerial(model->image);
    MakeRecordWhole(record, false);
    TakeImageSerial(record);
    record.passwordPending = !record.password.isEmpty();
    model->Plugged(record);
    return true;
}

// At most one newly plugged logger read into record, in the family order 17, 18, 16, 33.
bool ReadOneNewLogger(CMainApp &app, LoggerRecord &record, PollTick &tick)
{
    for (const auto read : {&ReadNewLogger<CTakLcd>, &ReadNewLogger<CTakLcdMu>,
                            &ReadNewLogger<CTakMu>, &ReadNewLogger<CoTub>}) {
        if (read(app, record, tick))
            return true;
    }
    return false;
}

} // namespace

// One poll tick: the records whose logger is gone are dropped first, so that a volume replaced
// is seen as soon as it is gone whatever else is plugged; then at most one newly plugged logger
// is read and becomes the current one unless its password is still to be typed. The journals
// found on the volumes that are not followed are told in one line.
void CMainApp::Timer1Sec()
{
    if (settings.modeUAEnable != 0) {
        userStore->CountDownLogout();
        if (!userStore->IsLoggedIn())
            return;
    }
    CheckDisconnected();
    TellWaitingLoggers();
    LoggerRecord record;
    PollTick tick;
    const bool read = ReadOneNewLogger(*this, record, tick);
    if (!tick.leftAlone.isEmpty())
        emit ActionStatus(JournalNotice::Together(tick.leftAlone), kStatusSeconds);
    if (!read)
        return;
    loggers.append(record);
    news.TellListChanged();
    if (!record.passwordPending)
        choice.MakeCurrent(RecordKey::Of(record), RecordChoice::By::Program);
    if (!settings.flagAutoUpgradeDisable)
        AskServerAboutCalibration(record);
    emit LoggerRead(loggers.last());
}

// The certificate record of a logger of a family the server keeps them for; without calibration
// updates, the latest certificate of a family that fetches it (its dates go to the configuration
// tab).
void CMainApp::AskServerAboutCalibration(const LoggerRecord &record)
{
    const LoggerFamily *family = FamilyOf(record.modelCode);
    if (family == nullptr || !family->certificateRecord)
        return;
    if (settings.modeCalUpdateEnable != 0)
        RequestCalCertRecord(record);
    else if (family->latestCertificate)
        RequestCalCertificate(record);
}

void CMainApp::CheckDisconnected()
{
    if (configuringLogger)
        return;
    // The volumes found gone in one tick leave together: one switch of the shown logger is told.
    QList<RecordKey> gone;
    for (const LoggerRecord &record : qAsConst(loggers))
        if (record.dataValid && (!QFileInfo::exists(record.filePath) || record.removeFlag ||
                                 !LoggerVolume::StillRoot(record.volumeRoot)))
            gone << RecordKey::Of(record);
    RemoveRecords(gone);
    for (int i = 0; i < gone.size(); ++i)
        PlaySound("://Sound/Diconnect.wav");
}

// The server requests of the record are given up with it. Another record leaving changes
// neither the current record nor the rest of the selection; the current one leaving makes the
// first showable record current, and selected when nothing else is.
void CMainApp::RemoveRecord(int index)
{
    RemoveRecords({RecordKey::Of(loggers.at(index))});
}

void CMainApp::RemoveRecords(const QList<RecordKey> &keys)
{
    if (keys.isEmpty())
        return;
    const RecordKey current = choice.Current();
    for (const RecordKey &key : keys) {
        requests->GiveUpAll(key);
        loggers.removeAt(IndexOfRecord(key));
    }
    const int successor = FirstShowable();
    choice.Leave(keys, successor >= 0 ? RecordKey::Of(loggers.at(successor)) : RecordKey());
    news.TellListChanged();
    for (const RecordKey &key : keys)
        emit LoggerRemoved(key, key == current);
}
