/*
 * Runs a test's act while posting a chain of event-loop turns, and meddles at the first turn
 * outside any modal dialog and, through the answerer's hook, just before each dialog is answered.
 * Meddle picks the work by the chosen kind: plugging or unplugging fake volumes, letting the hub
 * poll, clicking rows in the device tree, or serving calibration replies and waiting for them.
 * Own-side kinds need AskAhead first, which sends a request whose reply the server holds. That
 * reply is released once per run, by AnswerOwnLogger or after the first Replug. Each step is
 * written to done, and Missed judges the run from it.
 */
#include "Meddler.h"
#include "common/WindowParts.h"

#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"
#include "common/TestHttpServer.h"

#include "hub/CMainApp.h"
#include "loggers/CoTub.h"
#include "loggers/ImageBytes.h"
#include "mainwindow/MainWindow.h"
#include "production/CalibrationActs.h"
#include "production/CalibrationTab.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <utility>

namespace {

// A second logger of each family, on a volume label of its own.
struct Other
{
    const char *label;
    quint16 model;
    const char *serial;
};
// PlugLoggerOfEachFamily plugs every entry whose label is not the act's, and OtherLogger uses only
// the three whose model IsTak accepts.
const Other kOthers[] = {{"Pendra", 17, "LSB00002"},
                         {"Qv7-ML", 18, "LMB00002"},
                         {"PendraMu", 16, "TMB00002"},
                         {"uJar", 33, "OTB00002"}};

// The oTub plugged for its coefficients: no calibration yet, sensor id 0000BEEF00000002.
const char *const kCoefficientPath = "/Talverin/calCoef/0000BEEF00000002.ini";

// The families OtherLogger may pick for a calibration reply; the oTub (33) is never one.
bool IsTak(quint16 model)
{
    return model == 16 || model == 17 || model == 18;
}

QByteArray CalibrationReply()
{
    return "[Settings]\r\nsensorId=S-01\r\ncalDate=01/02/2024\r\ncalDue=01/02/2025\r\n"
           "calNbPoint=3\r\ncalCoeff0=0.11\r\ncalCoeff1=2.22\r\ncalCoeff2=-3.33\r\n";
}

// One body serves both another logger's certificate and the act's own, with calibrated 01-02-2024
// and due 01-02-2025.
QByteArray CertificateReply()
{
    return "%PDF-1.4\n(Calibrated:) Tj (01-02-2024) Tj (Due:) Tj (01-02-2025) Tj\n";
}

// Its coefficients are kOwnCoefficients, and its dates read month first give
// kCalibrationFileDates.
QByteArray OwnCalibrationReply()
{
    return "[Settings]\r\nsensorId=S-OWN\r\ncalDate=01/02/2024\r\ncalDue=01/02/2025\r\n"
           "calNbPoint=3\r\ncalCoeff0=1\r\ncalCoeff1=2\r\ncalCoeff2=3\r\n";
}

// The same coefficients in an oTub's coefficient file, which names the oTub's sensor.
QByteArray OwnCoefficientReply(const QString &sensorId)
{
    // Unlike the calibration replies, lines end with a bare newline; the sensor id goes in as
    // Latin-1.
    return "[Settings]\nsensorId=" + sensorId.toLatin1() +
           "\ncalDate=01/02/2024\ncalDue=01/02/2025\ncalNbPoint=3\ncalCoeff0=1\ncalCoeff1=2\n"
           "calCoeff2=3\n";
}

// The kinds AskAhead can send a request for; any other kind makes it record "missed its own
// logger".
bool IsOwnReply(Meddler::Meddling meddling)
{
    return meddling == Meddler::OwnCertificate || meddling == Meddler::OwnCalibrationFile ||
           meddling == Meddler::OwnDatesFollowUp || meddling == Meddler::OwnGetSetConfigure ||
           meddling == Meddler::OwnCoefficients;
}

// An oTub's sensor id as its coefficient file is named: the two words at 128 and 132, each as
// eight upper-case hexadecimal digits.
QString SensorId(const QByteArray &image)
{
    // For example, words 0x0000BEEF and 0x00000002 give "0000BEEF00000002", the name in
    // kCoefficientPath.
    return QString::asprintf("%08X%08X", ImageBytes::U32(image, 128), ImageBytes::U32(image, 132));
}

} // namespace

