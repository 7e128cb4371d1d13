#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// One user of the user administration, as kept in the user file.
struct UserRecord
{
    enum Flag : quint16
    {
        Admin = 0x0001,
        Viewer = 0x0002,
        Download = 0x0004,
        Configure = 0x0008,
        Removed = 0x2000,
        UnlockByAdmin = 0x4000,
        Active = 0x8000,
    };
    static constexpr quint16 kAccessLevels = Admin | Viewer | Download | Configure;
    // Bits 4 to 12: the days a new password stays valid; 0 when never chosen.
    static constexpr quint16 kPasswordDaysMask = 0x1FF0;
    static constexpr int kPasswordDaysShift = 4;
    static constexpr int kDefaultPasswordDays = 365;

    QString userName;
    QString firstName;
    QString lastName;
    // Salted hash (or, in a file of an older version, the plain text); empty until set.
    QString password;
    QString previousPassword;
    QString employeeNumber;
    QDateTime passwordExpiry; // end of the account's validity
    QDate passwordDate;       // from this day on a new password is asked for at login
    quint16 flags = 0;

    bool Has(Flag flag) const { return (flags & flag) != 0; }
    // The employee number as an integer; 0 when it is not a number.
    int EmployeeNumber() const { return employeeNumber.toInt(); }
    int PasswordDays() const
    {
        const int days = (flags & kPasswordDaysMask) >> kPasswordDaysShift;
        return days != 0 ? days : kDefaultPasswordDays;
    }
    void SetPasswordDays(int days)
    {
        const int stored = qBound(0, days, kDefaultPasswordDays) << kPasswordDaysShift;
        flags = quint16((flags & ~kPasswordDaysMask) | (stored & kPasswordDaysMask));
    }
};
