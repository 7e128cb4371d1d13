#pragma once

struct LoggerFamily;

// The model object a record holds, whatever its family: the record reaches it through this base
// alone. What the rest of the program asks of a family is a trait of the description this gives,
// or a function of this base that each family answers its own way, never which class it is.
class LoggerModel
{
public:
    virtual ~LoggerModel() = default;

    // The family's description (loggers/Families.h); null for the Tor, which has none.
    virtual const LoggerFamily *FamilyDescription() const = 0;

protected:
    LoggerModel() = default;
    LoggerModel(const LoggerModel &) = default;
    LoggerModel &operator=(const LoggerModel &) = default;
};
