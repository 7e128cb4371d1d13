#include "hub/CMainApp.h"

#include "app/CCipher.h"
#include "app/CFile.h"
#include "app/ComputerZone.h"
#include "app/PreferenceDefaults.h"
#include "app/UserStore.h"
#include "platform/JournalProof.h"
#include "platform/SoundPlayer.h"

#include <QDir>
#include <QNetworkInterface>
#include <QTimer>
#include <QtDebug>

namespace {

constexpr int kSoundInterval = 500;
constexpr int kPollInterval = 1000;
const QString kNoHardwareAddress = QStringLiteral("00:00:00:00:00:00");

// What the user must know of the key that proves the program's interrupted writes its own.
QString KeyProblemText(const JournalProof::Keeping &keeping)
{
    const QString path = QDir::toNativeSeparators(JournalProof::KeyFileName());
    switch (keeping.state) {
    case JournalProof::Keeping::Replaced:
        return CMainApp::tr("The file %1 held no key proving this program's interrupted writes its "
                            "own; it was moved aside as %2, and a new key is kept in its place.")
            .arg(path, QDir::toNativeSeparators(keeping.aside));
    case JournalProof::Keeping::Unkept:
        return CMainApp::tr("The key proving this program's interrupted writes its own cannot be "
                            "kept in %1. It is held until the program ends: a write cut short "
                            "from now on is not proven this program's own after a restart.")
            .arg(path);
    case JournalProof::Keeping::Kept:
        break;
    }
    return QString();
}

// What a first start tells when the computer names no zone known here: the zone it gave the
// loggers' clock instead, and where to choose another.
QString ZoneTakenText(const ComputerZone::Naming &naming, const QString &zone)
{
    const QString taken =
        naming.tzSet
            ? CMainApp::tr("The time zone the computer names (TZ=%1) is not one known here: the "
                           "loggers' clocks are set in the time zone %2.")
                  .arg(QString::fromLocal8Bit(naming.tz), zone)
            : CMainApp::tr("The computer names no time zone known here: the loggers' clocks are "
                           "set in the time zone %1.")
                  .arg(zone);
    return taken + "\n" +
           CMainApp::tr("Choose the lab's zone in File > Preferences..., General tab, \"Time "
                        "Zone:\".");
}

bool SameRect(const QRectF &a, const QRectF &b)
{
    return qFuzzyCompare(a.x(), b.x()) && qFuzzyCompare(a.y(), b.y()) &&
           qFuzzyCompare(a.width(), b.width()) && qFuzzyCompare(a.height(), b.height());
}

} // namespace

CMainApp::CMainApp(QObject *parent, UserStore *userStore) : QObject(parent), AppState(userStore)
{
    SetStartValues();
    SettingsRecord defaults = settings;
    PreferenceDefaults::SetDefaults(&defaults);
    file = new CFile(this);
    qRegisterMetaType<SettingsStore::Failure>();
    CFile::settingsNotKept = [this](const QStringList &keys, SettingsStore::Failure failure) {
        TellOnceRunning([this, keys, failure] { emit PreferencesNotKept(keys, failure); });
    };
    QStringList dropped;
    bool userAdminStated = false;
    const QString storeProblem = file->LoadSettings(&settings, &dropped, &userAdminStated);
    if (!storeProblem.isEmpty())
        qWarning().noquote() << storeProblem;
    const bool damagedValues = !dropped.isEmpty() && !settings.appVersion.isEmpty();
    if (damagedValues)
        CFile::TakeValues(&settings, defaults, dropped);
    const bool userAdminKept = !userAdminStated && userStore->HoldsUsers();
    if (userAdminKept)
        KeepUserAdministration();
    // A store read as new is saved by the window's first start, with its defaults.
    if ((damagedValues || userAdminKept) && !settings.appVersion.isEmpty())
        CFile::SaveSettings(&settings);
    if (damagedValues)
        TellOnceRunning([this, dropped] { emit PreferencesDamaged(dropped); });
    else if (!storeProblem.isEmpty())
        TellOnceRunning([this, storeProblem] { emit Warning(storeProblem); });
    const QString keyProblem = KeyProblemText(JournalProof::KeepKey());
    if (!keyProblem.isEmpty())
        WarnOnceRunning(keyProblem);
    if (!SetHomeWhenUnset())
        WarnOnceRunning(ZoneTakenText(ComputerZone::OfComputer(), settings.timeZone));
    RemoveLeftoverUpgradeTool();
    cipher = new CCipher(settings.cipherKey);
    sound = new SoundPlayer;
    downloader = new CDownloader(this);
    requests = std::make_unique<ServerRequests>(downloader);
    connect(downloader, &CDownloader::ReplyArrived, this, &CMainApp::ReceivedData);
    connect(downloader, &CDownloader::ReplyArrived, this, &CMainApp::ShowDropReason);

    userStore->enabled = settings.modeUAEnable != 0;
    if (settings.UserAdminLogoutTime <= 0)
        settings.UserAdminLogoutTime = UserStore::kDefaultLogoutMinutes;
    userStore->logoutMinutes = settings.UserAdminLogoutTime;
    // The output folder is rid of what killed saves left there, as before a save.
    OutputRefusal(settings.HomePath);

    timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &CMainApp::Timer);
    timer->start(kSoundInterval);
    timer1Sec = new QTimer(this);
    connect(timer1Sec, &QTimer::timeout, this, &CMainApp::Timer1Sec);
    timer1Sec->start(kPollInterval);

    InitLanguageLabels();
    if (!settings.flagAutoUpgradeDisable)
        CheckUpdate();
}

