#pragma once

#include <QCoreApplication>
#include <QString>

struct LoggerRecord;

// A data file read from disk that ends before the head every data file of its family holds ahead
// of its samples (the configuration, and what the family writes after it; a Tor file's whole
// image): a file cut short. Its family reads it all the same (the bytes it lacks keep the values
// they had), and whoever opened it is told that it may be damaged.
class ShortDataFile
{
    Q_DECLARE_TR_FUNCTIONS(ShortDataFile)

public:
    // What to tell of the file at path that the record's model object read last, naming the
    // file, its family and both sizes; empty when it holds its family's whole head, and for a
    // record of no family.
    static QString Word(LoggerRecord &record, const QString &path);
};
