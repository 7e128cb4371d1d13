#pragma once

#include "app/ToldText.h"

#include <QCoreApplication>
#include <QString>

class UserStore;

// What a route that writes to a logger, to a file or to the user store needs.
enum class Right
{
    Open,       // open and close files
    Save,       // Save, Save As, the reassessment's save, a note written on the graph
    Export,     // text, CSV and PDF exports
    Configure,  // anything that goes to a logger or its configuration
    Administer, // preferences, users, the audit trail, backup and restore
};

// The one table of who may do what. User administration off lets everything through, nobody
// logged in nothing, a logged-in user what the levels give (the administrator level gives all).
struct AccessRights
{
    Q_DECLARE_TR_FUNCTIONS(AccessRights)

public:
    enum class State
    {
        Off,
        Nobody,
        User,
    };

    static AccessRights Of(const UserStore &store);

    bool Allows(Right right) const;
    // Why right is refused, in the interface's language; empty when it is allowed.
    QString Refusal(Right right) const { return ToldRefusal(right).Shown(); }
    // The same, to be told and kept.
    ToldText ToldRefusal(Right right) const;

    State state = State::Off;
    bool admin = false;
    bool configure = false;
    bool download = false;
    bool viewer = false;
};

// The right that writing a saved file of path's type needs: Save for a data file (".vxl"),
// Export for the rest (text, CSV, PDF, picture).
Right RightToWrite(const QString &path);
