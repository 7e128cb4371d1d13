/*
 * Converts between .vxl file bytes and VxlData: it reads files whole, takes their content into the
 * image, writes head, filler, samples and trailer, and handles the recording window and the BCD
 * clock records. KeepWholeRecording saves the count and clock records before ApplyWindow narrows
 * the image, and Bytes restores them through PutWholeRecording before writing. Load is followed by
 * TakeContent, which cleans the image against the raw file and reads the trailer after the
 * samples.
 */
#include "loggers/VxlFile.h"

#include "loggers/ImageBytes.h"
#include "loggers/LoggerDateTime.h"
#include "platform/StoredDateTime.h"
#include "platform/WholeFile.h"

#include <QCryptographicHash>
#include <QDataStream>

namespace VxlFile {

namespace {

// One fixed stream version is used for both writing and reading, so the trailer's date-time and
// note keep the same serialized form.
constexpr auto streamVersion = QDataStream::Qt_5_12;
// A clock record is two u32 words, the pair that BcdTime and ClockOf read.
constexpr int clockRecordBytes = 8;
// An empty note as Write stores it: a byte string of length 1 holding a zero byte.
const QByteArray kEmptyNote("\0\0\0\1\0", 5);

// A text field that ImageBytes reports as unwritten becomes empty by zeroing its first byte.
void EmptyUnwrittenText(QByteArray &image, int offset)
{
    if (ImageBytes::UnwrittenText(image, offset))
        ImageBytes::SetU8(image, offset, 0);
}

// Download time and note are cleared first, so a missing or unreadable trailer leaves them empty.
// An invalid date-time stays cleared, and a note that fails to read is dropped while the time is
// kept.
void ReadTrailer(VxlData &data, int offset)
{
    data.downloadTime = QDateTime();
    data.note.clear();
    if (offset >= data.rawFile.size())
        return;
    QDataStream stream(data.rawFile);
    stream.setVersion(streamVersion);
    stream.skipRawData(offset);
    const QDateTime downloadTime = StoredDateTime::Read(stream);
    if (stream.status() != QDataStream::Ok)
        return;
    data.downloadTime = downloadTime.isValid() ? downloadTime : QDateTime();
    QString note;
    stream >> note;
    if (stream.status() == QDataStream::Ok)
        data.note = note;
}

// An all-ones flags word, an all-ones first or last index, or a last index of 0 counts as no
// usable window; all three fields are then zeroed.
void SwitchOffUnusableWindow(QByteArray &image, const VxlLayout &layout)
{
    const quint16 first = ImageBytes::U16(image, layout.windowFirstOffset);
    const quint16 last = ImageBytes::U16(image, layout.windowLastOffset);
    if (ImageBytes::U32(image, layout.windowFlagsOffset) == 0xFFFFFFFF || first == 0xFFFF ||
        last == 0xFFFF || last == 0) {
        ImageBytes::SetU32(image, layout.windowFlagsOffset, 0);
        ImageBytes::SetU16(image, layout.windowFirstOffset, 0);
        ImageBytes::SetU16(image, layout.windowLastOffset, 0);
    }
}

// Only a full 8-byte record that fits is restored, so an empty or short saved record is skipped.
void RestoreClockRecord(QByteArray &image, int offset, const QByteArray &record)
{
    if (record.size() == clockRecordBytes && offset + clockRecordBytes <= image.size())
        image.replace(offset, clockRecordBytes, record);
}

} // namespace

WholeFile::Reading ReadBytes(const QString &path, QByteArray &bytes)
{
    return WholeFile::ReadEntry(path, Vxl::maxFileBytes, bytes);
}

int ModelCodeOf(const QByteArray &bytes)
{
    return bytes.size() > Vxl::modelCodeOffset ? quint8(bytes.at(Vxl::modelCodeOffset)) : 0;
}

// data.image must already have the family's size: only its first min(image size, file size) bytes
// are replaced, and the image keeps its length.
bool Load(VxlData &data, const QString &path)
{
    QByteArray bytes;
    if (ReadBytes(path, bytes) != WholeFile::Reading::Read)
        return false;
    data.rawFile = bytes;
    const int imageBytes = qMin(data.image.size(), data.rawFile.size());
    data.image.replace(0, imageBytes, data.rawFile.constData(), imageBytes);
    return true;
}

// The count is clamped to the units actually present before KeepWholeRecording, and the trailer is
// looked for right after those units. With sampleStart 1024, 2-byte units, a 1300-byte file and a
// count of 200, the count becomes 138 and the trailer offset 1300 yields none.
void TakeContent(VxlData &data, const VxlLayout &layout)
{
    QByteArray &image = data.image;
    EmptyUnwrittenText(image, layout.deviceNameOffset);
    EmptyUnwrittenText(image, layout.serialOffset);
    EmptyUnwrittenText(image, layout.descriptionOffset);
    const int present = UnitsPresent(data.rawFile, layout.sampleStart, layout.unitBytes);
    if (ImageBytes::U16(image, Vxl::countOffset) > present)
        ImageBytes::SetU16(image, Vxl::countOffset, static_cast<quint16>(present));
    KeepWholeRecording(data);
    ReadTrailer(data, layout.sampleStart + layout.unitBytes * data.savedCount);
    SwitchOffUnusableWindow(image, layout);
}

void KeepWholeRecording(VxlData &data)
{
    data.savedCount = ImageBytes::U16(data.image, Vxl::countOffset);
    data.savedStart = data.image.mid(Vxl::startTimeOffset, clockRecordBytes);
    data.savedStop = data.image.mid(Vxl::stopTimeOffset, clockRecordBytes);
}

void PutWholeRecording(const VxlData &data, QByteArray &image)
{
    ImageBytes::SetU16(image, Vxl::countOffset, data.savedCount);
    RestoreClockRecord(image, Vxl::startTimeOffset, data.savedStart);
    RestoreClockRecord(image, Vxl::stopTimeOffset, data.savedStop);
}

// filePath is set even if writing fails; the digest covers only bytes that were written, and it is
// cleared otherwise.
bool Write(VxlData &data, const VxlLayout &layout, const QString &path)
{
    data.filePath = path;
    const QByteArray bytes = Bytes(data, layout);
    const bool written = !bytes.isEmpty() && WholeFile::Write(path, bytes);
    data.writtenDigest =
        written ? QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) : QByteArray();
    return written;
}

