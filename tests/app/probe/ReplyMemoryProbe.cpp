// A child process of the server-client tests, so that their own memory does not blur the figure:
// fetches a first URL to set the network layer up, then, all asked for at once through one
// CDownloader, a second URL with the usual deadline and the URLs under test with the deadline
// given (in milliseconds): a short deadline ends the replies under test, not the good one. It
// prints how much the process's peak resident memory grew until every reply was in, the second
// reply's status and size, and for each URL under test why its reply was dropped
// (an empty line when it was not):
//   <kilobytes>
//   <status> <bytes>
//   <reason>
//   …
#include "app/CDownloader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QHash>
#include <cstdio>
#include <sys/resource.h>

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Waits until the replies of every ticket asked for have arrived; their replies by ticket.
QHash<quint64, CDownloader::Reply> Await(CDownloader &downloader, const QList<quint64> &tickets)
{
    QHash<quint64, CDownloader::Reply> replies;
    QEventLoop loop;
    const auto arrived = QObject::connect(&downloader, &CDownloader::ReplyArrived, &loop,
                                          [&](const CDownloader::Reply &reply) {
                                              replies.insert(reply.ticket, reply);
                                              if (replies.size() == tickets.size())
                                                  loop.quit();
                                          });
    loop.exec();
    QObject::disconnect(arrived);
    return replies;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: %s <deadline> <first url> <second url> <url under test>...\n",
                     argv[0]);
        return 2;
    }
    CDownloader downloader;
    Await(downloader, {downloader.Download(arguments.at(1))});
    const long before = PeakKilobytes();
    const quint64 second = downloader.Download(arguments.at(2));
    downloader.SetDeadline(arguments.at(0).toInt());
    QList<quint64> tickets{second};
    for (const QString &url : arguments.mid(3))
        tickets.append(downloader.Download(url));
    const QHash<quint64, CDownloader::Reply> replies = Await(downloader, tickets);
    std::printf("%ld\n%d %d\n", PeakKilobytes() - before, replies.value(second).status,
                int(replies.value(second).body.size()));
    for (const quint64 ticket : tickets.mid(1))
        std::printf("%s\n", qPrintable(replies.value(ticket).dropReason));
    return 0;
}
