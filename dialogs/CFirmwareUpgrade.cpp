#include "dialogs/CFirmware.h"

#include "app/AccessRights.h"
#include "app/SafeFileName.h"
#include "app/SavedSets.h"
#include "dialogs/FirmwareWindow.h"
#include "hub/CMainApp.h"
#include "loggers/Families.h"
#include "loggers/ImageBytes.h"
#include "loggers/LoggerCommand.h"
#include "loggers/LoggerVolume.h"
#include "loggers/ModelDispatch.h"
#include "pdf/CPdf.h"
#include "platform/DiskCalls.h"
#include "platform/WholeFile.h"
#include "report/AlarmOrder.h"
#include "report/LoggerName.h"
#include "report/PrintedNotice.h"
#include "tabs/AuditLine.h"
#include "tabs/FollowUps.h"
#include "ui_CFirmware.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

namespace {

constexpr quint16 kUpgradeModeFirmware = 0x010F;

// Why an upgrade failed, as the audit trail says it (in English, as every line of the trail).
constexpr const char *kGone = "the logger was disconnected or closed";
constexpr const char *kFileProblem = "the firmware file cannot be used";
constexpr const char *kBackupUnwritten = "the configuration backup cannot be written";
constexpr const char *kAlarmsOutOfOrder = "the configuration's alarm levels are out of order";
constexpr const char *kReboot = QT_TRANSLATE_NOOP("CFirmware", "Reboot Logger");

// The configuration image of a unit's data file as it was read, its serial as its family reads it.
template <typename Model> QByteArray ImageOnUnit(const Model &model)
{
    QByteArray image = model.rawFile.left(model.Description().imageSize);
    model.Description().ReadSerial(image);
    return image;
}

// How a logger of each family comes to take new firmware: restarted into its upgrade mode by the
// configuration's request, or sent the firmware at once; and what the status bar says meanwhile
// (nothing new when null).
struct UpgradeStart
{
    bool requestMode;
    const char *status;
};

// A TakLcd is asked into its upgrade mode from firmware version 0x010F on; older firmware takes
// the upload.
UpgradeStart UpgradeStartOf(const CTakLcd &, quint16 firmwareVersion, bool)
{
    const bool requestMode = firmwareVersion >= kUpgradeModeFirmware;
    return {requestMode, requestMode ? kReboot : nullptr};
}

// The multi-use Tak families are asked into their upgrade mode unless the image already asks.
UpgradeStart UpgradeStartOf(const CTakLcdMu &, quint16, bool requested)
{
    return {!requested, kReboot};
}

UpgradeStart UpgradeStartOf(const CTakMu &, quint16, bool requested)
{
    return {!requested, requested ? nullptr : kReboot};
}

UpgradeStart UpgradeStartOf(const CoTub &, quint16, bool)
{
    return {false, QT_TRANSLATE_NOOP("CFirmware", "Prepare Firmware Upgrade")};
}

// A data file read empties its unwritten texts (VxlFile::TakeContent); a text the backup holds
// unwritten goes back to the logger unwritten, as the unit keeps it.
void KeepUnwrittenTexts(QByteArray &image, const QByteArray &backup, const LoggerFamily &family)
{
    for (const TextField &field : {family.deviceName, family.serial, family.description})
        if (ImageBytes::UnwrittenText(backup, field.offset))
            ImageBytes::SetU8(image, field.offset, 0xFF);
}

void SetUpgradeRequest(QByteArray &image, bool on)
{
    const quint8 flags = ImageBytes::U8(image, Vxl::layoutOffset);
    ImageBytes::SetU8(image, Vxl::layoutOffset,
                      on ? flags | Vxl::layoutUpgradeRequest : flags & ~Vxl::layoutUpgradeRequest);
}

// The logger's own PDF, configuration and clock written back after the upgrade, in the order
// each family takes them; false at the first step that fails. The configuration is the backup,
// which holds the configuration tab's content as the upgrade started. What the PDF could not
// print of the user's texts goes to unprinted (CPdf::UnprintedNote).
template <typename Model>
bool WriteBack(Model &model, LoggerRecord *record, CMainApp *app, const QString &pdfPath,
               QString &unprinted)
{
    constexpr bool tak = Model::Description().tak;
    const QString dataFile = model.dataFilePath;
    CPdf pdf(app);
    if constexpr (!tak)
        model.PrepareConfiguration();
    if (pdfPath.isEmpty() || !pdf.CreateLoggerPdf(record, pdfPath).isEmpty())
        return false;
    unprinted = pdf.UnprintedNote();
    if (model.SetPdfFile(pdfPath) <= 0 || !model.PatchPdf(pdfPath).IsEmpty() ||
        model.SetPdfFile(pdfPath) <= 0)
        return false;
    if constexpr (tak)
        model.PrepareConfiguration();
    model.ResetConfig(record);
    if (!model.SetClock(record))
        return false;
    if constexpr (tak)
        SetUpgradeRequest(model.image, false);
    if (!model.WriteConfig(dataFile) || !Model::CopyPdfToLogger(pdfPath, dataFile))
        return false;
    if constexpr (!tak)
        return model.SendSystemCommand(record, LoggerCommand::oTubUpgradeOff);
    return true;
}

// The volume of a logger's data file, as the user's system names its folder.
QString VolumeOf(const QString &dataFile)
{
    return QDir::toNativeSeparators(QFileInfo(dataFile).path());
}

// name in a fresh folder below the application's private temporary folder; the folder lives as
// long as folder. Empty when no such folder can be made.
QString PrivateFilePath(std::unique_ptr<QTemporaryDir> &folder, const QString &name)
{
    const QString privateFolder = LoggerVolume::TemporaryFolder();
    if (privateFolder.isEmpty())
        return QString();
    folder = std::make_unique<QTemporaryDir>(privateFolder + "/firmware-XXXXXX");
    return folder->isValid() ? folder->filePath(name) : QString();
}

} // namespace

