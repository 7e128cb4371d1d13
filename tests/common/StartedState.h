#pragma once

#include "app/AppState.h"
#include "app/UserStore.h"

#include <QDir>

// The core's state as the program starts it, without a window: the start values, the settings
// store read over them, the home folder and the CJK labels of the language.
class StartedState : public AppState
{
public:
    StartedState();
};

// The user store as the program starts it on a sound or missing user file: what a crash cut
// short finished, then the file read, or "admin" alone, saved, when there is none.
class StartedUserStore : public UserStore
{
public:
    StartedUserStore();
};

// The user folder in the test's home folder.
inline QString UserFolder()
{
    return QDir::homePath() + "/.VorixManagerUA";
}

// Every test starts from an empty user folder.
inline void RemoveUserFolder()
{
    QDir(UserFolder()).removeRecursively();
}
