/*
 * Builds TakMu logger files in memory for the tests and reads fields back from any byte array.
 * Each field sits at a fixed offset of a 764-byte image. The constructor fills in a workable
 * default recording header. Tests then overwrite single fields with the U8, U16, I16, U32, Text
 * and Time setters, and add samples with Words or Temperatures. File joins the image, 0xFF filler
 * up to byte 1024 and the sample bytes, and Save writes that to disk for the model under test to
 * open.
 */
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <QtEndian>

// A TakMu data file built field by field from the 764-byte image layout: image, 0xFF filler up
// to byte 1024, big-endian sample words.
class TakMuFixture
{
public:
    // Size of the header image. File pads from here to 1024 bytes, so the sample words always
    // start at byte 1024.
    static constexpr int imageSize = 764;

    explicit TakMuFixture(quint8 layout = 0x21)
    {
        U8(0, 0xAA);
        U8(1, 16);
        U8(2, 1);
        U8(3, 0x14);
        U16(6, 0xFFFF);
        U8(11, layout);
        U32(12, 60);
        Time(48, Start());
        U16(66, 12792);
        // The blocks at 64 and 144 share one layout. Each gets 1 in the words at base + 30 and
        // base + 38 for all four levels, and 0x80 at base + 54. After that they differ only in the
        // fields written below.
        for (int base : {64, 144}) {
            U16(base + 4, 1);
            for (int level = 0; level < 4; ++level) {
                U16(base + 30 + 2 * level, 1);
                U16(base + 38 + 2 * level, 1);
            }
            U8(base + 54, 0x80);
        }
        I16(74, -40);
        I16(76, 80);
        Thresholds(64, {3200, 3000, 2000, 1800});
        I16(156, 100);
        Thresholds(144, {9000, 8000, 2000, 1000});
        // Layout 0x24 gets the name TakMuH; any other layout gets TakMu.
        Text(244, layout == 0x24 ? "TakMuH" : "TakMu");
        Text(261, "1M123456");
        Text(278, "Cold chain");
        U16(330, 290);
    }

    static QDateTime Start() { return QDateTime(QDate(2024, 3, 1), QTime(12, 0, 0)); }

    void U8(int offset, quint8 value) { image[offset] = char(value); }
    // Image fields are little-endian, unlike the big-endian sample words. The caller must keep
    // offset + 2 within imageSize.
    void U16(int offset, quint16 value) { qToLittleEndian(value, image.data() + offset); }
    void I16(int offset, qint16 value) { U16(offset, quint16(value)); }
    void U32(int offset, quint32 value) { qToLittleEndian(value, image.data() + offset); }
    void Text(int offset, const QByteArray &text)
    {
        image.replace(offset, text.size(), text);
        // A terminating NUL goes right after the text, so a field of n characters touches n + 1
        // bytes.
        image[offset + text.size()] = '\0';
    }
    void Thresholds(int base, const QList<qint16> &values)
    {
        for (int level = 0; level < 4; ++level)
            I16(base + 22 + 2 * level, values.at(level));
    }
    // Logger time: year - 2000, unused, day, month, hour, weekday, second, minute; BCD.
    void Time(int offset, const QDateTime &time)
    {
        // Packs a two-digit value into BCD, e.g. 24 -> (2 << 4) | 4 = 0x24. For Start() the eight
        // bytes are 0x24, 0, 0x01, 0x03, 0x12, 5, 0x00, 0x00.
        const auto bcd = [](int value) { return char((value / 10) << 4 | (value % 10)); };
        const QDate date = time.date();
        const QTime clock = time.time();
        const char bytes[8] = {bcd(date.year() - 2000), 0,
                               bcd(date.day()),         bcd(date.month()),
                               bcd(clock.hour()),       char(date.dayOfWeek()),
                               bcd(clock.second()),     bcd(clock.minute())};
        image.replace(offset, 8, bytes, 8);
    }
    // Sample words, big-endian; the word count follows them.
    void Words(const QList<quint16> &words)
    {
        samples.clear();
        for (quint16 word : words) {
            samples.append(char(word >> 8));
            samples.append(char(word & 0xFF));
        }
        // The count at 64 is the number of words, not samples. A layout with two words per sample
        // and three samples therefore stores 6.
        U16(64, quint16(words.size()));
    }
    // Temperature samples in hundredths of a degree (one word per sample).
    void Temperatures(const QList<int> &hundredths)
    {
        QList<quint16> words;
        // Negative hundredths are offset by 0x4000, e.g. -5000 -> 11384 (0x2C78); values of zero
        // and above go in unchanged.
        for (int value : hundredths)
            words.append(quint16(value < 0 ? value + 0x4000 : value));
        Words(words);
    }

    QByteArray File() const { return image + QByteArray(1024 - imageSize, '\xFF') + samples; }
    bool Save(const QString &path) const
    {
        QFile file(path);
        // Fails when the file cannot be opened or when fewer bytes than File().size() are written.
        return file.open(QIODevice::WriteOnly) && file.write(File()) == File().size();
    }

    // Starts all zero, so any field that neither the constructor nor the test sets reads back as
    // 0.
    QByteArray image = QByteArray(imageSize, '\0');
    QByteArray samples;
};

// These readers share the image's little-endian order, so tests can check fields the model wrote
// at the offsets the fixture uses.
inline quint16 U16At(const QByteArray &bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

inline qint16 I16At(const QByteArray &bytes, int offset)
{
    return qint16(U16At(bytes, offset));
}

inline quint8 U8At(const QByteArray &bytes, int offset)
{
    return quint8(bytes.at(offset));
}