// The right is asked before the sequence leaves Idle: its refusal box must not meet the timer's
// next step.
void CFirmware::RunUpgrade(bool start)
{
    if (start) {
        if (!window->Permits(Right::Configure))
            return;
        state = Step::Start;
    }
    switch (state) {
    case Step::Start:
        StartUpgrade();
        break;
    case Step::RequestUpgradeMode:
        RequestUpgradeMode();
        break;
    case Step::WaitUntilGone:
        WaitUntilGone(Step::WaitForUpgradeMode);
        break;
    case Step::WaitForUpgradeMode:
        WaitForUpgradeMode();
        break;
    case Step::Upload:
        Upload();
        break;
    case Step::WaitForRestart:
        WaitForRestart();
        break;
    case Step::ShowRestart:
        ShowProgress(Step::ShowRestart, tr("Wait for Logger to reboot..."));
        MoveTo(Step::RestoreBackup);
        break;
    case Step::RestoreBackup:
        RestoreBackup();
        break;
    case Step::Reconfigure:
        Reconfigure();
        break;
    case Step::Finish:
        Finish();
        break;
    default:
        break;
    }
}

void CFirmware::ShowStatus(const QString &text)
{
    ui->m_labelInfo->setText(text);
    // A long message wraps: the dialog grows in height, never in width, to show every line.
    const int needed = layout()->totalHeightForWidth(width());
    if (needed > height())
        resize(width(), needed);
}

void CFirmware::ShowProgress(int value, const QString &text)
{
    ui->m_progressBarUpgrade->setValue(value);
    ShowStatus(text);
}

void CFirmware::Fail(const QString &text, const char *cause)
{
    AuditEnd(cause);
    ShowStatus(text);
    failureShown = true;
    state = Step::Idle;
    RefreshUi();
}

void CFirmware::AuditEnd(const char *cause)
{
    if (!auditPending)
        return;
    auditPending = false;
    auditLine.AddWhileLoggedIn(cause == nullptr
                                   ? "Firmware upgrade: " + auditSubject
                                   : "Firmware upgrade failed: " + auditSubject + ": " + cause);
}

void CFirmware::MoveTo(int next)
{
    state = next;
    waitClock.start();
}

bool CFirmware::WaitTimedOut()
{
    if (waitClock.elapsed() < waitTimeoutMs)
        return false;
    QString text = tr("The logger did not answer within %1 s.").arg(waitTimeoutMs / 1000);
    if (QFile::exists(backupPath))
        text += " " + tr("Its configuration is kept in %1.").arg(backupPath);
    Fail(text, "the logger did not answer in time");
    return true;
}

bool CFirmware::AwaitsReturn() const
{
    return state == Step::WaitForUpgradeMode || state == Step::RestoreBackup;
}