// When a window is on, the image holds the window's count and clocks, so the whole recording's are
// put back. The samples are then copied from rawFile for the clamped count, and trailerAt receives
// the offset where the trailer begins.
QByteArray Bytes(const VxlData &data, const VxlLayout &layout, int *trailerAt)
{
    QByteArray head = data.image;
    if (WindowOn(head, layout))
        PutWholeRecording(data, head);
    const int present = UnitsPresent(data.rawFile, layout.sampleStart, layout.unitBytes);
    const int count = qMin<int>(ImageBytes::U16(head, Vxl::countOffset), present);
    ImageBytes::SetU16(head, Vxl::countOffset, static_cast<quint16>(count));

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setVersion(streamVersion);
    stream.writeRawData(head.constData(), qMin(layout.headerBytes, head.size()));
    stream.writeRawData(QByteArray(layout.fillerBytes, '\xFF').constData(), layout.fillerBytes);
    if (count > 0)
        stream.writeRawData(data.rawFile.constData() + layout.sampleStart,
                            count * layout.unitBytes);
    if (trailerAt != nullptr)
        *trailerAt = bytes.size();
    stream << data.downloadTime;
    // An empty note is written as the fixed kEmptyNote bytes, which TrailerNote recognizes byte
    // for byte.
    if (data.note.isEmpty())
        stream.writeRawData(kEmptyNote.constData(), kEmptyNote.size());
    else
        stream << data.note;
    // Any stream error yields empty bytes, which Write treats as a failure.
    return stream.status() == QDataStream::Ok ? bytes : QByteArray();
}

bool HoldsTrailerAt(const QByteArray &raw, int offset)
{
    QString note;
    return TrailerNote(raw, offset, note);
}

// True only when a date-time reads at offset and the rest is either exactly kEmptyNote or one
// QString ending at the end of raw; any trailing bytes make it false.
bool TrailerNote(const QByteArray &raw, int offset, QString &note)
{
    note.clear();
    if (offset < 0 || offset >= raw.size())
        return false;
    QDataStream stream(raw);
    stream.setVersion(streamVersion);
    stream.skipRawData(offset);
    StoredDateTime::Read(stream);
    if (stream.status() != QDataStream::Ok)
        return false;
    if (raw.mid(int(stream.device()->pos())) == kEmptyNote)
        return true;
    stream >> note;
    return stream.status() == QDataStream::Ok && stream.atEnd();
}

// Only whole units count: 1301 bytes from offset 1024 in 2-byte units give 138.
int UnitsPresent(const QByteArray &raw, int offset, int unitBytes)
{
    if (unitBytes <= 0 || offset < 0 || raw.size() <= offset)
        return 0;
    return (raw.size() - offset) / unitBytes;
}