// Meddlings with other loggers and the server; kOwnSide leaves out OwnCoefficients, which is the
// oTub's own side.
const QList<Meddler::Meddling> Meddler::kAll = {
    PlugOthers, UnplugInHand, ClickOther, Certificate, CalibrationFile, Coefficients, NotFound};
const QList<Meddler::Meddling> Meddler::kOwnSide = {
    OwnCertificate,     OwnCalibrationFile, OwnDatesFollowUp,  OwnGetSetConfigure, ReplugDuplicate,
    ReplugMoreReadings, CloseDuplicate,     CloseAllDuplicate, SwapWithinTick};
// Day 1, month 2, year 0x18 = 24 (2024), then 1, 2, 0x19 (2025): the certificate's 01-02-2024 and
// 01-02-2025.
const QByteArray Meddler::kCertificateDates = QByteArray::fromHex("010218010219");
const QList<float> Meddler::kOwnCoefficients = {1, 2, 3};
// The file's 01/02/2024 read month first is day 2, month 1, so 02 01 18, then 02 01 19 for the due
// date.
const QByteArray Meddler::kCalibrationFileDates = QByteArray::fromHex("020118020119");

bool Meddler::ReadsAfresh(Meddling meddling)
{
    return meddling == ReplugDuplicate || meddling == ReplugMoreReadings ||
           meddling == CloseDuplicate || meddling == CloseAllDuplicate ||
           meddling == SwapWithinTick;
}

QString Meddler::Name(Meddling meddling)
{
    switch (meddling) {
    case PlugOthers:
        return "a logger of each family plugged";
    case UnplugInHand:
        return "its logger unplugged";
    case ClickOther:
        return "another logger clicked";
    case Certificate:
        return "another logger's certificate";
    case CalibrationFile:
        return "another logger's calibration file";
    case Coefficients:
        return "an oTub's coefficients";
    case NotFound:
        return "another logger's file not found";
    case OwnCertificate:
        return "its logger's certificate";
    case OwnCalibrationFile:
        return "its logger's calibration file";
    case OwnDatesFollowUp:
        return "its logger configured after its certificate's dates";
    case OwnGetSetConfigure:
        return "its logger's get, set and configure";
    case OwnCoefficients:
        return "its oTub's coefficients";
    case ReplugDuplicate:
        return "a duplicate of its logger plugged in its place";
    case ReplugMoreReadings:
        return "its logger plugged again with more readings";
    case CloseDuplicate:
        return "its logger closed, a duplicate read in its place";
    case CloseAllDuplicate:
        return "all closed, a duplicate read in its logger's place";
    case SwapWithinTick:
        return "a duplicate's volume put in its place within a tick";
    }
    // Reached only for a value outside the enumerators.
    return QString();
}

Meddler::Meddler(MainWindow &window, FakeVolumes &volumes, TestHttpServer &server,
                 DialogAnswerer &answerer)
    : window(window), volumes(volumes), server(server), answerer(answerer)
{
    // Every status text is kept, in order, including texts from runs before this one.
    connect(PartsOf(window).mainApp, &CMainApp::RoutineStatus, this,
            [this](const QString &text) { told << text; });
    // busy keeps a dialog shown by the meddling itself from starting another meddling. Clearing
    // outsideDone lets the first turn after this dialog meddle again.
    answerer.beforeAnswer = [this](QDialog *) {
        if (!active || busy)
            return;
        Meddle();
        outsideDone = false;
    };
}

Meddler::~Meddler()
{
    // The answerer can outlive the meddler, so its hook must not call into a destroyed object.
    answerer.beforeAnswer = nullptr;
}

