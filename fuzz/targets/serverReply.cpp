// Fuzz target: the maker's server's replies with their HTTP status: the version
// text of the update check, the certificate record and the calibration file.
// The first byte picks the request, the second the status, the rest is the body.
#include "app/ServerText.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzWindow.h"
#include "platform/ServerAddress.h"

namespace {

using Request = CDownloader::Request;

const int kStatuses[] = {200, 404, 500, 0, 301};

CMainApp &App()
{
    static CMainApp *app = [] {
        CMainApp *app = &FuzzApp();
        LoggerRecord record;
        record.serial = "F1000001";
        record.description = "Cold room";
        app->loggers.append(record);
        app->MakeCurrent(0);
        app->settings.modeCalUpdateEnable = 0;
        return app;
    }();
    return *app;
}

// Hands the body on as the reply to an open request for the fuzzed logger.
void Answer(CMainApp &app, Request kind, const QByteArray &body, int status)
{
    static quint64 ticket = quint64(1) << 62;
    CDownloader::Reply reply;
    reply.request = kind;
    reply.ticket = ++ticket;
    reply.url = QUrl(ServerAddress::Get() +
                     "/update.php?set=PATH=/var/www/html/Talverin/calCert/ SERIAL=F1000001 GET");
    reply.logger = app.loggers.first().serial;
    reply.status = status;
    reply.answer = ServerAnswer(ServerAnswer::Kind::Status, status);
    reply.body = body;
    app.requests->Opened(kind, reply.ticket, RecordKey::Of(app.loggers.first()));
    app.ReceivedData(reply);
}

void Run(const uint8_t *data, size_t size)
{
    if (size < 2)
        return;
    CMainApp &app = App();
    const QByteArray body(reinterpret_cast<const char *>(data) + 2, int(size) - 2);
    const int status = kStatuses[data[1] % std::size(kStatuses)];
    switch (data[0] % 3) {
    case 0: {
        QString version;
        ServerText::AnnouncedVersion(QString::fromUtf8(body).split('\n'), &version);
        break;
    }
    case 1:
        Answer(app, Request::CalCertRecord, body, status);
        break;
    default:
        Answer(app, Request::CalFile, body, status);
        break;
    }
}

QList<QByteArray> Seeds()
{
    return {QByteArray("\x00\x00", 2) + "Ver=1.20.11\nNew graph colours\n",
            QByteArray("\x01\x00", 2) + "Serial=F1000001 %&% Desc=Cold room %&% CalDate=01-06-2025",
            QByteArray("\x02\x00", 2) + "[Settings]\nsensorId=S1000001\ncalNbPoint=1\n",
            QByteArray("\x02\x01", 2) + "<html>404 Not Found</html>"};
}

[[maybe_unused]] const int registered = RegisterFuzzTarget({"serverReply", Run, Seeds});

} // namespace