bool WindowOn(const QByteArray &image, const VxlLayout &layout)
{
    return ImageBytes::U8(image, layout.windowFlagsOffset) & Vxl::windowApplied;
}

// Narrows the image to its window, clamped into the recording. With a count of 200, 2 units per
// sample, a window of 10..150 and a 60 s interval: last becomes 99 and the count 180. Start moves
// 600 s on, and stop lies 89 intervals after the new start.
void ApplyWindow(QByteArray &image, const VxlLayout &layout, int unitsPerSample)
{
    if (!WindowOn(image, layout))
        return;
    // A unitsPerSample below 1 is treated as 1, so this never divides by zero.
    const int samples = ImageBytes::U16(image, Vxl::countOffset) / qMax(unitsPerSample, 1);
    if (samples == 0)
        return;
    // A window reaching past the recording, or reversed, is kept inside it.
    const int last = qMin<int>(ImageBytes::U16(image, layout.windowLastOffset), samples - 1);
    // A reversed window shrinks to the single sample at last.
    const int first = qMin<int>(ImageBytes::U16(image, layout.windowFirstOffset), last);
    ImageBytes::SetU16(image, layout.windowFirstOffset, quint16(first));
    ImageBytes::SetU16(image, layout.windowLastOffset, quint16(last));
    ImageBytes::SetU16(image, Vxl::countOffset,
                       static_cast<quint16>((last - first + 1) * unitsPerSample));
    const qint64 interval = ImageBytes::U32(image, Vxl::intervalOffset);
    const QDateTime start = BcdTime(image, Vxl::startTimeOffset);
    // Without a valid start, the count and indexes are already narrowed but the clock records stay
    // as they were.
    if (!start.isValid())
        return;
    // The window's start becomes the clock's anchor: written so that it reads back on its own.
    const QDateTime windowStart = start.addSecs(first * interval);
    // The clock is taken from the old anchor before the start record is overwritten.
    std::optional<LoggerClock> clock = ClockOf(image);
    if (clock)
        clock = clock->AnchoredAt(windowStart);
    SetClockTime(image, Vxl::startTimeOffset, windowStart, clock);
    SetClockTime(image, Vxl::stopTimeOffset, windowStart.addSecs((last - first) * interval), clock);
}

void SetBcdTime(QByteArray &image, int offset, const QDateTime &dateTime)
{
    if (offset < 0 || offset + 8 > image.size())
        return;
    DateTimeToBcd(reinterpret_cast<quint8 *>(image.data() + offset), dateTime);
}

// The start record anchors the clock once samples exist. With none, the programmed start time
// anchors it only when its flag is set; otherwise there is no clock.
std::optional<LoggerClock> ClockOf(const QByteArray &image)
{
    int anchor = Vxl::startTimeOffset;
    if (ImageBytes::U16(image, Vxl::countOffset) == 0) {
        if (!(ImageBytes::U8(image, Vxl::statusFlagsOffset) & Vxl::startAtSet))
            return std::nullopt;
        anchor = Vxl::startAtOffset;
    }
    return BcdClock(ImageBytes::U32(image, anchor), ImageBytes::U32(image, anchor + 4));
}

QDateTime BcdTime(const QByteArray &image, int offset)
{
    const quint32 word0 = ImageBytes::U32(image, offset);
    const quint32 word1 = ImageBytes::U32(image, offset + 4);
    const std::optional<LoggerClock> clock = ClockOf(image);
    // With a clock, its conversion is used; without one, the plain BCD reading.
    return clock ? BcdToDateTime(word0, word1, *clock) : BcdToDateTime(word0, word1);
}

void SetClockTime(QByteArray &image, int offset, const QDateTime &instant,
                  const std::optional<LoggerClock> &clock)
{
    SetBcdTime(image, offset, clock ? clock->Shown(instant) : instant);
}

// Major 1, minor 4 and letter 'b' give "1.04b"; a zero, space or 0xFF letter gives "1.04". 0xFF
// needs its own test because, read as Latin-1, it is a printable character.
QString FirmwareText(uint major, uint minor, quint8 letter)
{
    const QChar shown(letter);
    const bool visible = shown.isPrint() && !shown.isSpace() && letter != 0xFF;
    return QString::asprintf("%u.%02u", major, minor) + (visible ? QString(shown) : QString());
}

QString FirmwareText(const QByteArray &image, int letterOffset)
{
    return FirmwareText(ImageBytes::U8(image, Vxl::firmwareMajorOffset),
                        ImageBytes::U8(image, Vxl::firmwareMinorOffset),
                        ImageBytes::U8(image, letterOffset));
}

} // namespace VxlFile
