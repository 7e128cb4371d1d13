/*
 * Tracks server requests from sending to outcome. Send hands a request to the downloader, and
 * Opened either starts an entry in open or joins the ticket to an identical entry. Take moves an
 * entry out of open when a reply answers it and puts its other sends in untold; when the request
 * is awaited, Take also leaves a Settled entry with outcome Open, which Settle fills in and
 * TakeOutcome hands over once. GiveUpAll, Rekey and Forget drop entries from both lists; the first
 * two also note each ticket in removed so that a late reply can learn why. untold and removed keep
 * only the most recent tickets.
 */
#include "app/ServerRequests.h"

#include <algorithm>

namespace {

// How many requests given up with their record, and how many sends left untold, are remembered
// for their late replies.
constexpr int kRemovedKept = 32;

// Drops the oldest entries from the front so that at most kRemovedKept remain: 35 entries lose the
// first 3.
template <typename T> void KeepLatest(QVector<T> &kept)
{
    if (kept.size() > kRemovedKept)
        kept.remove(0, kept.size() - kRemovedKept);
}

} // namespace

quint64 ServerRequests::Send(const QString &url, CDownloader::Request kind, const RecordKey &record,
                             FollowUps followUps, const QString &asked)
{
    // The record's logger serial goes to the downloader with the request. asked falls back to url,
    // so a request whose query is not enciphered is matched by its own address.
    const quint64 ticket = downloader->Download(url, kind, record.logger.serial);
    Opened(kind, ticket, record, followUps, asked.isEmpty() ? url : asked);
    return ticket;
}

void ServerRequests::Opened(CDownloader::Request kind, quint64 ticket, const RecordKey &record,
                            FollowUps followUps, const QString &asked)
{
    // A match on kind, record and asked joins the open request. The ticket counts among its sends
    // and among its replies still out, and its follow-ups gain the new ones, so the one reply does
    // what every join asked.
    for (Request &request : open) {
        if (request.kind == kind && request.record == record && request.asked == asked) {
            request.tickets.append(ticket);
            request.out.append(ticket);
            request.followUps |= followUps;
            return;
        }
    }
    // Otherwise a new request starts whose only send is ticket, listed both as sent and as out.
    open.append({kind, {ticket}, record, followUps, asked, {ticket}});
}

// An awaited request stays Open until its outcome is settled, whatever the reply's handler does
// meanwhile.
bool ServerRequests::Take(CDownloader::Request kind, quint64 ticket, bool complete,
                          Request *request)
{
    // Only a ticket still in out matches. A send already answered or left untold, or a request
    // already taken or given up, gives false here.
    const auto found = std::find_if(open.begin(), open.end(), [&](const Request &candidate) {
        return candidate.kind == kind && candidate.out.contains(ticket);
    });
    if (found == open.end())
        return false;
    found->out.removeOne(ticket);
    // An incomplete reply while other sends are still out is not the outcome: the ticket is marked
    // untold and the request keeps waiting. When this was the last send out, its failure is taken
    // as the outcome.
    if (!complete && !found->out.isEmpty()) {
        untold.append(ticket);
        KeepLatest(untold);
        return false;
    }
    *request = *found;
    open.erase(found);
    // The sends still out will find no request in Take; listing them in untold lets their replies
    // be recognised and passed over.
    untold += request->out;
    KeepLatest(untold);
    // This placeholder with outcome Open keeps TakeOutcome answering Open between this take and
    // Settle, although the request has left open.
    if (request->followUps & Awaited)
        settled.append({request->tickets, request->record, Outcome::Open, ServerAnswer(),
                        CalibrationRecord()});
    return true;
}

bool ServerRequests::Untold(quint64 ticket) const
{
    return untold.contains(ticket);
}

void ServerRequests::Settle(const Request &request, Outcome outcome, const ServerAnswer &answer,
                            const CalibrationRecord &calibration)
{
    // Only an awaited request has an entry with the same tickets; for any other request the
    // outcome is not kept.
    for (Settled &kept : settled) {
        if (kept.tickets == request.tickets) {
            kept.outcome = outcome;
            kept.answer = answer;
            kept.calibration = calibration;
        }
    }
}