void Meddler::Run(Meddling chosen, const QString &inHandLabel, const std::function<void()> &act)
{
    // A held reply survives when the label is unchanged and the kind is unchanged or ReadsAfresh.
    // So a replug run after AskAhead with an own-side kind still releases that reply.
    if (inHandLabel != inHand || (chosen != meddling && !ReadsAfresh(chosen)))
        heldPath.clear();
    meddling = chosen;
    inHand = inHandLabel;
    // A snapshot of the other volumes before the act; Plug adds any volume the meddler plugs.
    untouched = OtherVolumes();
    outsideDone = false;
    ownDone = false;
    replugged.clear();
    repluggedVolume.clear();
    outputBeforeSwap.clear();
    active = true;
    // Bumping runs ends any Turn chain left from an earlier Run, because its run number no longer
    // matches.
    const int run = ++runs;
    // Posted before the act, so it fires at the act's first event-loop turn.
    QTimer::singleShot(0, this, [this, run] { Turn(run); });
    act();
    // The pending Turn sees active false and stops reposting.
    active = false;
}

// Posted again at every event-loop turn while the act runs; the turns inside a dialog are the
// answerer's.
void Meddler::Turn(int run)
{
    if (run != runs || !active)
        return;
    // Once per stretch outside dialogs; turns while a modal widget is up belong to the answerer's
    // hook.
    if (!busy && !outsideDone && QApplication::activeModalWidget() == nullptr) {
        outsideDone = true;
        Meddle();
    }
    QTimer::singleShot(0, this, [this, run] { Turn(run); });
}

void Meddler::Meddle()
{
    // Nested loops inside the meddling, such as AwaitReply's wait or a dialog, must not meddle
    // again.
    busy = true;
    switch (meddling) {
    case PlugOthers:
        PlugLoggerOfEachFamily();
        break;
    case UnplugInHand:
        // Only the first turn finds the volume; later turns neither unplug, poll nor record
        // anything.
        if (QDir(volumes.Root(inHand)).exists()) {
            volumes.Unplug(inHand);
            done << "unplugged " + inHand;
            Poll();
        }
        break;
    case ClickOther:
        Click(OtherLogger());
        break;
    case Certificate:
        ReplyFor("m_actionGetCalibrationDates", 200);
        break;
    case CalibrationFile:
        ReplyFor("m_actionGetCalibrationFromCloud", 200);
        break;
    case Coefficients:
        PlugOTubAskingForCoefficients();
        break;
    case NotFound:
        ReplyFor("m_actionGetCalibrationFromCloud", 404);
        break;
    case OwnCertificate:
    case OwnCalibrationFile:
    case OwnDatesFollowUp:
    case OwnGetSetConfigure:
    case OwnCoefficients:
        // The held reply is released at the first meddling turn only; later turns do nothing.
        if (!std::exchange(ownDone, true))
            AnswerOwnLogger();
        break;
    case ReplugDuplicate:
    case ReplugMoreReadings:
    case CloseDuplicate:
    case CloseAllDuplicate:
    case SwapWithinTick:
        Replug();
        break;
    }
    busy = false;
}

bool Meddler::Missed() const
{
    // For example, done = {"plugged Pendra"} is not missed, but an empty list, any "missed …"
    // entry or "no reply came" is.
    return done.isEmpty() || !done.filter("missed ").isEmpty() || done.contains("no reply came");
}

QMap<QString, Meddler::Files> Meddler::OtherVolumes() const
{
    QMap<QString, Files> others;
    const QDir root(volumes.Path());
    for (const QString &label : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // "away" is left out along with the act's own volume.
        if (label != inHand && label != "away")
            others.insert(label, FilesBelow(volumes.Root(label)));
    }
    return others;
}

void Meddler::PlugLoggerOfEachFamily()
{
    for (const Other &other : kOthers) {
        // Volumes already present are skipped, so later turns plug nothing new, yet each still
        // polls.
        if (other.label != inHand && !QDir(volumes.Root(other.label)).exists())
            Plug(other.label, OnVolume(ReadyLoggerFile(other.model, other.serial)));
    }
    Poll();
}

void Meddler::Plug(const QString &label, const QByteArray &file)
{
    volumes.Plug(label, "LOG.VXL", file);
    QDir().mkpath(volumes.Root(label) + "SYSTEM");
    // The test then expects this volume as the meddler plugged it, not as it was before the act.
    untouched.insert(label, FilesBelow(volumes.Root(label)));
    done << "plugged " + label;
}

