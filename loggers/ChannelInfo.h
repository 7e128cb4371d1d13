#pragma once

#include <QtGlobal>

// Range and alarm settings of one channel as the configuration image holds them.
struct ChannelInfo
{
    qint16 rangeLow = 0;
    qint16 rangeHigh = 0;
    // Thresholds in degrees Celsius or %RH.
    double alarmHH = 0;
    double alarmH = 0;
    double alarmL = 0;
    double alarmLL = 0;
    // Samples counted in alarm per level HH, H, L, LL.
    qint32 alarmLevelWords[4] = {0, 0, 0, 0};
    // Low byte: enable bits (bit 0 HH .. bit 3 LL); high byte: reached bits in the same order.
    quint16 alarmEnable = 0;
};
