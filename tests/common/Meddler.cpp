#include "Meddler.h"

#include "app/TestHttpServer.h"
#include "common/DialogAnswerer.h"
#include "common/FakeVolumes.h"
#include "common/LoggerFiles.h"

#include "hub/CMainApp.h"
#include "mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {

// A second logger of each family, on a volume label of its own.
struct Other
{
    const char *label;
    quint16 model;
    const char *serial;
};
const Other kOthers[] = {{"Pendra", 17, "LSB00002"},
                         {"Qv7-ML", 18, "LMB00002"},
                         {"PendraMu", 16, "TMB00002"},
                         {"uJar", 33, "OTB00002"}};

// The oTub plugged for its coefficients: no calibration yet, sensor id 0000BEEF00000002.
const char *const kCoefficientPath = "/Talverin/calCoef/0000BEEF00000002.ini";

bool IsTak(quint16 model)
{
    return model == 16 || model == 17 || model == 18;
}

QByteArray CalibrationReply()
{
    return "[Settings]\r\nsensorId=S-01\r\ncalDate=01/02/2024\r\ncalDue=01/02/2025\r\n"
           "calNbPoint=3\r\ncalCoeff0=0.11\r\ncalCoeff1=2.22\r\ncalCoeff2=-3.33\r\n";
}

QByteArray CertificateReply()
{
    return "%PDF-1.4\n(Calibrated:) Tj (01-02-2024) Tj (Due:) Tj (01-02-2025) Tj\n";
}

} // namespace

const QList<Meddler::Meddling> Meddler::kAll = {
    PlugOthers, UnplugInHand, ClickOther, Certificate, CalibrationFile, Coefficients, NotFound};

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
    }
    return QString();
}

Meddler::Meddler(MainWindow &window, FakeVolumes &volumes, TestHttpServer &server,
                 DialogAnswerer &answerer)
    : window(window), volumes(volumes), server(server), answerer(answerer)
{
    answerer.beforeAnswer = [this](QDialog *) {
        if (!active || busy)
            return;
        Meddle();
        outsideDone = false;
    };
}

Meddler::~Meddler()
{
    answerer.beforeAnswer = nullptr;
}

void Meddler::Run(Meddling chosen, const QString &inHandLabel, const std::function<void()> &act)
{
    meddling = chosen;
    inHand = inHandLabel;
    untouched = OtherVolumes();
    outsideDone = false;
    active = true;
    const int run = ++runs;
    QTimer::singleShot(0, this, [this, run] { Turn(run); });
    act();
    active = false;
}

// Posted again at every event-loop turn while the act runs; the turns inside a dialog are the
// answerer's.
void Meddler::Turn(int run)
{
    if (run != runs || !active)
        return;
    if (!busy && !outsideDone && QApplication::activeModalWidget() == nullptr) {
        outsideDone = true;
        Meddle();
    }
    QTimer::singleShot(0, this, [this, run] { Turn(run); });
}

void Meddler::Meddle()
{
    busy = true;
    switch (meddling) {
    case PlugOthers:
        PlugLoggerOfEachFamily();
        break;
    case UnplugInHand:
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
    }
    busy = false;
}

bool Meddler::Missed() const
{
    return done.isEmpty() || !done.filter("missed ").isEmpty() || done.contains("no reply came");
}

QMap<QString, Meddler::Files> Meddler::OtherVolumes() const
{
    QMap<QString, Files> others;
    const QDir root(volumes.Path());
    for (const QString &label : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (label != inHand && label != "away")
            others.insert(label, FilesIn(volumes.Root(label)));
    }
    return others;
}

void Meddler::PlugLoggerOfEachFamily()
{
    for (const Other &other : kOthers) {
        if (other.label != inHand && !QDir(volumes.Root(other.label)).exists())
            Plug(other.label, OnVolume(ReadyLoggerFile(other.model, other.serial)));
    }
    Poll();
}

void Meddler::Plug(const QString &label, const QByteArray &file)
{
    volumes.Plug(label, "LOG.VXL", file);
    QDir().mkpath(volumes.Root(label) + "SYSTEM");
    untouched.insert(label, FilesIn(volumes.Root(label)));
    done << "plugged " + label;
}

// What the poll does in its ticks meanwhile: every logger it can read is read, the gone dropped.
void Meddler::Poll()
{
    CMainApp &app = *window.mainApp;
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
    const QList<LoggerRecord> &loggers = window.mainApp->loggers;
    const auto find = [&] {
        for (int i = 0; i < loggers.size(); ++i) {
            if (IsTak(loggers.at(i).modelCode) &&
                !loggers.at(i).filePath.startsWith(volumes.Root(inHand)))
                return i;
        }
        return -1;
    };
    if (find() < 0) {
        for (const Other &other : kOthers) {
            if (IsTak(other.model) && !window.mainApp->IsLoggerConnected(other.model)) {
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
    auto *tree = window.findChild<QTreeWidget *>("m_treeWidgetLogger");
    if (index < 0 || index >= tree->topLevelItemCount())
        return;
    QTreeWidgetItem *item = tree->topLevelItem(index);
    tree->scrollToItem(item);
    const QPoint inName(tree->header()->sectionViewportPosition(0) + 40,
                        tree->visualItemRect(item).center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, inName);
    const QString serial = window.mainApp->loggers.value(index).serial;
    done << (window.mainApp->currentLogger == index ? "clicked " : "missed ") + serial;
}

void Meddler::ReplyFor(const char *action, int status)
{
    CMainApp &app = *window.mainApp;
    const LoggerRecord *current = app.CurrentRecord();
    const LoggerIdentity shown =
        current != nullptr ? LoggerIdentity::Of(*current) : LoggerIdentity();
    const int other = OtherLogger();
    const QString serial = app.loggers.value(other).serial;
    server.Serve("/bramo/calCert/" + serial + ".ini", CalibrationReply(), status);
    server.Serve("/bramo/calCert/CalCert_" + serial + "_Latest.pdf", CertificateReply(), status);
    Click(other);
    AwaitReply([this, action] { window.findChild<QAction *>(action)->trigger(); });
    done << QString("%1 answered %2 for %3").arg(action).arg(status).arg(serial);
    const int back = app.IndexOfLogger(shown);
    if (back >= 0 && back != app.currentLogger)
        Click(back);
}

// Once per act: a logger plugged while a configuration runs stays listed until it ends.
void Meddler::PlugOTubAskingForCoefficients()
{
    if (QDir(volumes.Root("uJar")).exists())
        return;
    server.Serve(kCoefficientPath, "[Settings]\nsensorId=0000BEEF00000002\ncalDate=01/02/2024\n"
                                   "calDue=01/02/2025\ncalNbPoint=2\ncalCoeff0=0.7\n"
                                   "calCoeff1=1.7\n");
    VxlBuilder file = LoggerFileBuilder(33, "OTB00002");
    file.U8(120, 0).U32(128, 0x0000BEEF).U32(132, 0x00000002);
    AwaitReply([this, &file] {
        Plug("uJar", OnVolume(file.Bytes()));
        Poll();
    });
    done << "coefficients answered";
}

void Meddler::AwaitReply(const std::function<void()> &ask)
{
    int replies = 0;
    const QMetaObject::Connection counting = connect(
        window.mainApp->downloader, &CDownloader::DataReadyRead, this, [&replies] { ++replies; });
    ask();
    const bool answered = QTest::qWaitFor([&replies] { return replies > 0; }, 10000);
    disconnect(counting);
    if (!answered)
        done << "no reply came";
}
