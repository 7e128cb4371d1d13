#pragma once

#include "app/CDownloader.h"
#include "app/CalibrationRecord.h"
#include "loggers/RecordKey.h"

#include <QFlags>
#include <QVector>

// The server requests awaiting their reply, each bound to the record of the logger it was sent for
// (its key: identity and generation), to what it asked for (its address, an enciphered query in
// clear) and to what its reply is to do for that record. The same asked again for the same
// record while its request is open (the certificate a logger fetches by itself when it is read,
// and Get Calibration Dates) joins that request: its reply is to do what both asked, and whoever
// awaits either awaits it. The first complete reply of its sends answers it; the other sends'
// replies are left untold (a failed one while another send is out, too), since that reply tells
// the outcome once. A reply is taken only for a request that is still open; the reply of a
// request given up (time-out, its record removed or renamed) finds none. A request that someone
// awaits keeps its outcome, and the calibration it brought, until that one takes it.
class ServerRequests
{
public:
    // What the reply does for the request's logger besides what every reply of its kind does.
    enum FollowUp
    {
        // A calibration file or coefficients: into the logger's image, for its next configuration.
        ApplyCalibration = 0x01,
        // A calibration file: into the calibration tab's record.
        ShowCalibration = 0x02,
        // A certificate: the logger is configured with its dates, while it is the one shown.
        ConfigureAfterDates = 0x04,
        // A certificate update: what was sent, the description or the dates.
        DescriptionSent = 0x08,
        DatesSent = 0x10,
        // A step waits for the outcome and takes it.
        Awaited = 0x20,
        // A certificate the user asked for: its dates replace the configuration tab's, edited or
        // not, while the tab shows its logger. Without it, only dates the user has not edited
        // follow the logger's image.
        ShowDates = 0x40,
    };
    Q_DECLARE_FLAGS(FollowUps, FollowUp)

    enum class Outcome
    {
        Open,     // no reply yet
        Found,    // the reply holds what was asked for
        NotFound, // the server has none
        Failed,   // no usable reply: failed, timed out or unreadable
        GivenUp,  // given up before its reply: its logger gone or renamed, or forgotten
    };

    struct Request
    {
        CDownloader::Request kind;
        // Every send of the request, the first first.
        QVector<quint64> tickets;
        RecordKey record;
        FollowUps followUps;
        // The address asked for, its query in clear.
        QString asked;
        // The sends whose replies have not come yet.
        QVector<quint64> out;
    };

    explicit ServerRequests(CDownloader *downloader) : downloader(downloader) {}

    // Sends the request for the record (empty for a request of no logger); its ticket. asked is
    // the address in clear where url enciphers its query; url itself when empty.
    quint64 Send(const QString &url, CDownloader::Request kind,
                 const RecordKey &record = RecordKey(), FollowUps followUps = {},
                 const QString &asked = QString());
    // Keeps the request sent with ticket open, or joins it to the open one of its kind and record
    // that asked for the same.
    void Opened(CDownloader::Request kind, quint64 ticket, const RecordKey &record,
                FollowUps followUps = {}, const QString &asked = QString());
    // Takes the open request of kind that the reply with ticket answers, complete (a whole HTTP
    // reply, whatever its status) or not; false, with request untouched, when there is none, or
    // when the reply came incomplete while another send of its request is out (Untold).
    bool Take(CDownloader::Request kind, quint64 ticket, bool complete, Request *request);
    // Whether the reply with ticket is left untold: another send of its request answered it, or
    // is still out after this one failed.
    bool Untold(quint64 ticket) const;
    // The outcome of a request taken, with the answer it came of, kept while it is awaited.
    void Settle(const Request &request, Outcome outcome, const ServerAnswer &answer,
                const CalibrationRecord &calibration = CalibrationRecord());
    // The outcome of the request sent with ticket, with the calibration it brought when found
    // and the server's answer; an outcome other than Open is handed over once.
    Outcome TakeOutcome(quint64 ticket, CalibrationRecord *calibration = nullptr,
                        ServerAnswer *answer = nullptr);
    // Nobody awaits the request sent with ticket any more: given up when it is open.
    void Forget(quint64 ticket);
    bool IsOpen(CDownloader::Request kind) const;
    bool IsOpen(CDownloader::Request kind, const RecordKey &record) const;
    // Gives up every request of a record that was removed.
    void GiveUpAll(const RecordKey &record);
    // A record renamed: its requests follow it while it keeps the serial they were asked for (its
    // file moved); under a new serial they are given up, as with its removal.
    void Rekey(const RecordKey &before, const RecordKey &after);
    // The record whose removal or rename gave up the request sent with ticket, and the key it was
    // renamed to (empty after a removal); false when its request was not given up so, or so long
    // ago that it is no longer known.
    bool RemovedWith(quint64 ticket, RecordKey *record, RecordKey *renamedTo) const;

private:
    struct Settled
    {
        QVector<quint64> tickets;
        RecordKey record;
        Outcome outcome;
        ServerAnswer answer;
        CalibrationRecord calibration;
    };
    struct Removed
    {
        quint64 ticket;
        RecordKey record;
        RecordKey renamedTo;
    };
    // Gives up every request of record, remembered with the key it was renamed to, if any.
    void GiveUpAll(const RecordKey &record, const RecordKey &renamedTo);

    CDownloader *downloader;
    QVector<Request> open;
    QVector<Settled> settled;
    // The latest requests given up with their record, so that a late reply can say why.
    QVector<Removed> removed;
    // The latest sends whose replies are left untold.
    QVector<quint64> untold;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ServerRequests::FollowUps)
