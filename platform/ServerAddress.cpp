/*
 * Keeps the server address in the settings store and reduces any text to scheme, host and port. A
 * stored value that does not reduce falls back to Default.
 */
#include "platform/ServerAddress.h"

#include "platform/SettingsStore.h"

#include <QUrl>

const char *const ServerAddress::Default = "http://service.talverin.com";

namespace {

const QString kKey = QStringLiteral("serverUrl");

QString Normalised(const QString &text)
{
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != "http" && url.scheme() != "https"))
        return QString();
    QString result = url.scheme() + "://" + url.host();
    if (url.port() != -1)
        result += ":" + QString::number(url.port());
    return result;
}

} // namespace

QString ServerAddress::Get()
{
    const std::optional<QVariantMap> values = SettingsStore::Read();
    const QString stored = values ? Normalised(values->value(kKey).toString()) : QString();
    return stored.isEmpty() ? QString(Default) : stored;
}

void ServerAddress::Set(const QString &url)
{
    // Text that does not reduce is stored as an empty string, which Get reads back as Default.
    SettingsStore::Write({{kKey, Normalised(url)}});
}
