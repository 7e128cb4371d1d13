#pragma once

class QString;

// The audit trail as the window's parts write it: a line each, which the users tab then shows.
class AuditLine
{
public:
    virtual void Add(const QString &text) = 0;
    // Add while a user is logged in; nothing otherwise.
    virtual void AddWhileLoggedIn(const QString &text) = 0;

protected:
    ~AuditLine() = default;
};