CMainApp::~CMainApp()
{
    CFile::settingsNotKept = nullptr;
    if (userStore->IsLoggedIn())
        userStore->AddAudit("Logout");
    SaveLegendIfMoved();
    delete sound;
    delete cipher;
}

// The store does not say whether user administration is on, and the user folder holds users:
// it stays on, and the login comes first. Turning it off takes modeUAEnable=0 in the store.
void CMainApp::KeepUserAdministration()
{
    settings.modeUAEnable = 1;
    userStore->AddAudit("Settings store damaged or missing: user administration kept on, as the "
                        "user folder holds users");
    const QString text = tr("The settings store does not say whether user administration is on: "
                            "it was damaged or missing. As the user folder holds users, user "
                            "administration stays on and the login comes first. This was written "
                            "to the audit trail.");
    qWarning().noquote() << text;
    TellOnceRunning([this, text] { emit Warning(text); });
}

// What the start found is told once the event loop runs: whoever built the hub has connected to
// it by then, and the start goes on behind it.
void CMainApp::TellOnceRunning(const std::function<void()> &tell)
{
    QMetaObject::invokeMethod(this, tell, Qt::QueuedConnection);
}

void CMainApp::WarnOnceRunning(const QString &text)
{
    qWarning().noquote() << text;
    TellOnceRunning([this, text] { emit Warning(text); });
}

// The legend is the one setting not saved when it changes: it is stored at exit.
void CMainApp::SaveLegendIfMoved()
{
    if (SameRect(settings.plotLegendCurrent, settings.plotLegendPosition))
        return;
    settings.plotLegendPosition = settings.plotLegendCurrent;
    CFile::SaveSettings(&settings);
}

// Sounds are only queued while they are on: a queue kept while they are off
// would grow without bound and play a stale backlog later.
void CMainApp::PlaySound(const QString &path)
{
    if (settings.flagSoundEnable)
        soundQueue.append(path);
}

void CMainApp::Timer()
{
    if (!settings.flagSoundEnable || !sound->IsFinished() || soundQueue.isEmpty())
        return;
    sound->Play(soundQueue.takeFirst());
}

bool CMainApp::MacAddress()
{
    for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces()) {
        if (!(interface.flags() & QNetworkInterface::IsRunning))
            continue;
        for (const QNetworkAddressEntry &entry : interface.addressEntries()) {
            if (interface.hardwareAddress() == kNoHardwareAddress ||
                !entry.ip().toString().contains('.'))
                continue;
            networkName = interface.name();
            macAddress = interface.hardwareAddress();
            networkAddress = entry.ip().toString();
            return true;
        }
    }
    return false;
}