// What the poll does in its ticks meanwhile: every logger it can read is read, the gone dropped.
void Meddler::Poll()
{
    CMainApp &app = *PartsOf(window).mainApp;
    // At most five ticks (four others plus one), stopping at the first tick that leaves the logger
    // count unchanged; then the window is served.
    for (int tick = 0; tick < int(std::size(kOthers)) + 1; ++tick) {
        const int before = app.loggers.size();
        app.Timer1Sec();
        if (app.loggers.size() == before)
            break;
    }
    window.Timer();
}

int Meddler::OtherLogger()
{
    const QList<LoggerRecord> &loggers = PartsOf(window).mainApp->loggers;
    // The first Tak record whose data file is not on the act's volume.
    const auto find = [&] {
        for (int i = 0; i < loggers.size(); ++i) {
            if (IsTak(loggers.at(i).modelCode) &&
                !loggers.at(i).filePath.startsWith(volumes.Root(inHand)))
                return i;
        }
        return -1;
    };
    // When none is listed, the first Tak of kOthers that the hub reports unconnected is plugged
    // and polled. The search can still return -1.
    if (find() < 0) {
        for (const Other &other : kOthers) {
            if (IsTak(other.model) && !PartsOf(window).mainApp->IsLoggerConnected(other.model)) {
                Plug(other.label, OnVolume(ReadyLoggerFile(other.model, other.serial)));
                Poll();
                break;
            }
        }
    }
    return find();
}

void Meddler::Click(int index)
{
    // The tree shows what the window's timer has served: a record listed since (a file opened)
    // gets its row first.
    window.Timer();
    auto *tree = window.findChild<QTreeWidget *>("m_treeWidgetLogger");
    // An index of -1 or past the rows clicks nothing and records nothing.
    if (index < 0 || index >= tree->topLevelItemCount())
        return;
    QTreeWidgetItem *item = tree->topLevelItem(index);
    tree->scrollToItem(item);
    // 40 pixels into the first column, at the row's vertical centre, so the click lands on the
    // name.
    const QPoint inName(tree->header()->sectionViewportPosition(0) + 40,
                        tree->visualItemRect(item).center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, inName);
    const QString serial = PartsOf(window).mainApp->loggers.value(index).serial;
    // A click that leaves the selection elsewhere records "missed …", which Missed counts.
    done << (PartsOf(window).mainApp->CurrentIndex() == index ? "clicked " : "missed ") + serial;
}

void Meddler::ReplyFor(const char *action, int status)
{
    CMainApp &app = *PartsOf(window).mainApp;
    const LoggerRecord *current = app.CurrentRecord();
    // Remembered so the selection can be returned to this record after the other logger's reply.
    const RecordKey shown = current != nullptr ? RecordKey::Of(*current) : RecordKey();
    const int other = OtherLogger();
    const QString serial = app.loggers.value(other).serial;
    const QString file = "/bramo/calCert/" + serial + ".ini";
    const QString certificate = "/bramo/calCert/CalCert_" + serial + "_Latest.pdf";
    // Both paths get the same status; NotFound passes 404.
    server.Serve(file, CalibrationReply(), status);
    server.Serve(certificate, CertificateReply(), status);
    Click(other);
    // The action is triggered only after Click, so it applies to the other logger.
    AwaitReply({file, certificate},
               [this, action] { window.findChild<QAction *>(action)->trigger(); });
    done << QString("%1 answered %2 for %3").arg(action).arg(status).arg(serial);
    // -1 when the shown record has gone; the selection is then left on the other logger.
    const int back = app.IndexOfRecord(shown);
    if (back >= 0 && back != app.CurrentIndex())
        Click(back);
}

// Once per act: a logger plugged while a configuration runs stays listed until it ends.
void Meddler::PlugOTubAskingForCoefficients()
{
    if (QDir(volumes.Root("uJar")).exists())
        return;
    // Served before the oTub is plugged, at the path SensorId derives from the words set below.
    server.Serve(kCoefficientPath, "[Settings]\nsensorId=0000BEEF00000002\ncalDate=01/02/2024\n"
                                   "calDue=01/02/2025\ncalNbPoint=2\ncalCoeff0=0.7\n"
                                   "calCoeff1=1.7\n");
    VxlBuilder file = LoggerFileBuilder(33, "OTB00002");
    // Byte 120 is cleared (the builder sets it to 1), and the sensor words give 0000BEEF00000002.
    file.U8(120, 0).U32(128, 0x0000BEEF).U32(132, 0x00000002);
    // Plugging and polling is the ask: the poll's read of the oTub sends the request. Capturing
    // file by reference holds because AwaitReply returns only after ask has run.
    AwaitReply({kCoefficientPath}, [this, &file] {
        Plug("uJar", OnVolume(file.Bytes()));
        Poll();
    });
    done << "coefficients answered";
}