ServerRequests::Outcome ServerRequests::TakeOutcome(quint64 ticket, CalibrationRecord *calibration,
                                                    ServerAnswer *answer)
{
    // A ticket with neither an open nor a settled entry was never awaited, already handed over,
    // forgotten or given up; all of these report GivenUp.
    if (std::any_of(open.cbegin(), open.cend(),
                    [ticket](const Request &request) { return request.tickets.contains(ticket); }))
        return Outcome::Open;
    const auto kept = std::find_if(settled.begin(), settled.end(), [ticket](const Settled &settle) {
        return settle.tickets.contains(ticket);
    });
    if (kept == settled.end())
        return Outcome::GivenUp;
    const Outcome outcome = kept->outcome;
    // An Open placeholder stays until Settle fills it; any other outcome is erased once copied
    // out.
    if (outcome == Outcome::Open)
        return outcome;
    if (calibration != nullptr)
        *calibration = kept->calibration;
    if (answer != nullptr)
        *answer = kept->answer;
    settled.erase(kept);
    return outcome;
}

void ServerRequests::Forget(quint64 ticket)
{
    // Both lists lose the entry without any note in removed. A later reply then finds no request
    // in Take, and TakeOutcome reports GivenUp.
    open.erase(std::remove_if(
                   open.begin(), open.end(),
                   [ticket](const Request &request) { return request.tickets.contains(ticket); }),
               open.end());
    settled.erase(
        std::remove_if(settled.begin(), settled.end(),
                       [ticket](const Settled &kept) { return kept.tickets.contains(ticket); }),
        settled.end());
}

bool ServerRequests::IsOpen(CDownloader::Request kind) const
{
    return std::any_of(open.cbegin(), open.cend(),
                       [kind](const Request &request) { return request.kind == kind; });
}

bool ServerRequests::IsOpen(CDownloader::Request kind, const RecordKey &record) const
{
    return std::any_of(open.cbegin(), open.cend(), [&](const Request &request) {
        return request.kind == kind && request.record == record;
    });
}

void ServerRequests::GiveUpAll(const RecordKey &record)
{
    // An empty renamedTo marks the tickets as given up by removal.
    GiveUpAll(record, RecordKey());
}

void ServerRequests::Rekey(const RecordKey &before, const RecordKey &after)
{
    // A new serial means the requests were asked for another logger, so they are given up with
    // after noted as the new key. The same serial only moves the key in place.
    if (before.logger.serial != after.logger.serial) {
        GiveUpAll(before, after);
        return;
    }
    for (Request &request : open)
        if (request.record == before)
            request.record = after;
    for (Settled &kept : settled)
        if (kept.record == before)
            kept.record = after;
}

void ServerRequests::GiveUpAll(const RecordKey &record, const RecordKey &renamedTo)
{
    // Every send of each open request, and of each settled entry not yet taken, is noted before
    // erasing so that its late reply can be traced. Only the latest kRemovedKept tickets survive
    // the trim.
    for (const Request &request : open) {
        if (request.record == record)
            for (const quint64 ticket : request.tickets)
                removed.append({ticket, record, renamedTo});
    }
    // An outcome nobody took yet goes with them.
    for (const Settled &kept : settled) {
        if (kept.record == record)
            for (const quint64 ticket : kept.tickets)
                removed.append({ticket, record, renamedTo});
    }
    KeepLatest(removed);
    open.erase(std::remove_if(open.begin(), open.end(),
                              [&](const Request &request) { return request.record == record; }),
               open.end());
    settled.erase(std::remove_if(settled.begin(), settled.end(),
                                 [&](const Settled &kept) { return kept.record == record; }),
                  settled.end());
}

bool ServerRequests::RemovedWith(quint64 ticket, RecordKey *record, RecordKey *renamedTo) const
{
    // Searches from the oldest entry and writes both keys only on a match; both outputs are
    // dereferenced, so neither may be null.
    for (const Removed &given : removed) {
        if (given.ticket == ticket) {
            *record = given.record;
            *renamedTo = given.renamedTo;
            return true;
        }
    }
    return false;
}