LoggerRecord *CFirmware::ProvenUnit() const
{
    if (AwaitsReturn()) {
        LoggerRecord *returned = ReturnedLogger();
        return returned != nullptr && CarriesMark(*returned) ? returned : nullptr;
    }
    return bound.IsEmpty() ? nullptr : app->FindRecord(bound, AppState::Lookup::Connected);
}

LoggerRecord *CFirmware::ReturnedLogger() const
{
    for (LoggerRecord &listed : app->loggers)
        if (listed.filePath == upgradeDataFile && listed.dataValid && !listed.fromFile &&
            app->FindRecord(RecordKey::Of(listed), AppState::Lookup::Connected) != nullptr)
            return &listed;
    return nullptr;
}

bool CFirmware::HasUpgradeSerial(const LoggerRecord &logger) const
{
    return logger.modelCode == upgradeModel && logger.serial == upgradeSerial;
}

// In its upgrade mode the unit holds what the upgrade wrote to it; the new firmware may reset its
// settings and clear its recording, not what the unit is.
bool CFirmware::CarriesMark(LoggerRecord &logger) const
{
    if (!HasUpgradeSerial(logger) || !HoldsLeftRecording(logger))
        return false;
    return state == Step::WaitForUpgradeMode ? HoldsImageWritten(logger) : HoldsUnitFields(logger);
}

bool CFirmware::HoldsLeftRecording(LoggerRecord &logger) const
{
    const SavedRecording held = RecordingOf(logger);
    if (state == Step::WaitForUpgradeMode)
        return held.ProvesLeftOnUnit(leftRecording);
    return leftRecording.samples == 0 || held.samples == 0 ||
           RecordingOf(logger, leftRecording.samples).ProvesLeftOnUnit(leftRecording);
}

// Compared with the unit's data file as it was read, its serial as the family reads it, as the
// configuration left is: what the window put into the record since (the user's edits, a server's
// reply) is not on the unit.
bool CFirmware::HoldsImageWritten(LoggerRecord &logger) const
{
    bool holds = false;
    VisitTakModel(logger, [&](auto &model) {
        holds = HoldsWrittenImage(ImageOnUnit(model), leftConfiguration, StateFieldsOf(model));
    });
    return holds;
}

bool CFirmware::HoldsUnitFields(LoggerRecord &logger) const
{
    bool holds = false;
    VisitVxlModel(logger, [&](auto &model) {
        holds = SameFields(ImageOnUnit(model), leftConfiguration, UnitFieldsOf(model));
    });
    return holds;
}

QString CFirmware::FreeBackupPath() const
{
    const QString base = app->OutputFolder() + "/" + SafeFileNameComponent(upgradeSerial);
    for (int copy = 1; copy <= SavedSets::kMostCopies; ++copy) {
        const QString path = SavedSets::CopyName(base, copy) + ".vxl";
        if (!DiskCalls::Exists(path))
            return path;
    }
    return QString();
}

// The record keeps the file it was last saved to: the backup is no save of it.
template <typename Model> bool CFirmware::WriteBackup(Model &model, const QByteArray &backup)
{
    const QByteArray live = model.image;
    const QString savedTo = model.filePath;
    model.image = backup;
    const bool written = model.WriteFile(backupPath) &&
                         WholeFile::ReadBounded(backupPath, Vxl::maxFileBytes, backupBytes);
    model.image = live;
    model.filePath = savedTo;
    return written;
}

// Read from a private copy of the bytes written: a backup file changed meanwhile gives the logger
// nothing.
template <typename Model> bool CFirmware::ReadBackup(Model &model) const
{
    std::unique_ptr<QTemporaryDir> folder;
    const QString copy = PrivateFilePath(folder, "backup.vxl");
    const QByteArray image = model.image;
    if (copy.isEmpty() || !WholeFile::Write(copy, backupBytes) || !model.ReadFile(copy, false) ||
        ImageBytes::U8(model.image, Vxl::modelCodeOffset) != upgradeModel) {
        model.image = image;
        return false;
    }
    KeepUnwrittenTexts(model.image, backupBytes, model.Description());
    ImageBytes::SetU16(model.image, Vxl::countOffset, 0);
    return true;
}

QString CFirmware::AwaitedDataFile(quint16 modelCode) const
{
    const bool awaited = state == Step::WaitUntilGone || state == Step::WaitForUpgradeMode ||
                         state == Step::WaitForRestart || state == Step::ShowRestart ||
                         state == Step::RestoreBackup;
    if (awaited && modelCode == upgradeModel && QFileInfo::exists(upgradeDataFile) &&
        std::none_of(
            app->loggers.cbegin(), app->loggers.cend(),
            [this](const LoggerRecord &listed) { return listed.filePath == upgradeDataFile; }))
        return upgradeDataFile;
    return earlierAwaited ? earlierAwaited(modelCode) : QString();
}