void Meddler::AwaitReply(const QStringList &paths, const std::function<void()> &ask)
{
    // Only the local server's replies count: a request sent before the server was set up goes
    // elsewhere and its reply names the same path.
    const int port = QUrl(server.BaseUrl()).port();
    int replies = 0;
    const QMetaObject::Connection counting =
        connect(PartsOf(window).mainApp->downloader, &CDownloader::ReplyArrived, this,
                [&replies, &paths, port](const CDownloader::Reply &reply) {
                    replies += reply.url.port() == port && paths.contains(reply.url.path()) ? 1 : 0;
                });
    ask();
    // Waits up to 10 seconds for one counted reply.
    const bool answered = QTest::qWaitFor([&replies] { return replies > 0; }, 10000);
    // What the window does with the reply once the hub's handler has returned is part of it.
    QCoreApplication::sendPostedEvents();
    disconnect(counting);
    if (!answered)
        done << "no reply came";
}

const LoggerRecord *Meddler::InHand() const
{
    for (const LoggerRecord &record : PartsOf(window).mainApp->loggers) {
        // An empty inHand always yields null; otherwise the first record whose file lies under
        // that volume's root.
        if (!inHand.isEmpty() && record.filePath.startsWith(volumes.Root(inHand)))
            return &record;
    }
    return nullptr;
}

void Meddler::AskAhead(Meddling chosen, const QString &inHandLabel)
{
    meddling = chosen;
    inHand = inHandLabel;
    // Cleared at each ask and set only once the request has been sent, so a failed ask leaves
    // AnswerOwnLogger nothing to release.
    heldPath.clear();
    const LoggerRecord *own = InHand();
    if (!IsOwnReply(chosen) || own == nullptr) {
        done << "missed its own logger";
        return;
    }
    if (chosen == OwnCoefficients) {
        if (own->ModelAs<CoTub>() == nullptr) {
            done << "missed its own oTub";
            return;
        }
        const QString sensorId = SensorId(own->ModelAs<CoTub>()->image);
        heldPath = "/Talverin/calCoef/" + sensorId + ".ini";
        server.Serve(heldPath, OwnCoefficientReply(sensorId));
        // Held before the request goes out, so the reply waits for Release.
        server.Stall(heldPath);
        own->ModelAs<CoTub>()->FetchCalCoef(*own);
        return;
    }
    const QString serial = own->serial;
    // OwnCertificate and OwnDatesFollowUp wait on the PDF; OwnCalibrationFile and
    // OwnGetSetConfigure wait on the .ini.
    const bool certificate = chosen == OwnCertificate || chosen == OwnDatesFollowUp;
    heldPath = certificate ? "/bramo/calCert/CalCert_" + serial + "_Latest.pdf"
                           : "/bramo/calCert/" + serial + ".ini";
    server.Serve(heldPath, certificate ? CertificateReply() : OwnCalibrationReply());
    server.Stall(heldPath);
    switch (chosen) {
    case OwnCertificate:
        window.findChild<QAction *>("m_actionGetCalibrationDates")->trigger();
        break;
    case OwnCalibrationFile:
        window.findChild<QAction *>("m_actionGetCalibrationFromCloud")->trigger();
        break;
    case OwnDatesFollowUp:
        // The dates were sent; the certificate is asked for when the count ends.
        PartsOf(window).calibrationActs->CountDatesUpdate(RecordKey::Of(*own), 1);
        window.Timer1s();
        break;
    default:
        // Only OwnGetSetConfigure reaches here; OwnCoefficients returned above.
        window.findChild<QAbstractButton *>("m_pushButtonCalGetSetConf")->click();
        window.Timer();
        break;
    }
}

