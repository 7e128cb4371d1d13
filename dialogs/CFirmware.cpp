#include "dialogs/CFirmware.h"

#include "app/ReadingText.h"
#include "dialogs/DialogTitle.h"
#include "dialogs/FirmwareWindow.h"
#include "dialogs/QtDialogs.h"
#include "dialogs/WholeLabels.h"
#include "dialogs/WindowFit.h"
#include "hub/CMainApp.h"
#include "loggers/LoggerFamily.h"
#include "loggers/ModelDispatch.h"
#include "loggers/VxlFile.h"
#include "report/LoggerName.h"
#include "ui_CFirmware.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>

// The opener does not become the parent: the dialog is a window of its own.
CFirmware::CFirmware(CMainApp *app, FirmwareWindow *window, AuditLine &audit,
                     const LoggerRecord *record)
    : QDialog(nullptr), app(app), window(window), auditLine(audit), timer(new QTimer(this)),
      timer1s(new QTimer(this)), ui(new Ui::CFirmware)
{
    ui->setupUi(this);
    KeepOnScreen(this);
    KeepLabelsWhole(this);
    setAcceptDrops(true);
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Firmware Upgrade... %1 %2").arg(kApplicationName, TALVERIN_VERSION));
    ui->m_labelPicture->setFrameShape(QFrame::NoFrame);
    ui->m_labelInfoDebug->hide();
    ui->m_progressBarUpgrade->setValue(0);
    if (record != nullptr)
        Bind(record);
    earlierAwaited = app->awaitedRestart;
    app->awaitedRestart = [this](quint16 modelCode) { return AwaitedDataFile(modelCode); };
    connect(timer, &QTimer::timeout, this, &CFirmware::Timer);
    connect(timer1s, &QTimer::timeout, this, &CFirmware::Timer1s);
    timer->start(100);
    timer1s->start(1000);
    RefreshUi();
}

CFirmware::~CFirmware()
{
    app->awaitedRestart = earlierAwaited;
}

QString CFirmware::VersionText(const FirmwareVersion &version)
{
    if (version.major == 0)
        return QString();
    const ushort letter = version.letter.unicode();
    return VxlFile::FirmwareText(version.major, version.minor, letter <= 0xFF ? quint8(letter) : 0);
}

void CFirmware::Bind(const LoggerRecord *logger)
{
    bound = RecordKey::Of(*logger);
    boundName = LoggerName(*logger);
}

QString CFirmware::GoneText() const
{
    return tr("%1 was disconnected or closed: this dialog upgrades no other logger. Open it again "
              "for the logger to upgrade.")
        .arg(boundName);
}

void CFirmware::SetFirmwareFile(const QString &path)
{
    firmwareFile = path;
    closeWhenDone = true;
    ReadVersion();
    RefreshUi();
}

bool CFirmware::FileExists() const
{
    return !firmwareFile.isEmpty() && QFileInfo(firmwareFile).isFile();
}

void CFirmware::RefreshUi()
{
    updating = true;
    LoggerRecord *bound = ProvenUnit();
    const LoggerFamily *family = nullptr;
    if (bound != nullptr) {
        VisitVxlModel(*bound, [&](auto &model) {
            family = &model.Description();
            ui->m_lineEditCurrentFirmwareVersion->setText(
                VxlFile::FirmwareText(model.image, family->firmwareLetter));
        });
    }
    if (family != nullptr) {
        ui->m_lineEditLoggerType->setText(QString::fromLatin1(family->typeName));
        ui->m_lineEditNewFirmwareFile->setText(firmwareFile);
        ui->m_labelPicture->setStyleSheet(QStringLiteral("image: url(%1)").arg(family->picture));
    } else {
        ui->m_labelPicture->setPixmap(QPixmap());
    }
    const bool exists = FileExists();
    // An upgrade keeps the file it started with: the file is chosen again once it has ended.
    ui->m_lineEditNewFirmwareFile->setEnabled(state == Step::Idle);
    ui->m_pushButtonFirmwareFile->setEnabled(state == Step::Idle);
    ui->m_pushButtonUpgrade->setEnabled(UpgradeAllowed());
    // The row's widgets: a disabled layout would only stop arranging them.
    for (int i = 0; i < ui->m_layoutNewFirmwareVersion->count(); ++i)
        if (QWidget *widget = ui->m_layoutNewFirmwareVersion->itemAt(i)->widget())
            widget->setEnabled(exists);
    if (exists)
        ui->m_lineEditNewFirmwareVersion->setText(VersionText(newVersion));
    updating = false;
}

// The dialog stays with its own logger, whichever logger the window shows: once that has gone,
// Upgrade stays disabled and the status line says so, unless it tells why an upgrade failed.
void CFirmware::Timer1s()
{
    ui->m_pushButtonUpgrade->setEnabled(UpgradeAllowed());
    if (state == Step::Idle && !failureShown && !bound.IsEmpty() && ProvenUnit() == nullptr)
        ShowStatus(GoneText());
}