// Steps 7 and 30: only the unit read again from the data file the upgrade wrote to, and showing
// its mark, is the logger.
bool CFirmware::TakeBackReturned()
{
    LoggerRecord *returned = ReturnedLogger();
    if (returned == nullptr) {
        if (!WaitTimedOut())
            NameOtherUnit();
        return false;
    }
    if (ProvenUnit() != returned) {
        Fail(tr("The logger read from %1 is not %2 back from its restart: nothing was written to "
                "it. The configuration of %2 is kept in %3.")
                 .arg(VolumeOf(upgradeDataFile), boundName, backupPath),
             "the unit read back from its restart is another unit");
        return false;
    }
    bound = RecordKey::Of(*returned);
    return true;
}

void CFirmware::NameOtherUnit()
{
    for (const LoggerRecord &listed : std::as_const(app->loggers)) {
        if (HasUpgradeSerial(listed) && !listed.fromFile && listed.filePath != upgradeDataFile) {
            ShowStatus(tr("Wait for Logger to reboot...") + " " +
                       tr("%1 on %2 is another unit with the same serial number: nothing is "
                          "written to it.")
                           .arg(LoggerName(listed), VolumeOf(listed.filePath)));
            return;
        }
    }
}

bool CFirmware::WriteUpgradeRequest(LoggerRecord &logger, bool on)
{
    bool written = false;
    VisitVxlModel(logger, [&](auto &model) {
        const QByteArray live = model.image;
        model.ResetConfig(&logger);
        SetUpgradeRequest(model.image, on);
        written = model.SetClock(&logger) && model.WriteConfig(model.dataFilePath);
        if (!written)
            model.image = live;
    });
    return written;
}

void CFirmware::FailUpload(const QString &text, const char *cause)
{
    LoggerRecord *logger = ProvenUnit();
    if (!requestWritten || logger == nullptr) {
        Fail(text, cause);
        return;
    }
    requestWritten = !WriteUpgradeRequest(*logger, false);
    Fail(text + " " +
             (requestWritten ? tr("The upgrade request could not be taken back from %1.")
                             : tr("The upgrade request was taken back from %1."))
                 .arg(boundName),
         cause);
}

