#pragma once

struct LoggerFamily;
struct LoggerRecord;
struct ReportGraph;

// The model object a record holds, whatever its family: the record reaches it through this base
// alone. What the rest of the program asks of a family is a trait of the description this gives,
// or a function of this base that each family answers its own way, never which class it is.
class LoggerModel
{
public:
    virtual ~LoggerModel() = default;

    // The family's description (loggers/Families.h); null for the Tor, which has none.
    virtual const LoggerFamily *FamilyDescription() const = 0;
    // The report graph of graph 1 (temperature) or 2 (the second channel), its scale holding the
    // record's drawn readings; null for a graph the family draws on no scale of its own.
    virtual const ReportGraph *ReportScale(const LoggerRecord &, int) { return nullptr; }
    // What the family does once the poll has read its logger into record, beyond its data file.
    virtual void Plugged(LoggerRecord &) {}
    // Asks the maker's server for the logger's calibration coefficient file where its family
    // keeps one and it is needed.
    virtual void FetchCalCoef(const LoggerRecord &) {}

protected:
    LoggerModel() = default;
    LoggerModel(const LoggerModel &) = default;
    LoggerModel &operator=(const LoggerModel &) = default;
};