// An opened file or a new record bound has no unit to take the firmware.
bool CFirmware::UpgradeAllowed() const
{
    const LoggerRecord *unit = ProvenUnit();
    return FileExists() && state == Step::Idle && newVersion.minor != 0 && unit != nullptr &&
           unit->dataValid;
}

QString CFirmware::FileProblemText(FirmwareProblem problem, WholeFile::Reading found) const
{
    switch (problem) {
    case FirmwareProblem::None:
        break;
    case FirmwareProblem::Name:
        return tr("The firmware file %1 is neither an Intel HEX file (.hex) nor a firmware "
                  "image (.vxf).")
            .arg(firmwareFile);
    case FirmwareProblem::Unreadable:
        return tr("The firmware file %1 cannot be read.").arg(firmwareFile) + " " +
               ReadingText::Of(found, QDir::toNativeSeparators(firmwareFile));
    case FirmwareProblem::Empty:
        return tr("The firmware file %1 is empty.").arg(firmwareFile);
    case FirmwareProblem::Format:
        return tr("The firmware file %1 is not a valid Intel HEX file.").arg(firmwareFile);
    case FirmwareProblem::Checksum:
        return tr("The firmware file %1 is damaged: its checksum does not match.")
            .arg(firmwareFile);
    case FirmwareProblem::Size:
        return tr("The firmware file %1 has the wrong size for a firmware image.")
            .arg(firmwareFile);
    case FirmwareProblem::Model:
        return tr("The firmware file %1 is for another logger model.").arg(firmwareFile);
    case FirmwareProblem::NoVersion:
        return tr("The firmware file %1 holds no firmware version for this logger model.")
            .arg(firmwareFile);
    }
    return tr("The firmware file %1 is not a firmware image for this logger.").arg(firmwareFile);
}

// The whole file is read for the bound model's layout, whatever its kind. An unusable file leaves
// a zero version, so Upgrade stays disabled, and the status line says why. The version shown is
// the file's as chosen; an upgrade takes the file again as it starts.
void CFirmware::ReadVersion()
{
    LoggerRecord *bound = ProvenUnit();
    if (bound == nullptr)
        return;
    const FirmwareLayout *layout = FirmwareLayout::ForModel(bound->modelCode);
    if (layout == nullptr)
        return;
    QByteArray image;
    WholeFile::Reading found = WholeFile::Reading::Read;
    const FirmwareProblem problem =
        FirmwareFile::Read(firmwareFile, *layout, &image, &newVersion, &found);
    if (problem != FirmwareProblem::None)
        newVersion = FirmwareVersion();
    if (state == Step::Idle) {
        ShowStatus(problem == FirmwareProblem::None ? QStringLiteral("...")
                                                    : FileProblemText(problem, found));
        failureShown = false;
    }
}

void CFirmware::on_m_pushButtonFirmwareFile_clicked()
{
    const QString start = firmwareFile.isEmpty() ? app->OutputFolder() : firmwareFile;
    const QString chosen = QtDialogs::OpenFile(this, tr("%1 File Open").arg(kApplicationName),
                                               start, tr("%1 (*.hex *.vxf)").arg(kApplicationName));
    if (chosen.isEmpty())
        return;
    firmwareFile = chosen;
    ReadVersion();
    RefreshUi();
}

// The line edit loses its focus, and says so, as an upgrade starting disables it.
void CFirmware::on_m_lineEditNewFirmwareFile_editingFinished()
{
    if (updating || state != Step::Idle)
        return;
    firmwareFile = ui->m_lineEditNewFirmwareFile->text();
    ReadVersion();
    RefreshUi();
}

// A file is taken only while no upgrade runs: an upgrade keeps the file it started with.
void CFirmware::dragEnterEvent(QDragEnterEvent *event)
{
    if (state == Step::Idle && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void CFirmware::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    if (state != Step::Idle || urls.isEmpty())
        return;
    firmwareFile = urls.first().toLocalFile();
    RefreshUi();
    on_m_lineEditNewFirmwareFile_editingFinished();
}

void CFirmware::on_m_pushButtonUpgrade_clicked()
{
    RunUpgrade(true);
}

void CFirmware::on_m_pushButtonUpgradeDebug_clicked()
{
    AuditEnd("stopped by the user");
    state = Step::Idle;
    RefreshUi();
}

void CFirmware::done(int result)
{
    if (state != Step::Idle) {
        AuditEnd("the dialog was closed before the upgrade ended");
        state = Step::Idle;
    }
    QDialog::done(result);
}

void CFirmware::Timer()
{
    RunUpgrade(false);
}
