// A child process of the server-client tests, so that their own memory does not blur the figure:
// fetches a first URL to set the network layer up, then the URL under test through CDownloader,
// and prints how much the process's peak resident memory grew while that reply arrived, then
// why the reply was dropped (nothing when it was not):
//   <kilobytes>
//   <reason>
#include "app/CDownloader.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <cstdio>
#include <sys/resource.h>

namespace {

long PeakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The reason the reply was dropped; empty when it was handed on.
QString Fetch(CDownloader &downloader, const QString &url)
{
    QString reason;
    QEventLoop loop;
    const auto dropped = QObject::connect(&downloader, &CDownloader::ReplyDropped,
                                          [&reason](const QString &why) { reason = why; });
    const auto done =
        QObject::connect(&downloader, &CDownloader::DataReadyRead, &loop, &QEventLoop::quit);
    downloader.Download(url);
    loop.exec();
    QObject::disconnect(dropped);
    QObject::disconnect(done);
    return reason;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList urls = application.arguments().mid(1);
    if (urls.size() != 2) {
        std::fprintf(stderr, "usage: %s <first url> <url under test>\n", argv[0]);
        return 2;
    }
    CDownloader downloader;
    Fetch(downloader, urls.at(0));
    const long before = PeakKilobytes();
    const QString reason = Fetch(downloader, urls.at(1));
    std::printf("%ld\n%s\n", PeakKilobytes() - before, qPrintable(reason));
    return 0;
}
