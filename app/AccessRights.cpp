/*
 * Builds a snapshot of a user store's access levels and answers, for each Right, whether it is
 * granted and, when it is not, which translatable refusal to tell. Of reads the store once, and
 * Allows and ToldRefusal then work only on the copied state and flags, so a snapshot does not
 * follow a later login or logout. RightToWrite maps a file's type to the Right that writing it
 * needs.
 */
#include "app/AccessRights.h"

#include "app/UserStore.h"

AccessRights AccessRights::Of(const UserStore &store)
{
    AccessRights rights;
    // With administration disabled the default Off state is returned, which Allows treats as
    // granting every right.
    if (!store.enabled)
        return rights;
    rights.state = store.IsLoggedIn() ? State::User : State::Nobody;
    rights.admin = store.HasAdminAccess();
    rights.configure = store.HasConfigureAccess();
    rights.download = store.HasDownloadAccess();
    rights.viewer = store.HasViewerAccess();
    return rights;
}

bool AccessRights::Allows(Right right) const
{
    // Outside the User state the flags are not consulted: Off grants everything and Nobody
    // nothing.
    if (state != State::User)
        return state == State::Off;
    switch (right) {
    case Right::Open:
        return viewer;
    case Right::Save:
        // Save is refused only to a configure-only level: configure true with download and viewer
        // false gives false, while every other combination, all flags false included, allows it.
        return !(configure && !download && !viewer);
    case Right::Export:
        // Export needs admin, download or viewer, and is still refused to a viewer who also has
        // configure but neither admin nor download.
        return (admin || download || viewer) && !(viewer && configure && !admin && !download);
    case Right::Configure:
        return configure;
    case Right::Administer:
        return admin;
    }
    return false;
}

ToldText AccessRights::ToldRefusal(Right right) const
{
    if (Allows(right))
        return ToldText();
    // When nobody is logged in, every right gets this one message before the per-right texts are
    // reached.
    if (state == State::Nobody)
        return ToldText("AccessRights", QT_TR_NOOP("Nobody is logged in."));
    switch (right) {
    case Right::Open:
        return ToldText("AccessRights",
                        QT_TR_NOOP("Your access level does not allow opening or closing files."));
    case Right::Save:
        return ToldText("AccessRights",
                        QT_TR_NOOP("Your access level does not allow saving files."));
    case Right::Export:
        return ToldText("AccessRights",
                        QT_TR_NOOP("Your access level does not allow exporting files."));
    case Right::Configure:
        return ToldText("AccessRights",
                        QT_TR_NOOP("Your access level does not allow configuring loggers."));
    case Right::Administer:
        return ToldText("AccessRights", QT_TR_NOOP("This needs the administrator access level."));
    }
    return ToldText();
}

Right RightToWrite(const QString &path)
{
    return path.endsWith(".vxl", Qt::CaseInsensitive) ? Right::Save : Right::Export;
}
