#pragma once

#include <QString>
#include <QStringList>

// TrueType files that hold every Latin letter, Vietnamese included, for text that no base-14
// code page can show: a fixed-width regular and bold face and an italic one.
struct UnicodeFonts
{
    QString regular;
    QString bold;
    QString italic;

    bool IsComplete() const { return !regular.isEmpty() && !bold.isEmpty() && !italic.isEmpty(); }

    // The first complete set in the folders (Liberation, then DejaVu), searched with their
    // sub-folders; an empty set when none is complete.
    static UnicodeFonts Find(const QStringList &folders);
    // The set installed on this system, looked up once.
    static const UnicodeFonts &Installed();
};
