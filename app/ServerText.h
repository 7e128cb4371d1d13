#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

class QUrl;

// Texts exchanged with the maker's server: values put into queries and the
// checks that a reply holds what its request expects.
namespace ServerText {

// A serial goes into a query only as 1 to 32 visible ASCII characters.
bool IsQuerySerial(const QString &serial);
// Percent-encoded; an ordinary serial (letters, digits, "-", ".", "_") is unchanged.
QString QuerySerial(const QString &serial);
// Blanks become "~"; "%", "=" and other white space or control characters are
// percent-encoded, so that a description cannot add fields to a record.
QString QueryDescription(const QString &description);
// "major.minor.patch" as major * 65536 + minor * 256 + patch; -1 when malformed.
int PackedVersion(const QString &version);
// The version that an update text's first line "Ver=major.minor.patch" announces,
// packed, with its text in version; -1 when there are fewer than two lines or no such line.
int AnnouncedVersion(const QStringList &lines, QString *version);
// The body as UTF-8 text; false when it is not text (bad UTF-8, NUL or other controls).
bool ToPlainText(const QByteArray &body, QString &text);
// The addresses of a logger's latest calibration certificate and of its calibration file on the
// maker's server, the serial percent-encoded.
QString CertificateUrl(const QString &serial);
QString CalibrationFileUrl(const QString &serial);
// The serial that a certificate-record request asked for; empty for any other address.
QString SerialOfRecordRequest(const QUrl &url);
// Fields "Name=value" separated by " %&% ".
bool IsCertificateRecord(const QString &text);
extern const char *const kRecordSeparator;
// The calibration date and the due date of a reply holding "(d-M-yyyy)" twice; false unless
// both are valid dates and the due date is later.
bool CalibrationDates(const QString &reply, QDate *calibrated, QDate *due);

} // namespace ServerText
