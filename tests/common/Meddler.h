#pragma once

#include <QByteArray>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class DialogAnswerer;
class FakeVolumes;
struct LoggerRecord;
class MainWindow;
class TestHttpServer;

// Meddles with a logger act while it waits, as another user, the poll and the server would: at
// each nested event loop of the act (inside each modal box or dialog it shows, just before the
// DialogAnswerer answers it, and at the first event-loop turn outside them: a processEvents, a
// chain tick) it does its meddling once more. A test then reads "act X under meddling Y writes
// only logger X". The window must be shown, its poll stopped (the meddler runs it), and the
// answerer must answer every dialog the act shows.
// The logger's own side (kOwnSide): a request for the act's own logger, sent before the act with
// its reply held by the server, is answered once, at the first of those turns; the act's logger
// is pulled (or closed) and a unit with the same serial plugged on its volume at every one of
// them, the held reply, if any, arriving after the first. A test then reads "act X keeps what
// reached its own logger meanwhile, or writes nothing to a unit read afresh".
class Meddler : public QObject
{
public:
    enum Meddling
    {
        PlugOthers,         // a second logger of each family is plugged (and read where it can be)
        UnplugInHand,       // the act's logger is unplugged
        ClickOther,         // another logger is clicked in the device tree
        Certificate,        // another logger's calibration certificate arrives
        CalibrationFile,    // another logger's calibration file arrives (its cloud action)
        Coefficients,       // the coefficient file of an oTub plugged meanwhile arrives (once)
        NotFound,           // the server has no calibration file for another logger
        OwnCertificate,     // its logger's certificate, asked for by the user, arrives
        OwnCalibrationFile, // its logger's calibration file (coefficients 1 2 3) arrives
        OwnDatesFollowUp,   // its logger's certificate after a dates update arrives and
                            // configures it
        OwnGetSetConfigure, // the calibration tab's get, set and configure on its logger ends
        OwnCoefficients,    // its oTub's coefficient file (coefficients 1 2 3), asked for as
                            // the poll asks when it reads an uncalibrated oTub, arrives
        ReplugDuplicate,    // its logger pulled, another unit with the same serial plugged
        ReplugMoreReadings, // its logger pulled and plugged again with more readings
        CloseDuplicate,     // its logger closed with File > Close, another unit with the same
                            // serial plugged in its place and read
        CloseAllDuplicate,  // the same after File > Close All
        SwapWithinTick,     // its volume replaced by another same-serial unit's before the
                            // poll's next tick
    };
    static const QList<Meddling> kAll;
    // The own side of a Tak logger; an oTub's is OwnCoefficients.
    static const QList<Meddling> kOwnSide;
    // Whether the meddling reads another unit in the place of the act's logger. A reply for the
    // act's logger asked ahead (AskAhead) then arrives after the unit was read.
    static bool ReadsAfresh(Meddling meddling);
    // What an own-side reply brings: the certificate's dates (day, month, year - 2000; calibrated
    // then due) and the calibration file's coefficients.
    static const QByteArray kCertificateDates;
    static const QList<float> kOwnCoefficients;
    // The calibration file's dates as an image holds them (day, month, year - 2000; calibrated
    // then due): the file writes them month first, 01/02/2024 and 01/02/2025.
    static const QByteArray kCalibrationFileDates;
    static QString Name(Meddling meddling);

    using Files = QMap<QString, QByteArray>;

    Meddler(MainWindow &window, FakeVolumes &volumes, TestHttpServer &server,
            DialogAnswerer &answerer);
    ~Meddler() override;

    // Runs act under the meddling; inHand is the volume label of the logger the act is for.
    void Run(Meddling meddling, const QString &inHand, const std::function<void()> &act);
    // For an own-side reply: sends the request for the logger on inHand, as the user asks it
    // before the act, and has the server hold its reply until the act's first turn.
    void AskAhead(Meddling meddling, const QString &inHand);

    // The files of every volume but inHand's, by label: now, and as they must still be after the
    // act (as they were before it, or as the meddler plugged them).
    QMap<QString, Files> OtherVolumes() const;
    QMap<QString, Files> untouched;
    // The data file of the last unit plugged in place of the act's logger, and every file of its
    // volume as it was plugged; empty when none was.
    QByteArray replugged;
    Files repluggedVolume;
    // Where the act writes its files (the output folder): every file below it as it was just
    // before the first unit was plugged in place of the act's logger. Nothing of the act may be
    // written there once its logger has gone.
    QString outputFolder;
    Files outputBeforeSwap;
    // What it did, in order, for a failure's message; Missed() when any of it did not happen.
    QStringList done;
    // What the hub told on the status line meanwhile, in order.
    QStringList told;
    bool Missed() const;

private:
    void Turn(int run);
    void Meddle();
    void PlugLoggerOfEachFamily();
    void Plug(const QString &label, const QByteArray &file);
    void Poll();
    // Another connected logger of a family the server keeps calibration for; plugged when none is.
    int OtherLogger();
    void Click(int index);
    // The calibration action on another logger, clicked in the tree, whose reply is awaited.
    void ReplyFor(const char *action, int status);
    void PlugOTubAskingForCoefficients();
    // Asks, and waits for a reply to one of paths: the replies of other requests still on their
    // way do not count.
    void AwaitReply(const QStringList &paths, const std::function<void()> &ask);
    // The record of the act's logger; null when none is listed.
    const LoggerRecord *InHand() const;
    // Sends the own-side request with its reply held; Meddle releases it.
    void AskForOwnLogger();
    void AnswerOwnLogger();
    void Replug();
    // Closes the act's logger as the meddling does it.
    void CloseInHand();

    MainWindow &window;
    FakeVolumes &volumes;
    TestHttpServer &server;
    DialogAnswerer &answerer;
    Meddling meddling = PlugOthers;
    QString inHand;
    int runs = 0;
    bool active = false;
    bool busy = false;
    // The first event-loop turn outside a dialog has been meddled with since the last dialog.
    bool outsideDone = false;
    // The own side's reply has been answered in this run; the path of its held reply.
    bool ownDone = false;
    QString heldPath;
};

Q_DECLARE_METATYPE(Meddler::Meddling)
