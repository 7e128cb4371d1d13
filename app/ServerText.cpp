/*
 * Builds the values and addresses that go into server queries, and checks the texts that come
 * back. Each function is independent, validating or encoding a single value; the
 * certificate-record check splits on kRecordSeparator.
 */
#include "app/ServerText.h"

#include "platform/ServerAddress.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

namespace ServerText {

const char *const kRecordSeparator = " %&% ";

bool IsQuerySerial(const QString &serial)
{
    // Visible ASCII excludes the blank and every control: "AB 12" fails, as do an empty serial and
    // a 33-character one.
    static const QRegularExpression visibleAscii("^[\\x21-\\x7E]{1,32}$");
    return visibleAscii.match(serial).hasMatch();
}

QString QuerySerial(const QString &serial)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(serial));
}

QString QueryDescription(const QString &description)
{
    QString text;
    // A blank becomes "~" before the white-space test can see it. Other white space, "%", "=" and
    // controls are percent-encoded as UTF-8, so "a=b c" gives "a%3Db~c".
    for (const QChar c : description) {
        if (c == ' ')
            text += '~';
        else if (c == '%' || c == '=' || c.isSpace() || c.category() == QChar::Other_Control)
            text += QString::fromLatin1(QUrl::toPercentEncoding(c));
        else
            text += c;
    }
    return text;
}

int PackedVersion(const QString &version)
{
    static const QRegularExpression pattern("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$");
    const QRegularExpressionMatch match = pattern.match(version.trimmed());
    if (!match.hasMatch())
        return -1;
    // Each part has one to three digits, and minor and patch must also fit a byte: "1.2.3" packs
    // to 66051, and "1.300.0" gives -1.
    const int minor = match.captured(2).toInt();
    const int patch = match.captured(3).toInt();
    if (minor > 255 || patch > 255)
        return -1;
    return match.captured(1).toInt() * 65536 + minor * 256 + patch;
}

int AnnouncedVersion(const QStringList &lines, QString *version)
{
    if (lines.size() < 2 || !lines.first().startsWith("Ver="))
        return -1;
    *version = QString(lines.first()).remove("Ver=").trimmed();
    return PackedVersion(*version);
}

bool ToPlainText(const QByteArray &body, QString &text)
{
    text = QString::fromUtf8(body.constData(), body.size());
    // Invalid UTF-8 decodes to the replacement character, which is refused along with every
    // control except newline, return and tab. A body that truly holds U+FFFD is refused as well.
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QChar::ReplacementCharacter ||
               (c.category() == QChar::Other_Control && c != '\n' && c != '\r' && c != '\t');
    });
}

QString CertificateUrl(const QString &serial)
{
    return ServerAddress::Get() + "/bramo/calCert/CalCert_" +
           QString::fromLatin1(QUrl::toPercentEncoding(serial)) + "_Latest.pdf";
}

QString CalibrationFileUrl(const QString &serial)
{
    return ServerAddress::Get() + "/bramo/calCert/" +
           QString::fromLatin1(QUrl::toPercentEncoding(serial + ".ini"));
}

QString SerialOfRecordRequest(const QUrl &url)
{
    // The decoded set value must be exactly "PATH=... SERIAL=... GET": "PATH=/x SERIAL=AB12 GET"
    // gives "AB12", and a failed match captures an empty string.
    static const QRegularExpression serialField("^PATH=\\S* SERIAL=(\\S+) GET$");
    const QString set = QUrlQuery(url).queryItemValue("set", QUrl::FullyDecoded);
    return serialField.match(set).captured(1);
}

bool IsCertificateRecord(const QString &text)
{
    static const QRegularExpression field("^\\w+=");
    if (text.isEmpty())
        return false;
    // Each separated part must begin with word characters and "=": "Name=a %&% Due=b" passes, but
    // "Name=a %&% b" does not.
    const QStringList parts = text.split(kRecordSeparator);
    return std::all_of(parts.cbegin(), parts.cend(),
                       [](const QString &part) { return field.match(part).hasMatch(); });
}

bool CalibrationDates(const QString &reply, QDate *calibrated, QDate *due)
{
    static const QRegularExpression date("\\((\\d{1,2}-\\d{1,2}-\\d{4})\\)");
    QRegularExpressionMatchIterator dates = date.globalMatch(reply);
    QDate found[2];
    // Only the first two bracketed dates count. A date such as "(31-2-2024)" matches the pattern
    // but fails QDate validation, and equal dates are refused.
    for (QDate &value : found) {
        if (!dates.hasNext())
            return false;
        value = QDate::fromString(dates.next().captured(1), "d-M-yyyy");
    }
    if (!found[0].isValid() || !found[1].isValid() || found[1] <= found[0])
        return false;
    *calibrated = found[0];
    *due = found[1];
    return true;
}

} // namespace ServerText
