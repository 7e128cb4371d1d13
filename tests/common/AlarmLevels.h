#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QtEndian>
#include <array>

// A channel's four alarm levels as a configuration image keeps them, from the channel block's
// base: the thresholds Extra high, High, Low, Extra low as i16 (hundredths of a degree Celsius, or
// of %RH) at +22, +24, +26, +28, and the enable byte at +54 (bit 0 Extra high, bit 1 High, bit 2
// Low, bit 3 Extra low; bit 7 the channel in use).
struct AlarmLevels
{
    // Where a family's image keeps its channel blocks: the temperature at 64 in every family; the
    // humidity at 508 in a TakLcdMu (model 18) and at 144 in a TakMu (16); the oTub's (33) second
    // temperature at 244. -1 for a family without a second block.
    static constexpr int temperatureBlock = 64;
    static constexpr int SecondBlockOf(int model)
    {
        return model == 18 ? 508 : model == 16 ? 144 : model == 33 ? 244 : -1;
    }

    std::array<qint16, 4> hundredths{};
    quint8 ticked = 0x0F;

    void WriteInto(QByteArray &image, int base) const
    {
        for (int level = 0; level < 4; ++level)
            qToLittleEndian<qint16>(hundredths[level], image.data() + base + 22 + 2 * level);
        image[base + 54] = char((quint8(image.at(base + 54)) & 0xF0) | ticked | 0x80);
    }
    static AlarmLevels ReadFrom(const QByteArray &image, int base)
    {
        AlarmLevels levels;
        for (int level = 0; level < 4; ++level)
            levels.hundredths[level] =
                qFromLittleEndian<qint16>(image.constData() + base + 22 + 2 * level);
        levels.ticked = quint8(image.at(base + 54)) & 0x0F;
        return levels;
    }
    bool operator==(const AlarmLevels &other) const
    {
        return hundredths == other.hundredths && ticked == other.ticked;
    }
};
Q_DECLARE_METATYPE(AlarmLevels)