// Step 1: the configuration, carrying the new version, is saved as the backup; the logger keeps
// its own until the upgrade is done. Its family and version decide whether it must first restart
// into its upgrade mode.
void CFirmware::StartUpgrade()
{
    ui->m_progressBarUpgrade->setRange(Step::Idle, Step::Finish);
    ui->m_progressBarUpgrade->setValue(Step::Idle);
    failureShown = false;
    RefreshUi();
    LoggerRecord *logger = ProvenUnit();
    if (logger == nullptr && !bound.IsEmpty()) {
        Fail(GoneText(), kGone);
        return;
    }
    if (logger == nullptr || !logger->dataValid || logger->fromFile) {
        Fail(tr("No logger is connected."), "no logger is connected");
        return;
    }
    const FirmwareLayout *layout = FirmwareLayout::ForModel(logger->modelCode);
    if (layout == nullptr)
        return;
    // The upgrade's firmware is the file as read now, once: its version goes into the backup and
    // its bytes onto the logger, whatever stands at the path later.
    WholeFile::Reading found = WholeFile::Reading::Read;
    const FirmwareProblem problem =
        FirmwareFile::Read(firmwareFile, *layout, &upgradeImage, &newVersion, &found);
    RefreshUi();
    if (problem != FirmwareProblem::None) {
        Fail(FileProblemText(problem, found), kFileProblem);
        return;
    }
    // The configuration tab's content, when it shows this logger, goes into the backup now.
    std::optional<LoggerAct> act = window->TakeShownLogger();
    if (act && act->record != bound)
        act.reset();
    upgradeModel = logger->modelCode;
    upgradeSerial = logger->serial;
    upgradeDataFile = logger->filePath;
    requestWritten = false;
    // What the unit holds as the upgrade starts, whatever the record holds since it was read.
    QByteArray onUnit;
    const int imageSize = FamilyOf(upgradeModel)->imageSize;
    if (!WholeFile::ReadBounded(upgradeDataFile, Vxl::maxFileBytes, onUnit) ||
        onUnit.size() < imageSize) {
        Fail(tr("The data file of %1 cannot be read: nothing was written to it.").arg(boundName),
             "the logger's data file cannot be read");
        return;
    }
    leftConfiguration = onUnit.left(imageSize);
    FamilyOf(upgradeModel)->ReadSerial(leftConfiguration);
    backupPath = FreeBackupPath();
    if (backupPath.isEmpty()) {
        Fail(tr("The configuration backup cannot be written: every name for it in %1 is taken.")
                 .arg(QDir::toNativeSeparators(app->OutputFolder())),
             kBackupUnwritten);
        return;
    }
    const QString refusal = app->OutputRefusal(backupPath).Shown();
    if (!refusal.isEmpty()) {
        Fail(tr("The configuration backup cannot be written: %1").arg(refusal), kBackupUnwritten);
        return;
    }
    // The logger takes the record's image with its upgrade request, then the backup: nothing typed
    // out of order reaches it. Levels the logger itself holds go back to it as they were.
    const QByteArray live = *ModelImage(*logger);
    const QByteArray tabbed = act ? window->ApplyTabEdits(*act, live) : live;
    for (const QByteArray &written : {tabbed, live}) {
        const ToldText refused =
            AlarmOrder::Refusal(upgradeModel, written, app->settings.modeCelsius, onUnit);
        if (!refused.IsEmpty()) {
            Fail(tr("The upgrade of %1 did not start: %2.").arg(boundName, refused.Shown()),
                 kAlarmsOutOfOrder);
            return;
        }
    }
    auditSubject = upgradeSerial + " " + QFileInfo(firmwareFile).fileName();
    auditPending = true;
    bool saved = false;
    UpgradeStart start{};
    VisitVxlModel(*logger, [&](auto &model) {
        QByteArray backup = tabbed;
        ImageBytes::SetU8(backup, Vxl::firmwareMajorOffset, quint8(newVersion.major));
        ImageBytes::SetU8(backup, Vxl::firmwareMinorOffset, quint8(newVersion.minor));
        ImageBytes::SetU8(backup, model.Description().firmwareLetter,
                          quint8(newVersion.letter.unicode()));
        const bool requested =
            (ImageBytes::U8(live, Vxl::layoutOffset) & Vxl::layoutUpgradeRequest) != 0;
        start = UpgradeStartOf(model, logger->firmwareVersion, requested);
        saved = WriteBackup(model, backup);
    });
    if (!saved) {
        Fail(tr("The configuration backup %1 cannot be written.").arg(backupPath),
             kBackupUnwritten);
        return;
    }
    leftRecording = RecordingOf(*logger);
    if (start.status != nullptr)
        ShowStatus(tr(start.status));
    MoveTo(start.requestMode ? Step::RequestUpgradeMode : Step::Upload);
}

// Step 5: the configuration with the upgrade request makes the logger restart into its upgrade
// mode.
void CFirmware::RequestUpgradeMode()
{
    LoggerRecord *logger = ProvenUnit();
    if (logger == nullptr) {
        Fail(GoneText(), kGone);
        return;
    }
    if (!WriteUpgradeRequest(*logger, true)) {
        Fail(tr("The upgrade request cannot be written to the logger."),
             "the upgrade request cannot be written to the logger");
        return;
    }
    requestWritten = true;
    leftRecording = RecordingOf(*logger);
    // As the unit will be read back: its serial as its family reads it.
    leftConfiguration = ModelImage(*logger)->left(FamilyOf(upgradeModel)->imageSize);
    FamilyOf(upgradeModel)->ReadSerial(leftConfiguration);
    MoveTo(Step::WaitUntilGone);
}

// Steps 6 and 15: the logger leaves the computer when it restarts.
void CFirmware::WaitUntilGone(int next)
{
    if (ProvenUnit() != nullptr) {
        WaitTimedOut();
        return;
    }
    if (next == Step::WaitForUpgradeMode)
        ShowStatus(tr("Wait for Logger to reboot..."));
    MoveTo(next);
}

// Step 7: the same logger is back in its upgrade mode.
void CFirmware::WaitForUpgradeMode()
{
    if (!TakeBackReturned())
        return;
    ShowStatus(tr("Prepare Firmware Upgrade"));
    MoveTo(Step::Upload);
}

