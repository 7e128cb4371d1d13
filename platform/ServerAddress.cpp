#include "platform/ServerAddress.h"

#include "platform/SettingsStore.h"

#include <QUrl>

const char *const ServerAddress::Default = "http://service.talverin.com";

namespace {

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
    const auto store = SettingsStore::Open();
    const QString stored = store ? Normalised(store->value("serverUrl").toString()) : QString();
    return stored.isEmpty() ? QString(Default) : stored;
}

void ServerAddress::Set(const QString &url)
{
    if (const auto store = SettingsStore::Open())
        store->setValue("serverUrl", Normalised(url));
}