void Meddler::AnswerOwnLogger()
{
    // Empty when AskAhead failed or Run cleared it.
    if (heldPath.isEmpty()) {
        done << "missed its own request";
        return;
    }
    // Releasing the held reply is the ask whose arrival is awaited.
    AwaitReply({heldPath}, [this] { server.Release(heldPath); });
    done << "answered " + heldPath;
    if (meddling != OwnGetSetConfigure)
        return;
    // Lets the calibration tab advance; Idle afterwards means the sequence ended.
    window.Timer();
    done << (PartsOf(window).calibrationTab->SequenceStep() == CalibrationStep::Idle
                 ? "get, set and configure ended"
                 : "missed the end of get, set and configure");
}

// The poll drops the pulled (or closed) logger's record and reads the unit plugged in its place
// afresh; a reply held for the act's logger then arrives. A duplicate oTub is calibrated and
// names another sensor.
void Meddler::Replug()
{
    const LoggerRecord *own = InHand();
    if (own == nullptr) {
        done << "missed its own logger";
        return;
    }
    const quint16 model = own->modelCode;
    const QByteArray serial = own->serial.toLatin1();
    const quint64 generation = own->generation;
    // Taken only before the run's first replug, and only when the test has set outputFolder.
    if (replugged.isEmpty() && !outputFolder.isEmpty())
        outputBeforeSwap = FilesBelow(outputFolder);
    CloseInHand();
    volumes.Unplug(inHand);
    // With no poll between unplug and plug, the poll meets the swapped volume in one tick.
    if (meddling != SwapWithinTick)
        Poll();
    // 8 readings for ReplugMoreReadings, otherwise 2; the record count is checked against this
    // below.
    const QList<quint16> readings =
        meddling == ReplugMoreReadings
            ? QList<quint16>{2150, 2160, 2170, 2180, 2190, 2200, 2210, 2220}
            : QList<quint16>{1900, 1910};
    VxlBuilder file = LoggerFileBuilder(model, serial, readings);
    // The same ready fields that ReadyLoggerFile sets.
    file.U8(8, 0x02).U16(6, 0xFFFF).U16(model == 16 ? 330 : 288, 300);
    // A duplicate oTub names sensor 0000BEEF0000000B, not the coefficient file's 0000BEEF00000002.
    if (model == 33)
        file.U32(128, 0x0000BEEF).U32(132, 0x0000000B);
    replugged = OnVolume(file.Bytes());
    volumes.Plug(inHand, "LOG.VXL", replugged);
    QDir().mkpath(volumes.Root(inHand) + "SYSTEM");
    repluggedVolume = FilesBelow(volumes.Root(inHand));
    Poll();
    const LoggerRecord *fresh = InHand();
    // Read afresh means a new generation and the plugged count, for example 8 records for
    // ReplugMoreReadings.
    done << (fresh != nullptr && fresh->generation != generation &&
                     fresh->recordCount == quint32(readings.size())
                 ? QString("replugged %1 with %2 readings").arg(inHand).arg(readings.size())
                 : "missed the unit plugged on " + inHand);
    // The held reply arrives only after the first replug of the run.
    if (heldPath.isEmpty() || std::exchange(ownDone, true))
        return;
    AwaitReply({heldPath}, [this] { server.Release(heldPath); });
    done << "answered " + heldPath;
}

void Meddler::CloseInHand()
{
    if (meddling == CloseAllDuplicate) {
        window.findChild<QAction *>("m_actionCloseAllFiles")->trigger();
        // Close All must leave no record listed.
        done << (PartsOf(window).mainApp->loggers.isEmpty() ? "closed all" : "missed closing all");
        return;
    }
    if (meddling != CloseDuplicate)
        return;
    CMainApp &app = *PartsOf(window).mainApp;
    int own = 0;
    // Finds the own record's index by address, since the current selection may be elsewhere.
    while (own < app.loggers.size() && &app.loggers.at(own) != InHand())
        ++own;
    if (app.CurrentIndex() != own)
        Click(own);
    window.findChild<QAction *>("m_actionCloseCurrentFile")->trigger();
    // Closing succeeded only if no record on the act's volume remains.
    done << (InHand() == nullptr ? "closed " + inHand : "missed closing " + inHand);
}
