/*
 * Holds the static conversions the logger families use: text to and from two-digit hex, a
 * self-inverse byte scramble for stored texts, LED strip pictures drawn from alarm bits, and
 * durations kept in a date-time editor. A duration counts seconds from the start of year 2000,
 * with whole days carried in the year field, so DurationFromEdit and DurationToEdit must keep to
 * the same encoding.
 */
#include "app/AppState.h"

#include "loggers/ChannelReassessment.h"

#include <QPainter>
#include <QPixmapCache>

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kDurationEpochYear = 2000;

int Latin1Code(QChar c)
{
    // A character beyond Latin-1 becomes 0 and so is written as "00".
    return c.unicode() <= 0xFF ? c.unicode() : 0;
}

// Exchanges bits 0 and 7 and inverts all eight bits; its own inverse.
quint8 ScrambleByte(quint8 byte)
{
    // Example: 0x01 swaps to 0x80 and inverts to 0x7F; 0x7F swaps to 0xFE and inverts back to
    // 0x01.
    const quint8 swapped = quint8((byte & 0x7E) | ((byte & 0x01) << 7) | ((byte & 0x80) >> 7));
    return quint8(~swapped);
}

QString TextUpToZero(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

} // namespace

QString AppState::ToHex(const QString &text)
{
    QString hex;
    for (const QChar c : text)
        hex += QString::asprintf("%02X", Latin1Code(c));
    return hex;
}

QString AppState::HexToBytes(const QString &hex, QByteArray &buffer)
{
    // Expects space-separated hex pairs. HexDump's trailing space leaves an empty last part, which
    // reads as 0: "41 42 " fills A, B, 0 and the terminator, and "AB" is returned.
    const QStringList parts = hex.split(' ');
    buffer.resize(parts.size() + 1);
    for (int i = 0; i < parts.size(); ++i)
        buffer[i] = char(parts.at(i).toULongLong(nullptr, 16) & 0xFF);
    buffer[parts.size()] = '\0';
    return TextUpToZero(buffer);
}

QString AppState::HexDump(const QString &text, QByteArray &buffer)
{
    QString hex;
    for (const QChar c : text)
        hex += QString::asprintf("%02X ", Latin1Code(c));
    return HexToBytes(hex, buffer);
}

QString AppState::FromHex(const QString &hex)
{
    QString text;
    for (int i = 0; i < hex.size(); i += 2)
        text += QChar(hex.mid(i, 2).toUInt(nullptr, 16) & 0xFF);
    return text;
}

QPixmap AppState::LedPixmap(int alarmBits)
{
    const QPixmap off(":/Pictures/LedOff.png");
    const QPixmap blue(":/Pictures/LedBlue.png");
    const QPixmap red(":/Pictures/LedRed.png");
    const QPixmap green(":/Pictures/LedGreen.png");
    // LEDs from left to right are LL, L, a middle one that is green while no level is reached, H
    // and HH.
    const QPixmap *const leds[5] = {
        alarmBits & ChannelBlock::levelLL ? &blue : &off,
        alarmBits & ChannelBlock::levelL ? &blue : &off,
        alarmBits & ChannelBlock::reachedLevels ? &off : &green,
        alarmBits & ChannelBlock::levelH ? &red : &off,
        alarmBits & ChannelBlock::levelHH ? &red : &off,
    };
    QPixmap strip(750, 150);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    const int width = off.width();
    // Each LED is placed at k times the off picture's width on the fixed 750 x 150 canvas.
    for (int k = 0; k < 5; ++k)
        painter.drawPixmap(k * width, 0, *leds[k]);
    return strip;
}

QPixmap AppState::LedPicture(int alarmBits)
{
    constexpr int kWidth = 75;
    constexpr int kHeight = 15;
    const QString key = QStringLiteral("talverin-led-%1").arg(alarmBits);
    QPixmap picture;
    // Keyed by the alarm pattern, so a pattern gets the same cached pixmap until the cache drops
    // it.
    if (!QPixmapCache::find(key, &picture)) {
        picture = LedPixmap(alarmBits).scaled(kWidth, kHeight, Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation);
        QPixmapCache::insert(key, picture);
    }
    return picture;
}

// The scrambled bytes are UTF-8 as Scramble writes them; bytes that are not valid UTF-8 are
// taken one character each.
QString AppState::Unscramble(const QByteArray &bytes)
{
    QByteArray plain = bytes;
    for (char &byte : plain)
        byte = char(ScrambleByte(quint8(byte)));
    const QString text = QString::fromUtf8(plain.constData(), plain.size());
    // A replacement character marks invalid UTF-8; the bytes are then read one Latin-1 character
    // each.
    return text.contains(QChar::ReplacementCharacter)
               ? QString::fromLatin1(plain.constData(), plain.size())
               : text;
}

QByteArray AppState::Scramble(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    for (char &byte : bytes)
        byte = char(ScrambleByte(quint8(byte)));
    return bytes;
}

int AppState::DurationFromEdit(const QDateTime &edit)
{
    const QTime time = edit.time();
    // Month and day are ignored. Example: 2001-01-01 01:00:05 gives 5 + 3600 + 86400 = 90005
    // seconds.
    return time.second() + 60 * time.minute() + 3600 * time.hour() +
           kSecondsPerDay * (edit.date().year() - kDurationEpochYear);
}

bool AppState::DurationToEdit(QDateTime &edit, int step)
{
    const int duration = DurationFromEdit(edit);
    // Nothing is changed for a step of zero or less, or for a non-zero duration already on a
    // multiple of step.
    if (step <= 0)
        return false;
    const int remainder = duration % step;
    if (remainder == 0 && duration != 0)
        return false;
    const int down = duration - remainder;
    const int up = down + step;
    const int middle = (down + up) / 2;
    // Rounds to the nearer multiple, halfway rounding up. Example: duration 100 and step 60 give
    // down 60, up 120 and middle 90, so 120 is written.
    const int value = duration < middle ? down : up;
    edit.setTime(QTime(0, 0).addSecs(value % kSecondsPerDay));
    // The whole days go back into the year, on 1 January, matching DurationFromEdit.
    edit.setDate(QDate(kDurationEpochYear + value / kSecondsPerDay, 1, 1));
    return true;
}
