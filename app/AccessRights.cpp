#include "app/AccessRights.h"

#include "app/UserStore.h"

AccessRights AccessRights::Of(const UserStore &store)
{
    AccessRights rights;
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
    if (state != State::User)
        return state == State::Off;
    switch (right) {
    case Right::Open:
        return viewer;
    case Right::Save:
        return !(configure && !download && !viewer);
    case Right::Export:
        return (admin || download || viewer) && !(viewer && configure && !admin && !download);
    case Right::Configure:
        return configure;
    case Right::Administer:
        return admin;
    }
    return false;
}

QString AccessRights::Refusal(Right right) const
{
    if (Allows(right))
        return QString();
    if (state == State::Nobody)
        return tr("Nobody is logged in.");
    switch (right) {
    case Right::Open:
        return tr("Your access level does not allow opening or closing files.");
    case Right::Save:
        return tr("Your access level does not allow saving files.");
    case Right::Export:
        return tr("Your access level does not allow exporting files.");
    case Right::Configure:
        return tr("Your access level does not allow configuring loggers.");
    case Right::Administer:
        return tr("This needs the administrator access level.");
    }
    return QString();
}

Right RightToWrite(const QString &path)
{
    return path.endsWith(".vxl", Qt::CaseInsensitive) ? Right::Save : Right::Export;
}