// The image taken as the upgrade started goes into a private temporary file; nothing is read
// from the chosen file again.
QString CFirmware::PrepareUpload(std::unique_ptr<QTemporaryDir> &folder)
{
    if (ProvenUnit() == nullptr) {
        Fail(GoneText(), kGone);
        return QString();
    }
    const QString image = PrivateFilePath(folder, "firmware.vxf");
    if (image.isEmpty() || !WholeFile::Write(image, upgradeImage)) {
        FailUpload(tr("The firmware cannot be written to the logger."),
                   "the firmware cannot be written to the logger");
        return QString();
    }
    return image;
}

// Step 10: the firmware goes onto the logger's volume.
void CFirmware::Upload()
{
    ShowProgress(Step::Upload, tr("Upload Firmware..."));
    std::unique_ptr<QTemporaryDir> folder;
    const QString image = PrepareUpload(folder);
    if (image.isEmpty())
        return;
    LoggerRecord *logger = ProvenUnit();
    bool uploaded = false;
    VisitVxlModel(*logger, [&](auto &model) {
        uploaded =
            (!model.Description().tak || model.SetClock(logger)) && model.UpgradeFirmware(image);
    });
    if (!uploaded) {
        FailUpload(tr("The firmware cannot be written to the logger."),
                   "the firmware cannot be written to the logger");
        return;
    }
    MoveTo(Step::WaitForRestart);
}

// Step 15: with no logger left at all, step 20 follows in the same tick.
void CFirmware::WaitForRestart()
{
    WaitUntilGone(Step::ShowRestart);
    if (state == Step::ShowRestart && app->CurrentRecord() == nullptr)
        RunUpgrade(false);
}

// Step 30: only the logger the upgrade restarted gets its configuration back.
void CFirmware::RestoreBackup()
{
    if (!TakeBackReturned())
        return;
    LoggerRecord *logger = ProvenUnit();
    ShowProgress(Step::RestoreBackup, tr("Reconfigure the logger..."));
    bool restored = false;
    VisitVxlModel(*logger, [&](auto &model) { restored = ReadBackup(model); });
    if (!restored) {
        Fail(tr("The configuration backup %1 cannot be read; it is kept.").arg(backupPath),
             "the configuration backup cannot be read");
        return;
    }
    logger->modelCode = upgradeModel;
    logger->dataValid = 1;
    logger->fromFile = 0;
    window->LoggerFollowUps().Ask(*logger, FollowUps::Refresh);
    MoveTo(Step::Reconfigure);
}

// Step 40: once the window shows the restored configuration, it goes back into the logger.
void CFirmware::Reconfigure()
{
    LoggerRecord *logger = ProvenUnit();
    if (logger != nullptr && window->LoggerFollowUps().Waiting(*logger, FollowUps::Refresh)) {
        WaitTimedOut();
        return;
    }
    if (logger == nullptr) {
        Fail(tr("%1 was disconnected before its configuration was written back. The "
                "configuration is kept in %2.")
                 .arg(boundName, backupPath),
             kGone);
        return;
    }
    std::unique_ptr<QTemporaryDir> folder;
    const QString pdfPath = PrivateFilePath(folder, "temp.pdf");
    bool written = false;
    VisitVxlModel(*logger, [&](auto &model) {
        written = WriteBack(model, logger, app, pdfPath, unprintedNote);
    });
    if (!written) {
        Fail(tr("The configuration cannot be written back to the logger. It is kept in %1.")
                 .arg(backupPath),
             "the configuration cannot be written back to the logger");
        return;
    }
    MoveTo(Step::Finish);
}

// Step 50: the backup goes, unless it was changed meanwhile, and the dialog shows the new version
// as current, naming the logger.
void CFirmware::Finish()
{
    QByteArray onDisk;
    QString text = tr("Upgrade done...") + " " + boundName;
    if (WholeFile::ReadBounded(backupPath, backupBytes.size(), onDisk) && onDisk == backupBytes)
        QFile::remove(backupPath);
    else
        text += " " + tr("The configuration backup %1 was changed or removed during the upgrade: "
                         "the configuration written back is the one backed up, and the file was "
                         "left as it is.")
                          .arg(QDir::toNativeSeparators(backupPath));
    AuditEnd(nullptr);
    ShowProgress(Step::Finish, PrintedNotice(unprintedNote, text));
    state = Step::Idle;
    RefreshUi();
    if (closeWhenDone)
        close();
}
