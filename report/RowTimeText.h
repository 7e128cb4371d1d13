#pragma once

#include <QDateTime>
#include <QString>

// Texts of a data row's times, as QDateTime::toString gives them but without
// parsing a format per row.

// "ddd hh:mm:ss": whole days since 1 January 2000 (not wrapped) and the clock.
QString ElapsedText(const QDateTime &elapsed);
// "dd/MM/yyyy".
QString DateText(const QDateTime &time);
// "hh:mm:ss".
QString ClockText(const QDateTime &time);
// "dd/MM/yyyy hh:mm:ss", or "yyyy/MM/dd hh:mm:ss" year first.
QString DateClockText(const QDateTime &time, bool yearFirst = false);
