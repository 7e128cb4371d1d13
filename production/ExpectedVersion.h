#pragma once

class QString;

// The firmware version the production chain asks a logger to have.
class ExpectedVersion
{
public:
    // Whether version is the one asked for.
    virtual bool ExpectsVersion(const QString &version) const = 0;

protected:
    ~ExpectedVersion() = default;
};
